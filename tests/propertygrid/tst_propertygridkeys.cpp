// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <PlivUiFoundation/PropertyWidget/PropertyWidgetItemBool.h>
#include <PlivUiFoundation/PropertyWidget/PropertyWidgetItemDouble.h>
#include <PlivUiFoundation/PropertyWidget/QPropertyWidget.h>
#include <PlivUiFoundation/PropertyWidget/QPropertyWidgetItemColor.h>
#include <PlivUiFoundation/PropertyWidget/QPropertyWidgetItemConstraints.h>
#include <PlivUiFoundation/PropertyWidget/QPropertyWidgetView.h>
#include <PlivUiFoundation/QWidget/QColorEdit.h>

#include <QUndoStack>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLineEdit>

#include <memory>

// A shown, active grid on an undo stack: two categories, the first with a text row, a choice
// row, a check-box row, a bool choice row, a read-only row and a number row, the second with
// one text row.
class KeyGrid
{
public:
    // The stack is attached and keyboard editing switched before any row exists, so each test
    // starts from a fully set up grid. Passing false leaves keyboard editing off, which is what
    // featureOff() needs.
    explicit KeyGrid(bool keys = true)
        : tester(widget.view()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
        widget.setUndoStack(&stack);
        widget.setKeyboardEditing(keys);
        QPropertyWidgetItem* first = widget.addCategory(QStringLiteral("Geometry"));
        text = add(first, new QPropertyWidgetItem(QStringLiteral("Name")));
        // The undo stack is already attached here, yet the tests count their own first edit as 1,
        // so values set from code must not push a command.
        text->setValue(QStringLiteral("one"));
        choice = add(first, new QPropertyWidgetItem(QStringLiteral("Unit")));
        choice->setEditorType(EditorType_ComboBox);
        choice->constraints()->addConstraint(QStringLiteral("Metric"), 1);
        choice->constraints()->addConstraint(QStringLiteral("Imperial"), 2);
        choice->setValue(1);
        check = add(first, new PropertyWidgetItemBool(QStringLiteral("Snap")));
        check->setCheckBoxStyle(true);
        flag = add(first, new PropertyWidgetItemBool(QStringLiteral("Grid")));
        readOnly = add(first, new QPropertyWidgetItem(QStringLiteral("Locked")));
        readOnly->setReadOnly(true);
        number = add(first, new PropertyWidgetItemDouble(QStringLiteral("Width")));
        number->setValue(2.0);
        QPropertyWidgetItem* second = widget.addCategory(QStringLiteral("Style"));
        other = add(second, new QPropertyWidgetItem(QStringLiteral("Colour")));
        other->setValue(QStringLiteral("red"));
        first->expand();
        second->expand();
        widget.resize(400, 400);
        widget.show();
        // Qt gives the keyboard focus only to widgets of the active window, and key() and type()
        // send to the focus widget. A failure here only warns; the checks of the running test then
        // report it.
        QApplication::setActiveWindow(&widget);
        if (!QTest::qWaitForWindowActive(&widget))
            qWarning("grid not active");
        view()->setFocus();
    }

