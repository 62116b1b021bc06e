// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "UndoTestSupport.h"

#include <PlivUiFoundation/Platform/XmlPropExchange.h>
#include <PlivUiFoundation/PropertyWidget/PropertyWidget.h>
#include <PlivUiFoundation/PropertyWidget/PropertyWidgetItemBool.h>
#include <PlivUiFoundation/PropertyWidget/QPropertyWidget.h>
#include <PlivUiFoundation/PropertyWidget/QPropertyWidgetItem.h>
#include <PlivUiFoundation/PropertyWidget/QPropertyWidgetItemConstraints.h>
#include <PlivUiFoundation/PropertyWidget/QPropertyWidgetView.h>

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <QUndoStack>

#include <memory>

namespace {

// An invalid QVariant turns into an empty string. The marker keeps it apart from a real empty text
// in the log.
QString shown(const QVariant& value)
{
    return value.isValid() ? value.toString() : QStringLiteral("<invalid>");
}

// A shown grid on an undo stack: one category with a text row, a choice row and a check-box
// row, and a log of what the grid tells its host, in order.
class UndoGrid
{
public:
    // The order counts. The model tester watches before any row is added, so the insertions are
    // checked too. The stack is set before the first values, which must leave it empty, and the
    // log is connected last, so it starts without the set-up's own signals.
    UndoGrid()
        : widget(std::make_unique<QPropertyWidget>())
        , tester(widget->view()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
        widget->setUndoStack(&stack);
        category = widget->addCategory(QStringLiteral("Geometry"));
        text = add(new QPropertyWidgetItem(QStringLiteral("Width")));
        text->setValue(QStringLiteral("1"));
        choice = add(new QPropertyWidgetItem(QStringLiteral("Unit")));
        choice->setEditorType(EditorType_ComboBox);
        // Each choice pairs a caption with a value: combo box index 0 is "Metric" and stores 1,
        // index 1 is "Imperial" and stores 2. The tests set indexes and compare values.
        choice->constraints()->addConstraint(QStringLiteral("Metric"), 1);
        choice->constraints()->addConstraint(QStringLiteral("Imperial"), 2);
        choice->setValue(1);
        check = add(new PropertyWidgetItemBool(QStringLiteral("Snap")));
        check->setCheckBoxStyle(true);
        // Rows under a collapsed category have no visible rectangle, so click() would miss them.
        category->expand();

        QObject::connect(view()->model(), &QAbstractItemModel::dataChanged, view(),
                         [this](const QModelIndex& index, const QModelIndex&, const QVector<int>& roles) {
                             // A change that names its roles is logged with " edit". That is how
                             // editorCommit tells the extra signal of a committed editor from the
                             // one a new value sends.
                             log << QStringLiteral("dataChanged %1%2").arg(itemAt(index)->caption(), roles.isEmpty() ? QString() : QStringLiteral(" edit"));
                         });
        QObject::connect(view(), &QPropertyWidgetView::valueChanged, view(),
                         [this](QPropertyWidgetItem* item, const QVariant& value) {
                             log << QStringLiteral("view %1=%2").arg(item->caption(), shown(value));
                         });
        // Connects the rows that exist now. One added later would show up in the log through the
        // view and the model only.
        for (QPropertyWidgetItem* item : category->children())
            QObject::connect(item, &QPropertyWidgetItem::valueChanged, view(), [this, item](const QVariant& value) {
                log << QStringLiteral("item %1=%2").arg(item->caption(), shown(value));
            });
        widget->resize(400, 300);
        widget->show();
    }

    // Hands back the type it was given, so check keeps the members of PropertyWidgetItemBool.
    template <class Item>
    Item* add(Item* item) { return static_cast<Item*>(category->addChildItem(item)); }

