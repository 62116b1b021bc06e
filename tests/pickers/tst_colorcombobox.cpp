// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/QWidget/QColorComboBox.h"
#include "PlivUiFoundation/QtUtils.h"

#include <QtCore/QTranslator>
#include <QtGui/QCursor>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QColorDialog>

#include <functional>

namespace {

// Tests the colour combo box from outside: its rows, mouse and wheel choice, and the colour dialog
// behind the last row. Rows 0 to 6 are the built-in colours; one custom colour at most sits at row
// 7, and the entry that opens the dialog stays last, at row 7 or 8. The helpers build mouse and
// wheel events by hand and send them straight to the widget, so the effects are complete when the
// helper returns. Data-driven tests read their columns through QFETCH or by name through QTEST, so
// column names must match on both sides.
const QStringList SourceTexts = {"红", "黄", "绿", "青", "蓝", "洋红", "白", "选择颜色..."};

// Marks every text of the library's translation context.
class MarkingTranslator : public QTranslator
{
public:
    // A QTranslator without loaded data calls itself empty, and installTranslator then sends no
    // LanguageChange event. Returning false lets an installation reach widgets that already exist.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // A null string means "no translation", so texts of other contexts, such as Qt's own, keep
        // their usual form.
        if (qstrcmp(context, "PlivUiFoundation") != 0)
            return QString();
        // "红" becomes "<红>", which shows that a text went through the translator.
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
};

QStringList textsOf(const QComboBox& combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}

QImage iconImage(const QComboBox& combo, int index)
{
    // QImage comparison needs equal formats, so both sides are brought to RGB32; alpha then plays
    // no part.
    return combo.itemIcon(index).pixmap(QSize(18, 18)).toImage().convertToFormat(QImage::Format_RGB32);
}

// Runs `answer` on the colour dialog once it is the active modal window; closes any modal
// window left open after a while so that a failing test cannot hang.
void answerDialog(std::function<void(QColorDialog*)> answer)
{
    // The zero timer fires in the event loop that the open dialog runs. Call this before the step
    // that opens the dialog, because that step does not return until the dialog is closed.
    QTimer::singleShot(0, [answer] {
        if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget()))
            answer(dialog);
    });
    QTimer::singleShot(5000, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
}

// Sends only the release, without a press, to the view's viewport. Callers open the popup first.
void releaseOnRow(QColorComboBox& combo, int row, Qt::MouseButton button = Qt::LeftButton)
{
    QAbstractItemView* view = combo.view();
    // visualRect gives viewport coordinates, which is why the event goes to the viewport and not
    // to the view.
    const QPoint pos = view->visualRect(combo.model()->index(row, 0)).center();
    QMouseEvent release(QEvent::MouseButtonRelease, pos, view->viewport()->mapToGlobal(pos), button, button,
                        Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &release);
}

// Positive steps turn the wheel up, negative ones down. Zero still delivers a wheel event, with no
// movement in it, and dialogEntry relies on that.
void turnWheel(QColorComboBox& combo, int steps)
{
    const QPoint pos = combo.rect().center();
    // Qt counts wheel angles in eighths of a degree, so 120 is one 15-degree notch of a usual
    // mouse.
    QWheelEvent event(pos, combo.mapToGlobal(pos), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&combo, &event);
}

} // namespace

class tst_QColorComboBox : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void construction();
    void translatedTexts_data();
    void translatedTexts();
    void setCurrentColor_data();
    void setCurrentColor();
    void customColourAgainWhileBuiltInCurrent();
    void mouseSelection();
    void dialogEntry_data();
    void dialogEntry();
    void destroyedWhileDialogOpen();
    void wheel_data();
    void wheel();
};

// Runs after each test function and each data row. The retrying compare keeps events flowing, so a
// window still closing is not carried into the next test.
void tst_QColorComboBox::cleanup()
{
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
}

void tst_QColorComboBox::construction()
{
    QColorComboBox combo;
    QCOMPARE(textsOf(combo), SourceTexts);
    QCOMPARE(combo.currentIndex(), 0);
    QCOMPARE(combo.currentColor(), QColor(255, 0, 0));
    const std::vector<pliv::ColorInfo>& colors = pliv::QtUtils::GetBuiltInColors();
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(combo.itemData(i).value<QColor>(), colors[size_t(i)].color);
        QCOMPARE(iconImage(combo, i), pliv::QtUtils::CreateColorIcon(colors[size_t(i)].color, QSize(18, 18))
                                          .pixmap(QSize(18, 18))
                                          .toImage()
                                          .convertToFormat(QImage::Format_RGB32));
    }
    // The dialog entry carries black as its data, yet black set as a colour gets its own row; see
    // "black is custom" in setCurrentColor_data.
    QCOMPARE(combo.itemData(7).value<QColor>(), QColor(0, 0, 0));
    const QImage resource(QStringLiteral(":/Images/SelectColor.png"));
    // Tells a resource that is not linked in from an icon that is wrong.
    QVERIFY(!resource.isNull());
    QCOMPARE(iconImage(combo, 7), resource.convertToFormat(QImage::Format_RGB32));
}