    // Hands back the pointer it was given in the item's own type, so callers keep a bool or number
    // item without casting. The cast is unchecked and relies on addChildItem() returning the very
    // item it adopted.
    template <class Item>
    Item* add(QPropertyWidgetItem* category, Item* item)
    {
        return static_cast<Item*>(category->addChildItem(item));
    }
    QPropertyWidgetView* view() { return widget.view(); }
    // Works for rows directly below a category. Width is child 5 of the first category, so it
    // becomes row 5 under top-level row 0. A category has no category above it and needs an index
    // built by hand.
    QModelIndex indexOf(QPropertyWidgetItem* item, int column = 1)
    {
        const QAbstractItemModel* model = view()->model();
        QPropertyWidgetItem* category = item->parent();
        const int top = widget.categories().indexOf(category);
        return model->index(category->children().indexOf(item), column, model->index(top, 0));
    }
    // The inverse of indexOf(). An index without a parent is a category or no index at all, and
    // both give null.
    QPropertyWidgetItem* current()
    {
        const QModelIndex index = view()->currentIndex();
        const QModelIndex parent = index.parent();
        if (!parent.isValid())
            return nullptr;
        return widget.categories().at(parent.row())->children().value(index.row());
    }
    // The editor sits in column 1 while the tests mostly make column 0 current, so the lookup
    // moves to the sibling in the same row. Null means that no editor is open.
    QWidget* editor() { return view()->indexWidget(view()->currentIndex().sibling(view()->currentIndex().row(), 1)); }
    // Sends keys where a user's keys would land: into the open editor, or to the view when nothing
    // has the focus.
    QWidget* focus() { return QApplication::focusWidget() ? QApplication::focusWidget() : view(); }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(focus(), Qt::Key(key), modifiers); }
    // The focus widget is looked up once per call, so all characters of one call go to the same
    // widget, even if the first of them opens an editor.
    void type(const QString& text) { QTest::keyClicks(focus(), text); }

    // Construction follows this order: the model exists before the tester attaches to it, and the
    // tester is destroyed before the widget and the stack.
    QUndoStack stack;
    QPropertyWidget widget;
    QAbstractItemModelTester tester;
    // Plain pointers to items owned by their categories; they hold only while the rows stay in the
    // grid.
    QPropertyWidgetItem* text;
    QPropertyWidgetItem* choice;
    PropertyWidgetItemBool* check;
    PropertyWidgetItemBool* flag;
    QPropertyWidgetItem* readOnly;
    PropertyWidgetItemDouble* number;
    QPropertyWidgetItem* other;
};

// Each test builds its own KeyGrid, so no values, focus or undo steps carry over from one to the
// next.
class tst_PropertyGridKeys : public QObject
{
    Q_OBJECT

private slots:
    void enterOpensAndCommits();
    void typingOpensWithText();
    void tabMoves_data();
    void tabMoves();
    void escapeRestores_data();
    void escapeRestores();
    void spaceToggles();
    void categoriesAndReadOnlyOpenNothing();
    void colourEditCommits();
    void featureOff();
};

void tst_PropertyGridKeys::enterOpensAndCommits()
{
    KeyGrid g;
    QSignalSpy changed(g.view(), &QPropertyWidgetView::valueChanged);
    // Column 0 is made current on purpose: Return must open the value's editor from the caption
    // cell too.
    g.view()->setCurrentIndex(g.indexOf(g.text, 0));
    g.key(Qt::Key_Return);
    auto* edit = qobject_cast<QLineEdit*>(g.editor());
    QVERIFY(edit);
    QCOMPARE(edit->text(), QStringLiteral("one"));
    // Selecting everything makes the typed text replace "one", whatever the editor selected when
    // it opened.
    edit->selectAll();
    g.type(QStringLiteral("two"));
    // The keypad's Enter has a key code of its own, apart from Return, and has to commit as well.
    g.key(Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!g.editor());
    QCOMPARE(g.text->value().toString(), QStringLiteral("two"));
    // One commit means one signal and one undo step, and the view gets the focus back with the
    // same row current.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(g.stack.count(), 1);
    QCOMPARE(g.current(), g.text);
    QVERIFY(g.view()->hasFocus());
}

