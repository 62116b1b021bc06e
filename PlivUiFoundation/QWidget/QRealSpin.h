// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_QWIDGET_QREALSPIN_H
#define PLIVUIFOUNDATION_QWIDGET_QREALSPIN_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtWidgets/QDoubleSpinBox>

/// \ingroup pickers
/// A spin box for real numbers (object name "realSpin", range -1000000 to 1000000) whose
/// step follows the text cursor: the arrows, the arrow and page keys and the wheel change
/// the digit just left of the cursor (on the sign or before the first digit: the first
/// digit; just after the decimal point: the first decimal). After a step the cursor stays
/// on the same digit even when the integer part grows or shrinks, e.g. 99.50 -> 100.50.
///
/// With autoStep off the step is the spin box's singleStep() and ignores the cursor; the
/// cursor still keeps its digit. The decimal point is the one of the widget's locale().
class PLIVUIFOUNDATION_EXPORT QRealSpin : public QDoubleSpinBox
{
    Q_OBJECT
    /// Whether the step follows the cursor; true after construction. \sa setAutoStep()
    Q_PROPERTY(bool autoStep READ isAutoStep WRITE setAutoStep)
    /// The amount one step changes the value by. \sa stepChanged()
    Q_PROPERTY(double step READ step)

public:
    //@{
    /// A spin box showing `value` (0 by default), with a parent or without.
    QRealSpin();
    explicit QRealSpin(double value);                        ///< \copydoc QRealSpin()
    explicit QRealSpin(QWidget* parent, double value = 0.0); ///< \copydoc QRealSpin()
    //@}

    /// The amount one step changes the value by.
    double step() const;

    /// Whether the step follows the cursor.
    bool isAutoStep() const;
    /// Switches between the cursor-following step and singleStep(); updates step() at once.
    void setAutoStep(bool autoStep);

    /// The cursor position in the inner line edit.
    int cursorPosition() const;
    /// Moves the cursor of the inner line edit, and so the digit that steps.
    void setCursorPosition(int position);

    /// Adds `steps` times step() to the value, starting from text typed but not yet taken,
    /// and keeps the cursor on its digit.
    void stepBy(int steps) override;

Q_SIGNALS:
    /// Emitted whenever step() changes.
    void stepChanged(double step);

private Q_SLOTS:
    void updateStep();

private:
    void init(double value);
    int dotPos() const;
    bool isNegative() const;
    int integerPartLength() const;
    int firstDigitPos() const;
    double posToStep(int pos) const;

    bool m_autoStep = true;
    bool m_stepping = false;
    double m_step = 1.0;
};

#endif // PLIVUIFOUNDATION_QWIDGET_QREALSPIN_H
