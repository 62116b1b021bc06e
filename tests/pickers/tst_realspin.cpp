// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/QWidget/QRealSpin.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyleOptionSpinBox>

#include <memory>

// Checks a spin box for real numbers whose step follows the text cursor: the digit at the cursor
// decides how much one step adds or takes away. The tests build a box, place the cursor, step by a
// call or by simulated input, and compare the shown text, the cursor and the step. After a step
// the cursor has to stay with its digit even where the text grows, and stepChanged must report
// settled changes and no passing ones. With the automatic step turned off, the ordinary single
// step applies again.
class tst_RealSpin : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void stepFollowsCursor_data();
    void stepFollowsCursor();
    void stepKeepsDigit_data();
    void stepKeepsDigit();
    void inputPaths_data();
    void inputPaths();
    void stepChangedOnlyOnChange();
    void autoStepOff();
    void stepFromTypedText();
    void localeDecimalPoint();
};

// A spin box in the C locale showing `value` with `decimals` decimals, cursor at `cursor`.
static std::unique_ptr<QRealSpin> spinBox(double value, int decimals, int cursor)
{
    auto spin = std::make_unique<QRealSpin>();
    // Fixes the decimal point; otherwise the expected texts would depend on the locale of the
    // machine.
    spin->setLocale(QLocale::c());
    // Decimals come before the value: with the two that a new box has, 123.456 would be rounded to
    // 123.46. The cursor comes last, as its position refers to the finished text.
    spin->setDecimals(decimals);
    spin->setValue(value);
    spin->setCursorPosition(cursor);
    return spin;
}

static QString text(const QRealSpin& spin)
{
    // Fetched as a child widget because lineEdit() is protected in QAbstractSpinBox.
    return spin.findChild<QLineEdit*>()->text();
}

void tst_RealSpin::construction()
{
    // Declared before its child withParent, which is then destroyed first. In the other order the
    // parent would delete an object that lives on the stack.
    QWidget parent;
    const QRealSpin withParent(&parent, 12.5);
    QCOMPARE(withParent.parentWidget(), &parent);
    QCOMPARE(withParent.value(), 12.5);

    const QRealSpin withValue(3.0);
    QVERIFY(!withValue.parentWidget());
    QCOMPARE(withValue.value(), 3.0);

    QRealSpin spin;
    QCOMPARE(spin.objectName(), QStringLiteral("realSpin"));
    QCOMPARE(spin.minimum(), -1000000.0);
    QCOMPARE(spin.maximum(), 1000000.0);
    QCOMPARE(spin.decimals(), 2);
    QCOMPARE(spin.singleStep(), 1.0);
    QVERIFY(spin.isAutoStep());
    QCOMPARE(spin.property("autoStep").toBool(), true);
    spin.setLocale(QLocale::c());
    QCOMPARE(text(spin), QStringLiteral("0.00"));
    QCOMPARE(spin.cursorPosition(), 0);
    QCOMPARE(spin.step(), 1.0);
    // Position 4 is behind the last digit of 0.00, the hundredths.
    spin.setCursorPosition(4);
    QCOMPARE(spin.step(), 0.01);
    QCOMPARE(spin.property("step").toDouble(), 0.01);
}

void tst_RealSpin::stepFollowsCursor_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<QList<double>>("steps"); // by cursor position from 0

    // The digit left of the cursor counts: in 123.456 position 2 is behind the 2 and gives 10.
    // Where no digit is on the left, at the start or right after a sign or the decimal point, the
    // next one to the right counts, so position 0 gives 100 and position 4 gives 0.1.
    QTest::newRow("123.456") << 123.456 << 3 << "123.456"
                             << QList<double>{100, 100, 10, 1, 0.1, 0.1, 0.01, 0.001};
    QTest::newRow("-123.456") << -123.456 << 3 << "-123.456"
                              << QList<double>{100, 100, 100, 10, 1, 0.1, 0.1, 0.01, 0.001};
    QTest::newRow("123") << 123.0 << 0 << "123" << QList<double>{100, 100, 10, 1};
    QTest::newRow("-5") << -5.0 << 0 << "-5" << QList<double>{1, 1, 1};
    QTest::newRow("0.00") << 0.0 << 2 << "0.00" << QList<double>{1, 1, 0.1, 0.1, 0.01};
}

void tst_RealSpin::stepFollowsCursor()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expectedText);
    QFETCH(QList<double>, steps);
    const auto spin = spinBox(value, decimals, 0);
    QCOMPARE(text(*spin), expectedText);
    // Runs backwards because the box starts with its cursor at 0: this way the first call already
    // moves it, and so does the last one, back to 0.
    for (int pos = steps.size() - 1; pos >= 0; --pos) {
        spin->setCursorPosition(pos);
        QCOMPARE(spin->cursorPosition(), pos);
        QCOMPARE(spin->step(), steps.at(pos));
    }
}

