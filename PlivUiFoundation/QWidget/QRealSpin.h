#ifndef PLIVUIFOUNDATION_QWIDGET_QREALSPIN_H
#define PLIVUIFOUNDATION_QWIDGET_QREALSPIN_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtWidgets/QDoubleSpinBox>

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
    Q_PROPERTY(bool autoStep READ isAutoStep WRITE setAutoStep)
    Q_PROPERTY(double step READ step)

public:
    QRealSpin();
    explicit QRealSpin(double value);
    explicit QRealSpin(QWidget* parent, double value = 0.0);

    /// The amount one step changes the value by.
    double step() const;

    bool isAutoStep() const;
    /// Switches between the cursor-following step and singleStep(); updates step() at once.
    void setAutoStep(bool autoStep);

    /// The cursor position in the inner line edit.
    int cursorPosition() const;
    void setCursorPosition(int position);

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
