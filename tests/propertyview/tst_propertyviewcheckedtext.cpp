// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PropertyViewFixture.h"

#include <PlivUiFoundation/PropertyView/QPropertyViewDelegate.h>

#include <QtCore/QTranslator>
#include <QtGui/QFont>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSizePolicy>

#include <QUndoStack>

// A host type whose stream operator reads only digits.
struct Code
{
    // Holds nothing but digits after a successful read through operator>>. The write side does not
    // check it, so a Code built directly in a test is streamed as it stands.
    QString digits;
    // QVariant comparison of two Code values rests on this operator. Without it the QCOMPARE calls
    // on the "code" property could not compare by content.
    bool operator==(const Code& other) const { return digits == other.digits; }
    bool operator!=(const Code& other) const { return !(*this == other); }
};
// Lets a Code travel inside a QVariant, which the MEMBER property and the QVariant::fromValue()
// calls of the data table both need.
Q_DECLARE_METATYPE(Code)

QDataStream& operator<<(QDataStream& stream, const Code& code)
{
    return stream << code.digits;
}

// Reads into a local string and assigns it only after the last character has passed, so a refused
// text leaves code as it was. "0042" is kept with its leading zeros because it stays a string,
// "42a" stops at the a, and an empty text passes because the loop finds nothing to refuse.
QDataStream& operator>>(QDataStream& stream, Code& code)
{
    QString text;
    stream >> text;
    for (const QChar c : text) {
        if (!c.isDigit()) {
            // The stream status is the one sign of refusal the caller gets, since the operator has
            // to return the stream either way.
            stream.setStatus(QDataStream::ReadCorruptData);
            return stream;
        }
    }
    code.digits = text;
    return stream;
}

// One property of every kind whose text the view checks, and a text that it does not.
class Drawing : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QPoint origin MEMBER m_origin)
    Q_PROPERTY(QPointF centre MEMBER m_centre)
    Q_PROPERTY(QSize size MEMBER m_size)
    Q_PROPERTY(QSizeF paper MEMBER m_paper)
    Q_PROPERTY(QRect bounds MEMBER m_bounds)
    Q_PROPERTY(QRectF frame MEMBER m_frame)
    Q_PROPERTY(QSizePolicy policy MEMBER m_policy)
    Q_PROPERTY(QFont font MEMBER m_font)
    Q_PROPERTY(uint copies MEMBER m_copies)
    Q_PROPERTY(qlonglong serial MEMBER m_serial)
    Q_PROPERTY(float scale MEMBER m_scale)
    Q_PROPERTY(Code code MEMBER m_code)
    Q_PROPERTY(QString title MEMBER m_title)

public:
    // Tests rely on this start value: emptyOpeningText() needs it to differ from its second
    // object, and a refused text must leave it at (1, 2).
    QPoint m_origin{1, 2};
    QPointF m_centre{0.5, 1.5};
    QSize m_size{10, 20};
    QSizeF m_paper{210, 297};
    // The four numbers are x, y, width and height, unlike the text form, which states two corners.
    QRect m_bounds{0, 0, 10, 10};
    QRectF m_frame{0, 0, 1, 1};
    QSizePolicy m_policy{QSizePolicy::Preferred, QSizePolicy::Fixed};
    QFont m_font{QStringLiteral("Sans"), 10};
    // Unsigned, so that "-1" is a whole number that the type still cannot hold.
    uint m_copies = 1;
    qlonglong m_serial = 7;
    float m_scale = 1;
    Code m_code{QStringLiteral("12")};
    QString m_title{QStringLiteral("Plan")};
};

// Each test opens a line edit with openEdit(), sends it real key presses and reads the outcome
// from three places: the style sheet and tool tip of the editor for the mark, the property of the
// object for the value, and the undo stack for the number of edits. The tree, stack and object are
// made anew for each test and each data row, so counts start at zero.
class tst_PropertyViewCheckedText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typedText_data();
    void typedText();
    void markGoesWithReadableText();
    void featureOffIsLenient();
    void uncheckedTypes();
    void emptyOpeningText();
    void englishTip();

