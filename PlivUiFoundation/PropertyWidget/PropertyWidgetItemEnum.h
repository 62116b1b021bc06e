// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_PROPERTYWIDGETITEMENUM_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_PROPERTYWIDGETITEMENUM_H

#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItem.h"

/**
 * \ingroup sheets
 * A persistent item holding an integer (QVariant::Int) chosen from its constraints: shown as
 * the text of the constraint whose data equals the value, edited with a combo box of them.
 * A choice sticks only when its data is an int (in a definition: "Type" 2).
 *
 * A definition always leaves it with the combo-box editor, whatever "EditorType" says.
 * Registered as "PropertyWidgetItemEnum".
 */
class PLIVUIFOUNDATION_EXPORT PropertyWidgetItemEnum : public PropertyWidgetItem
{
    Q_OBJECT

public:
    /// An item with the combo-box editor.
    PropertyWidgetItemEnum();
    /// An item with caption and the line-edit editor.
    explicit PropertyWidgetItemEnum(const QString& caption);

    void setValue(const QVariant& value) override;
    void DoPropExchange(pliv::IPropExchange* exchange) override;
    void DoValueExchange(pliv::IPropExchange* exchange) override;
};

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_PROPERTYWIDGETITEMENUM_H
