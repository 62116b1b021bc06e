// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "common/DarkPalette.h"

#include <PlivUiFoundation/Platform/XmlPropExchange.h>
#include <PlivUiFoundation/PropertyWidget/PropertyWidget.h>
#include <PlivUiFoundation/PropertyWidget/PropertyWidgetItemBool.h>
#include <PlivUiFoundation/PropertyWidget/QPropertyWidgetItem.h>
#include <PlivUiFoundation/PropertyWidget/QPropertyWidgetView.h>
#include <PlivUiFoundation/QWidget/QLineEditWithButton.h>

#include <QtGui/QAccessible>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleFactory>

#include <QUndoStack>

#include <memory>

namespace {

// The tests address the rows by these ids, 1 to 4. Section and PropName say where a value is found
// in the second archive: the width comes from the attribute Width of the element Line.
const QByteArray SheetXml = R"(<PropExchange><Category Caption="Line" Expanded="true">
    <PropertyItem Class="PropertyWidgetItemDouble" Id="1" Caption="Width" Description="Width of the line"
                  Section="Line" PropName="Width" Decimals="2"/>
    <PropertyItem Class="PropertyWidgetItemBool" Id="2" Caption="Snap" Section="Line" PropName="Snap"/>
    <PropertyItem Class="PropertyWidgetItemColor" Id="3" Caption="Color" Section="Line" PropName="Color"/>
    <PropertyItem Class="PropertyWidgetItem" Id="4" Caption="Layer" Section="Line" PropName="Layer"/>
</Category></PropExchange>)";
// The starting values the tests rely on: Snap is on, so its first toggle turns it off, and Layer
// holds "Outline".
const QByteArray ValuesXml = R"(<PropExchange><Line Width="0.35" Snap="true" Color="255,0,0" Layer="Outline"/></PropExchange>)";

// An item whose in-place button picks a value while its editor is open.
class Picker : public QPropertyWidgetItem
{
public:
    // Id 5 is free next to the ids 1 to 4 of the sheet, so findItem() can tell this row apart.
    Picker()
        : QPropertyWidgetItem(QStringLiteral("Pattern"))
    {
        setId(5);
        setEditorType(EditorType_LineEditWithButton);
    }

protected:
    // Sets the value from inside the click handler, the same call a host would use;
    // inplaceButtonMarks() checks that it still counts as the user's change.
    void onInplaceButtonClicked(QAbstractButton*) override { setValue(QStringLiteral("Chosen")); }
};

// A shown sheet built and loaded from the archives above, on an undo stack.
struct MarkedSheet
{
    // A palette brings the Fusion style with it, so that the painted colours follow that palette
    // and not the platform's theme. Without one the view keeps its default style.
    explicit MarkedSheet(const QPalette* palette = nullptr)
        : style(QStyleFactory::create(QStringLiteral("Fusion")))
    {
        if (palette) {
            sheet.view()->setStyle(style.get());
            sheet.view()->setPalette(*palette);
        }
        sheet.setUndoStack(&stack);
        sheet.setModifiedMarks(true);
        // The definition comes first because it creates the items that load() then fills. Neither
        // step may leave an undo command: the tests count the first edit as 1.
        pliv::XmlPropExchange definition;
        if (!definition.loadData(SheetXml))
            qWarning("sheet not read");
        sheet.DoPropExchange(&definition);
        load();
        sheet.resize(400, 300);
        sheet.show();
        if (!QTest::qWaitForWindowExposed(&sheet))
            qWarning("sheet not exposed");
    }