private:
    QLineEdit* openEdit(const QString& property);
    void type(QLineEdit* edit, const QString& text);

    std::unique_ptr<ShownTree> shown;
    std::unique_ptr<QUndoStack> undo;
    std::unique_ptr<Drawing> drawing;
    // The row openEdit() added last. It is set by that call and must not be used once cleanup()
    // has destroyed the tree.
    QPropertyViewItem* item = nullptr;
};

void tst_PropertyViewCheckedText::initTestCase()
{
    // The name has to match the type as Q_PROPERTY spells it, so that the meta-object can resolve
    // the property's type.
    qRegisterMetaType<Code>("Code");
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 5 knows stream operators and equality of a user type only once they are registered by
    // hand; Qt 6 finds both through the meta type itself. Without these calls the "code" rows
    // could neither be read from text nor be compared by value under Qt 5.
    qRegisterMetaTypeStreamOperators<Code>("Code");
    QMetaType::registerEqualsComparator<Code>();
#endif
}

void tst_PropertyViewCheckedText::init()
{
    // QtTest runs this before each data row too, so no row sees the edits, marks or undo steps of
    // the one before it.
    shown = std::make_unique<ShownTree>();
    undo = std::make_unique<QUndoStack>();
    drawing = std::make_unique<Drawing>();
    shown->tree.setUndoStack(undo.get());
    // CheckedText is the one feature switched on. Keyboard editing stays off, so Return commits
    // but leaves the editor open, and typedText() can still look at its mark afterwards.
    shown->tree.setEditingFeatures(QPropertyViewModel::CheckedText);
}

void tst_PropertyViewCheckedText::cleanup()
{
    // The tree goes first because it was given plain pointers to the stack and the object; both
    // must outlive it.
    shown.reset();
    undo.reset();
    drawing.reset();
}

// Adds a row for one property of drawing and starts editing it. The result is null when the editor
// is not a QLineEdit, so callers verify it before use.
QLineEdit* tst_PropertyViewCheckedText::openEdit(const QString& property)
{
    item = shown->tree.propertyModel()->addProperty(QString(), drawing.get(), property, QString());
    shown->tree.editItem(item);
    auto* delegate = qobject_cast<QPropertyViewDelegate*>(shown->tree.itemDelegate());
    return qobject_cast<QLineEdit*>(delegate->getEditor());
}

