// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewType.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem_p.h"
#include "PlivUiFoundation/QtCompat_p.h"

// Supplies the behaviour a type gets when it overrides nothing: an edited value goes straight to
// the item, a cell is painted as the value's text, and the tip is the value's string form.
QPropertyViewType::~QPropertyViewType() = default;

bool QPropertyViewType::setEditorData(QPropertyViewItem* item, const QVariant& value)
{
    // A null item is skipped and the answer is still true, so true does not prove that a value was
    // stored.
    if (item)
        item->setData(value);
    return true;
}

void QPropertyViewType::draw(QPropertyViewItem* /*item*/, const QPropertyViewDelegate* delegate,
                             QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index, const QVariant& value,
                             const QPropertyViewDelegate::ItemState& state)
{
    if (delegate)
        delegate->drawString(painter, option, QPropertyViewItemPrivate::valueText(value), index, state);
}

QString QPropertyViewType::tip(const QVariant& value)
{
    return pliv::QtCompat::toString(value);
}

QString QPropertyViewType::userName()
{
    return QString();
}
