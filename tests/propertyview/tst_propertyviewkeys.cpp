// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <PlivUiFoundation/PropertyView/QPropertyViewDelegate.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewFilter.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewItem.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewModel.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewTree.h>

#include <PlivUiFoundation/QWidget/QColorEdit.h>

#include <QUndoStack>
#include <QtCore/QPoint>
#include <QtGui/QClipboard>
#include <QtGui/QCursor>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSpinBox>

#include <memory>

// One property of each kind of row the keys move over, in the order the rows show.
class Keyed : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel)
    Q_PROPERTY(int width READ width WRITE setWidth)
    Q_PROPERTY(double ratio READ ratio WRITE setRatio)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible)
    Q_PROPERTY(bool locked READ isLocked)
    Q_PROPERTY(Shape shape READ shape WRITE setShape)
    Q_PROPERTY(Sides sides READ sides WRITE setSides)
    Q_PROPERTY(QPoint pos READ pos WRITE setPos)

public:
    // Values run from 0 to 2, but the tests work with the key names: typing T picks Triangle, and
    // a pasted "Triangle" sets this property.
    enum Shape {
        Circle,
        Square,
        Triangle
    };
    Q_ENUM(Shape)
    enum Side {
        // Single bits, so that each flag can be switched by itself. The flag rows follow this
        // order: sides.0 is Left, sides.1 is Right and sides.2 is Top.
        Left = 1,
        Right = 2,
        Top = 4
    };
    Q_DECLARE_FLAGS(Sides, Side)
    Q_FLAG(Sides)

    QString label() const { return m_label; }
    void setLabel(const QString& v) { m_label = v; }
    int width() const { return m_width; }
    void setWidth(int v) { m_width = v; }
    double ratio() const { return m_ratio; }
    void setRatio(double v) { m_ratio = v; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool v) { m_visible = v; }
    // The property has no WRITE function, which makes its row read-only: no editor opens there,
    // Space does nothing, and Tab and paste pass it by.
    bool isLocked() const { return true; }
    Shape shape() const { return m_shape; }
    void setShape(Shape v) { m_shape = v; }
    Sides sides() const { return m_sides; }
    void setSides(Sides v) { m_sides = v; }
    QPoint pos() const { return m_pos; }
    void setPos(const QPoint& v) { m_pos = v; }

private:
    // The expected texts in the test tables are built on these initial values, from "hello" and 42
    // to the point "1 2". Changing one means changing the tables too.
    QString m_label = QStringLiteral("hello");
    int m_width = 42;
    double m_ratio = 1.5;
    bool m_visible = true;
    Shape m_shape = Square;
    Sides m_sides = Left;
    QPoint m_pos{1, 2};
};

// A colour, edited by a line edit inside a colour edit.
class Painted : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    QColor color() const { return m_color; }
    void setColor(const QColor& v) { m_color = v; }

private:
    // Pure green is also the value colourEditCommits() takes to mean that nothing was committed,
    // so the colour typed there has to differ from it.
    QColor m_color{0, 255, 0};
};

namespace {

// Rows are added in this order, and the tests depend on it: the Tab walks list the rows in
// sequence, and End has to land on the last field of pos.
const QStringList Names{QStringLiteral("label"), QStringLiteral("width"), QStringLiteral("ratio"),
                        QStringLiteral("visible"), QStringLiteral("locked"), QStringLiteral("shape"),
                        QStringLiteral("sides"), QStringLiteral("pos")};

// CheckedText is left out, so text is read leniently by default; the "checked point" row of the
// paste test adds it. Tests of the switched-off state build their own set without KeyboardEditing.
constexpr QPropertyViewModel::EditingFeatures Keys =
    QPropertyViewModel::KeyboardEditing | QPropertyViewModel::CompoundRows | QPropertyViewModel::FlagRows;

} // namespace

