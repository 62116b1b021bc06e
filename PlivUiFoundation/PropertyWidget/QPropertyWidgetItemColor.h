// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETITEMCOLOR_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETITEMCOLOR_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItem.h"

/// \ingroup propertygrid
/// A grid item for QColor values, edited with a QColorEdit and shown as "red,green,blue".
/// Values of any other type are ignored.
class PLIVUIFOUNDATION_EXPORT QPropertyWidgetItemColor : public QPropertyWidgetItem
{
    Q_OBJECT

public:
    explicit QPropertyWidgetItemColor(const QString& caption); ///< An item with `caption` and no colour.
    ~QPropertyWidgetItemColor() override;                      ///< Destroys the item.

    void setValue(const QVariant& value) override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option) const override;
    QWidget* createEditor(QWidget* parent) override;
    QVariant editorData(QWidget* editor) override;
    void setEditorData(QWidget* editor, const QVariant& value) const override;

protected:
    QString valueToDisplayText(const QVariant& value) const override;
    /// Text that does not hold three fields gives opaque black.
    QVariant valueFromDisplayText(const QString& text) const override;
};

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETITEMCOLOR_H
