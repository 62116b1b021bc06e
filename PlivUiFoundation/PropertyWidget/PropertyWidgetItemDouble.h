// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_PROPERTYWIDGETITEMDOUBLE_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_PROPERTYWIDGETITEMDOUBLE_H

#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItem.h"

/**
 * \ingroup sheets
 * A persistent item holding a real number (QVariant::Double), edited with a QDoubleSpinBox
 * and shown with three decimals.
 *
 * setValue() ignores a change smaller than 0.1 to the power decimals(), and refuses 0 unless
 * isAllowZero() and values below 0 unless isAllowNegative(). The bounds and the step apply to
 * the spin box only. All setters only store; they take effect with the next editor (and, for
 * decimals, the next setValue()). Values loaded from a value archive pass over these rules.
 *
 * Definition entries after the base ones: "AllowZero", "AllowNegative", "Minimum",
 * "Maximum", "SingleStep", "Decimals". Registered as "PropertyWidgetItemDouble".
 */
class PLIVUIFOUNDATION_EXPORT PropertyWidgetItemDouble : public PropertyWidgetItem
{
    Q_OBJECT

public:
    PropertyWidgetItemDouble();                                ///< An item with an empty caption that starts expanded.
    explicit PropertyWidgetItemDouble(const QString& caption); ///< An item with `caption` that starts collapsed.

    bool isAllowZero() const;          ///< Whether setValue() takes 0; true by default.
    void setAllowZero(bool allow);     ///< Sets whether setValue() takes 0.
    bool isAllowNegative() const;      ///< Whether setValue() takes values below 0; true by default.
    void setAllowNegative(bool allow); ///< Sets whether setValue() takes values below 0.
    double minimum() const;            ///< The spin box's lower bound; -1e50 by default.
    void setMinimum(double minimum);   ///< Sets the spin box's lower bound.
    double maximum() const;            ///< The spin box's upper bound; 1e50 by default.
    void setMaximum(double maximum);   ///< Sets the spin box's upper bound.
    /// Both bounds; they are not compared with each other.
    void setRange(double minimum, double maximum);
    double singleStep() const;       ///< The spin box's step; 1 by default.
    void setSingleStep(double step); ///< Sets the spin box's step.
    int decimals() const;            ///< The spin box's decimals and the precision of changes; 3 by default.
    void setDecimals(int decimals);  ///< Sets the decimals.

    void setValue(const QVariant& value) override;
    QWidget* createEditor(QWidget* parent) override;
    QVariant editorData(QWidget* editor) override;
    void setEditorData(QWidget* editor, const QVariant& value) const override;
    void DoPropExchange(pliv::IPropExchange* exchange) override;
    void DoValueExchange(pliv::IPropExchange* exchange) override;

protected:
    /// The number with "%.3f".
    QString valueToDisplayText(const QVariant& value) const override;
    /// The number at the start of the trimmed text (a point as decimal separator), else 0.0.
    QVariant valueFromDisplayText(const QString& text) const override;

private:
    bool m_allowZero = true;
    bool m_allowNegative = true;
    double m_minimum = -1e50;
    double m_maximum = 1e50;
    double m_singleStep = 1.0;
    int m_decimals = 3;
};

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_PROPERTYWIDGETITEMDOUBLE_H
