// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWNUMBEREDIT_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWNUMBEREDIT_P_H

#include "PlivUiFoundation/PropertyView/QPropertyViewDelegate.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewMgr.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <utility>

// What the integer and the real types and editors have in common.
namespace QPropertyViewNumberEdit {

// The most digits after the point that a real editor offers (QDoubleSpinBox's own limit).
constexpr int MaximumDecimals = 323;

// The number a value converts to (0 when it is none; ok says which), chosen by the second
// argument's type.
inline int converted(const QVariant& value, int, bool* ok = nullptr)
{
    return value.toInt(ok);
}

inline double converted(const QVariant& value, double, bool* ok = nullptr)
{
    return value.toDouble(ok);
}

// Sets number to value's number when it is one.
template <typename Number>
bool toNumber(const QVariant& value, Number& number)
{
    bool ok = false;
    const Number result = converted(value, Number(), &ok);
    if (ok)
        number = result;
    return ok;
}

// The spin boxes' change signals.
inline const char* valueChanged(int)
{
    return SIGNAL(valueChanged(int));
}

inline const char* valueChanged(double)
{
    return SIGNAL(valueChanged(double));
}

// The editor of a number type, for QPropertyViewBuiltInType: a spin box.
template <typename SpinBox>
struct SpinBoxEdit
{
    using Widget = SpinBox;
    using Number = decltype(std::declval<const SpinBox&>().value());

    static const char* changed() { return valueChanged(Number()); }
    static QVariant read(const SpinBox& spinBox) { return spinBox.value(); }
    static void write(SpinBox& spinBox, const QVariant& value) { spinBox.setValue(converted(value, Number())); }
};

// The attribute that holds for item, read as a number; false when there is none or it is not one.
template <typename Number>
bool attributeNumber(const QPropertyViewItem* item, QPropertyViewModel::Attribute attribute, Number& number)
{
    const QVariant value = item->attribute(attribute);
    return value.isValid() && toNumber(value, number);
}

// A spin box over the factory's range, narrowed by the valid bounds of the item whose editor
// is being made, then by the item's minimum and maximum attributes, which win; its single
// step and suffix attributes replace the factory's step and the empty suffix. The factory's
// own range is left alone: it is shared by every item of the type, and items without bounds
// expect it.
template <typename SpinBox, typename Number>
SpinBox* createSpinBox(QWidget* parent, Number minimum, Number maximum, Number singleStep)
{
    auto* spinBox = new SpinBox(parent);
    if (const QPropertyViewItem* item = QPropertyViewMgr::instance()->editItem()) {
        if (item->minValue().isValid())
            toNumber(item->minValue(), minimum);
        if (item->maxValue().isValid())
            toNumber(item->maxValue(), maximum);
        attributeNumber(item, QPropertyViewModel::MinimumAttribute, minimum);
        attributeNumber(item, QPropertyViewModel::MaximumAttribute, maximum);
        attributeNumber(item, QPropertyViewModel::SingleStepAttribute, singleStep);
        const QVariant suffix = item->attribute(QPropertyViewModel::SuffixAttribute);
        if (suffix.isValid())
            spinBox->setSuffix(suffix.toString());
    }
    spinBox->setRange(minimum, maximum);
    spinBox->setSingleStep(singleStep);
    return spinBox;
}

// The text of a number as the value cell shows it: the value's own text, real values with the
// item's decimals, and the item's suffix after it. Tips, copies and prints keep the plain text.
inline QString shownText(const QPropertyViewItem* item, const QVariant& value, bool real)
{
    QString text = value.toString();
    if (!item || text.isEmpty())
        return text;
    int decimals = 0;
    double number = 0;
    if (real && attributeNumber(item, QPropertyViewModel::DecimalsAttribute, decimals) && toNumber(value, number))
        text = QString::number(number, 'f', qBound(0, decimals, MaximumDecimals));
    const QVariant suffix = item->attribute(QPropertyViewModel::SuffixAttribute);
    if (suffix.isValid())
        text += suffix.toString();
    return text;
}

inline void drawAsText(const QPropertyViewItem* item, const QPropertyViewDelegate* delegate, QPainter* painter,
                       const QStyleOptionViewItem& option, const QModelIndex& index, const QVariant& value,
                       const QPropertyViewDelegate::ItemState& state, bool real)
{
    if (delegate)
        delegate->drawString(painter, option, shownText(item, value, real), index, state);
}

} // namespace QPropertyViewNumberEdit

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWNUMBEREDIT_P_H