    // Kept apart from the constructor so that a test can load the values a second time over edited
    // rows.
    void load()
    {
        pliv::XmlPropExchange values;
        if (!values.loadData(ValuesXml))
            qWarning("values not read");
        sheet.DoValueExchange(&values);
    }
    QPropertyWidgetView* view() const { return sheet.view(); }
    QPropertyWidgetItem* item(unsigned int id) const { return view()->findItem(id); }
    // Finds the row by its caption within the first category, so captions must be unique there and
    // the id must belong to an item. The caption is read from column 0 whichever column is asked
    // for; no match gives an invalid index.
    QModelIndex indexOf(unsigned int id, int column) const
    {
        const QAbstractItemModel* model = view()->model();
        const QModelIndex category = model->index(0, 0);
        for (int row = 0; row < model->rowCount(category); ++row) {
            const QModelIndex index = model->index(row, column, category);
            if (model->data(model->index(row, 0, category)).toString() == item(id)->caption())
                return index;
        }
        return QModelIndex();
    }
    // Trims one pixel from each side so that lines at the cell's border are not taken for text. A
    // cell of 100 by 20 pixels becomes 98 by 18.
    QRect cell(unsigned int id, int column) const { return view()->visualRect(indexOf(id, column)).adjusted(1, 1, -1, -1); }
    // Grabs the viewport rather than the whole view, because visualRect() and so cell() use
    // viewport coordinates.
    QImage painted() const { return view()->viewport()->grab().toImage(); }
    // A marked caption is drawn bolder and covers more pixels. Counts are comparable only for the
    // same row, so the tests take a plain count first and compare later ones with it.
    int captionInk(unsigned int id) const { return inkIn(painted(), cell(id, 0)); }
    // Types text into the row's editor and commits it with Return, as the user does.
    bool type(unsigned int id, const QString& text) const
    {
        // A single click on the value cell has to open the editor; if it does not, the lookup
        // gives null and the function returns false.
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cell(id, 1).center());
        auto* edit = qobject_cast<QLineEdit*>(view()->indexWidget(indexOf(id, 1)));
        if (!edit)
            return false;
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
        // The editor may close only once events are processed, so this waits for it to go and
        // returns false if it stays open until the timeout.
        return QTest::qWaitFor([&] { return !view()->indexWidget(indexOf(id, 1)); });
    }

    // QWidget::setStyle() does not take ownership, so the style is declared before the sheet and
    // outlives it. The stack likewise outlives the sheet, and the tester, declared last, goes
    // first.
    std::unique_ptr<QStyle> style;
    QUndoStack stack;
    PropertyWidget sheet;
    QAbstractItemModelTester tester{sheet.view()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

} // namespace

class tst_PropertyGridMarks : public QObject
{
    Q_OBJECT

private slots:
    void marksFollowEditUndoAndLoad();
    void clickMarks();
    void keyboardToggleMarks();
    void hostValuesAreGiven();
    void inplaceButtonMarks();
    void noMarksWithoutTheSwitch();
    void accessibleTexts_data();
    void accessibleTexts();
    void editorIsNamedByCaptions();
    void darkRowsAreReadable_data();
    void darkRowsAreReadable();
};

void tst_PropertyGridMarks::marksFollowEditUndoAndLoad()
{
    MarkedSheet grid;
    const int plain = grid.captionInk(4);
    // A second row serves as a control: editing Layer must not change how Width is painted.
    const int otherPlain = grid.captionInk(1);
    QVERIFY(plain > 0);
    QVERIFY(grid.type(4, QStringLiteral("Edited")));
    QCOMPARE(grid.item(4)->value().toString(), QStringLiteral("Edited"));
    const int bold = grid.captionInk(4);
    QVERIFY2(bold > plain, qPrintable(QStringLiteral("%1 <= %2").arg(bold).arg(plain)));
    QCOMPARE(grid.captionInk(1), otherPlain);

    QCOMPARE(grid.stack.count(), 1);
    grid.stack.undo();
    QCOMPARE(grid.item(4)->value().toString(), QStringLiteral("Outline"));
    // Undo brings back the loaded value, and the caption has to lose its mark along with it.
    QCOMPARE(grid.captionInk(4), plain);
    grid.stack.redo();
    QCOMPARE(grid.captionInk(4), bold);

    // A second edit and its undo: back to the first edit's value, still modified.
    QVERIFY(grid.type(4, QStringLiteral("Again")));
    grid.stack.undo();
    QCOMPARE(grid.item(4)->value().toString(), QStringLiteral("Edited"));
    // The value is "Edited" again, which still differs from the loaded "Outline", so the mark
    // stays after this undo.
    QCOMPARE(grid.captionInk(4), bold);

    // Loading gives every value anew.
    grid.load();
    QCOMPARE(grid.item(4)->value().toString(), QStringLiteral("Outline"));
    QCOMPARE(grid.captionInk(4), plain);
    // A mark depends on the difference from the given value and not on the act of editing, so
    // typing the same text leaves the row plain.
    QVERIFY(grid.type(4, QStringLiteral("Outline"))); // the loaded value again
    QCOMPARE(grid.captionInk(4), plain);

    // A new sheet starts unmarked, whatever the old one's items were.
    QVERIFY(grid.type(4, QStringLiteral("Edited")));
    grid.sheet.resetContent();
    pliv::XmlPropExchange definition;
    QVERIFY(definition.loadData(SheetXml));
    grid.sheet.DoPropExchange(&definition);
    grid.item(4)->setValue(QStringLiteral("Edited"));
    QCOMPARE(grid.captionInk(4), plain);
}