void tst_QColorComboBox::translatedTexts_data()
{
    // True covers texts translated during construction, false covers the change of language in a
    // living widget.
    QTest::addColumn<bool>("installFirst");
    QTest::newRow("installed before") << true;
    QTest::newRow("installed while shown") << false;
}

void tst_QColorComboBox::translatedTexts()
{
    QFETCH(bool, installFirst);
    MarkingTranslator translator;
    if (installFirst)
        QCoreApplication::installTranslator(&translator);
    QColorComboBox combo;
    combo.setCurrentColor(QColor(10, 20, 30));
    combo.show();
    if (!installFirst)
        QCoreApplication::installTranslator(&translator);

    // Nine texts are expected: seven marked colours, the plain "10,20,30" at row 7, and the marked
    // dialog entry at row 8.
    QStringList expected;
    for (const QString& text : SourceTexts)
        expected << "<" + text + ">";
    expected.insert(7, QStringLiteral("10,20,30")); // a custom colour's name is not translated
    // QApplication posts the LanguageChange event to top-level widgets, so the new texts appear
    // only once events are processed.
    QTRY_COMPARE(textsOf(combo), expected);

    QCoreApplication::removeTranslator(&translator);
    expected = SourceTexts;
    expected.insert(7, QStringLiteral("10,20,30"));
    QTRY_COMPARE(textsOf(combo), expected);
}

void tst_QColorComboBox::setCurrentColor_data()
{
    QTest::addColumn<QList<QColor>>("colors");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("customText");
    // A null customText says that no custom row is expected, and the test then skips the checks on
    // row 7.
    QTest::newRow("built-in") << QList<QColor>{QColor(0, 0, 255)} << 8 << 4 << QString();
    QTest::newRow("custom") << QList<QColor>{QColor(10, 20, 30)} << 9 << 7 << "10,20,30";
    QTest::newRow("custom twice") << QList<QColor>{QColor(10, 20, 30), QColor(10, 20, 30)} << 9 << 7 << "10,20,30";
    QTest::newRow("custom replaced") << QList<QColor>{QColor(10, 20, 30), QColor(40, 50, 60)} << 9 << 7 << "40,50,60";
    // Choosing red, a built-in colour, drops the custom row: the count falls from 9 to 8 and row 0
    // becomes current.
    QTest::newRow("custom removed by built-in")
        << QList<QColor>{QColor(10, 20, 30), QColor(40, 50, 60), QColor(255, 0, 0)} << 8 << 0 << QString();
    QTest::newRow("black is custom") << QList<QColor>{QColor(0, 0, 0)} << 9 << 7 << "0,0,0";
    // Matching a built-in colour includes alpha: red with alpha 128 gets a custom row. Its text
    // shows only "255,0,0", while the row's data keeps the alpha.
    QTest::newRow("translucent built-in is custom") << QList<QColor>{QColor(255, 0, 0, 128)} << 9 << 7 << "255,0,0";
    // An invalid colour leaves no row current, hence index -1.
    QTest::newRow("invalid") << QList<QColor>{QColor()} << 8 << -1 << QString();
    QTest::newRow("invalid removes custom") << QList<QColor>{QColor(10, 20, 30), QColor()} << 8 << -1 << QString();
}

void tst_QColorComboBox::setCurrentColor()
{
    QFETCH(QList<QColor>, colors);
    QFETCH(int, count);
    QFETCH(QString, customText);
    QColorComboBox combo;
    for (const QColor& color : colors)
        combo.setCurrentColor(color);
    QCOMPARE(combo.count(), count);
    QTEST(combo.currentIndex(), "current");
    QCOMPARE(combo.currentColor(), colors.constLast());
    QCOMPARE(combo.itemText(count - 1), SourceTexts.constLast());
    if (!customText.isNull()) {
        QCOMPARE(combo.itemText(7), customText);
        QCOMPARE(combo.itemData(7).value<QColor>(), colors.constLast());
        QCOMPARE(iconImage(combo, 7), pliv::QtUtils::CreateColorIcon(colors.constLast(), QSize(18, 18))
                                          .pixmap(QSize(18, 18))
                                          .toImage()
                                          .convertToFormat(QImage::Format_RGB32));
    }
}

// Setting the colour that the custom row already holds neither adds a row nor moves the selection:
// the count stays 9 and row 2 stays current.
void tst_QColorComboBox::customColourAgainWhileBuiltInCurrent()
{
    QColorComboBox combo;
    combo.setCurrentColor(QColor(10, 20, 30));
    combo.setCurrentIndex(2); // as the keyboard does
    combo.setCurrentColor(QColor(10, 20, 30));
    QCOMPARE(combo.count(), 9);
    QCOMPARE(combo.currentIndex(), 2);
    QCOMPARE(combo.itemData(7).value<QColor>(), QColor(10, 20, 30));
}