    QPropertyWidgetView* view() const { return widget->view(); }
    // The row is the item's place among the category's children, and the parent is the first
    // top-level row, which holds as long as the grid has a single category.
    QModelIndex indexOf(QPropertyWidgetItem* item, int column) const
    {
        const QAbstractItemModel* model = view()->model();
        return model->index(category->children().indexOf(item), column, model->index(0, 0));
    }
    // The reverse of indexOf(). It looks at the row alone, so it fits only indexes below the
    // category.
    QPropertyWidgetItem* itemAt(const QModelIndex& index) const { return category->children().at(index.row()); }
    // Null when the row has no open editor, which is how the tests wait for one to close.
    QWidget* editorOf(QPropertyWidgetItem* item) const { return view()->indexWidget(indexOf(item, 1)); }
    // Column 1 is the value and may open an editor. A click in column 0 of another row serves to
    // move away from an open one.
    void click(QPropertyWidgetItem* item, int column) const
    {
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(indexOf(item, column)).center());
    }
    // Commits the open editor without closing it, as an editor that commits on every change does.
    void commit(QWidget* editor) const { QMetaObject::invokeMethod(view(), "commitData", Q_ARG(QWidget*, editor)); }
    // Empties the log as it reads it, so each comparison sees only what came since the last call.
    QStringList takeLog() { return std::exchange(log, QStringList()); }

    // Declared first and so destroyed last: the widget and its open editor can still reach the
    // stack while they go.
    QUndoStack stack;
    QStringList log; // outlives the widget, whose open editor commits when it goes
    std::unique_ptr<QPropertyWidget> widget;
    // Needs the widget's model when it is built, so it must stand after the widget.
    QAbstractItemModelTester tester;
    // Plain pointers that nothing clears when a row goes. After a removal or reset they may point
    // to freed memory, so goneItems touches only the stack from then on.
    QPropertyWidgetItem* category;
    QPropertyWidgetItem* text;
    QPropertyWidgetItem* choice;
    PropertyWidgetItemBool* check;
};

// The Id is what findItem() looks for, and PropName is the attribute that holds the row's value in
// a value archive. Title comes first, so its value cell is row 0, column 1 of the category.
QByteArray sheetDefinition()
{
    return R"(<PropExchange><Category Caption="Sheet">
        <PropertyItem Caption="Title" Id="1" PropName="Title"/>
        <PropertyItem Class="PropertyWidgetItemBool" Caption="Snap" Id="2" PropName="Snap" CheckBoxStyle="true"/>
        </Category></PropExchange>)";
}

} // namespace

class tst_PropertyGridUndo : public QObject
{
    Q_OBJECT

private slots:
    void stackBelongsToTheHost();
    // Qt Test calls a slot ending in _data before the slot of the same name, then runs that one
    // once for each row of the table.
    void editorCommit_data();
    void editorCommit();
    void clickToggle();
    void editorSessionIsOneCommand();
    void checkBoxEditorSession_data();
    void checkBoxEditorSession();
    void undoWhileEditorOpen();
    void hostChangesAreNotRecorded();
    void goneItems_data();
    void goneItems();
    void sheetGetsTheStack();
    void englishText();
};

void tst_PropertyGridUndo::stackBelongsToTheHost()
{
    QPropertyWidget widget;
    QCOMPARE(widget.undoStack(), nullptr);
    auto stack = std::make_unique<QUndoStack>();
    widget.setUndoStack(stack.get());
    QCOMPARE(widget.undoStack(), stack.get());
    QCOMPARE(widget.view()->undoStack(), stack.get());
    // The widget neither owns the stack nor keeps a stale pointer to it: once the host deletes it,
    // the getter answers null.
    stack.reset();
    QCOMPARE(widget.undoStack(), nullptr);

    // Without a stack, or with a deleted one, edits go on as before.
    UndoGrid grid;
    QVERIFY(QTest::qWaitForWindowExposed(grid.widget.get()));
    auto own = std::make_unique<QUndoStack>();
    // Takes the place of the grid's own stack. The edit below must not fall back to that one, so
    // its count is checked to be still 0.
    grid.widget->setUndoStack(own.get());
    own.reset();
    grid.click(grid.text, 1);
    auto* edit = qobject_cast<QLineEdit*>(grid.editorOf(grid.text));
    QVERIFY(edit);
    edit->setText(QStringLiteral("5"));
    QTest::keyClick(edit, Qt::Key_Return);
    // The value has to arrive even though nothing can record it.
    QTRY_COMPARE(grid.text->value(), QVariant(QStringLiteral("5")));
    QCOMPARE(grid.stack.count(), 0);
    grid.widget->setUndoStack(nullptr);
    QCOMPARE(grid.widget->undoStack(), nullptr);
}

