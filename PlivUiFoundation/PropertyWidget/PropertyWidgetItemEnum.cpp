// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PropertyWidgetItemEnum.h"

#include "PlivUiFoundation/PropertyWidget/PropExchangeHelpers_p.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItemAccess_p.h"

PropertyWidgetItemEnum::PropertyWidgetItemEnum()
{
    setEditorType(EditorType_ComboBox);
}

PropertyWidgetItemEnum::PropertyWidgetItemEnum(const QString& caption)
    : PropertyWidgetItem(caption)
{
}

void PropertyWidgetItemEnum::setValue(const QVariant& value)
{
    // A combo-box entry without data hands over its text as a QString, which is dropped here. An
    // item without a value reads as 0, so setting 0 on it changes nothing.
    if (value.userType() != QMetaType::Int || value.toInt() == this->value().toInt())
        return;
    QPropertyWidgetItem::setValue(value);
}

void PropertyWidgetItemEnum::DoPropExchange(pliv::IPropExchange* exchange)
{
    PropertyWidgetItem::DoPropExchange(exchange);
    // This must follow the base call, which may have changed the editor type.
    setEditorType(EditorType_ComboBox);
}

void PropertyWidgetItemEnum::DoValueExchange(pliv::IPropExchange* exchange)
{
    int number = value().toInt();
    // The number is stored without being looked up among the constraints.
    if (pliv::PropExchangeHelpers::exchangeValue(exchange, PropertyWidgetItemAccess::propName(*this), number, 0, 1))
        QPropertyWidgetItem::setValue(QVariant(number));
}