void tst_PropertyGridMarks::clickMarks()
{
    MarkedSheet grid;
    auto* snap = qobject_cast<PropertyWidgetItemBool*>(grid.item(2));
    QVERIFY(snap);
    // In this style a click on the cell toggles the value directly, without an editor.
    snap->setCheckBoxStyle(true);
    const int plain = grid.captionInk(2);
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, grid.cell(2, 1).center());
    QCOMPARE(snap->value().toBool(), false);
    QVERIFY(grid.captionInk(2) > plain);
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, grid.cell(2, 1).center());
    QCOMPARE(snap->value().toBool(), true);
    // Two clicks go from true to false and back. The value equals the loaded one again, so the
    // mark disappears without an undo.
    QCOMPARE(grid.captionInk(2), plain);
}

// Space toggles a bool from the keyboard: the user's change, as a click is.
void tst_PropertyGridMarks::keyboardToggleMarks()
{
    MarkedSheet grid;
    // MarkedSheet does not turn keyboard editing on, and Space toggles only with it.
    grid.sheet.setKeyboardEditing(true);
    QVERIFY(qobject_cast<PropertyWidgetItemBool*>(grid.item(2)));
    grid.view()->setFocus();
    grid.view()->setCurrentIndex(grid.indexOf(2, 0));
    const int plain = grid.captionInk(2);
    QTest::keyClick(grid.view(), Qt::Key_Space);
    QCOMPARE(grid.item(2)->value().toBool(), false);
    QVERIFY(grid.captionInk(2) > plain);
    QTest::keyClick(grid.view(), Qt::Key_Space);
    QCOMPARE(grid.captionInk(2), plain);
}

void tst_PropertyGridMarks::hostValuesAreGiven()
{
    MarkedSheet grid;
    const int plain = grid.captionInk(4);
    QVERIFY(grid.type(4, QStringLiteral("Edited")));
    QVERIFY(grid.captionInk(4) > plain);
    // The host sets the value: that is the value the item is given now.
    grid.item(4)->setValue(QStringLiteral("Given"));
    QCOMPARE(grid.captionInk(4), plain);
    grid.stack.undo(); // the user's edit undone goes back to before it, not to the given value
    QCOMPARE(grid.item(4)->value().toString(), QStringLiteral("Outline"));
    // The host's "Given" is now the value to compare with, so the restored "Outline" counts as
    // modified although it was the value first loaded.
    QVERIFY(grid.captionInk(4) > plain);
}

void tst_PropertyGridMarks::inplaceButtonMarks()
{
    MarkedSheet grid;
    QVERIFY(grid.sheet.categories().first()->addChildItem(new Picker));
    // Set from outside any user action, this becomes the given value that the button's choice is
    // compared with.
    grid.item(5)->setValue(QStringLiteral("Plain"));
    const int plain = grid.captionInk(5);
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, grid.cell(5, 1).center());
    auto* edit = qobject_cast<QLineEditWithButton*>(grid.view()->indexWidget(grid.indexOf(5, 1)));
    QVERIFY(edit);
    // The button belongs to the open editor, so the cell had to be clicked first.
    QTest::mouseClick(edit->inplaceButton(), Qt::LeftButton);
    QCOMPARE(grid.item(5)->value().toString(), QStringLiteral("Chosen"));
    QVERIFY(grid.captionInk(5) > plain);
}