void tst_PropertyGridUndo::editorCommit_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("typed"); // a line edit's new text; "down" chooses the next entry
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("line edit") << "Width"
                               << "12"
                               << "1"
                               << "12";
    // Equal before and after values stand for a commit that changes nothing, for which
    // editorCommit expects no command.
    QTest::newRow("line edit, same text") << "Width"
                                          << "1"
                                          << "1"
                                          << "1";
    QTest::newRow("combo box choice") << "Unit"
                                      << "down"
                                      << "1"
                                      << "2";
    // With nothing typed, the combo box gets only the Return key and commits the choice it opened
    // with.
    QTest::newRow("combo box, same choice") << "Unit"
                                            << ""
                                            << "1"
                                            << "1";
}

// One path for both kinds of editor: open by click, change, commit with Return, then compare
// value, stack and log. The combo box row, for example, starts at 1, the Down key moves it to
// "Imperial", and the stored value becomes 2.
void tst_PropertyGridUndo::editorCommit()
{
    QFETCH(QString, row);
    QFETCH(QString, typed);
    QFETCH(QString, before);
    QFETCH(QString, after);
    UndoGrid grid;
    QVERIFY(QTest::qWaitForWindowExposed(grid.widget.get()));
    // The caption picks the row, so any name other than the text row's ends up at the combo box.
    QPropertyWidgetItem* item = row == grid.text->caption() ? grid.text : grid.choice;

    grid.click(item, 1);
    QWidget* editor = grid.editorOf(item);
    QVERIFY(editor);
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(typed);
    else if (typed == QLatin1String("down"))
        QTest::keyClick(editor, Qt::Key_Down);
    QTest::keyClick(editor, Qt::Key_Return);
    // Closing may need the event loop, hence the retry. The value and the log are read only after
    // it.
    QTRY_VERIFY(!grid.editorOf(item));
    QCOMPARE(item->value().toString(), after);
    const QStringList edited = grid.takeLog();

    if (before == after) {
        QCOMPARE(grid.stack.count(), 0);
        return;
    }
    QCOMPARE(grid.stack.count(), 1);
    QCOMPARE(grid.stack.text(0), QStringLiteral("修改 %1").arg(row));
    // For "12" in the Width row this is "dataChanged Width", "view Width=12", "item Width=12" and
    // "dataChanged Width edit". The first three come with any new value, the last only with an
    // editor's commit.
    QCOMPARE(edited, QStringList({"dataChanged " + row, "view " + row + "=" + after, "item " + row + "=" + after,
                                  "dataChanged " + row + " edit"}));

    // Undo and redo tell the host what an edit tells it, through the item's setValue().
    grid.stack.undo();
    QCOMPARE(item->value().toString(), before);
    QCOMPARE(grid.takeLog(), QStringList({"dataChanged " + row, "view " + row + "=" + before, "item " + row + "=" + before}));
    grid.stack.redo();
    QCOMPARE(item->value().toString(), after);
    // The same signals as the edit without the fourth, as no editor takes part in a redo.
    QCOMPARE(grid.takeLog(), edited.mid(0, 3));
    // Undo and redo write through the item, but that must not be recorded as a new change.
    QCOMPARE(grid.stack.count(), 1);
}