void tst_PropertyGridKeys::typingOpensWithText()
{
    KeyGrid g;
    g.view()->setCurrentIndex(g.indexOf(g.text, 0));
    // Two calls are needed: "a" goes to the view and opens the editor, then "b" is sent to the new
    // focus widget, the editor. The result "ab" shows that the opening character is neither lost
    // nor overwritten.
    g.type(QStringLiteral("a"));
    g.type(QStringLiteral("b"));
    auto* edit = qobject_cast<QLineEdit*>(g.editor());
    QVERIFY(edit);
    QCOMPARE(edit->text(), QStringLiteral("ab"));
    g.key(Qt::Key_Return);
    QCOMPARE(g.text->value().toString(), QStringLiteral("ab"));

    // A number spin box takes the character as its whole text.
    g.view()->setCurrentIndex(g.indexOf(g.number, 0));
    // The row holds 2.0, so 7.0 rather than 27 or 72 proves that the old number was replaced.
    g.type(QStringLiteral("7"));
    auto* spin = qobject_cast<QDoubleSpinBox*>(g.editor());
    QVERIFY(spin);
    QCOMPARE(spin->value(), 7.0);
    g.key(Qt::Key_Return);
    QCOMPARE(g.number->value().toDouble(), 7.0);

    // A choice looks the character up among its entries.
    g.view()->setCurrentIndex(g.indexOf(g.choice, 0));
    g.type(QStringLiteral("I"));
    auto* combo = qobject_cast<QComboBox*>(g.editor());
    QVERIFY(combo);
    QCOMPARE(combo->currentText(), QStringLiteral("Imperial"));
    g.key(Qt::Key_Return);
    QCOMPARE(g.choice->value().toInt(), 2);
    // One undo step for each of the three commits: text, number and choice.
    QCOMPARE(g.stack.count(), 3);
}

void tst_PropertyGridKeys::tabMoves_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("captions");
    // Categories and the read-only row are skipped; the walk wraps at the ends.
    QTest::newRow("tab") << int(Qt::Key_Tab) << QStringList{"Unit", "Snap", "Grid", "Width", "Colour", "Name", "Unit"};
    QTest::newRow("backtab") << int(Qt::Key_Backtab)
                             << QStringList{"Colour", "Width", "Grid", "Snap", "Unit", "Name", "Colour"};
}

void tst_PropertyGridKeys::tabMoves()
{
    QFETCH(int, key);
    QFETCH(QStringList, captions);
    KeyGrid g;
    g.view()->setCurrentIndex(g.indexOf(g.text));
    g.key(Qt::Key_Return);
    QVERIFY(g.editor());
    QStringList visited;
    for (int i = 0; i < captions.size(); ++i) {
        g.key(key);
        QWidget* editor = g.editor();
        QVERIFY2(editor, qPrintable(visited.join(QLatin1Char(','))));
        // An editor made of several widgets may keep the focus in a child, so a focused descendant
        // counts as well.
        QVERIFY(editor == QApplication::focusWidget() || editor->isAncestorOf(QApplication::focusWidget()));
        visited << g.current()->caption();
    }
    QCOMPARE(visited, captions);
    // Leaving an unchanged editor must not push an undo step, however many rows are passed.
    QCOMPARE(g.stack.count(), 0);
}

void tst_PropertyGridKeys::escapeRestores_data()
{
    // The rows are given by name because the items do not exist until the test builds its grid.
    QTest::addColumn<QString>("row");
    QTest::newRow("line edit") << "text";
    QTest::newRow("check box") << "check";
    QTest::newRow("spin box") << "number";
}

void tst_PropertyGridKeys::escapeRestores()
{
    QFETCH(QString, row);
    KeyGrid g;
    // The bool and number pointers have no common type of their own, so one branch is cast to the
    // base class.
    QPropertyWidgetItem* item = row == QLatin1String("text")    ? g.text
                                : row == QLatin1String("check") ? static_cast<QPropertyWidgetItem*>(g.check)
                                                                : g.number;
    const QVariant before = item->value();
    QSignalSpy changed(g.view(), &QPropertyWidgetView::valueChanged);
    g.view()->setCurrentIndex(g.indexOf(item, 0));
    g.key(Qt::Key_Return);
    // The editor may be deleted later from the event loop. The QPointer turns null at that moment,
    // which QTRY_VERIFY below waits for.
    QPointer<QWidget> editor = g.editor();
    QVERIFY(editor);
    if (auto* check = qobject_cast<QCheckBox*>(editor.data())) {
        // The check box's item takes the click at once, quietly.
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(item->value() != before);
    } else {
        g.type(QStringLiteral("9"));
    }
    g.key(Qt::Key_Escape);
    QTRY_VERIFY(!editor);
    // For the check box the item had already changed, so Escape has to put the old value back, and
    // do it without a signal or an undo step.
    QCOMPARE(item->value(), before);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(g.stack.count(), 0);
    QCOMPARE(g.current(), item);
    QVERIFY(g.view()->hasFocus());
}

