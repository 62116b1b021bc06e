// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/QWidget/QRealSpin.h"

#include <QtCore/QScopedValueRollback>
#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <cmath>

QRealSpin::QRealSpin()
    : QRealSpin(nullptr, 0.0)
{
}

QRealSpin::QRealSpin(double value)
    : QRealSpin(nullptr, value)
{
}

QRealSpin::QRealSpin(QWidget* parent, double value)
    : QDoubleSpinBox(parent)
{
    init(value);
}

void QRealSpin::init(double value)
{
    setObjectName(QStringLiteral("realSpin"));
    setRange(-1000000.0, 1000000.0);
    setValue(value);
    connect(this, SIGNAL(valueChanged(double)), this, SLOT(updateStep()));
    connect(lineEdit(), SIGNAL(cursorPositionChanged(int, int)), this, SLOT(updateStep()));
    updateStep();
}

double QRealSpin::step() const
{
    return m_autoStep ? m_step : singleStep();
}

bool QRealSpin::isAutoStep() const
{
    return m_autoStep;
}

void QRealSpin::setAutoStep(bool autoStep)
{
    m_autoStep = autoStep;
    updateStep();
}

int QRealSpin::cursorPosition() const
{
    return lineEdit()->cursorPosition();
}

void QRealSpin::setCursorPosition(int position)
{
    lineEdit()->setCursorPosition(position);
}

int QRealSpin::dotPos() const
{
    return lineEdit()->text().indexOf(locale().decimalPoint());
}

bool QRealSpin::isNegative() const
{
    return lineEdit()->text().startsWith(QLatin1Char('-'));
}

int QRealSpin::integerPartLength() const
{
    const int dot = dotPos();
    return dot >= 0 ? dot : lineEdit()->text().size();
}

int QRealSpin::firstDigitPos() const
{
    return isNegative() ? 2 : 1;
}

double QRealSpin::posToStep(int pos) const
{
    int k = std::max(pos, firstDigitPos());
    const int dot = dotPos();
    if (dot < 0)
        return std::pow(10.0, lineEdit()->text().size() - k);
    if (pos == dot)
        return 1.0;
    if (pos == dot + 1)
        return 0.1;
    if (k > dot)
        --k;
    return std::pow(10.0, dot - k);
}

void QRealSpin::updateStep()
{
    // While stepping the value and the cursor change one after the other; the step is
    // settled once both are in place, so no passing value is announced.
    if (m_stepping)
        return;
    const double newStep = m_autoStep ? posToStep(cursorPosition()) : singleStep();
    if (std::abs(newStep - m_step) < 1e-6)
        return;
    m_step = newStep;
    Q_EMIT stepChanged(m_step);
}

void QRealSpin::stepBy(int steps)
{
    {
        const QScopedValueRollback<bool> stepping(m_stepping, true);
        lineEdit()->deselect();
        // Text typed but not yet taken as the value (keyboard tracking off) is what the user
        // steps from; without this it would be overwritten by the old value plus the step.
        interpretText();
        const double oldValue = value();
        const int oldLength = integerPartLength();
        const int cursor = std::max(cursorPosition(), firstDigitPos());
        setValue(oldValue + steps * step());
        const int newLength = integerPartLength();
        if (newLength != oldLength)
            setCursorPosition(cursor + (newLength - oldLength));
    }
    updateStep();
}