// A click on the check-box cell does two things: it flips the value at once and opens an editor.
// The test shows that the two together make one command.
void tst_PropertyGridUndo::clickToggle()
{
    UndoGrid grid;
    QVERIFY(QTest::qWaitForWindowExposed(grid.widget.get()));
    grid.click(grid.check, 1);
    QCOMPARE(grid.check->value(), QVariant(true));
    // There is no " edit" entry here: the value was changed by the click itself and the editor has
    // not committed yet.
    QCOMPARE(grid.takeLog(), QStringList({"dataChanged Snap", "view Snap=true", "item Snap=true"}));
    QVERIFY(qobject_cast<QCheckBox*>(grid.editorOf(grid.check)));
    // The editor the click opened commits what the click did: still one change.
    grid.click(grid.text, 0);
    QTRY_VERIFY(!grid.editorOf(grid.check));
    QCOMPARE(grid.stack.count(), 1);
    QCOMPARE(grid.stack.text(0), QStringLiteral("修改 Snap"));
    // Drops whatever the closing editor sent, so that the next comparison holds only the undo.
    grid.takeLog();

    grid.stack.undo();
    QCOMPARE(grid.check->value(), QVariant(false));
    QCOMPARE(grid.takeLog(), QStringList({"dataChanged Snap", "view Snap=false", "item Snap=false"}));
    grid.stack.redo();
    QCOMPARE(grid.check->value(), QVariant(true));
    QCOMPARE(grid.takeLog(), QStringList({"dataChanged Snap", "view Snap=true", "item Snap=true"}));
}

void tst_PropertyGridUndo::editorSessionIsOneCommand()
{
    // An editor that commits while it stays open: its commits merge into one change from the
    // value before it opened, and a session that ends where it began leaves nothing.
    UndoGrid grid;
    QVERIFY(QTest::qWaitForWindowExposed(grid.widget.get()));
    grid.click(grid.choice, 1);
    auto* combo = qobject_cast<QComboBox*>(grid.editorOf(grid.choice));
    QVERIFY(combo);
    // Index 1 is the value 2, so the first commit records a change from 1 to 2.
    combo->setCurrentIndex(1);
    grid.commit(combo);
    QCOMPARE(grid.choice->value(), QVariant(2));
    QCOMPARE(grid.stack.count(), 1);
    combo->setCurrentIndex(0);
    grid.commit(combo);
    QCOMPARE(grid.choice->value(), QVariant(1));
    // Back at index 0 the merged change would run from 1 to 1, so the command leaves the stack
    // instead of staying as an empty step.
    QCOMPARE(grid.stack.count(), 0);
    // The session goes on after its command was dropped, and starts a new one from 1 to 2. Return
    // then commits the same 2 again, which must not count as a second change.
    combo->setCurrentIndex(1);
    grid.commit(combo);
    QTest::keyClick(combo, Qt::Key_Return);
    QTRY_VERIFY(!grid.editorOf(grid.choice));
    QCOMPARE(grid.stack.count(), 1);

    // The next editor is a session of its own.
    grid.click(grid.choice, 1);
    combo = qobject_cast<QComboBox*>(grid.editorOf(grid.choice));
    QVERIFY(combo);
    combo->setCurrentIndex(0);
    QTest::keyClick(combo, Qt::Key_Return);
    QTRY_VERIFY(!grid.editorOf(grid.choice));
    // This change from 2 to 1 ends where the first session began. Merged with the first it would
    // cancel out, so a count of 2 shows that they are kept apart.
    QCOMPARE(grid.stack.count(), 2);
    grid.stack.undo();
    QCOMPARE(grid.choice->value(), QVariant(2));
    grid.stack.undo();
    QCOMPARE(grid.choice->value(), QVariant(1));
}

void tst_PropertyGridUndo::checkBoxEditorSession_data()
{
    QTest::addColumn<int>("toggles");
    QTest::addColumn<bool>("escape"); // closed with Escape instead of a click elsewhere
    QTest::newRow("one toggle, committed") << 1 << false;
    QTest::newRow("two toggles, committed") << 2 << false;
    QTest::newRow("three toggles, committed") << 3 << false;
    // Escape does not take the toggle back, because the value has changed by then. The test
    // expects the row to stay true with one command to undo it.
    QTest::newRow("one toggle, escaped") << 1 << true;
}