// A shown, active tree over one object's rows under "Group", fully expanded, with an undo
// stack and both models under the fatal tester.
struct KeyTree
{
    // The undo stack and the features are in place before the first row is added, and expandAll()
    // runs after the last, since it can expand just the rows that exist by then.
    explicit KeyTree(QPropertyViewModel::EditingFeatures features = Keys)
    {
        tree.setUndoStack(&stack);
        tree.setEditingFeatures(features);
        for (const QString& name : Names)
            tree.addProperty(QStringLiteral("Group"), &object, name);
        tree.expandAll();
        // Expanded, the tree has 14 rows: the group, eight properties, three flags and two point
        // fields. They have to fit in this height, because one PageDown from the group row is
        // expected to reach the last of them.
        tree.resize(400, 600);
        tree.show();
        // Qt reports a focus widget just for an active window, and the tests send keys to that
        // widget. If activation fails there is a warning, and focus() falls back to the tree.
        QApplication::setActiveWindow(&tree);
        if (!QTest::qWaitForWindowActive(&tree))
            qWarning("tree not active");
        tree.setFocus();
    }
    // The cast gives null if the tree has some other delegate, and editor() uses the result
    // unchecked.
    QPropertyViewDelegate* delegate() { return qobject_cast<QPropertyViewDelegate*>(tree.itemDelegate()); }
    // Null whenever no edit is in progress, so a test can use the result both as the widget and as
    // the answer to whether an editor is open.
    QWidget* editor() { return delegate()->isEditing() ? delegate()->getEditor() : nullptr; }
    // Where a key typed now goes.
    QWidget* focus() { return QApplication::focusWidget() ? QApplication::focusWidget() : &tree; }
    // The target is looked up at each call. The key that opens an editor goes to the tree, and the
    // next one goes to the editor that has taken the focus.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focus(), Qt::Key(key), modifiers);
    }
    // The target is looked up once for the whole text. A test that opens an editor by typing
    // therefore sends one character first and the rest in a second call; otherwise the later
    // characters would go to the tree as well.
    void type(const QString& text) { QTest::keyClicks(focus(), text); }
    QPropertyViewItem* item(const QString& name)
    {
        return tree.propertyModel()->propertyItem(&object, QStringLiteral("Group.") + name, true);
    }
    // The tree shows the filter model while items belong to the property model, so an index has to
    // be mapped before the view can use it. Column 0 holds the name and column 1 the value.
    QModelIndex cell(const QString& name, int column = 1)
    {
        return tree.filterModel()->mapFromSource(tree.propertyModel()->indexFromItem(item(name), column));
    }
    void makeCurrent(const QString& name, int column = 1) { tree.setCurrentIndex(cell(name, column)); }
    // The row of the current index: a property's name, a field row's parent and title.
    QString currentRow()
    {
        QPropertyViewItem* row = tree.getModelItem(tree.currentIndex(), true);
        if (!row)
            return QString();
        // A field row is told apart by its position below its parent, not by its title: the first
        // number of the point reads "pos.0", the third flag "sides.2".
        const int field = tree.currentIndex().row();
        return row->isFieldRow() ? row->parent()->name() + QLatin1Char('.') + QString::number(field) : row->name();
    }
    // The text a row's value has: key names for enumerations and flags.
    QString shown(const QString& name)
    {
        QPropertyViewItem* row = item(name);
        return row->isEnum() ? row->tclData().toString() : row->dataStr();
    }

    // Members are destroyed in reverse order, so the object and the undo stack outlive the tree
    // that points to them. Keep them above it.
    Keyed object;
    QUndoStack stack;
    QPropertyViewTree tree;
    // Both testers take their model from the tree, so they must be declared after it. In fatal
    // mode a broken model rule aborts the run at the point where it happens.
    QAbstractItemModelTester modelTester{tree.propertyModel(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester proxyTester{tree.filterModel(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// Qt Test runs the private slots by name: X_data() fills a table, and X() then runs once for each
// row of it. Every test builds its own trees and objects, so values start fresh; the clipboard,
// the mouse position and the active window are shared by the whole run.
class tst_PropertyViewKeys : public QObject
{
    Q_OBJECT

private slots:
    void enterOpens_data();
    void enterOpens();
    void typingOpensWithText_data();
    void typingOpensWithText();
    void enterCommits();
    void tabMoves_data();
    void tabMoves();
    void escapeRestores_data();
    void escapeRestores();
    void escapeKeepsEarlierCommands();
    void escapeRestoresEachObject();
    void escapeDropsHeldValue();
    void colourEditCommits_data();
    void colourEditCommits();
    void spaceToggles_data();
    void spaceToggles();
    void navigationFromValueColumn();
    void pasteIntoSelection_data();
    void pasteIntoSelection();
    void copyTakesCurrentRow();
    void menuHasPaste();
    void featureOff();
};

void tst_PropertyViewKeys::enterOpens_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("editorClass"); // empty: no editor opens
    QTest::newRow("string") << "label"
                            << "QLineEdit";
    QTest::newRow("int") << "width"
                         << "QSpinBox";
    QTest::newRow("double") << "ratio"
                            << "QDoubleSpinBox";
    QTest::newRow("bool") << "visible"
                          << "QCheckBox";
    QTest::newRow("enum") << "shape"
                          << "QComboBox";
    QTest::newRow("compound") << "pos"
                              << "QLineEdit";
    QTest::newRow("read-only") << "locked"
                               << "";
    // With FlagRows on, the flags are edited in the rows below, so the parent row has no editor of
    // its own.
    QTest::newRow("flags edited in rows") << "sides"
                                          << "";
}

void tst_PropertyViewKeys::enterOpens()
{
    QFETCH(QString, row);
    QFETCH(QString, editorClass);
    // Return is the main key and Enter the one on the keypad, which arrives with the keypad
    // modifier. Each gets a new tree, so the second key doesn't meet an editor opened by the
    // first.
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        KeyTree t;
        t.makeCurrent(row);
        t.key(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QWidget* editor = t.editor();
        // className() names the exact class, so this also tells the two spin boxes apart. An
        // editor of a derived class with its own Q_OBJECT would not match.
        QCOMPARE(editor ? QString::fromLatin1(editor->metaObject()->className()) : QString(), editorClass);
        // Holds for rows without an editor too: the key must not move the current row.
        QCOMPARE(t.currentRow(), row);
        if (editor)
            QCOMPARE(t.delegate()->getEditorIndex(), t.cell(row));
    }
}

void tst_PropertyViewKeys::typingOpensWithText_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("editorText");
    QTest::addColumn<QString>("more"); // typed into the editor then
    QTest::addColumn<QString>("valueAfterEnter");
    QTest::newRow("string") << "label"
                            << "x"
                            << "x"
                            << "y"
                            << "xy";
    // The first character replaces the old value instead of joining it: 42 becomes 7, not 427 or
    // 742.
    QTest::newRow("int") << "width"
                         << "7"
                         << "7"
                         << ""
                         << "7";
    QTest::newRow("double") << "ratio"
                            << "3"
                            << "3"
                            << ".25"
                            << "3.25";
    // A point is typed as one text in a line edit. The 5 opens the editor, " 6" follows, and Enter
    // turns "5 6" into the point.
    QTest::newRow("compound") << "pos"
                              << "5"
                              << "5"
                              << " 6"
                              << "5 6";
    // A combo box takes no text: the character picks the entry it starts.
    QTest::newRow("enum") << "shape"
                          << "T"
                          << "Triangle"
                          << ""
                          << "Triangle";
}

void tst_PropertyViewKeys::typingOpensWithText()
{
    QFETCH(QString, row);
    QFETCH(QString, typed);
    QFETCH(QString, editorText);
    QFETCH(QString, more);
    QFETCH(QString, valueAfterEnter);
    KeyTree t;
    t.makeCurrent(row);
    t.type(typed);
    QWidget* editor = t.editor();
    // Without an open editor the rest of the text would go to the tree, so the test has to stop
    // here.
    QVERIFY(editor);
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        text = edit->text();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(editor))
        text = spin->text();
    else if (auto* combo = qobject_cast<QComboBox*>(editor))
        text = combo->currentText();
    QCOMPARE(text, editorText);
    t.type(more);
    t.key(Qt::Key_Return);
    // Checks that the edit has ended, not that the widget is gone; enterCommits() waits for the
    // latter.
    QVERIFY(!t.editor());
    QCOMPARE(t.shown(row), valueAfterEnter);
}

void tst_PropertyViewKeys::enterCommits()
{
    KeyTree t;
    t.makeCurrent(QStringLiteral("label"));
    t.key(Qt::Key_Return);
    // Attached after the editor has opened, because loading an editor announces a value too. The
    // single signal expected below is then the commit alone.
    QSignalSpy changed(&t.tree, &QPropertyViewTree::valueChanged);
    // The guarded pointer turns null when the widget is destroyed. QTRY_VERIFY below processes
    // events while it waits, which lets a delayed deletion happen.
    QPointer<QWidget> editor = t.editor();
    QVERIFY(editor);
    QVERIFY(editor->hasFocus());
    // End puts the cursor behind "hello" and drops a selection, so the typed text is appended
    // rather than replacing what is there.
    t.key(Qt::Key_End);
    t.type(QStringLiteral(" world"));
    t.key(Qt::Key_Return);
    QTRY_VERIFY(!editor);
    QCOMPARE(t.object.label(), QStringLiteral("hello world"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(t.stack.count(), 1);
    QCOMPARE(t.currentRow(), QStringLiteral("label"));
    // The focus has to come back to the tree, or the next key would not move through the rows.
    QVERIFY(t.tree.hasFocus());
}

void tst_PropertyViewKeys::tabMoves_data()
{
    // Each table lists the rows after the starting row "width" and ends with "width" again: eleven
    // steps for the eleven rows that can be edited, a full round.
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("rows");
    // Group rows, the read-only row and the flags row whose flags are rows of their own are
    // skipped; the walk wraps at the end.
    const QStringList forward{"ratio", "visible", "shape", "sides.0", "sides.1", "sides.2",
                              "pos", "pos.0", "pos.1", "label", "width"};
    // The forward walk reversed. Its second step already wraps, from the first property to the
    // last field of pos.
    const QStringList backward{"label", "pos.1", "pos.0", "pos", "sides.2", "sides.1",
                               "sides.0", "shape", "visible", "ratio", "width"};
    QTest::newRow("tab") << int(Qt::Key_Tab) << forward;
    QTest::newRow("backtab") << int(Qt::Key_Backtab) << backward;
}

void tst_PropertyViewKeys::tabMoves()
{
    QFETCH(int, key);
    QFETCH(QStringList, rows);
    KeyTree t;
    t.makeCurrent(QStringLiteral("width"));
    // Opens the first editor. From here on the moving key itself has to commit, move and open the
    // next one.
    t.key(Qt::Key_Return);
    QStringList visited;
    for (int i = 0; i < rows.size(); ++i) {
        t.key(key);
        QWidget* editor = t.editor();
        QVERIFY2(editor, qPrintable(visited.join(QLatin1Char(','))));
        // row() counts within the parent, so this compares positions only. The names gathered in
        // visited tell whether it is the right parent.
        QCOMPARE(t.delegate()->getEditorIndex().row(), t.tree.currentIndex().row());
        // Some editors keep the focus in a child widget. isAncestorOf() doesn't count the widget
        // itself, hence the second test.
        QVERIFY(editor->isAncestorOf(QApplication::focusWidget()) || editor == QApplication::focusWidget());
        visited << t.currentRow();
    }
    QCOMPARE(visited, rows);
    // Moving only commits: nothing was changed.
    QCOMPARE(t.stack.count(), 0);
}

void tst_PropertyViewKeys::escapeRestores_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("announced"); // the row's value at each valueChanged
    // The spin box writes every value typed; Escape writes the first value back.
    QTest::newRow("spin box") << "width"
                              << "99" << QStringList{"9", "99", "42"};
    // The line edit writes when it is done: Escape leaves nothing to write back.
    QTest::newRow("line edit") << "label"
                               << "abc" << QStringList{};
    // The field is a spin box for the first number, but the value announced is that of the whole
    // point: 7 over "1 2" gives "7 2", and Escape brings back "1 2".
    QTest::newRow("compound field") << "pos.0"
                                    << "7" << QStringList{"7 2", "1 2"};
}

void tst_PropertyViewKeys::escapeRestores()
{
    QFETCH(QString, row);
    QFETCH(QString, typed);
    QFETCH(QStringList, announced);
    KeyTree t;
    // A dot marks a field row. Its value is then read from the pos row, which shows the effect of
    // the field on the whole point.
    const bool field = row.contains(QLatin1Char('.'));
    if (field) {
        // The first field row below the compound row.
        t.tree.setCurrentIndex(t.tree.filterModel()->index(0, 1, t.cell(QStringLiteral("pos"), 0)));
    } else {
        t.makeCurrent(row);
    }
    // Also captured by the slot below, which reads the row's text at the moment of each signal.
    // That records the values in between, not just the last one.
    QPropertyViewItem* shown = t.item(field ? QStringLiteral("pos") : row);
    const QString before = shown->dataStr();
    QStringList seen;
    t.key(Qt::Key_Return);
    // Loading the editor announces the value it loads; what counts is what follows.
    connect(&t.tree, &QPropertyViewTree::valueChanged, &t.tree, [&] { seen << shown->dataStr(); });
    QPointer<QWidget> editor = t.editor();
    QVERIFY(editor);
    // With everything selected the first character replaces the old text, so 99 typed over 42
    // passes through 9 and 99, as the table expects.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(editor))
        spin->selectAll();
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->selectAll();
    t.type(typed);
    t.key(Qt::Key_Escape);
    QTRY_VERIFY(!editor);
    QCOMPARE(shown->dataStr(), before);
    QCOMPARE(seen.join(QLatin1Char(',')), announced.join(QLatin1Char(',')));
    // Values written while typing and then taken back must leave no undo command behind.
    QCOMPARE(t.stack.count(), 0);
    QVERIFY(t.tree.hasFocus());
    QCOMPARE(t.tree.currentIndex().row(), field ? 0 : t.cell(row).row());
}

// An edit is committed, then a second one on the same row is cancelled. Width goes 42, 5, 8, back
// to 5, and undo has to lead to 42.
void tst_PropertyViewKeys::escapeKeepsEarlierCommands()
{
    KeyTree t;
    t.makeCurrent(QStringLiteral("width"));
    t.type(QStringLiteral("5"));
    t.key(Qt::Key_Return);
    QCOMPARE(t.object.width(), 5);
    QCOMPARE(t.stack.count(), 1);
    // The spin box writes 8 at once, before any commit, so Escape has something to take back.
    t.type(QStringLiteral("8"));
    QCOMPARE(t.object.width(), 8);
    t.key(Qt::Key_Escape);
    // Back to the value at the start of this edit, not to the 42 from before the first one.
    QCOMPARE(t.object.width(), 5);
    QCOMPARE(t.stack.count(), 1);
    // The remaining command still holds its own old value: had the cancelled edit been merged into
    // it or removed it, undo would not give 42.
    t.stack.undo();
    QCOMPARE(t.object.width(), 42);
}

void tst_PropertyViewKeys::escapeRestoresEachObject()
{
    // A row of two objects that differ: the spin box writes both, Escape gives each its own.
    Keyed first;
    Keyed second;
    // The other object keeps its 42, so the shared row starts out mixed. Two different values are
    // needed to see that Escape doesn't write one value to both.
    second.setWidth(7);
    QUndoStack stack;
    QPropertyViewTree tree;
    QAbstractItemModelTester tester(tree.propertyModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    tree.setUndoStack(&stack);
    tree.setEditingFeatures(Keys);
    tree.addObjects(QStringLiteral("Selection"), {&first, &second});
    tree.expandAll();
    tree.show();
    QApplication::setActiveWindow(&tree);
    QVERIFY(QTest::qWaitForWindowActive(&tree));
    QPropertyViewItem* width = tree.propertyModel()->propertyItem(&first, QStringLiteral("Selection.width"), true);
    QVERIFY(width && width->isMixed());
    tree.setCurrentIndex(tree.filterModel()->mapFromSource(tree.propertyModel()->indexFromItem(width, 1)));
    // Opens the editor and writes 5 to both objects. The key goes to the tree; the Escape below
    // goes to the focus widget, which by then belongs to the editor.
    QTest::keyClick(&tree, Qt::Key_5);
    QCOMPARE(first.width(), 5);
    QCOMPARE(second.width(), 5);
    QVERIFY(!width->isMixed()); // read as a paint reads it
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(first.width(), 42);
    QCOMPARE(second.width(), 7);
    QVERIFY(width->isMixed());
    QCOMPARE(stack.count(), 0);

    // An object destroyed while the editor is open is left out; the other gets its value back.
    auto* gone = new Keyed;
    QPropertyViewTree more;
    more.setEditingFeatures(Keys);
    // Both objects have width 42 here, as the first half put that value back. This tree has no
    // undo stack, so restoring can't depend on one.
    more.addObjects(QStringLiteral("Selection"), {&first, gone});
    more.show();
    QApplication::setActiveWindow(&more);
    QVERIFY(QTest::qWaitForWindowActive(&more));
    QPropertyViewItem* row = more.propertyModel()->propertyItem(&first, QStringLiteral("Selection.width"), true);
    more.setCurrentIndex(more.filterModel()->mapFromSource(more.propertyModel()->indexFromItem(row, 1)));
    QTest::keyClick(&more, Qt::Key_3);
    QCOMPARE(first.width(), 3);
    // Deleted between the write and Escape, so the restore has to notice that this object no
    // longer exists.
    delete gone;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(first.width(), 42);
}

void tst_PropertyViewKeys::escapeDropsHeldValue()
{
    // With auto update off the spin box holds what is typed; Escape lets go of it.
    KeyTree t;
    // Must come before the typing: with auto update on, the 9 would go straight to the object and
    // there would be no held value to drop.
    t.tree.propertyModel()->setAutoUpdate(false);
    QPropertyViewItem* width = t.item(QStringLiteral("width"));
    t.makeCurrent(QStringLiteral("width"));
    t.type(QStringLiteral("9"));
    QVERIFY(width->isDirty());
    // The item answers with the held 9. After Escape it has to read 42 from the object again.
    QCOMPARE(width->data().toInt(), 9);
    t.key(Qt::Key_Escape);
    QVERIFY(!width->isDirty());
    QCOMPARE(width->data().toInt(), 42);
    QCOMPARE(t.object.width(), 42);
    // Asks the model to write out held values. The object staying at 42 shows that Escape left no
    // 9 behind to be written later.
    t.tree.propertyModel()->updateDirty();
    QCOMPARE(t.object.width(), 42);
    QCOMPARE(t.stack.count(), 0);
}

void tst_PropertyViewKeys::colourEditCommits_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QColor>("after");
    // The typed text "#102030" is red 0x10, green 0x20, blue 0x30. Return and Tab both commit it;
    // Escape leaves the green.
    QTest::newRow("return") << int(Qt::Key_Return) << QColor(0x10, 0x20, 0x30);
    QTest::newRow("tab") << int(Qt::Key_Tab) << QColor(0x10, 0x20, 0x30);
    QTest::newRow("escape") << int(Qt::Key_Escape) << QColor(0, 255, 0);
}

void tst_PropertyViewKeys::colourEditCommits()
{
    QFETCH(int, key);
    QFETCH(QColor, after);
    Painted painted;
    QUndoStack stack;
    QPropertyViewTree tree;
    tree.setUndoStack(&stack);
    tree.setEditingFeatures(Keys);
    tree.addProperty(QStringLiteral("Style"), &painted, QStringLiteral("color"));
    tree.expandAll();
    tree.show();
    QApplication::setActiveWindow(&tree);
    QVERIFY(QTest::qWaitForWindowActive(&tree));
    QPropertyViewItem* color = tree.propertyModel()->propertyItem(&painted, QStringLiteral("Style.color"), true);
    tree.setCurrentIndex(tree.filterModel()->mapFromSource(tree.propertyModel()->indexFromItem(color, 1)));
    QTest::keyClick(&tree, Qt::Key_Return);
    auto* edit = qobject_cast<QColorEdit*>(qobject_cast<QPropertyViewDelegate*>(tree.itemDelegate())->getEditor());
    QVERIFY(edit);
    // The colour edit is the delegate's editor, but the typing happens in the line edit inside it.
    // The text is selected first so that the new colour replaces the old one.
    edit->lineEdit()->setFocus();
    edit->lineEdit()->selectAll();
    QTest::keyClicks(edit->lineEdit(), QStringLiteral("#102030"));
    // The key reaches the inner line edit, not the editor widget itself, and still has to commit
    // or cancel the edit.
    QTest::keyClick(edit->lineEdit(), Qt::Key(key));
    QCOMPARE(painted.color(), after);
    // The expected count follows from the colour: an unchanged green means no command, a committed
    // colour exactly one.
    QCOMPARE(stack.count(), after == QColor(0, 255, 0) ? 0 : 1);
}

void tst_PropertyViewKeys::spaceToggles_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("property");
    // Value before and value after, joined by a bar. Flags use the same bar between their names,
    // so "Left|Left|Top" means Left before and Left|Top after.
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("commands");
    QTest::newRow("bool") << "visible" << 1 << "visible"
                          << "true|false" << 1;
    QTest::newRow("bool, name column") << "visible" << 0 << "visible"
                                       << "true|false" << 1;
    QTest::newRow("flag row") << "sides.2" << 1 << "sides"
                              << "Left|Left|Top" << 1;
    QTest::newRow("read-only bool") << "locked" << 1 << "locked"
                                    << "true|true" << 0;
    // Other characters open an editor on this row, but Space must neither open one nor change the
    // text.
    QTest::newRow("string") << "label" << 1 << "label"
                            << "hello|hello" << 0;
}

void tst_PropertyViewKeys::spaceToggles()
{
    QFETCH(QString, row);
    QFETCH(int, column);
    QFETCH(QString, property);
    QFETCH(QString, after);
    QFETCH(int, commands);
    KeyTree t;
    // Row 2 below sides is Top. The parent index is taken in column 0, where the child rows hang,
    // even when the current cell is in another column.
    if (row == QLatin1String("sides.2"))
        t.tree.setCurrentIndex(t.tree.filterModel()->index(2, column, t.cell(QStringLiteral("sides"), 0)));
    else
        t.makeCurrent(row, column);
    const QString before = t.shown(property);
    t.key(Qt::Key_Space);
    // The value is switched in place, without a check box being opened.
    QVERIFY(!t.editor());
    QCOMPARE(before + QLatin1Char('|') + t.shown(property), after);
    QCOMPARE(t.stack.count(), commands);
}

void tst_PropertyViewKeys::navigationFromValueColumn()
{
    KeyTree t;
    t.makeCurrent(QStringLiteral("label"));
    // Moving by key keeps the value column, which matters because the tree would otherwise drift
    // to the names.
    t.key(Qt::Key_Down);
    QCOMPARE(t.currentRow(), QStringLiteral("width"));
    QCOMPARE(t.tree.currentIndex().column(), 1);
    t.key(Qt::Key_End);
    QCOMPARE(t.currentRow(), QStringLiteral("pos.1"));
    t.key(Qt::Key_Home);
    QCOMPARE(t.currentRow(), QStringLiteral("Group"));
    // Reaches the last row in one step only because the whole tree fits in the window; see the
    // size set in KeyTree.
    t.key(Qt::Key_PageDown);
    QCOMPARE(t.currentRow(), QStringLiteral("pos.1"));
    t.key(Qt::Key_PageUp);
    QCOMPARE(t.currentRow(), QStringLiteral("Group"));

    // Left collapses an expanded row, then goes to the parent; Right expands, then goes in.
    t.makeCurrent(QStringLiteral("pos"));
    // Expansion belongs to the row's first column, while the current index sits in column 1, so
    // the check needs this separate index.
    const QModelIndex pos = t.cell(QStringLiteral("pos"), 0);
    t.key(Qt::Key_Left);
    QVERIFY(!t.tree.isExpanded(pos));
    QCOMPARE(t.currentRow(), QStringLiteral("pos"));
    t.key(Qt::Key_Left);
    QCOMPARE(t.currentRow(), QStringLiteral("Group"));
    QCOMPARE(t.tree.currentIndex().column(), 1);
    // The row is still collapsed from the first Left, so the first Right expands it and the second
    // enters it.
    t.makeCurrent(QStringLiteral("pos"));
    t.key(Qt::Key_Right);
    QVERIFY(t.tree.isExpanded(pos));
    t.key(Qt::Key_Right);
    QCOMPARE(t.currentRow(), QStringLiteral("pos.0"));
    QCOMPARE(t.tree.currentIndex().column(), 1);
    QVERIFY(!t.editor());
}

void tst_PropertyViewKeys::pasteIntoSelection_data()
{
    QTest::addColumn<QPropertyViewModel::EditingFeatures>("features");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("after"); // label, width, ratio, shape, pos, visible
    // The line break at the end is not kept: label becomes "12". Three rows change, which means
    // three signals but a single undo command.
    QTest::newRow("number") << Keys << "12\n"
                            << QStringList{"12", "12", "12", "Square", "1 2", "true"};
    // The key name suits just the string and the enumeration, so the other rows keep their values:
    // two signals and one command.
    QTest::newRow("key text") << Keys << "Triangle" << QStringList{"Triangle", "42", "1.5", "Triangle", "1 2", "true"};
    // Read leniently a point is any text with a number in it; checked, "3 x" is no point.
    QTest::newRow("lenient point") << Keys << "3 x" << QStringList{"3 x", "42", "1.5", "Square", "3 0", "true"};
    QTest::newRow("checked point") << (Keys | QPropertyViewModel::CheckedText) << "3 x"
                                   << QStringList{"3 x", "42", "1.5", "Square", "1 2", "true"};
    QTest::newRow("bool") << Keys << "false" << QStringList{"false", "42", "1.5", "Square", "1 2", "false"};
}

void tst_PropertyViewKeys::pasteIntoSelection()
{
    QFETCH(QPropertyViewModel::EditingFeatures, features);
    QFETCH(QString, text);
    QFETCH(QStringList, after);
    // Must stay in the order of the "after" lists, since the two are compared by position.
    const QStringList rows{"label", "width", "ratio", "shape", "pos", "visible"};
    KeyTree t(features);
    QItemSelection selection;
    for (const QString& row : rows)
        selection.select(t.cell(row, 0), t.cell(row, 1));
    // The read-only row and the group row are selected too, and take nothing.
    selection.select(t.cell(QStringLiteral("locked"), 0), t.cell(QStringLiteral("locked"), 1));
    selection.select(t.tree.filterModel()->index(0, 0), t.tree.filterModel()->index(0, 1));
    // select() leaves the current index alone, so the paste has to go by the selected rows.
    t.tree.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    QStringList before;
    for (const QString& row : rows)
        before << t.shown(row);
    QApplication::clipboard()->setText(text);
    QSignalSpy changed(&t.tree, &QPropertyViewTree::valueChanged);

    t.key(Qt::Key_V, Qt::ControlModifier);
    QStringList now;
    int differ = 0;
    for (int i = 0; i < rows.size(); ++i) {
        now << t.shown(rows[i]);
        // The comparison adds 1 for a changed row and 0 for an unchanged one. The expected counts
        // of signals and commands come from this sum.
        differ += now.last() != before[i];
    }
    QCOMPARE(now.join(QLatin1Char(',')), after.join(QLatin1Char(',')));
    QCOMPARE(t.item(QStringLiteral("locked"))->dataStr(), QStringLiteral("true"));
    // One signal per row whose value really changed, yet one command for the whole paste, so that
    // a single undo below restores all rows together.
    QCOMPARE(changed.count(), differ);
    QCOMPARE(t.stack.count(), differ > 0 ? 1 : 0);
    if (differ == 0)
        return;
    t.stack.undo();
    QStringList undone;
    for (const QString& row : rows)
        undone << t.shown(row);
    QCOMPARE(undone, before);
}

void tst_PropertyViewKeys::copyTakesCurrentRow()
{
    KeyTree t;
    t.makeCurrent(QStringLiteral("width"));
    // Puts the mouse outside the tree. With no cell under it, Copy has to take the current row's
    // value, 42.
    QCursor::setPos(t.tree.mapToGlobal(QPoint(-50, -50)));
    // A known text to start from: finding "old" afterwards would mean that Copy did nothing.
    QApplication::clipboard()->setText(QStringLiteral("old"));
    t.key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("42"));
    // Over a cell, Copy still takes the cell under the mouse.
    const QModelIndex label = t.cell(QStringLiteral("label"));
    // The current row is still width, so "hello" can only come from the cell under the mouse.
    QCursor::setPos(t.tree.viewport()->mapToGlobal(t.tree.visualRect(label).center()));
    t.key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("hello"));

    // Without the feature, Copy over no cell leaves the clipboard alone.
    KeyTree off(QPropertyViewModel::CompoundRows);
    off.makeCurrent(QStringLiteral("width"));
    QCursor::setPos(off.tree.mapToGlobal(QPoint(-50, -50)));
    QApplication::clipboard()->setText(QStringLiteral("old"));
    off.key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("old"));
}

