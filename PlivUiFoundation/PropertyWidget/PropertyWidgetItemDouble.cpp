// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PropertyWidgetItemDouble.h"

#include "PlivUiFoundation/Platform/StringUtil.h"
#include "PlivUiFoundation/PropertyWidget/ItemEditor_p.h"
#include "PlivUiFoundation/PropertyWidget/PropExchangeHelpers_p.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItemAccess_p.h"

#include <QtWidgets/QDoubleSpinBox>

#include <cmath>
#include <locale>
#include <sstream>

namespace {
using DoubleEditor = pliv::ItemEditor<QDoubleSpinBox, &QDoubleSpinBox::value, &QDoubleSpinBox::setValue>;
} // namespace

// Holds a double together with the rules for changing and editing it. setValue() filters by type,
// size of change and sign, while the range and step only configure the spin box that
// createEditor() makes. Definition entries fill the same members the setters do. A number loaded
// by DoValueExchange() goes straight to QPropertyWidgetItem::setValue() and so skips the filter.
PropertyWidgetItemDouble::PropertyWidgetItemDouble() = default;

PropertyWidgetItemDouble::PropertyWidgetItemDouble(const QString& caption)
    : PropertyWidgetItem(caption)
{
}

bool PropertyWidgetItemDouble::isAllowZero() const
{
    return m_allowZero;
}

// Affects later setValue() calls only; a zero already held stays.
void PropertyWidgetItemDouble::setAllowZero(bool allow)
{
    m_allowZero = allow;
}

bool PropertyWidgetItemDouble::isAllowNegative() const
{
    return m_allowNegative;
}

void PropertyWidgetItemDouble::setAllowNegative(bool allow)
{
    m_allowNegative = allow;
}

double PropertyWidgetItemDouble::minimum() const
{
    return m_minimum;
}

void PropertyWidgetItemDouble::setMinimum(double minimum)
{
    m_minimum = minimum;
}

double PropertyWidgetItemDouble::maximum() const
{
    return m_maximum;
}

void PropertyWidgetItemDouble::setMaximum(double maximum)
{
    m_maximum = maximum;
}

// The order of the two is not checked here; QDoubleSpinBox treats the minimum as the only legal
// value when the maximum is smaller.
void PropertyWidgetItemDouble::setRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

double PropertyWidgetItemDouble::singleStep() const
{
    return m_singleStep;
}

void PropertyWidgetItemDouble::setSingleStep(double step)
{
    m_singleStep = step;
}

int PropertyWidgetItemDouble::decimals() const
{
    return m_decimals;
}

// Sets both the digits the editor shows and the smallest change setValue() takes.
void PropertyWidgetItemDouble::setDecimals(int decimals)
{
    m_decimals = decimals;
}

void PropertyWidgetItemDouble::setValue(const QVariant& value)
{
    if (value.userType() != QMetaType::Double)
        return;
    const double current = this->value().toDouble();
    const double next = value.toDouble();
    // Changes finer than the last decimal are ignored: with m_decimals at 2 the threshold is 0.01,
    // so going from 1.0 to 1.004 does nothing.
    if (std::abs(next - current) < std::pow(0.1, m_decimals))
        return;
    // A refused number leaves the old value in place. The zero test is exact, so 0.001 is not
    // caught by it.
    if ((!m_allowZero && next == 0.0) || (!m_allowNegative && next < 0.0))
        return;
    QPropertyWidgetItem::setValue(value);
}

QWidget* PropertyWidgetItemDouble::createEditor(QWidget* parent)
{
    // The settings are copied when the editor is made; later changes to them show up in the next
    // editor.
    return DoubleEditor::create(parent, [this](QDoubleSpinBox& spinBox) {
        spinBox.setRange(m_minimum, m_maximum);
        spinBox.setSingleStep(m_singleStep);
        spinBox.setDecimals(m_decimals);
        spinBox.setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    });
}

QVariant PropertyWidgetItemDouble::editorData(QWidget* editor)
{
    if (const std::optional<QVariant> value = DoubleEditor::read(editor))
        return *value;
    return PropertyWidgetItem::editorData(editor);
}

void PropertyWidgetItemDouble::setEditorData(QWidget* editor, const QVariant& value) const
{
    if (!DoubleEditor::write(editor, value))
        PropertyWidgetItem::setEditorData(editor, value);
}

QString PropertyWidgetItemDouble::valueToDisplayText(const QVariant& value) const
{
    // One format for every item: held per item, it cost each one an allocation.
    static const std::wstring displayFormat(L"%.3f");
    // Three decimals whatever m_decimals is: 2.5 is shown as 2.500.
    return QString::fromStdWString(sevo::StringUtil::FormatWString(displayFormat, value.toDouble()));
}

QVariant PropertyWidgetItemDouble::valueFromDisplayText(const QString& text) const
{
    std::wistringstream stream(sevo::StringUtil::TrimSpace(text.toStdWString()));
    // A new stream takes the global locale, which may expect a decimal comma; the classic one
    // reads a point everywhere. Reading stops at the first character that does not fit, so "2.5
    // mm" gives 2.5 and "2,5" gives 2.
    stream.imbue(std::locale::classic());
    double number = 0.0;
    // An overflowing number fails too, but leaves the largest double behind; the reset makes every
    // failure read as 0.
    if (!(stream >> number))
        number = 0.0;
    return QVariant(number);
}

void PropertyWidgetItemDouble::DoPropExchange(pliv::IPropExchange* exchange)
{
    // Made once: a wide literal passed as std::wstring allocates on every call.
    static const std::wstring allowZeroKey(L"AllowZero"), allowNegativeKey(L"AllowNegative"), minimumKey(L"Minimum"),
        maximumKey(L"Maximum"), singleStepKey(L"SingleStep"), decimalsKey(L"Decimals");
    using pliv::PropExchangeUtils::PX_Value;
    // The base call returns by itself on a null exchange, so the check can wait until after it.
    PropertyWidgetItem::DoPropExchange(exchange);
    if (!exchange)
        return;
    PX_Value(exchange, allowZeroKey, m_allowZero);
    PX_Value(exchange, allowNegativeKey, m_allowNegative);
    PX_Value(exchange, minimumKey, m_minimum);
    PX_Value(exchange, maximumKey, m_maximum);
    PX_Value(exchange, singleStepKey, m_singleStep);
    PX_Value(exchange, decimalsKey, m_decimals);
}

void PropertyWidgetItemDouble::DoValueExchange(pliv::IPropExchange* exchange)
{
    // Exchanged as a number because the inherited version loads a QString, which setValue() here
    // would reject.
    double number = value().toDouble();
    if (pliv::PropExchangeHelpers::exchangeValue(exchange, PropertyWidgetItemAccess::propName(*this), number, 0.0, 1.0))
        QPropertyWidgetItem::setValue(QVariant(number));
}