void tst_PropertyGridUndo::checkBoxEditorSession()
{
    // The check-box editor toggles the value in place, unannounced: the session still knows
    // what it started from.
    QFETCH(int, toggles);
    QFETCH(bool, escape);
    UndoGrid grid;
    QVERIFY(QTest::qWaitForWindowExposed(grid.widget.get()));
    // Opened through edit() and not by a click, which would flip the value itself and put the
    // number of toggles out by one.
    grid.view()->edit(grid.indexOf(grid.check, 1));
    auto* box = qobject_cast<QCheckBox*>(grid.editorOf(grid.check));
    QVERIFY(box);
    for (int i = 0; i < toggles; ++i)
        QTest::mouseClick(box, Qt::LeftButton);
    if (escape)
        QTest::keyClick(box, Qt::Key_Escape);
    else
        grid.click(grid.text, 0);
    QTRY_VERIFY(!grid.editorOf(grid.check));
    // The row starts out false, so only an odd number of toggles leaves a change. Two go false,
    // true, false and must leave the stack empty, while three end at true with a single command.
    const bool changed = toggles % 2 == 1;
    QCOMPARE(grid.check->value(), QVariant(changed));
    QCOMPARE(grid.stack.count(), changed ? 1 : 0);
    if (!changed)
        return;
    grid.stack.undo();
    QCOMPARE(grid.check->value(), QVariant(false));
    grid.stack.redo();
    QCOMPARE(grid.check->value(), QVariant(true));
}

// Covers the order click, undo, close, where the editor is still open when its value is taken back
// from under it.
void tst_PropertyGridUndo::undoWhileEditorOpen()
{
    // Undone while the editor the click opened is still there: closing it records nothing, and
    // the undone change can still be redone.
    UndoGrid grid;
    QVERIFY(QTest::qWaitForWindowExposed(grid.widget.get()));
    grid.click(grid.check, 1);
    QVERIFY(grid.editorOf(grid.check));
    QCOMPARE(grid.stack.count(), 1);
    grid.stack.undo();
    QCOMPARE(grid.check->value(), QVariant(false));
    grid.click(grid.text, 0);
    QTRY_VERIFY(!grid.editorOf(grid.check));
    QCOMPARE(grid.stack.count(), 1);
    // The count alone would not tell: a new command pushed after an undo replaces the undone one
    // and also leaves 1. That redo is still possible shows that nothing was pushed.
    QVERIFY(grid.stack.canRedo());
    grid.stack.redo();
    QCOMPARE(grid.check->value(), QVariant(true));
}

