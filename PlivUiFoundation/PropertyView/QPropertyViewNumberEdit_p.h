// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWNUMBEREDIT_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWNUMBEREDIT_P_H

#include "PlivUiFoundation/PropertyView/QPropertyViewDelegate.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewMgr.h"

#include <QtCore/QVariant>

// What the integer and the real types and editors have in common.
namespace QPropertyViewNumberEdit {

inline bool toNumber(const QVariant& value, int& number)
{
    bool ok = false;
    const int converted = value.toInt(&ok);
    if (ok)
        number = converted;
    return ok;
}

inline bool toNumber(const QVariant& value, double& number)
{
    bool ok = false;
    const double converted = value.toDouble(&ok);
    if (ok)
        number = converted;
    return ok;
}

// A spin box over the factory's range, narrowed by the valid bounds of the item whose editor
// is being made. The factory's own range is left alone: it is shared by every item of the
// type, and items without bounds expect it.
template <typename SpinBox, typename Number>
SpinBox* createSpinBox(QWidget* parent, Number minimum, Number maximum, Number singleStep)
{
    auto* spinBox = new SpinBox(parent);
    if (const QPropertyViewItem* item = QPropertyViewMgr::instance()->editItem()) {
        if (item->minValue().isValid())
            toNumber(item->minValue(), minimum);
        if (item->maxValue().isValid())
            toNumber(item->maxValue(), maximum);
    }
    spinBox->setRange(minimum, maximum);
    spinBox->setSingleStep(singleStep);
    return spinBox;
}

inline void drawAsText(const QPropertyViewDelegate* delegate, QPainter* painter,
                       const QStyleOptionViewItem& option, const QModelIndex& index,
                       const QVariant& value, const QPropertyViewDelegate::ItemState& state)
{
    if (delegate)
        delegate->drawString(painter, option, value.toString(), index, state);
}

inline bool store(QPropertyViewItem* item, const QVariant& value)
{
    return item && item->setData(value);
}

} // namespace QPropertyViewNumberEdit

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWNUMBEREDIT_P_H