void tst_RealSpin::stepKeepsDigit_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("expectedCursor");
    QTest::addColumn<double>("expectedStep");

    QTest::newRow("tens, same length") << 123.46 << 2 << 2 << 1 << "133.46" << 2 << 10.0;
    QTest::newRow("first decimal") << 1.0 << 2 << 2 << -1 << "0.90" << 2 << 0.1;
    // The cursor keeps its distance from the end of the text, since digits come and go at the
    // front. In 99.50 four characters follow position 1, and in 109.50 four follow position 2.
    QTest::newRow("tens, integer part grows") << 99.5 << 2 << 1 << 1 << "109.50" << 2 << 10.0;
    QTest::newRow("units, integer part grows") << 99.5 << 2 << 2 << 1 << "100.50" << 3 << 1.0;
    QTest::newRow("negative, cursor before sign") << -1.0 << 2 << 0 << -1 << "-2.00" << 0 << 1.0;
    // The new sign takes up a character, so the cursor moves from 1 to 2 to stay behind the units.
    QTest::newRow("sign appears") << 1.0 << 2 << 1 << -2 << "-1.00" << 2 << 1.0;
    QTest::newRow("no decimals, grows") << 990.0 << 0 << 2 << 1 << "1000" << 3 << 10.0;
    // 0.00 has no hundreds left. Five characters followed the cursor, more than the new text has,
    // so it stops at 0 and the step becomes that of the units.
    QTest::newRow("hundreds vanish") << 100.0 << 2 << 1 << -1 << "0.00" << 0 << 1.0;
    // 999999 + 100000 is cut to the maximum of 1000000, which has one digit more, so the cursor
    // moves on to stay with the hundred thousands.
    QTest::newRow("clamped at maximum") << 999999.0 << 2 << 1 << 1 << "1000000.00" << 2 << 100000.0;
    QTest::newRow("several steps") << 5.25 << 2 << 4 << 3 << "5.28" << 4 << 0.01;
}

void tst_RealSpin::stepKeepsDigit()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(int, cursor);
    QFETCH(int, steps);
    QFETCH(QString, expectedText);
    QFETCH(int, expectedCursor);
    QFETCH(double, expectedStep);
    const auto spin = spinBox(value, decimals, cursor);
    spin->stepBy(steps);
    QCOMPARE(text(*spin), expectedText);
    QCOMPARE(spin->cursorPosition(), expectedCursor);
    QCOMPARE(spin->step(), expectedStep);
}

enum class Input {
    KeyUp,
    KeyDown,
    PageUp,
    PageDown,
    WheelUp,
    WheelDown,
    UpButton
};
// Lets addColumn() and QFETCH store the enum in a test row.
Q_DECLARE_METATYPE(Input)

static void sendWheel(QWidget* widget, int delta)
{
    const QPointF pos(widget->width() / 2, widget->height() / 2);
    // A delta of 120 is one notch of an ordinary wheel and so one step; its sign gives the
    // direction.
    QWheelEvent wheel(pos, widget->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &wheel);
}

static void clickUpButton(QRealSpin* spin)
{
    // initStyleOption() is protected, so the option is filled by hand with what the style needs to
    // place the up button.
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect up = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin);
    QTest::mouseClick(spin, Qt::LeftButton, {}, up.center());
}

void tst_RealSpin::inputPaths_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("expectedCursor");
    QTest::newRow("up key") << Input::KeyUp << "133.46" << 2;
    QTest::newRow("down key") << Input::KeyDown << "113.46" << 2;
    QTest::newRow("page up") << Input::PageUp << "223.46" << 2;
    // A page key makes ten steps, here 10 times 10. 123.46 - 100 is 23.46, one digit shorter, so
    // the cursor goes from 2 to 1 to stay with the tens.
    QTest::newRow("page down") << Input::PageDown << "23.46" << 1;
    QTest::newRow("wheel up") << Input::WheelUp << "133.46" << 2;
    QTest::newRow("wheel down") << Input::WheelDown << "113.46" << 2;
    QTest::newRow("up button") << Input::UpButton << "133.46" << 2;
}

void tst_RealSpin::inputPaths()
{
    QFETCH(Input, input);
    QFETCH(QString, expectedText);
    QFETCH(int, expectedCursor);
    const auto spin = spinBox(123.46, 2, 2);
    spin->resize(120, 30);
    spin->show();
    QVERIFY(QTest::qWaitForWindowExposed(spin.get()));
    // Set again so that each kind of input starts at the tens, whatever showing the window did to
    // the cursor.
    spin->setCursorPosition(2);
    switch (input) {
    case Input::KeyUp: QTest::keyClick(spin.get(), Qt::Key_Up); break;
    case Input::KeyDown: QTest::keyClick(spin.get(), Qt::Key_Down); break;
    case Input::PageUp: QTest::keyClick(spin.get(), Qt::Key_PageUp); break;
    case Input::PageDown: QTest::keyClick(spin.get(), Qt::Key_PageDown); break;
    case Input::WheelUp: sendWheel(spin.get(), 120); break;
    case Input::WheelDown: sendWheel(spin.get(), -120); break;
    case Input::UpButton: clickUpButton(spin.get()); break;
    }
    QCOMPARE(text(*spin), expectedText);
    QCOMPARE(spin->cursorPosition(), expectedCursor);
    QCOMPARE(spin->step(), 10.0);
}