void tst_PropertyViewKeys::menuHasPaste()
{
    // Gives the menu as a list of texts with "-" for a separator, so that order and grouping can
    // be compared as well.
    const auto texts = [](QPropertyViewTree& tree) {
        QMenu menu;
        tree.addStandardMenuItems(&menu);
        QStringList list;
        for (QAction* action : menu.actions())
            list << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return list;
    };
    KeyTree off(QPropertyViewModel::CompoundRows);
    const QStringList plain = texts(off.tree);
    QVERIFY(!plain.contains(QStringLiteral("粘贴")));
    KeyTree on;
    // The expected menu is the plain one with a single entry put in behind Copy, so an added, lost
    // or moved entry elsewhere fails too.
    QStringList withPaste = plain;
    withPaste.insert(plain.indexOf(QStringLiteral("Copy")) + 1, QStringLiteral("粘贴"));
    QCOMPARE(texts(on.tree), withPaste);

    // The command pastes into the selected row.
    QApplication::clipboard()->setText(QStringLiteral("7"));
    // Only the name cell is selected, and the paste still has to reach the row's value.
    on.tree.selectionModel()->select(on.cell(QStringLiteral("width"), 0), QItemSelectionModel::ClearAndSelect);
    QMenu menu;
    on.tree.addStandardMenuItems(&menu);
    for (QAction* action : menu.actions()) {
        if (action->text() == QStringLiteral("粘贴")) {
            // QKeySequence::Paste stands for the platform's own key for pasting, so the test
            // doesn't name a fixed key.
            QCOMPARE(action->shortcut(), QKeySequence(QKeySequence::Paste));
            action->trigger();
        }
    }
    QCOMPARE(on.object.width(), 7);
    QCOMPARE(on.stack.count(), 1);
}