void tst_PropertyGridMarks::noMarksWithoutTheSwitch()
{
    MarkedSheet grid;
    grid.sheet.setModifiedMarks(false);
    // The switch governs the painting only. The edit below is still tracked, which lets the mark
    // appear once the switch is on.
    QVERIFY(!grid.sheet.hasModifiedMarks());
    const int plain = grid.captionInk(4);
    QVERIFY(grid.type(4, QStringLiteral("Edited")));
    QCOMPARE(grid.captionInk(4), plain);
    // Turned on later, the change made meanwhile shows.
    grid.sheet.setModifiedMarks(true);
    QVERIFY(grid.captionInk(4) > plain);
}

void tst_PropertyGridMarks::accessibleTexts_data()
{
    QTest::addColumn<unsigned int>("id");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("description");
    QTest::newRow("number") << 1u << "Width"
                            << "0.350"
                            << "Width of the line";
    // The expected texts are those the cells display, not the raw archive values "true" and
    // "255,0,0". They are not ASCII, hence fromUtf8().
    QTest::newRow("bool") << 2u << "Snap"
                          << QString::fromUtf8("是") << QString();
    QTest::newRow("colour") << 3u << "Color" << QString::fromUtf8("红") << QString();
    QTest::newRow("text") << 4u << "Layer"
                          << "Outline" << QString();
}

void tst_PropertyGridMarks::accessibleTexts()
{
    QFETCH(unsigned int, id);
    QFETCH(QString, caption);
    QFETCH(QString, value);
    QFETCH(QString, description);
    MarkedSheet grid;
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(grid.view());
    QAccessibleTableInterface* table = view ? view->tableInterface() : nullptr;
    QVERIFY(table);
    // The accessible table counts the visible rows of the tree from the top. With the category
    // expanded at row 0, Layer in model row 3 is found at table row 4.
    const int row = grid.indexOf(id, 0).row() + 1; // below the category's row
    QAccessibleInterface* captionCell = table->cellAt(row, 0);
    QAccessibleInterface* valueCell = table->cellAt(row, 1);
    QVERIFY(captionCell && valueCell);
    QCOMPARE(captionCell->text(QAccessible::Name), caption);
    QCOMPARE(valueCell->text(QAccessible::Name), value);
    QCOMPARE(captionCell->text(QAccessible::Description), description);
    // The model's own accessible role has to agree with what the interface reports.
    QCOMPARE(grid.view()->model()->data(grid.indexOf(id, 1), Qt::AccessibleTextRole).toString(), value);
}

void tst_PropertyGridMarks::editorIsNamedByCaptions()
{
    MarkedSheet grid;
    grid.view()->edit(grid.indexOf(4, 1));
    QWidget* editor = grid.view()->indexWidget(grid.indexOf(4, 1));
    QVERIFY(editor);
    // The name joins the category's caption and the row's caption with a dot, so that the editor
    // can be told apart without seeing its row.
    QCOMPARE(editor->accessibleName(), QStringLiteral("Line.Layer"));
}

void tst_PropertyGridMarks::darkRowsAreReadable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("column");
    QTest::newRow("selected, caption") << "selected" << 0;
    QTest::newRow("selected, value") << "selected" << 1;
    QTest::newRow("modified, caption") << "modified" << 0;
    QTest::newRow("modified, value") << "modified" << 1;
}

void tst_PropertyGridMarks::darkRowsAreReadable()
{
    QFETCH(QString, kind);
    QFETCH(int, column);
    const QPalette dark = darkFusionPalette();
    MarkedSheet grid(&dark);
    if (kind == QLatin1String("selected"))
        grid.view()->selectionModel()->select(grid.indexOf(4, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else {
        QVERIFY(grid.type(4, QStringLiteral("Changed")));
        // Clears the selection left by the click in type(); otherwise the selection's colours
        // would be measured instead of those of a modified row.
        grid.view()->selectionModel()->clearSelection();
    }
    const QImage image = grid.painted();
    const QRect area = grid.cell(4, column);
    const double ratio = textContrastIn(image, area);
    // On failure the message gives the measured ratio and the background colour found in the cell.
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("contrast %1 on %2").arg(ratio).arg(backgroundIn(image, area).name())));
}

QTEST_MAIN(tst_PropertyGridMarks)
#include "tst_propertygridmarks.moc"