void tst_QColorComboBox::mouseSelection()
{
    QColorComboBox combo;
    combo.setCurrentColor(QColor(10, 20, 30));
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    combo.showPopup();

    // Only the left button chooses, so the custom colour at row 7 stays current.
    releaseOnRow(combo, 3, Qt::RightButton);
    QCOMPARE(combo.count(), 9);
    QCOMPARE(combo.currentIndex(), 7);

    // A release beside every row chooses nothing.
    QMouseEvent outside(QEvent::MouseButtonRelease, QPointF(-5, -5), QCursor::pos(), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(combo.view()->viewport(), &outside);
    QCOMPARE(combo.count(), 9);
    QCOMPARE(combo.currentIndex(), 7);

    releaseOnRow(combo, 3);
    // Choosing built-in row 3 removes the custom row. That row lies below it, so index 3 remains
    // correct.
    QCOMPARE(combo.count(), 8);
    QCOMPARE(combo.currentIndex(), 3);
    QCOMPARE(combo.currentColor(), QColor(0, 255, 255));
    combo.hidePopup();
}

void tst_QColorComboBox::dialogEntry_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QColor>("chosen");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<QColor>("result");
    QTest::newRow("custom colour") << true << QColor(1, 2, 3) << 9 << 7 << QColor(1, 2, 3);
    QTest::newRow("built-in colour") << true << QColor(0, 0, 255) << 8 << 4 << QColor(0, 0, 255);
    // Cancelling keeps the custom row set up by the test, so the count is 9 and green at row 2
    // stays current.
    QTest::newRow("cancel") << false << QColor(1, 2, 3) << 9 << 2 << QColor(0, 255, 0);
}

void tst_QColorComboBox::dialogEntry()
{
    QFETCH(bool, accept);
    QFETCH(QColor, chosen);
    QColorComboBox combo;
    combo.setCurrentColor(QColor(40, 50, 60));
    combo.setCurrentIndex(2); // not remembered as the dialog's colour
    turnWheel(combo, 0);      // ... until the wheel lands on it
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    combo.showPopup();

    QColor initial;
    QObject* dialogParent = nullptr;
    // Capturing locals by reference works because the dialog opens and closes within releaseOnRow
    // below, while they are still alive.
    answerDialog([&](QColorDialog* dialog) {
        initial = dialog->currentColor();
        dialogParent = dialog->parent();
        dialog->setCurrentColor(chosen);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    releaseOnRow(combo, combo.count() - 1);

    // Green, not the custom colour (40, 50, 60): the wheel event made row 2 the colour that the
    // dialog starts from.
    QCOMPARE(initial, QColor(0, 255, 0));
    QCOMPARE(dialogParent, &combo);
    QVERIFY(!combo.view()->isVisible());
    QTEST(combo.count(), "count");
    QTEST(combo.currentIndex(), "current");
    QTEST(combo.currentColor(), "result");
    // The dialog is a child of the combo box, so one that was not deleted after use would still be
    // found here.
    QVERIFY(combo.findChildren<QColorDialog*>().isEmpty());
}

// Deletes the combo box from inside its own dialog's event loop; the release handler then has to
// unwind without its object. If no dialog opened, the deletion would not run and the final check
// would fail.
void tst_QColorComboBox::destroyedWhileDialogOpen()
{
    auto* combo = new QColorComboBox;
    combo->show();
    QVERIFY(QTest::qWaitForWindowExposed(combo));
    combo->showPopup();
    QPointer<QColorComboBox> guard(combo);
    answerDialog([combo](QColorDialog*) { delete combo; });
    releaseOnRow(*combo, combo->count() - 1);
    QVERIFY(!guard);
}

void tst_QColorComboBox::wheel_data()
{
    QTest::addColumn<QColor>("custom");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("current");
    // From the custom row, either direction leads to row 0. The last built-in row does the same,
    // and turning up on row 0 stays there.
    QTest::newRow("custom entry, down") << QColor(10, 20, 30) << 7 << -1 << 0;
    QTest::newRow("custom entry, up") << QColor(10, 20, 30) << 7 << 1 << 0;
    QTest::newRow("last built-in, down") << QColor() << 6 << -1 << 0;
    QTest::newRow("last built-in, up") << QColor() << 6 << 1 << 0;
    QTest::newRow("first, up") << QColor() << 0 << 1 << 0;
    QTest::newRow("middle, down") << QColor() << 2 << -1 << 3;
}

void tst_QColorComboBox::wheel()
{
    QFETCH(QColor, custom);
    QFETCH(int, start);
    QFETCH(int, steps);
    QColorComboBox combo;
    // An invalid colour in the data means that the combo box has no custom row.
    if (custom.isValid())
        combo.setCurrentColor(custom);
    combo.setCurrentIndex(start);
    turnWheel(combo, steps);
    QTEST(combo.currentIndex(), "current");
}

QTEST_MAIN(tst_QColorComboBox)
#include "tst_colorcombobox.moc"