// As the user types it, then commits with Return.
void tst_PropertyViewCheckedText::type(QLineEdit* edit, const QString& text)
{
    // Selecting first makes the typed text replace the opening text. Without it the keys would be
    // inserted into "1 2" and quite another text would be checked.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// One row for each text to type. An invalid QVariant in "written" selects the refusal branch of
// typedText(), where "form" must occur in the tool tip; for an accepted text "form" is not looked
// at.
void tst_PropertyViewCheckedText::typedText_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("written"); // invalid: refused
    QTest::addColumn<QString>("form");     // a part of the tool tip of a refused text

    const QVariant refused;
    // Blanks before, after and doubled between the numbers do no harm: " -3  4 " still reads as
    // (-3, 4).
    QTest::newRow("point") << "origin"
                           << " -3  4 " << QVariant(QPoint(-3, 4)) << "";
    QTest::newRow("point, word") << "origin"
                                 << "5 x" << refused << "x y";
    QTest::newRow("point, third number") << "origin"
                                         << "1 2 3" << refused << "x y";
    QTest::newRow("point, comma") << "origin"
                                  << "3,4" << refused << "x y";
    // Readable as two numbers, but an integer point must refuse 1.5 rather than cut or round it.
    QTest::newRow("point, real number") << "origin"
                                        << "1.5 2" << refused << "x y";
    // The first number is beyond the 2147483647 an int can hold, so it has to be refused and not
    // wrapped.
    QTest::newRow("point, too large") << "origin"
                                      << "99999999999 1" << refused << "x y";
    // Exponents are allowed for real numbers: -2e1 is -20.
    QTest::newRow("real point") << "centre"
                                << "1.5 -2e1" << QVariant(QPointF(1.5, -20)) << "";
    QTest::newRow("real point, infinite") << "centre"
                                          << "1 inf" << refused << "x y";
    QTest::newRow("size") << "size"
                          << "30 40" << QVariant(QSize(30, 40)) << "";
    // The expected part of the tip is in the source language, since no translator is installed
    // here; englishTip() covers the translated one.
    QTest::newRow("size, one number") << "size"
                                      << "30" << refused << "宽 高";
    QTest::newRow("real size") << "paper"
                               << "297 420.5" << QVariant(QSizeF(297, 420.5)) << "";
    QTest::newRow("real size, word") << "paper"
                                     << "A4 x" << refused << "宽 高";
    // The pairs are left bottom and right top. {1 9} {9 1} gives left 1, bottom 9, right 9, top 1,
    // hence the corners (1, 1) and (9, 9), which QRect counts as inside: the rectangle is 9 by 9.
    QTest::newRow("rectangle") << "bounds"
                               << "{1 9} {9 1}" << QVariant(QRect(QPoint(1, 1), QPoint(9, 9))) << "";
    // The braces may be left out as long as there are four numbers.
    QTest::newRow("rectangle, bare") << "bounds"
                                     << "1 9 9 1" << QVariant(QRect(QPoint(1, 1), QPoint(9, 9))) << "";
    QTest::newRow("rectangle, pairs unparted") << "bounds"
                                               << "{1 9}{9 1}" << QVariant(QRect(QPoint(1, 1), QPoint(9, 9)))
                                               << "";
    // Three numbers must not be taken for four by splitting 23 into 2 and 3.
    QTest::newRow("rectangle, three numbers run together")
        << "bounds"
        << "1 23 4" << refused << "{左 下} {右 上}";
    // Four numbers are there, but braces must hold one pair each, so a single brace around all of
    // them is refused.
    QTest::newRow("rectangle, one brace pair") << "bounds"
                                               << "{1 2 3 4}" << refused << "{左 下} {右 上}";
    QTest::newRow("rectangle, left over") << "bounds"
                                          << "{1 2} {3 4} 5" << refused << "{左 下} {右 上}";
    // Left 0, bottom 2.5, right 4, top 0. For QRectF the width is the plain difference 4, without
    // the extra one of QRect corners.
    QTest::newRow("real rectangle") << "frame"
                                    << "{0 2.5} {4 0}" << QVariant(QRectF(0, 0, 4, 2.5)) << "";
    QTest::newRow("real rectangle, word") << "frame"
                                          << "{0 a} {4 0}" << refused << "{左 下} {右 上}";
    // Policy names are matched without regard to case, and the two numbers after them are the
    // horizontal and vertical stretch.
    QTest::newRow("size policy") << "policy"
                                 << "expanding MINIMUM 1 2"
                                 << QVariant::fromValue(
                                        [] {
                                            QSizePolicy p(QSizePolicy::Expanding, QSizePolicy::Minimum);
                                            p.setHorizontalStretch(1);
                                            p.setVerticalStretch(2);
                                            return p;
                                        }())
                                 << "";
    // The stretches may be left out and are then 0, as in a freshly built QSizePolicy.
    QTest::newRow("size policy, two words")
        << "policy"
        << "Ignored Maximum" << QVariant::fromValue(QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Maximum)) << "";
    QTest::newRow("size policy, unknown word") << "policy"
                                               << "Preferred Wide" << refused << "MinimumExpanding";
    // The enum has number values, yet the text form takes names only, so 2 is no substitute for
    // one.
    QTest::newRow("size policy, number for a policy") << "policy"
                                                      << "2 2 0 0" << refused << "MinimumExpanding";
    // A stretch lies between 0 and 255. The tip must state that limit, which is what the row looks
    // for.
    QTest::newRow("size policy, stretch too large") << "policy"
                                                    << "Fixed Fixed 300 0" << refused << "255";
    QTest::newRow("size policy, one word") << "policy"
                                           << "Fixed" << refused << "255";
    QTest::newRow("font") << "font"
                          << "Serif,12" << QVariant(QFont(QStringLiteral("Serif"), 12)) << "";
    QTest::newRow("font, size not a number") << "font"
                                             << "Serif,big" << refused << "+n";
    // Four fields are more than a family and a size, but fewer than a full QFont description
    // holds.
    QTest::newRow("font, fields missing") << "font"
                                          << "Serif,12,-1,5" << refused << "+n";
    QTest::newRow("font, no family") << "font"
                                     << ",12" << refused << "+n";
    // Starts with a plus sign as the relative form in the tip does, but x is no number.
    QTest::newRow("font, relative size") << "font"
                                         << "+x" << refused << "+n";
    QTest::newRow("whole number") << "copies"
                                  << "12" << QVariant(12u) << "";
    // The tip names the lower bound, so the user learns that the sign is what was wrong.
    QTest::newRow("whole number, negative") << "copies"
                                            << "-1" << refused << "0";
    // Too large for 32 bits, so the check must read it as a 64-bit number.
    QTest::newRow("long whole number") << "serial"
                                       << "-9000000000" << QVariant(Q_INT64_C(-9000000000)) << "";
    QTest::newRow("long whole number, fraction") << "serial"
                                                 << "1.5" << refused << "整数";
    // 0.25 is exact in binary, so the float written and the float expected compare equal without
    // any tolerance.
    QTest::newRow("real number") << "scale"
                                 << "0.25" << QVariant(0.25f) << "";
    QTest::newRow("real number, unit") << "scale"
                                       << "2 mm" << refused << "一个数";
    QTest::newRow("user type") << "code"
                               << "0042" << QVariant::fromValue(Code{QStringLiteral("0042")}) << "";
    // The refusal comes from operator>> of Code itself, which fails at the a. The view knows no
    // text form for such a type, and the tip is checked for the type's name.
    QTest::newRow("user type, refused by its reading") << "code"
                                                       << "42a" << refused << "Code";
}