void tst_RealSpin::stepChangedOnlyOnChange()
{
    const auto spin = spinBox(123.46, 2, 0);
    QSignalSpy spy(spin.get(), &QRealSpin::stepChanged);
    spin->setCursorPosition(1); // still the hundreds
    QCOMPARE(spy.count(), 0);
    spin->setCursorPosition(2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.takeFirst().at(0).toDouble(), 10.0);

    // A step that moves the cursor to keep its digit announces no passing step.
    const auto growing = spinBox(99.5, 2, 1);
    // 99.50 becomes 109.50, where position 1 is behind the hundreds until the cursor has moved to
    // 2. The step of 100 in between must not be announced.
    QSignalSpy growingSpy(growing.get(), &QRealSpin::stepChanged);
    growing->stepBy(1);
    QCOMPARE(growing->step(), 10.0);
    QCOMPARE(growingSpy.count(), 0);

    // The value changing under the cursor is a real change: 9.50 + 1 puts the cursor on the tens.
    const auto units = spinBox(9.5, 2, 1);
    QSignalSpy unitsSpy(units.get(), &QRealSpin::stepChanged);
    // Unlike stepBy(), setValue() leaves the cursor at 1, which is behind the units in 9.50 and
    // behind the tens in 10.50.
    units->setValue(10.5);
    QCOMPARE(unitsSpy.count(), 1);
    QCOMPARE(units->step(), 10.0);
}

void tst_RealSpin::autoStepOff()
{
    const auto spin = spinBox(123.46, 2, 2);
    QSignalSpy spy(spin.get(), &QRealSpin::stepChanged);
    // setProperty() returns true for a property declared in the class and false for one it has to
    // add, so this also proves the declaration.
    QVERIFY(spin->setProperty("autoStep", false));
    QVERIFY(!spin->isAutoStep());
    QCOMPARE(spin->step(), 1.0);
    // The step fell from the 10 of the cursor's digit to the single step of 1, which is one
    // change.
    QCOMPARE(spy.count(), 1);

    spin->setCursorPosition(4);
    QCOMPARE(spin->step(), 1.0);
    spin->setSingleStep(0.5);
    QCOMPARE(spin->step(), 0.5);
    spin->setCursorPosition(2);
    // The cursor is back at the tens, yet the fixed step applies: 123.46 + 0.5 = 123.96.
    spin->stepBy(1);
    QCOMPARE(text(*spin), QStringLiteral("123.96"));
    QTest::keyClick(spin.get(), Qt::Key_Down);
    QCOMPARE(text(*spin), QStringLiteral("123.46"));

    spin->setAutoStep(true);
    // Turning it on takes the step from the cursor at once, without waiting for a move; position 2
    // is still behind the tens.
    QCOMPARE(spin->step(), 10.0);
}

void tst_RealSpin::stepFromTypedText()
{
    const auto spin = spinBox(123.46, 2, 0);
    // With tracking off, typed digits stay a draft, so value() keeps the old number until
    // something commits the text.
    spin->setKeyboardTracking(false);
    spin->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(spin.get(), "150.5");
    QCOMPARE(spin->value(), 123.46); // not taken yet
    spin->setCursorPosition(2);
    // The key first takes over the typed 150.5 and then adds 10. Stepping from the old value would
    // give 133.46.
    QTest::keyClick(spin.get(), Qt::Key_Up);
    QCOMPARE(text(*spin), QStringLiteral("160.50"));
    QCOMPARE(spin->value(), 160.5);
}

void tst_RealSpin::localeDecimalPoint()
{
    const auto spin = spinBox(0, 2, 0);
    spin->setLocale(QLocale(QLocale::German, QLocale::Germany));
    spin->setValue(123.46);
    QCOMPARE(text(*spin), QStringLiteral("123,46"));
    // Positions 3 and 5 are behind the 3 and the 4 of 123,46, hence steps of 1 and 0.1. The digits
    // are counted from the locale's own decimal sign; a search for a point would find none.
    spin->setCursorPosition(3);
    QCOMPARE(spin->step(), 1.0);
    spin->setCursorPosition(5);
    QCOMPARE(spin->step(), 0.1);
    spin->stepBy(-1);
    QCOMPARE(text(*spin), QStringLiteral("123,36"));
}

// The moc output has to follow the class, which is declared in this .cpp file with Q_OBJECT.
QTEST_MAIN(tst_RealSpin)
#include "tst_realspin.moc"
