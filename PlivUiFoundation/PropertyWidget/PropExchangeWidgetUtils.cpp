// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PropExchangeWidgetUtils.h"

#include "PlivUiFoundation/PropertyWidget/PropExchangeHelpers_p.h"
#include "PlivUiFoundation/QWidget/QColorComboBox.h"
#include "PlivUiFoundation/QtUtils.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

#include <functional>

namespace pliv {
namespace PropExchangeUtils {

namespace {

// Converts value to T, exchanges it and leaves value holding the exchanged T either way.
template <typename T>
void exchangeAs(IPropExchange* exchange, const std::wstring& name, QVariant& value, T plain)
{
    // Overload resolution on T picks the exchange. The value converted beforehand is what goes in,
    // so it is stored as such and also stays as the fallback when a loading archive lacks the key.
    PX_Value(exchange, name, plain);
    value = QVariant::fromValue(plain);
}

// Takes the widget's state with get, exchanges it, and while loading puts it back with set.
template <typename Widget, typename Get, typename Set>
void exchangeWidget(IPropExchange* exchange, const std::wstring& name, Widget* widget, Get get, Set set)
{
    if (!exchange || !widget)
        return;
    // The current state doubles as the preset: for an absent key the widget is given back its own
    // state, and set still runs.
    auto state = std::invoke(get, widget);
    PX_Value(exchange, name, state);
    if (exchange->IsLoading())
        std::invoke(set, widget, state);
}

// The number a radio button stands for: its "UserData" when set, else its position.
int radioNumber(const QAbstractButton* button, int position)
{
    // An unset property reads as an invalid variant and falls back to the position. A set value
    // that does not convert to int counts as 0.
    const QVariant userData = button->property("UserData");
    return userData.isValid() && !userData.isNull() ? userData.toInt() : position;
}

} // namespace

void PX_Value(IPropExchange* exchange, const std::wstring& name, QString& value)
{
    if (!exchange)
        return;
    // The library's own archive takes and gives the text as it keeps it, without the wide
    // copies; the value ends the same as through the interface.
    if (const XmlPropExchangeShortcut archive = XmlPropExchangeShortcut::of(exchange)) {
        // Loading has two outcomes: a successful read has already filled value, while a failed one
        // leaves the preset, which is rewritten only when it is not basic text.
        if (!archive.isLoading())
            archive.store(name, value);
        else if (!archive.read(name, &value) && !PropExchangeHelpers::isBasicText(value))
            value = PropExchangeHelpers::fromWide(value.toStdWString()); // the wide round trip's changes
        return;
    }
    const bool loading = exchange->IsLoading();
    std::wstring text = value.toStdWString();
    PX_Value(exchange, name, text);
    // Storing leaves value untouched; loading assigns even for an absent key, when text still
    // holds the preset.
    if (loading)
        value = PropExchangeHelpers::fromWide(text);
}

void PX_Value(IPropExchange* exchange, const std::wstring& name, QColor& value)
{
    if (!exchange)
        return;
    // The present colour's text is the preset, so an absent key parses back to the same red, green
    // and blue.
    QString text = QtUtils::ColorToString(value);
    PX_Value(exchange, name, text);
    if (exchange->IsLoading())
        QtUtils::ColorFromString(text, value);
}

void PX_Value(IPropExchange* exchange, const std::wstring& name, QVariant& value, int type)
{
    if (!exchange)
        return;
    // Conversion comes before the exchange, so a variant holding the text "12" exchanged as Int is
    // stored as 12 and ends as an int; "abc" converts to 0, which also remains if a loading
    // archive lacks the key.
    switch (type) {
    case QMetaType::Bool:
        exchangeAs(exchange, name, value, value.toBool());
        break;
    case QMetaType::Int:
        exchangeAs(exchange, name, value, value.toInt());
        break;
    case QMetaType::UInt:
        exchangeAs(exchange, name, value, value.toUInt());
        break;
    case QMetaType::Double:
        exchangeAs(exchange, name, value, value.toDouble());
        break;
    case QMetaType::QString:
        exchangeAs(exchange, name, value, value.toString());
        break;
    case QMetaType::Float:
        exchangeAs(exchange, name, value, value.toFloat());
        break;
    default:
        break;
    }
}

void PX_Widget(IPropExchange* exchange, const std::wstring& name, QLineEdit* edit)
{
    exchangeWidget(exchange, name, edit, &QLineEdit::text, &QLineEdit::setText);
}

void PX_Widget(IPropExchange* exchange, const std::wstring& name, QComboBox* comboBox)
{
    // An editable box takes any loaded text into its edit field without adding an entry to its
    // list.
    exchangeWidget(exchange, name, comboBox, &QComboBox::currentText, &QComboBox::setCurrentText);
}

void PX_Widget(IPropExchange* exchange, const std::wstring& name, QCheckBox* checkBox)
{
    // A partially checked box counts as checked, so it comes back fully checked.
    exchangeWidget(exchange, name, checkBox, &QCheckBox::isChecked, &QCheckBox::setChecked);
}

void PX_Widget(IPropExchange* exchange, const std::wstring& name, QColorComboBox* comboBox)
{
    exchangeWidget(exchange, name, comboBox, &QColorComboBox::currentColor, &QColorComboBox::setCurrentColor);
}

void PX_Widget(IPropExchange* exchange, const std::wstring& name, QButtonGroup* group)
{
    if (!exchange || !group)
        return;
    // Positions are counted in this filtered list: with a push button followed by two radio
    // buttons, the radio buttons are 0 and 1.
    QList<QRadioButton*> radios;
    const QList<QAbstractButton*> buttons = group->buttons();
    for (QAbstractButton* button : buttons) {
        if (auto* radio = qobject_cast<QRadioButton*>(button))
            radios.append(radio);
    }

    // In a non-exclusive group with several checked, the first one gives the number.
    int number = -1;
    for (int i = 0; i < radios.size(); ++i) {
        if (radios.at(i)->isChecked()) {
            number = radioNumber(radios.at(i), i);
            break;
        }
    }
    PX_Value(exchange, name, number);
    if (!exchange->IsLoading())
        return;
    // An exclusive group ignores unchecking its checked button, and checking another one releases
    // it. With 0 checked and 2 loaded, the call on 0 does nothing and the call on 2 moves the
    // check; a number no button has leaves 0 checked.
    for (int i = 0; i < radios.size(); ++i)
        radios.at(i)->setChecked(radioNumber(radios.at(i), i) == number);
}

} // namespace PropExchangeUtils
} // namespace pliv
