#include "PropExchangeWidgetUtils.h"

#include "PlivUiFoundation/QtUtils.h"
#include "PlivUiFoundation/QWidget/QColorComboBox.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

namespace pliv {
namespace PropExchangeUtils {

namespace {

// Converts value to T, exchanges it and leaves value holding the exchanged T either way.
template <typename T>
void exchangeAs(IPropExchange* exchange, const std::wstring& name, QVariant& value, T plain)
{
    PX_Value(exchange, name, plain);
    value = QVariant::fromValue(plain);
}

// The number a radio button stands for: its "UserData" when set, else its position.
int radioNumber(const QAbstractButton* button, int position)
{
    const QVariant userData = button->property("UserData");
    return userData.isValid() && !userData.isNull() ? userData.toInt() : position;
}

} // namespace

void PX_Value(IPropExchange* exchange, const std::wstring& name, QString& value)
{
    if (!exchange)
        return;
    const bool loading = exchange->IsLoading();
    std::wstring text = value.toStdWString();
    PX_Value(exchange, name, text);
    if (loading)
        value = QString::fromStdWString(text);
}

void PX_Value(IPropExchange* exchange, const std::wstring& name, QColor& value)
{
    if (!exchange)
        return;
    QString text = QtUtils::ColorToString(value);
    PX_Value(exchange, name, text);
    if (exchange->IsLoading())
        QtUtils::ColorFromString(text, value);
}

void PX_Value(IPropExchange* exchange, const std::wstring& name, QVariant& value, int type)
{
    if (!exchange)
        return;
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
    if (!exchange || !edit)
        return;
    QString text = edit->text();
    PX_Value(exchange, name, text);
    if (exchange->IsLoading())
        edit->setText(text);
}

void PX_Widget(IPropExchange* exchange, const std::wstring& name, QComboBox* comboBox)
{
    if (!exchange || !comboBox)
        return;
    QString text = comboBox->currentText();
    PX_Value(exchange, name, text);
    if (exchange->IsLoading())
        comboBox->setCurrentText(text);
}

void PX_Widget(IPropExchange* exchange, const std::wstring& name, QCheckBox* checkBox)
{
    if (!exchange || !checkBox)
        return;
    bool checked = checkBox->isChecked();
    PX_Value(exchange, name, checked);
    if (exchange->IsLoading())
        checkBox->setChecked(checked);
}

void PX_Widget(IPropExchange* exchange, const std::wstring& name, QColorComboBox* comboBox)
{
    if (!exchange || !comboBox)
        return;
    QColor colour = comboBox->currentColor();
    PX_Value(exchange, name, colour);
    if (exchange->IsLoading())
        comboBox->setCurrentColor(colour);
}

void PX_Widget(IPropExchange* exchange, const std::wstring& name, QButtonGroup* group)
{
    if (!exchange || !group)
        return;
    QList<QRadioButton*> radios;
    const QList<QAbstractButton*> buttons = group->buttons();
    for (QAbstractButton* button : buttons) {
        if (auto* radio = qobject_cast<QRadioButton*>(button))
            radios.append(radio);
    }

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
    for (int i = 0; i < radios.size(); ++i)
        radios.at(i)->setChecked(radioNumber(radios.at(i), i) == number);
}

} // namespace PropExchangeUtils
} // namespace pliv