// Both branches check the state twice, after Return and again after closing the editor, because
// closing also commits: it must neither let a refused text through nor write an accepted one a
// second time.
void tst_PropertyViewCheckedText::typedText()
{
    QFETCH(QString, property);
    QFETCH(QString, text);
    QFETCH(QVariant, written);
    QFETCH(QString, form);

    QLineEdit* edit = openEdit(property);
    QVERIFY(edit);
    const QVariant before = drawing->property(qPrintable(property));
    // Made after the editor is open, so the count covers only what typing and Return cause.
    QSignalSpy changed(&shown->tree, SIGNAL(valueChanged(QObject*, QString)));
    type(edit, text);

    if (!written.isValid()) {
        // A non-empty style sheet is the mark. Return has been pressed by now, and the editor is
        // still there to be asked.
        QVERIFY2(!edit->styleSheet().isEmpty(), "a refused text is marked");
        QVERIFY2(edit->toolTip().contains(form), qPrintable(edit->toolTip()));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(drawing->property(qPrintable(property)), before);
        shown->tree.closeCurrentEditor();
        QCOMPARE(drawing->property(qPrintable(property)), before);
        // A refusal must not leave even an empty undo step.
        QCOMPARE(undo->count(), 0);
        return;
    }
    QCOMPARE(edit->styleSheet(), QString());
    QCOMPARE(edit->toolTip(), QString());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(drawing->property(qPrintable(property)), written);
    shown->tree.closeCurrentEditor();
    QCOMPARE(drawing->property(qPrintable(property)), written);
    // Return and closing together make one step, not two.
    QCOMPARE(undo->count(), 1);
}

