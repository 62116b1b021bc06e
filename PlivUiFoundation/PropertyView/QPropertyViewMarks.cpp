// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewMarks_p.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewFields_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"

namespace {

bool marks(const QPropertyViewModel* model)
{
    return model && model->editingFeatures().testFlag(QPropertyViewModel::ModifiedMarks);
}

} // namespace

bool QPropertyViewMarks::isModified(const QPropertyViewItem* item)
{
    if (!item || !item->object())
        return false;
    // A field row compares its field with the same field of its parent's first value: it is
    // made only when shown, later than its parent, and what it first showed is no baseline.
    if (item->isFieldRow()) {
        const QPropertyViewItem* parent = item->parent();
        return parent && parent->isEditable()
               && QPropertyViewItemPrivate::valueTextDiffers(QPropertyViewFields::initialValue(item), item->data());
    }
    // Print Changed lists editable rows only: a read-only value was not changed by the user.
    return item->isEditable() && QPropertyViewItemPrivate::valueTextChanged(item);
}

QStyleOptionViewItem QPropertyViewMarks::nameOption(const QPropertyViewItem* item, const QStyleOptionViewItem& option)
{
    QStyleOptionViewItem marked(option);
    if (item && marks(QPropertyViewItemPrivate::modelOf(item)) && isModified(item))
        marked.font.setBold(true);
    return marked;
}

QModelIndex QPropertyViewMarks::announcedFrom(const QPropertyViewModel* model, const QModelIndex& index)
{
    return marks(model) ? index.sibling(index.row(), 0) : index;
}