void tst_PropertyGridUndo::hostChangesAreNotRecorded()
{
    UndoGrid grid;
    QVERIFY(QTest::qWaitForWindowExposed(grid.widget.get()));
    // setValue() is the host's way in and is not recorded. It also moves the starting point, so
    // the edit below finds "2" and not "1".
    grid.text->setValue(QStringLiteral("2"));
    grid.choice->setValue(2);
    QCOMPARE(grid.stack.count(), 0);

    grid.click(grid.text, 1);
    auto* edit = qobject_cast<QLineEdit*>(grid.editorOf(grid.text));
    QVERIFY(edit);
    edit->setText(QStringLiteral("3"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_COMPARE(grid.stack.count(), 1);
    // Changed elsewhere since: undo still writes what the edit found.
    grid.text->setValue(QStringLiteral("4"));
    grid.stack.undo();
    // The text went from "2" to "3" by the edit and to "4" by the host. The command holds only its
    // own two values, so undo gives "2" and redo "3", and the "4" is lost.
    QCOMPARE(grid.text->value(), QVariant(QStringLiteral("2")));
    grid.stack.redo();
    QCOMPARE(grid.text->value(), QVariant(QStringLiteral("3")));
}

void tst_PropertyGridUndo::goneItems_data()
{
    // Five ways, each with the command done and undone, make ten runs.
    addGoneRows({"removed", "category cleared", "grid reset", "deleted", "widget deleted"});
}

// A command can outlive the row it changed. Each run makes one command, takes its row away and
// then steps over the command in the direction still open to it.
void tst_PropertyGridUndo::goneItems()
{
    QFETCH(QString, how);
    QFETCH(bool, undoneFirst);
    UndoGrid grid;
    QVERIFY(QTest::qWaitForWindowExposed(grid.widget.get()));
    grid.click(grid.check, 1);
    // Closes the editor the click opened, so that no open session is left to add to the stack when
    // the row goes.
    grid.click(grid.text, 0);
    QCOMPARE(grid.stack.count(), 1);
    if (undoneFirst)
        grid.stack.undo();

    if (how == QLatin1String("removed"))
        grid.category->removeChildItem(grid.check);
    else if (how == QLatin1String("category cleared"))
        grid.category->clear();
    else if (how == QLatin1String("grid reset"))
        grid.widget->resetContent();
    else if (how == QLatin1String("deleted"))
        delete grid.check;
    else
        grid.widget.reset();
    // The command must know that its row is gone before anyone undoes or redoes it. An undone
    // command keeps its place on the stack, so index 0 is right in both cases.
    QVERIFY(grid.stack.command(0)->isObsolete());

    // Nothing is written to freed memory (the sanitizers watch), and the stack drops the command.
    if (undoneFirst)
        grid.stack.redo();
    else
        grid.stack.undo();
    // QUndoStack deletes an obsolete command when it is undone or redone, so one step is enough to
    // empty the stack.
    QCOMPARE(grid.stack.count(), 0);
}

// Follows the stack through a sheet built from a definition: loading values, a user's edit, then a
// rebuild that replaces the items.
void tst_PropertyGridUndo::sheetGetsTheStack()
{
    QUndoStack stack;
    PropertyWidget sheet;
    QAbstractItemModelTester tester(sheet.view()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Set while the sheet has no rows yet, so it has to reach the items that the definition adds
    // afterwards.
    sheet.setUndoStack(&stack);
    pliv::XmlPropExchange definition;
    QVERIFY(definition.loadData(sheetDefinition()));
    sheet.DoPropExchange(&definition);
    sheet.resize(400, 300);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));

    // Values loaded from an archive are the host's, not the user's.
    pliv::XmlPropExchange values;
    QVERIFY(values.loadData(R"(<PropExchange Title="Plate" Snap="true"/>)"));
    // Sets the direction: the values go from the archive into the sheet.
    values.setLoading(true);
    sheet.DoValueExchange(&values);
    QCOMPARE(stack.count(), 0);

    QPropertyWidgetView* view = sheet.view();
    // Good only until the sheet is reset. After the rebuild the item has to be looked up again by
    // its Id.
    QPropertyWidgetItem* title = view->findItem(1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(0, 1, view->model()->index(0, 0))).center());
    auto* edit = qobject_cast<QLineEdit*>(view->indexWidget(view->model()->index(0, 1, view->model()->index(0, 0))));
    QVERIFY(edit);
    edit->setText(QStringLiteral("Bracket"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_COMPARE(title->value(), QVariant(QStringLiteral("Bracket")));
    QCOMPARE(stack.count(), 1);
    stack.undo();
    // Undo returns to the loaded "Plate", so the load counts as the edit's starting value although
    // it was not recorded.
    QCOMPARE(title->value(), QVariant(QStringLiteral("Plate")));
    // Leaves the command done, so that after the rebuild undo is the step that would write to the
    // old item.
    stack.redo();

    // Rebuilt from its definition, the sheet has new items: the old commands do nothing.
    sheet.resetContent();
    sheet.DoPropExchange(&definition);
    QVERIFY(stack.command(0)->isObsolete());
    stack.undo();
    QCOMPARE(stack.count(), 0);
    // The definition gives Title no value, so the new item must still have none. A "Plate" here
    // would mean that the old command had found its way to the new row.
    QVERIFY(!view->findItem(1)->value().isValid());
}

// The other tests expect the command text in the source language. This one installs the
// translation before the click that makes the command.
void tst_PropertyGridUndo::englishText()
{
    // The destructor of a QTranslator takes it out of the application again, so the translation
    // ends with this test.
    QTranslator english;
    QVERIFY(installEnglish(english));
    UndoGrid grid;
    QVERIFY(QTest::qWaitForWindowExposed(grid.widget.get()));
    grid.click(grid.check, 1);
    QCOMPARE(grid.stack.text(0), QStringLiteral("Change Snap"));
}

QTEST_MAIN(tst_PropertyGridUndo)
#include "tst_propertygridundo.moc"