void tst_PropertyViewCheckedText::markGoesWithReadableText()
{
    QLineEdit* edit = openEdit(QStringLiteral("origin"));
    QVERIFY(edit);
    // The host's own tip is set before the mark takes the tool tip over, so that there is
    // something to give back.
    edit->setToolTip(QStringLiteral("host tip"));
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("3 x"));
    // No Return so far: the mark follows each change of the text and does not wait for a commit.
    QVERIFY(!edit->styleSheet().isEmpty());
    QVERIFY(edit->toolTip().contains(QStringLiteral("x y")));
    // Takes the x away, leaving "3 ". The next key makes it "3 4", which is readable, so the mark
    // goes and the host's tip returns.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QStringLiteral("4"));
    QCOMPARE(edit->styleSheet(), QString());
    QCOMPARE(edit->toolTip(), QStringLiteral("host tip"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(drawing->m_origin, QPoint(3, 4));
}

void tst_PropertyViewCheckedText::featureOffIsLenient()
{
    // Without keyboard editing too: Return then leaves the editor open for the second text.
    shown->tree.setEditingFeatures(QPropertyViewModel::EditingFeatures(QPropertyViewModel::AllEditingFeatures)
                                   & ~QPropertyViewModel::EditingFeatures(QPropertyViewModel::CheckedText
                                                                          | QPropertyViewModel::KeyboardEditing));
    QLineEdit* edit = openEdit(QStringLiteral("origin"));
    QVERIFY(edit);
    QSignalSpy changed(&shown->tree, SIGNAL(valueChanged(QObject*, QString)));
    type(edit, QStringLiteral("5 x"));
    QCOMPARE(edit->styleSheet(), QString());
    QCOMPARE(edit->toolTip(), QString());
    // The lenient reading takes 5 for x and puts 0 where the second number cannot be read. The old
    // y of 2 is not kept.
    QCOMPARE(drawing->m_origin, QPoint(5, 0));
    QCOMPARE(changed.count(), 1);

    // A text QUtil cannot read at all still announces, as stated.
    type(edit, QStringLiteral("x"));
    QCOMPARE(drawing->m_origin, QPoint(5, 0));
    // The value stays (5, 0), but the signal comes a second time.
    QCOMPARE(changed.count(), 2);
}

void tst_PropertyViewCheckedText::uncheckedTypes()
{
    // A QString takes whatever is typed, so a text that would be refused for a point or a
    // rectangle is written here unmarked.
    QLineEdit* edit = openEdit(QStringLiteral("title"));
    QVERIFY(edit);
    type(edit, QStringLiteral("3 x {"));
    QCOMPARE(edit->styleSheet(), QString());
    QCOMPARE(drawing->m_title, QStringLiteral("3 x {"));
}

void tst_PropertyViewCheckedText::emptyOpeningText()
{
    // A row of several objects that differ opens empty: not marked until the user types.
    Drawing other;
    // Makes the origins (1, 2) and (8, 9), which is what turns the shared row into a mixed one.
    other.m_origin = QPoint(8, 9);
    shown->tree.addObjects(QStringLiteral("Sel"), {drawing.get(), &other});
    QPropertyViewItem* row =
        shown->tree.propertyModel()->propertyItem(drawing.get(), QStringLiteral("Sel.origin"), true);
    QVERIFY(row && row->isMixed());
    shown->tree.expandAll();
    shown->tree.editItem(row);
    auto* edit = qobject_cast<QLineEdit*>(qobject_cast<QPropertyViewDelegate*>(shown->tree.itemDelegate())->getEditor());
    QVERIFY(edit);
    // The empty text is not a readable point either, so this and the next check show that the mark
    // waits for typing and not for the opening text.
    QCOMPARE(edit->text(), QString());
    QCOMPARE(edit->styleSheet(), QString());
    // One number where two are needed: refused, so closing must leave each object its own value
    // and the undo stack empty.
    type(edit, QStringLiteral("1"));
    QVERIFY(!edit->styleSheet().isEmpty());
    shown->tree.closeCurrentEditor();
    QCOMPARE(drawing->m_origin, QPoint(1, 2));
    QCOMPARE(other.m_origin, QPoint(8, 9));
    QCOMPARE(undo->count(), 0);
}

void tst_PropertyViewCheckedText::englishTip()
{
    QTranslator english;
    QVERIFY(english.load(QLocale(QLocale::English), "PlivUiFoundation", "_", ":/i18n"));
    QCoreApplication::installTranslator(&english);
    QLineEdit* edit = openEdit(QStringLiteral("size"));
    QVERIFY(edit);
    edit->selectAll();
    // One number is too few for a size, so the tip appears during typing, made while the English
    // translator is installed.
    QTest::keyClicks(edit, QStringLiteral("1"));
    const QString tip = edit->toolTip();
    // The tip was copied before this point, so the comparison looks at the text from the English
    // phase.
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(tip, QStringLiteral("Expected two whole numbers: width height"));
}

QTEST_MAIN(tst_PropertyViewCheckedText)
#include "tst_propertyviewcheckedtext.moc"
