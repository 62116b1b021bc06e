// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_PROPERTYWIDGETITEMCOLOR_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_PROPERTYWIDGETITEMCOLOR_H

#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItem.h"

/**
 * \ingroup sheets
 * A persistent item holding a colour (QVariant::Color), painted as a swatch with the colour's
 * name, edited with a QColorComboBox and stored in the text form red,green,blue.
 * Registered as "PropertyWidgetItemColor".
 */
class PLIVUIFOUNDATION_EXPORT PropertyWidgetItemColor : public PropertyWidgetItem
{
    Q_OBJECT

public:
    PropertyWidgetItemColor();                                ///< An item with an empty caption that starts expanded.
    explicit PropertyWidgetItemColor(const QString& caption); ///< An item with `caption` that starts collapsed.

    void setValue(const QVariant& value) override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option) const override;
    QWidget* createEditor(QWidget* parent) override;
    QVariant editorData(QWidget* editor) override;
    void setEditorData(QWidget* editor, const QVariant& value) const override;
    void DoPropExchange(pliv::IPropExchange* exchange) override;
    void DoValueExchange(pliv::IPropExchange* exchange) override;

protected:
    /// The text form red,green,blue.
    QString valueToDisplayText(const QVariant& value) const override;
    /// The colour read from the text form; an invalid colour when it has fewer than three fields.
    QVariant valueFromDisplayText(const QString& text) const override;
};

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_PROPERTYWIDGETITEMCOLOR_H