void tst_PropertyGridKeys::spaceToggles()
{
    KeyGrid g;
    QSignalSpy changed(g.view(), &QPropertyWidgetView::valueChanged);
    // Covers both looks of a bool row, the check box and the choice; neither may open an editor on
    // Space.
    for (PropertyWidgetItemBool* item : {g.check, g.flag}) {
        const bool before = item->value().toBool();
        g.view()->setCurrentIndex(g.indexOf(item, 0));
        g.key(Qt::Key_Space);
        QVERIFY(!g.editor());
        QCOMPARE(item->value().toBool(), !before);
    }
    QCOMPARE(changed.count(), 2);
    QCOMPARE(g.stack.count(), 2);
    // The last command is the toggle of the second row, so undoing it takes that row from true
    // back to false.
    g.stack.undo();
    QCOMPARE(g.flag->value().toBool(), false);

    // Space on a row that is no bool is the view's own.
    g.view()->setCurrentIndex(g.indexOf(g.text, 0));
    g.key(Qt::Key_Space);
    QCOMPARE(g.text->value().toString(), QStringLiteral("one"));
    QVERIFY(!g.editor());
}

void tst_PropertyGridKeys::categoriesAndReadOnlyOpenNothing()
{
    KeyGrid g;
    for (QPropertyWidgetItem* item : {g.readOnly, g.widget.categories().first()}) {
        // The category is top-level row 0, for which indexOf() cannot be used.
        const QModelIndex index = item->isCategory() ? g.view()->model()->index(0, 0) : g.indexOf(item, 0);
        g.view()->setCurrentIndex(index);
        g.key(Qt::Key_Return);
        g.type(QStringLiteral("x"));
        QVERIFY(!g.editor());
    }
    QCOMPARE(g.stack.count(), 0);
}

void tst_PropertyGridKeys::colourEditCommits()
{
    // The colour edit reads its line edit's text when the line edit is done with.
    KeyGrid g;
    // The row joins a grid that is already shown and expanded.
    auto* colour = g.add(g.widget.categories().last(), new QPropertyWidgetItemColor(QStringLiteral("Fill")));
    colour->setValue(QColor(0, 255, 0));
    g.view()->setCurrentIndex(g.indexOf(colour, 0));
    g.key(Qt::Key_Return);
    auto* edit = qobject_cast<QColorEdit*>(g.editor());
    QVERIFY(edit);
    // The keys go straight to the inner line edit, since typing has to happen there and not in the
    // surrounding colour edit.
    edit->lineEdit()->setFocus();
    edit->lineEdit()->selectAll();
    QTest::keyClicks(edit->lineEdit(), QStringLiteral("#102030"));
    QTest::keyClick(edit->lineEdit(), Qt::Key_Return);
    QVERIFY(!g.editor());
    // The hex pairs 10, 20 and 30 are read as red 16, green 32 and blue 48, committed as a single
    // undo step.
    QCOMPARE(colour->value().value<QColor>(), QColor(0x10, 0x20, 0x30));
    QCOMPARE(g.stack.count(), 1);
}

void tst_PropertyGridKeys::featureOff()
{
    KeyGrid g(false);
    g.view()->setCurrentIndex(g.indexOf(g.text, 0));
    g.key(Qt::Key_Return);
    g.type(QStringLiteral("x"));
    QVERIFY(!g.editor());
    // A bool row is tried as well, because Space changes a value without an editor and the check
    // above would not notice it.
    g.view()->setCurrentIndex(g.indexOf(g.flag, 0));
    g.key(Qt::Key_Space);
    QCOMPARE(g.flag->value().toBool(), false);
    QCOMPARE(g.stack.count(), 0);
}

QTEST_MAIN(tst_PropertyGridKeys)
#include "tst_propertygridkeys.moc"