void tst_PropertyViewKeys::featureOff()
{
    // KeyboardEditing is missing here. The keys that open, type, toggle and paste in the other
    // tests must then change nothing.
    KeyTree t(QPropertyViewModel::CompoundRows | QPropertyViewModel::FlagRows);
    t.makeCurrent(QStringLiteral("label"));
    t.key(Qt::Key_Return);
    t.type(QStringLiteral("x"));
    t.key(Qt::Key_Space);
    QVERIFY(!t.editor());
    QCOMPARE(t.object.label(), QStringLiteral("hello"));
    t.makeCurrent(QStringLiteral("visible"));
    t.key(Qt::Key_Space);
    QVERIFY(t.object.isVisible());

    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    t.makeCurrent(QStringLiteral("label"));
    t.key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(t.object.label(), QStringLiteral("hello"));

    // Escape commits, as it always did: the value the spin box wrote stays.
    t.tree.editItem(t.item(QStringLiteral("width")));
    // editItem() opens the editor from code, which works without the keyboard feature.
    auto* spin = qobject_cast<QSpinBox*>(t.editor());
    QVERIFY(spin);
    // The spin box writes 9 to the object right away. Escape then closes the editor and keeps it,
    // where with the feature on it would bring back 42.
    spin->setValue(9);
    t.key(Qt::Key_Escape);
    QVERIFY(!t.editor());
    QCOMPARE(t.object.width(), 9);
    QCOMPARE(t.stack.count(), 1);
}

// Creates the QApplication the widgets need and runs the class. The moc file is included below
// because the Q_OBJECT classes are declared in this source file rather than in a header.
QTEST_MAIN(tst_PropertyViewKeys)
#include "tst_propertyviewkeys.moc"
