// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PropertyViewFixture.h"

#include <PlivUiFoundation/PropertyView/QPropertyViewDelegate.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewEditorFactory.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewMgr.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewType.h>
#include <PlivUiFoundation/QWidget/QColorEdit.h>

#include <QtGui/QClipboard>
#include <QtGui/QCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSpinBox>

#include <functional>

namespace {

// Picks a point 5 pixels in from the left and bottom edges of the viewport. It lies below the rows
// only while the tree holds few enough of them, so a test that opens the background menu here has
// to keep its tree short.
QPoint emptySpace(QPropertyViewTree& tree)
{
    return QPoint(5, tree.viewport()->height() - 5);
}

} // namespace

// Exercises the property tree through its public calls and through simulated mouse, keyboard and
// menu input. Each test slot, and each row of its _data table, starts from the tree and sample
// values that init() builds. Tests add properties with addItem(), open editors with openEditor(),
// then compare three things that must agree: the sample object, the item in the model and the
// signals the tree sent. Indexes taken from the view belong to the filter model, so items are
// mapped through it before they are compared.
class tst_PropertyViewTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void constructionDefaults();
    void addPropertyBuildsGroups();
    void editThroughEditors_data();
    void editThroughEditors();
    void escapeCommitsAndCloses_data();
    void escapeCommitsAndCloses();
    void colourMenuClosesEditor();
    void heldValuesWithAutoUpdateOff();
    void contextMenuEntries_data();
    void contextMenuEntries();
    void itemMenuEmitsMenuExec();
    void copyCells_data();
    void copyCells();
    void copyKeyTakesCellUnderMouse();
    void printSelectedRows_data();
    void printSelectedRows();
    void printChanged();
    void search_data();
    void search();
    void searchScrollsToLastMatch();
    void clicksAndSelection();
    void mouseHighlight();
    void showHiddenResets();
    void goneWhileShownOrEdited_data();
    void goneWhileShownOrEdited();
    void toolTips_data();
    void toolTips();
    void selectionOperations();
    void columnsFittedOnFirstShowOnly_data();
    void columnsFittedOnFirstShowOnly();
    void replacingTheModel();
    void hostTypeAndFactory();

private:
    // Declared before shown because members are destroyed in reverse order: the tree goes first,
    // while the object whose properties it displays is still alive.
    Sample sample;
    // Owns the widget under test. init() replaces it, and goneWhileShownOrEdited() also resets it
    // midway to test destruction with an open editor.
    std::unique_ptr<ShownTree> shown;
    // Borrowed pointer into shown, set again by init(). It dangles as soon as shown is reset, so
    // nothing may use it after that within the same test.
    QPropertyViewTree* tree = nullptr;
    QPropertyViewItem* addItem(const QString& path, QObject* obj, const QString& name,
                               const QString& alias = QString());
    QWidget* openEditor(QPropertyViewItem* item);
};

// Adds the property through the tree, then finds its item by the key the model uses: path with
// dots, then the alias if there is one, otherwise the name. For example "Geometry/Size" with
// "ratio" gives "Geometry.Size.ratio", and "Geometry" with "width" and alias "W" gives
// "Geometry.W". With an empty path the key is the alias or name alone, without a leading dot.
QPropertyViewItem* tst_PropertyViewTree::addItem(const QString& path, QObject* obj,
                                                 const QString& name, const QString& alias)
{
    tree->addProperty(path, obj, name, alias);
    QPropertyViewModel* model = tree->propertyModel();
    const QString dotted = QString(path).replace(QLatin1Char('/'), QLatin1Char('.'));
    return model->propertyItem(obj, dotted.isEmpty() ? (alias.isEmpty() ? name : alias) : dotted + QLatin1Char('.') + (alias.isEmpty() ? name : alias),
                               true);
}

// Opens an editor the way the view does and returns the widget the delegate now holds. Groups are
// expanded first so that the item has a visible row to edit. The result is null if the tree uses
// another kind of delegate, so callers verify it before use.
QWidget* tst_PropertyViewTree::openEditor(QPropertyViewItem* item)
{
    tree->expandAll();
    tree->editItem(item);
    auto* delegate = qobject_cast<QPropertyViewDelegate*>(tree->itemDelegate());
    return delegate ? delegate->getEditor() : nullptr;
}

// QtTest calls this once before the first test, whereas init() runs before every test and every
// data row.
void tst_PropertyViewTree::initTestCase()
{
    registerSampleTypes();
}

void tst_PropertyViewTree::init()
{
    // Destroys the old tree before the new one is built. A single reset(new ShownTree) would
    // construct the second tree while the first still existed, and the two would briefly share the
    // sample.
    shown.reset();
    shown.reset(new ShownTree);
    tree = &shown->tree;
    // These are the starting values that later expectations count on, such as 42 for an untouched
    // width or "hello" for the label. They are set while the fresh tree is still empty, so changes
    // left behind by the previous test cannot reach it as edits.
    sample.setWidth(42);
    sample.setRatio(1.5);
    sample.setLabel(QStringLiteral("hello"));
    sample.setVisible(true);
    sample.setShape(Sample::Square);
    sample.setColor(QColor(0, 255, 0));
    sample.setTag(Tag{QStringLiteral("t1")});
}

void tst_PropertyViewTree::constructionDefaults()
{
    QCOMPARE(tree->objectName(), QStringLiteral("propertyView"));
    // The view sits on the filter model and the filter model on the property model. This chain is
    // why tests have to map an item's source index before handing it to the view.
    QCOMPARE(tree->model(), tree->filterModel());
    QCOMPARE(tree->filterModel()->sourceModel(), tree->propertyModel());
    QCOMPARE(tree->model()->columnCount(), 2);
    QCOMPARE(tree->selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(tree->alternatingRowColors());
    QVERIFY(tree->uniformRowHeights());
    QCOMPARE(tree->editTriggers(),
             QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    QVERIFY(tree->header()->stretchLastSection());
    QCOMPARE(tree->contextMenuPolicy(), Qt::CustomContextMenu);
    QVERIFY(!tree->isItemMenu());
    // The two-argument form is QObject's and returns true only for a declared property; an
    // undeclared name would become a dynamic property and return false. The check therefore covers
    // the declaration as well as the setter behind it.
    QVERIFY(tree->setProperty("itemMenu", true));
    QVERIFY(tree->isItemMenu());
    tree->setItemMenu(false);
    QVERIFY(!tree->isMouseHighlight());
    QVERIFY(tree->isResizeOnShow());
    QVERIFY(!tree->isShowHidden());
}

void tst_PropertyViewTree::addPropertyBuildsGroups()
{
    tree->addProperty(QStringLiteral("Geometry"), &sample, QStringLiteral("width"));
    // The path reuses the existing Geometry group instead of adding a second one: the root keeps a
    // single row, with width at row 0 below it and the new Size group at row 1.
    tree->addProperty(QStringLiteral("Geometry/Size"), &sample, QStringLiteral("ratio"),
                      QStringLiteral("Ratio"));
    QAbstractItemModel* proxy = tree->model();
    QCOMPARE(proxy->rowCount(), 1);
    const QModelIndex geometry = proxy->index(0, 0);
    QCOMPARE(geometry.data().toString(), QStringLiteral("Geometry"));
    QCOMPARE(proxy->rowCount(geometry), 2);
    QCOMPARE(proxy->index(0, 0, geometry).data().toString(), QStringLiteral("width"));
    QCOMPARE(proxy->index(0, 1, geometry).data(), QVariant(42));
    const QModelIndex size = proxy->index(1, 0, geometry);
    QCOMPARE(size.data().toString(), QStringLiteral("Size"));
    QCOMPARE(proxy->index(0, 1, size).data(), QVariant(1.5));

    QVariant value;
    // Paths are given with slashes when adding but looked up with dots, and the last part is the
    // alias "Ratio", not the property name "ratio".
    QVERIFY(tree->getProperty(&sample, QStringLiteral("Geometry.Size.Ratio"), value));
    QCOMPARE(value, QVariant(1.5));
    // The new value is read back from the object itself, which shows that the write goes through
    // to it and does not stop at the model.
    QVERIFY(tree->setProperty(&sample, QStringLiteral("Geometry.width"), 12));
    QCOMPARE(sample.width(), 12);
}

// Each row names a property, the exact editor class expected for it, the input as text and the
// stored result as text. Text lets one table serve all value types; the test converts the input to
// suit the editor.
void tst_PropertyViewTree::editThroughEditors_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("editorClass");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("int") << "width"
                         << "QSpinBox"
                         << "7"
                         << "7";
    QTest::newRow("double") << "ratio"
                            << "QDoubleSpinBox"
                            << "2.25"
                            << "2.25";
    QTest::newRow("string") << "label"
                            << "QLineEdit"
                            << "bye"
                            << "bye";
    // The input is the key shown in the combo box, while the expected text is the number behind
    // it, because the test turns an enumeration into an int before comparing.
    QTest::newRow("enum") << "shape"
                          << "QComboBox"
                          << "Triangle"
                          << "2";
    // No input is needed: a click toggles the box, and init() leaves visible at true, so the
    // result is false.
    QTest::newRow("bool") << "visible"
                          << "QCheckBox"
                          << ""
                          << "false";
    QTest::newRow("colour") << "color"
                            << "QColorEdit"
                            << "#0000ff"
                            << "#0000ff";
}

// Drives each editor the way its type demands, then checks the value in the object and the signal
// from the tree. No explicit commit is made for the spin boxes, combo box and check box: changing
// the editor alone must store the value.
void tst_PropertyViewTree::editThroughEditors()
{
    QFETCH(QString, property);
    QFETCH(QString, editorClass);
    QFETCH(QString, input);
    QFETCH(QString, expected);

    QPropertyViewItem* item = addItem(QStringLiteral("Geometry"), &sample, property);
    QVERIFY(item);
    QSignalSpy changed(tree, SIGNAL(valueChanged(QObject*, QString)));
    QWidget* editor = openEditor(item);
    QVERIFY(editor);
    // Compares the exact class name, so an editor of a derived class would fail here even though
    // the casts below would accept it.
    QCOMPARE(editor->metaObject()->className(), qPrintable(editorClass));
    QCOMPARE(editor->parentWidget(), tree->viewport());
    // Drops whatever opening the editor may have announced, so that the signals checked later can
    // come only from the edit.
    changed.clear();

    if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
        spin->setValue(input.toInt());
    } else if (auto* real = qobject_cast<QDoubleSpinBox*>(editor)) {
        real->setValue(input.toDouble());
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setCurrentText(input);
    } else if (auto* check = qobject_cast<QCheckBox*>(editor)) {
        check->click();
    } else if (auto* colour = qobject_cast<QColorEdit*>(editor)) {
        colour->setColorName(input);
        // Invokes colorChanged by name after setting the text, so the test passes on the colour
        // itself and does not depend on setColorName() announcing it.
        QMetaObject::invokeMethod(colour, "colorChanged", Q_ARG(QColor, QColor(input)));
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        // Selecting the old text makes the typed characters replace it; otherwise "bye" would be
        // inserted into "hello".
        edit->selectAll();
        QTest::keyClicks(edit, input);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    QVariant stored = sample.property(qPrintable(property));
    const QMetaObject* meta = sample.metaObject();
    if (meta->property(meta->indexOfProperty(qPrintable(property))).isEnumType())
        stored = stored.toInt(); // Qt 6 holds an enumeration as its own type, whose text is the key
    // QColor is compared by its "#rrggbb" name, the same form the table uses for input and
    // expectation.
    const QString storedText = stored.userType() == QMetaType::QColor
                                   ? stored.value<QColor>().name()
                                   : stored.toString();
    QCOMPARE(storedText, expected);
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().at(0).value<QObject*>(), &sample);
    // The signal carries the bare property name, here "width", without the "Geometry" group in
    // front. The click and selection signals differ: they carry the whole path.
    QCOMPARE(changed.last().at(1).toString(), property);

    tree->closeCurrentEditor();
    QCoreApplication::processEvents();
    // Gives the event loop another turn, which also delivers deferred deletions, so the delegate
    // is asked only after the closed editor has had a chance to go away.
    QTest::qWait(1);
    auto* delegate = qobject_cast<QPropertyViewDelegate*>(tree->itemDelegate());
    QVERIFY(!delegate->isEditing());
}

void tst_PropertyViewTree::escapeCommitsAndCloses_data()
{
    QTest::addColumn<QString>("property");
    QTest::newRow("spin box") << "width";
    QTest::newRow("line edit") << "label";
    QTest::newRow("combo box") << "shape";
    QTest::newRow("check box") << "visible";
    QTest::newRow("colour edit") << "color";
}

// Escape closes the editor without rolling anything back. The spin box case shows it with numbers:
// 42 becomes 9 as soon as the editor changes, and it is still 9 after Escape.
void tst_PropertyViewTree::escapeCommitsAndCloses()
{
    QFETCH(QString, property);

    QPropertyViewItem* item = addItem(QStringLiteral("Geometry"), &sample, property);
    QWidget* editor = openEditor(item);
    QVERIFY(editor);
    if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
        spin->setValue(9);
        QCOMPARE(sample.width(), 9);
    }
    // QPointer turns null when the widget is destroyed, so the retrying check below waits for real
    // deletion and not just for the editor to be hidden.
    const QPointer<QWidget> guard(editor);
    // A compound editor hands its focus to an inner widget. The key is sent there because that is
    // where a real key press would arrive; the colour edit's inner line edit is picked explicitly.
    QWidget* target = editor->focusProxy() ? editor->focusProxy() : editor;
    if (auto* colour = qobject_cast<QColorEdit*>(editor))
        target = colour->lineEdit();
    QTest::keyClick(target, Qt::Key_Escape);
    QTRY_VERIFY(!guard);
    auto* delegate = qobject_cast<QPropertyViewDelegate*>(tree->itemDelegate());
    QVERIFY(!delegate->isEditing());
    if (property == QLatin1String("width"))
        QCOMPARE(sample.width(), 9);
}

// Covers the colour editor's second way out: the end of its menu closes it, with no key press and
// no call to closeCurrentEditor(). The colour chosen before that must have reached the object.
void tst_PropertyViewTree::colourMenuClosesEditor()
{
    QPropertyViewItem* item = addItem(QStringLiteral("Style"), &sample, QStringLiteral("color"));
    const QPointer<QColorEdit> edit = qobject_cast<QColorEdit*>(openEditor(item));
    QVERIFY(edit);
    // With its own background filled, the editor covers the cell it lies on, so the cell's painted
    // content does not show through.
    QVERIFY(edit->autoFillBackground());
    edit->setColorName(QStringLiteral("#102030"));
    QMetaObject::invokeMethod(edit, "colorChanged", Q_ARG(QColor, QColor(0x10, 0x20, 0x30)));
    QMetaObject::invokeMethod(edit, "menuHidden");
    QTRY_VERIFY(!edit);
    QCOMPARE(sample.color(), QColor(0x10, 0x20, 0x30));
}

// Follows a value that is edited while automatic updating is off: it is held in the item, shown as
// dirty, and reaches the object only through "Update Dirty" or by switching updating back on. The
// "Auto Update" entry is a toggle, so successive uses of it here go off, on and off again.
void tst_PropertyViewTree::heldValuesWithAutoUpdateOff()
{
    QPropertyViewItem* item = addItem(QStringLiteral("Geometry"), &sample, QStringLiteral("width"));
    QPropertyViewModel* model = tree->propertyModel();
    QCOMPARE(runMenu(*tree, emptySpace(*tree), QStringLiteral("Auto Update")).shown, true);
    QVERIFY(!model->isAutoUpdate());

    // Each entry records the object's width and the update flag at the moment of the signal, so
    // the list proves the order of events as well as their number. The flag is formatted as 0 or
    // 1.
    QStringList events;
    connect(tree, &QPropertyViewTree::startUpdate, tree, [&] {
        events << QStringLiteral("start %1 %2").arg(sample.width()).arg(model->isAutoUpdate());
    });
    connect(tree, &QPropertyViewTree::endUpdate, tree, [&] {
        events << QStringLiteral("end %1 %2").arg(sample.width()).arg(model->isAutoUpdate());
    });

    auto* spin = qobject_cast<QSpinBox*>(openEditor(item));
    QVERIFY(spin);
    spin->setValue(7);
    tree->closeCurrentEditor();
    // The edit has not reached the object, which still holds 42, while the item reports 7 and
    // paints its value cell in the dirty colour.
    QCOMPARE(sample.width(), 42);
    QVERIFY(item->isDirty());
    const QModelIndex value = shown->proxyIndex(item, 1);
    QCOMPARE(value.data(), QVariant(7));
    QCOMPARE(value.data(Qt::BackgroundRole).value<QColor>(), QColor(240, 100, 100));
    {
        StderrCapture capture;
        // What is printed is the held value 7, not the 42 still in the object.
        tree->printChangedSlot();
        QCOMPARE(capture.text(), QStringLiteral("Geometry.width=7\n"));
    }

    // Holding a value announces nothing. The start and end signals belong to the write that comes
    // later.
    QVERIFY(events.isEmpty());
    runMenu(*tree, emptySpace(*tree), QStringLiteral("Update Dirty"));
    // The signals bracket the write: the object still has 42 at the start and has 7 at the end.
    // Updating remains off throughout, since this entry only flushes held values.
    QCOMPARE(events, QStringList({QStringLiteral("start 42 0"), QStringLiteral("end 7 0")}));
    QVERIFY(!item->isDirty());

    events.clear();
    spin = qobject_cast<QSpinBox*>(openEditor(item));
    spin->setValue(8);
    tree->closeCurrentEditor();
    QCOMPARE(sample.width(), 7);
    runMenu(*tree, emptySpace(*tree), QStringLiteral("Auto Update"));
    // Switching updating on first writes the held 8. The flag is still 0 in both entries, so it
    // changes only after the flush has finished; handlers of either signal see the old mode.
    QCOMPARE(events, QStringList({QStringLiteral("start 7 0"), QStringLiteral("end 8 0")}));
    QVERIFY(model->isAutoUpdate());

    // With nothing held, switching off announces nothing.
    events.clear();
    runMenu(*tree, emptySpace(*tree), QStringLiteral("Auto Update"));
    QVERIFY(events.isEmpty());
}

// "-" marks a separator. The two lists differ only in "Update Dirty", which is offered when
// automatic updating is off.
void tst_PropertyViewTree::contextMenuEntries_data()
{
    QTest::addColumn<bool>("autoUpdate");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("auto update on")
        << true
        << QStringList({"Expand All", "Collapse All", "-", "Show Hidden", "Copy", "-",
                        "Auto Update", "-", "Print", "Print Changed"});
    QTest::newRow("auto update off")
        << false
        << QStringList({"Expand All", "Collapse All", "-", "Show Hidden", "Copy", "-",
                        "Auto Update", "Update Dirty", "-", "Print", "Print Changed"});
}

void tst_PropertyViewTree::contextMenuEntries()
{
    QFETCH(bool, autoUpdate);
    QFETCH(QStringList, texts);

    tree->propertyModel()->setAutoUpdate(autoUpdate);
    // The item menu is enabled on purpose: over empty space there is no item to offer it for, so
    // the standard menu must appear all the same and no menu item may be recorded.
    tree->setItemMenu(true);
    const MenuRun run = runMenu(*tree, emptySpace(*tree));
    QVERIFY(run.shown);
    QCOMPARE(run.texts, texts);
    QVERIFY(!tree->menuItem());

    // The standard entries can also be added to a menu supplied by the caller. Positions count the
    // separators, giving 3 for "Show Hidden", 4 for "Copy" and 6 for "Auto Update". They hold for
    // both data rows because "Update Dirty" would come after them, at 7.
    QMenu menu;
    tree->addStandardMenuItems(&menu);
    const QList<QAction*> actions = menu.actions();
    QVERIFY(actions.at(3)->isCheckable());
    QVERIFY(!actions.at(3)->isChecked());
    QCOMPARE(actions.at(4)->shortcut(), QKeySequence(QKeySequence::Copy));
    QCOMPARE(actions.at(6)->isChecked(), autoUpdate);
    // The actions belong to the menu and disappear with it, so filling one menu after another does
    // not pile up actions on the tree.
    QCOMPARE(actions.at(0)->parent(), &menu);
}

// With the item menu enabled, a right click on a property emits menuExec so that the host can show
// a menu of its own, and the tree shows none. The standard menu remains the answer when no living
// object can be found, or when the item menu is disabled.
void tst_PropertyViewTree::itemMenuEmitsMenuExec()
{
    QPropertyViewItem* item = addItem(QStringLiteral("Geometry"), &sample, QStringLiteral("width"));
    auto* gone = new Sample;
    addItem(QStringLiteral("Gone"), gone, QStringLiteral("width"));
    // Deleting the object leaves its row and group in the tree, which gives the test an item that
    // no longer leads to any object.
    delete gone;
    tree->expandAll();
    tree->setItemMenu(true);
    QSignalSpy menuExec(tree, SIGNAL(menuExec(QObject*, QPoint)));

    const QPoint pos = shown->cellCenter(item, 1);
    MenuRun run = runMenu(*tree, pos);
    QVERIFY(!run.shown);
    QCOMPARE(menuExec.count(), 1);
    QCOMPARE(menuExec.at(0).at(0).value<QObject*>(), &sample);
    // The signal carries a global position, ready for a popup, although the click was made in
    // viewport coordinates.
    QCOMPARE(menuExec.at(0).at(1).toPoint(), tree->viewport()->mapToGlobal(pos));
    QCOMPARE(tree->menuItem(), item);

    // The group row leads only to an item whose object is gone: the standard menu.
    const QModelIndex goneGroup = shown->proxyRow(1);
    QCOMPARE(goneGroup.data().toString(), QStringLiteral("Gone"));
    run = runMenu(*tree, tree->visualRect(goneGroup).center());
    QVERIFY(run.shown);
    QCOMPARE(menuExec.count(), 1);

    tree->setItemMenu(false);
    QVERIFY(runMenu(*tree, pos).shown);
    QCOMPARE(menuExec.count(), 1);
    // The item under the mouse is recorded even with the item menu disabled; only the signal is
    // withheld, so its count stays at 1.
    QCOMPARE(tree->menuItem(), item);
}

// Column -1 stands for a click on empty space. A name cell copies the whole dotted key with the
// alias, "Geometry.W", and a value cell copies just its text.
void tst_PropertyViewTree::copyCells_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");

    QTest::newRow("name cell") << 0 << "Geometry.W";
    QTest::newRow("value cell") << 1 << "42";
    QTest::newRow("empty space") << -1 << "unchanged";
}

void tst_PropertyViewTree::copyCells()
{
    QFETCH(int, column);
    QFETCH(QString, text);

    QPropertyViewItem* item =
        addItem(QStringLiteral("Geometry"), &sample, QStringLiteral("width"), QStringLiteral("W"));
    tree->expandAll();
    QClipboard* clipboard = QApplication::clipboard();
    // Puts a known text on the clipboard first, so the empty space case can show that "Copy" left
    // it alone instead of clearing it.
    clipboard->setText(QStringLiteral("unchanged"));
    // The separate mouse selection exists only on some platforms, such as X11. Where it does
    // exist, copying has to fill it too.
    if (clipboard->supportsSelection())
        clipboard->setText(QStringLiteral("unchanged"), QClipboard::Selection);

    const QPoint pos = column < 0 ? emptySpace(*tree) : shown->cellCenter(item, column);
    QVERIFY(runMenu(*tree, pos, QStringLiteral("Copy")).shown);
    QCOMPARE(clipboard->text(), text);
    if (clipboard->supportsSelection())
        QCOMPARE(clipboard->text(QClipboard::Selection), text);
}

// Makes the current cell and the cell under the mouse differ: the label's name cell is current
// while the cursor is over the width's value. A result of "42" can only come from the mouse
// position.
void tst_PropertyViewTree::copyKeyTakesCellUnderMouse()
{
    QPropertyViewItem* width = addItem(QStringLiteral("Geometry"), &sample, QStringLiteral("width"));
    QPropertyViewItem* label = addItem(QStringLiteral("Geometry"), &sample, QStringLiteral("label"));
    tree->expandAll();
    tree->setCurrentIndex(shown->proxyIndex(label, 0));
    QCursor::setPos(tree->viewport()->mapToGlobal(shown->cellCenter(width, 1)));
    // Some platforms ignore requests to move the cursor. Without the cursor in place the test
    // would say nothing about the tree, so it is skipped.
    if (QCursor::pos() != tree->viewport()->mapToGlobal(shown->cellCenter(width, 1)))
        QSKIP("the platform cannot place the cursor");
    QApplication::clipboard()->clear();
    QTest::keySequence(tree, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("42"));
}

void tst_PropertyViewTree::printSelectedRows_data()
{
    QTest::addColumn<QStringList>("rows"); // "name" selects a full row, "name:0" its name cell
    QTest::addColumn<QString>("printed");

    // The label is selected before the width and is printed first, so the output follows the order
    // of selection and not the order of the rows in the tree.
    QTest::newRow("two rows in selection order")
        << QStringList({"label", "width"}) << "Geometry.label=hello\nGeometry.W=42\n";
    QTest::newRow("group row") << QStringList({"Geometry"}) << "Geometry=\n";
    QTest::newRow("nothing selected") << QStringList() << "";
    // Selecting a single cell is not enough: only complete rows are printed.
    QTest::newRow("name cell only") << QStringList({"width:0"}) << "";
}

// Turns each table entry into a selection step. "width:0" is cut at the colon to find the item,
// and the colon itself decides between one cell and the full row. A name other than width or label
// falls through to top row 0, the Geometry group.
void tst_PropertyViewTree::printSelectedRows()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, printed);

    QPropertyViewItem* width =
        addItem(QStringLiteral("Geometry"), &sample, QStringLiteral("width"), QStringLiteral("W"));
    QPropertyViewItem* label = addItem(QStringLiteral("Geometry"), &sample, QStringLiteral("label"));
    tree->expandAll();
    for (const QString& row : rows) {
        const QString name = row.section(QLatin1Char(':'), 0, 0);
        QModelIndex index = name == QLatin1String("width")   ? shown->proxyIndex(width, 0)
                            : name == QLatin1String("label") ? shown->proxyIndex(label, 0)
                                                             : shown->proxyRow(0);
        const auto flags = row.contains(QLatin1Char(':'))
                               ? QItemSelectionModel::Select
                               : QItemSelectionModel::Select | QItemSelectionModel::Rows;
        tree->selectionModel()->select(index, flags);
    }
    // Capturing starts only after the selection has been made, so the comparison sees nothing but
    // the output of printSlot().
    StderrCapture capture;
    tree->printSlot();
    QCOMPARE(capture.text(), printed);
}

// Nothing is printed while the values are those the properties were added with. After two changes
// made directly on the object, those two are listed in tree order, width before label, although
// the label was changed first. The untouched ratio is left out.
void tst_PropertyViewTree::printChanged()
{
    addItem(QStringLiteral("Geometry"), &sample, QStringLiteral("width"), QStringLiteral("W"));
    addItem(QStringLiteral("Geometry"), &sample, QStringLiteral("label"));
    addItem(QStringLiteral("Geometry"), &sample, QStringLiteral("ratio"));
    {
        StderrCapture capture;
        runMenu(*tree, emptySpace(*tree), QStringLiteral("Print Changed"));
        QCOMPARE(capture.text(), QString());
    }
    sample.setLabel(QStringLiteral("bye"));
    sample.setWidth(5);
    {
        StderrCapture capture;
        runMenu(*tree, emptySpace(*tree), QStringLiteral("Print Changed"));
        QCOMPARE(capture.text(), QStringLiteral("Geometry.W=5\nGeometry.label=bye\n"));
    }
}

// Each row gives the search text, a filter applied beforehand and the names that must end up
// selected, in order. Plain text matches anywhere in a name and respects case: "a" finds ratio and
// label, while "L" finds nothing. Wildcards work too: "?a*" wants exactly one character before the
// "a", which suits both names again.
void tst_PropertyViewTree::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("selected");

    QTest::newRow("plain word") << "a"
                                << "" << QStringList({"ratio", "label"});
    QTest::newRow("group name") << "Tex"
                                << "" << QStringList({"Text"});
    QTest::newRow("case-sensitive") << "L"
                                    << "" << QStringList();
    QTest::newRow("wildcard") << "?a*"
                              << "" << QStringList({"ratio", "label"});
    QTest::newRow("anchored") << "w*"
                              << "" << QStringList({"width"});
    // An empty text matches nothing instead of everything, and the selection made before the
    // search is still cleared.
    QTest::newRow("empty text") << ""
                                << "" << QStringList();
    // The filter leaves only width among the properties, so the two names containing "a" are out
    // of the search's reach.
    QTest::newRow("filtered out") << "a"
                                  << "width" << QStringList();
}

void tst_PropertyViewTree::search()
{
    QFETCH(QString, text);
    QFETCH(QString, filter);
    QFETCH(QStringList, selected);

    addItem(QStringLiteral("Geometry"), &sample, QStringLiteral("width"));
    QPropertyViewItem* ratio = addItem(QStringLiteral("Geometry/Size"), &sample, QStringLiteral("ratio"));
    addItem(QStringLiteral("Text"), &sample, QStringLiteral("label"));
    tree->setFilter(filter);
    // Collapses everything so that a group found open afterwards was opened by the search, and
    // selects a row so that a selection surviving the search would show up in the result.
    tree->collapseAll();
    tree->selectionModel()->select(shown->proxyRow(0), QItemSelectionModel::Select);

    tree->search(text);
    QStringList names;
    const QModelIndexList indexes = tree->selectionModel()->selectedIndexes();
    for (const QModelIndex& index : indexes) {
        // A match selects its name cell only, not the whole row.
        QCOMPARE(index.column(), 0);
        names << tree->getModelItem(index, true)->aliasName();
    }
    QCOMPARE(names, selected);
    // The Size group, the parent of ratio, must be open exactly when ratio is among the matches.
    // The search opens what it needs to show a match and leaves this group closed otherwise.
    QCOMPARE(tree->isExpanded(tree->filterModel()->mapFromSource(
                 tree->propertyModel()->indexFromItem(ratio->parent(), 0))),
             selected.contains(QStringLiteral("ratio")));
}

// The match sits in a nested group and the test never expands anything itself. The search must
// therefore open both "Many" and "Many/Deep" and then scroll until the matching row lies fully
// inside the viewport.
void tst_PropertyViewTree::searchScrollsToLastMatch()
{
    QPropertyViewItem* last = nullptr;
    for (int i = 0; i < 40; ++i)
        addItem(QStringLiteral("Many"), &sample, QStringLiteral("width"));
    last = addItem(QStringLiteral("Many/Deep"), &sample, QStringLiteral("ratio"));
    addItem(QStringLiteral("Many"), &sample, QStringLiteral("label"));
    tree->search(QStringLiteral("ratio"));
    QVERIFY(tree->viewport()->rect().contains(tree->visualRect(shown->proxyIndex(last, 0))));
    QCOMPARE(tree->selectionModel()->selectedIndexes(), QModelIndexList({shown->proxyIndex(last, 0)}));
}

// Covers what a click does to a boolean, what it reports, and how selection is reported for
// property rows and group rows. Both signals carry the object and the path with slashes.
void tst_PropertyViewTree::clicksAndSelection()
{
    QPropertyViewItem* visible = addItem(QStringLiteral("Geometry"), &sample, QStringLiteral("visible"));
    QPropertyViewItem* locked = addItem(QStringLiteral("Geometry"), &sample, QStringLiteral("locked"));
    tree->expandAll();
    QSignalSpy clicked(tree, SIGNAL(itemClicked(QObject*, QString)));
    QSignalSpy selected(tree, SIGNAL(itemSelected(QObject*, QString)));
    QWidget* viewport = tree->viewport();

    QTest::mouseClick(viewport, Qt::LeftButton, {}, shown->cellCenter(visible, 1));
    // One click on the value cell toggles the boolean from true to false, with no editor to open
    // first.
    QVERIFY(!sample.isVisible());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.last().at(0).value<QObject*>(), &sample);
    QCOMPARE(clicked.last().at(1).toString(), QStringLiteral("Geometry/visible"));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.last().at(1).toString(), QStringLiteral("Geometry/visible"));

    QTest::mouseClick(viewport, Qt::LeftButton, {}, shown->cellCenter(visible, 0));
    // A click on the name cell is reported as well but leaves the value alone; only the value
    // column toggles.
    QVERIFY(!sample.isVisible());
    QCOMPARE(clicked.count(), 2);

    QTest::mouseClick(viewport, Qt::LeftButton, {}, shown->cellCenter(locked, 1));
    // The locked property keeps its value when clicked, yet the click is still announced. The
    // signal therefore means that a row was clicked, not that something changed.
    QVERIFY(sample.isLocked());
    QCOMPARE(clicked.count(), 3);
    QCOMPARE(clicked.last().at(1).toString(), QStringLiteral("Geometry/locked"));

    // A group row reports the object reached through its first children.
    selected.clear();
    tree->selectionModel()->clearSelection();
    tree->selectionModel()->select(shown->proxyRow(0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.last().at(0).value<QObject*>(), &sample);
    QCOMPARE(selected.last().at(1).toString(), QStringLiteral("Geometry"));

    std::vector<QObject*> objects;
    tree->getSelectedObjects(objects);
    // The same object is listed twice: the result is not reduced to distinct objects, so a caller
    // that acts once per object has to remove duplicates.
    QCOMPARE(objects, std::vector<QObject*>({&sample, &sample}));
}

void tst_PropertyViewTree::mouseHighlight()
{
    QPropertyViewItem* width = addItem(QStringLiteral("Geometry"), &sample, QStringLiteral("width"));
    QPropertyViewItem* label = addItem(QStringLiteral("Geometry"), &sample, QStringLiteral("label"));
    tree->expandAll();
    QWidget* viewport = tree->viewport();
    const QModelIndex widthValue = shown->proxyIndex(width, 1);

    // Sends the move straight to the viewport and synchronously, so the highlight does not depend
    // on where the real cursor is and can be checked on the next line.
    const auto moveTo = [viewport](const QPoint& pos) {
        QMouseEvent move(QEvent::MouseMove, pos, QCursor::pos(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    };
    moveTo(shown->cellCenter(width, 0));
    QVERIFY(!tree->isMouseInd(widthValue));

    tree->setMouseHighlight(true);
    moveTo(shown->cellCenter(width, 0));
    QVERIFY(tree->isMouseInd(widthValue));
    // The highlight applies to the whole row: pointing at the name cell marks the value cell as
    // well.
    QVERIFY(tree->isMouseInd(shown->proxyIndex(width, 0)));
    QVERIFY(!tree->isMouseInd(shown->proxyIndex(label, 0)));
    // An invalid index does not count as highlighted while some row is. Once the mouse has left,
    // the answer for an invalid index turns to true, as checked further down, so the result means
    // something only for valid indexes.
    QVERIFY(!tree->isMouseInd(QModelIndex()));
    moveTo(shown->cellCenter(label, 1));
    QVERIFY(tree->isMouseInd(shown->proxyIndex(label, 0)));
    QVERIFY(!tree->isMouseInd(widthValue));
    moveTo(emptySpace(*tree));
    QVERIFY(!tree->isMouseInd(shown->proxyIndex(label, 0)));
    // Highlights a row again so that the leave event has something to clear. That event goes to
    // the tree itself, not to its viewport.
    moveTo(shown->cellCenter(width, 0));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(tree, &leave);
    QVERIFY(!tree->isMouseInd(widthValue));
    QVERIFY(tree->isMouseInd(QModelIndex()));

    // Dragging does not extend the selection.
    tree->setMouseHighlight(false);
    QTest::mousePress(viewport, Qt::LeftButton, {}, shown->cellCenter(width, 0));
    // The move reports the left button as held, which makes it a drag. In extended selection mode
    // QTreeView would normally stretch the selection to the second row; here that row must stay
    // unselected.
    QMouseEvent drag(QEvent::MouseMove, shown->cellCenter(label, 0), QCursor::pos(), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drag);
    QVERIFY(!tree->isMouseInd(shown->proxyIndex(label, 0)));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, shown->cellCenter(label, 0));
    QVERIFY(!tree->selectionModel()->isSelected(shown->proxyIndex(label, 0)));
}

// Hides a whole group through its item and checks that the filter model drops it, leaving one top
// row. Showing hidden items brings the group back as row 0, but collapsed, because the change
// resets the view and loses the earlier expansion.
void tst_PropertyViewTree::showHiddenResets()
{
    QPropertyViewItem* width = addItem(QStringLiteral("Geometry"), &sample, QStringLiteral("width"));
    addItem(QStringLiteral("Other"), &sample, QStringLiteral("label"));
    tree->expandAll();
    width->parent()->setHidden(true);
    tree->setShowHidden(false);
    QCOMPARE(tree->model()->rowCount(), 1);
    QCOMPARE(tree->model()->index(0, 0).data().toString(), QStringLiteral("Other"));

    tree->setShowHidden(true);
    QVERIFY(tree->isShowHidden());
    QCOMPARE(tree->model()->rowCount(), 2);
    QVERIFY(!tree->isExpanded(shown->proxyRow(0)));
    QVERIFY(shown->proxyIndex(width, 0).isValid());
}

// The four ways in which the thing being edited can vanish while its editor is open.
void tst_PropertyViewTree::goneWhileShownOrEdited_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("object destroyed") << "object";
    QTest::newRow("tree cleared") << "clear";
    QTest::newRow("group removed") << "remove";
    QTest::newRow("tree destroyed") << "tree";
}

// Removes the edited object, its group, all rows or the tree itself under an open spin box, then
// keeps using whatever is left. Most steps after the removal have no value to compare: they paint,
// search and move the mouse so that a leftover reference to a removed item would be touched.
void tst_PropertyViewTree::goneWhileShownOrEdited()
{
    QFETCH(QString, what);

    // Allocated on the heap so that it can die in the middle of the test, while sample stays alive
    // behind the second group.
    auto* victim = new Sample;
    QPropertyViewItem* item = addItem(QStringLiteral("Geometry"), victim, QStringLiteral("width"));
    addItem(QStringLiteral("Other"), &sample, QStringLiteral("label"));
    const QPointer<QSpinBox> spin = qobject_cast<QSpinBox*>(openEditor(item));
    QVERIFY(spin);

    if (what == QLatin1String("object")) {
        delete victim;
        // Set to null so that the delete at the end of the test does nothing in this case.
        victim = nullptr;
        // The editor is still open although its object is gone. Writing to it must do no harm, and
        // the item stays in the tree with an empty value and an empty tip.
        spin->setValue(3);
        QCOMPARE(shown->proxyIndex(item, 1).data(), QVariant());
        QCOMPARE(item->valueTip(true), QString());
    } else if (what == QLatin1String("tree")) {
        // From here on the tree member dangles, which is why this branch returns early and skips
        // the shared steps below. Changing the object afterwards checks that its notifications no
        // longer lead to the destroyed tree.
        shown.reset();
        QTRY_VERIFY(!spin);
        victim->setWidth(1);
        delete victim;
        return;
    } else if (what == QLatin1String("clear")) {
        tree->clear();
    } else {
        tree->propertyModel()->removeProperties(QStringLiteral("Geometry"), victim);
    }
    // grab() renders at once and does not wait for a paint event, so the view is painted here with
    // the editor possibly still present and again below once it is gone.
    tree->viewport()->grab();
    tree->closeCurrentEditor();
    QTRY_VERIFY(!spin);
    tree->viewport()->grab();
    auto* delegate = qobject_cast<QPropertyViewDelegate*>(tree->itemDelegate());
    QVERIFY(!delegate->isEditing());
    tree->search(QStringLiteral("label"));
    tree->expandAll();
    tree->setMouseHighlight(true);
    QMouseEvent move(QEvent::MouseMove, QPoint(5, 5), QCursor::pos(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &move);
    tree->viewport()->grab();
    delete victim;
}

void tst_PropertyViewTree::toolTips_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("tip");

    // The description is expected in escaped form: the test sets a <b> & "c" and the tip must show
    // those characters as text instead of treating them as markup. The first line depends on the
    // column, "Property" with the dotted key for a name cell and "Value" for a value cell.
    const QString row = QStringLiteral("<tr><th>%1</th><td>&nbsp;</td><td>%2</td></tr>\n");
    QTest::newRow("bool value")
        << "visible" << 1
        << QStringLiteral("<table>\n") + row.arg("Value", "true")
               + row.arg("Description", "a &lt;b&gt; &amp; &quot;c&quot;") + row.arg("Type", "bool")
               + QStringLiteral("</table>\n");
    QTest::newRow("int name")
        << "width" << 0
        << QStringLiteral("<table>\n") + row.arg("Property", "Geometry.width")
               + row.arg("Description", "a &lt;b&gt; &amp; &quot;c&quot;") + row.arg("Type", "int")
               + row.arg("Min", "0") + row.arg("Max", "10") + QStringLiteral("</table>\n");
}

void tst_PropertyViewTree::toolTips()
{
    QFETCH(QString, property);
    QFETCH(int, column);
    QFETCH(QString, tip);

    QPropertyViewItem* item = addItem(QStringLiteral("Geometry"), &sample, property);
    item->setDesc(QStringLiteral("a <b> & \"c\""));
    // Limits are set for width only, so "Min" and "Max" lines appear in its tip and not in the one
    // for the boolean. The setters return the item, which allows the chaining.
    if (property == QLatin1String("width"))
        item->setMinValue(0).setMaxValue(10);
    tree->expandAll();
    QCOMPARE(shown->proxyIndex(item, column).data(Qt::ToolTipRole).toString(), tip);
}

void tst_PropertyViewTree::selectionOperations()
{
    // Lives on the stack and is destroyed when this test returns, while the tree lasts until the
    // next init(). The tree has to cope with losing an object it still lists.
    Sample other;
    QPropertyViewItem* width = addItem(QStringLiteral("Geometry"), &sample, QStringLiteral("width"));
    QPropertyViewItem* ratio = addItem(QStringLiteral("Geometry/Size"), &sample, QStringLiteral("ratio"));
    addItem(QString(), &other, QStringLiteral("label"));
    QItemSelectionModel* selection = tree->selectionModel();

    tree->selectItem(width, false);
    QVERIFY(!selection->hasSelection());

    // The row selected for an object is the parent of its first property item.
    tree->selectObject(&sample);
    QCOMPARE(selection->selectedIndexes(), QModelIndexList({shown->proxyIndex(width->parent(), 0)}));
    tree->deselectAllObjects();
    tree->selectObject(&other);
    // This object's only property was added without a group, so there is no parent row to select
    // and the selection stays empty.
    QVERIFY(!selection->hasSelection());

    tree->selectItem(ratio, true);
    // Expanding the selection opens the whole chain above the selected item: both Size and the
    // Geometry group around it.
    tree->expandSelected();
    QVERIFY(tree->isExpanded(shown->proxyIndex(ratio->parent(), 0)));
    QVERIFY(tree->isExpanded(shown->proxyIndex(width->parent(), 0)));

    QVERIFY(tree->setCurrentProperty(&sample, QStringLiteral("Geometry.Size.ratio")));
    QCOMPARE(tree->currentIndex(), shown->proxyIndex(ratio, 0));
    QVERIFY(!tree->setCurrentProperty(&sample, QStringLiteral("Geometry.missing")));
    tree->setFilter(QStringLiteral("width"));
    // The property still exists in the model, but the filter hides its row. The call fails just as
    // it does for an unknown name, because a hidden row cannot become current.
    QVERIFY(!tree->setCurrentProperty(&sample, QStringLiteral("Geometry.Size.ratio")));
    tree->deselectAllObjects();
    QVERIFY(!selection->hasSelection());
    // Deselecting also drops the current index, not only the selection.
    QVERIFY(!tree->currentIndex().isValid());
}

void tst_PropertyViewTree::columnsFittedOnFirstShowOnly_data()
{
    QTest::addColumn<bool>("resizeOnShow");
    QTest::newRow("fit") << true;
    QTest::newRow("keep") << false;
}

// Uses a view of its own because the option has to be set before the first show, and the one from
// init() is already past that point.
void tst_PropertyViewTree::columnsFittedOnFirstShowOnly()
{
    QFETCH(bool, resizeOnShow);

    QPropertyViewTree view;
    view.setResizeOnShow(resizeOnShow);
    view.resize(600, 200);
    // Starts far wider than the short name "width" needs, so that fitting the column to its
    // content is certain to shrink it below 300.
    view.header()->resizeSection(0, 300);
    view.addProperty(QString(), &sample, QStringLiteral("width"));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const int fitted = view.header()->sectionSize(0);
    // One comparison serves both rows: with fitting on the section has shrunk and the left side is
    // true; with fitting off it is still 300 and the left side is false.
    QCOMPARE(fitted < 300, resizeOnShow);

    view.header()->resizeSection(0, 250);
    view.hide();
    view.show();
    // A width set after the first show survives hiding and showing again, so a column the user has
    // resized is not fitted a second time.
    QCOMPARE(view.header()->sectionSize(0), 250);
}

// Swaps the model of a live tree and checks that filter, view and signals all follow the new one.
// The replaced model is left to the caller, so the test deletes it itself.
void tst_PropertyViewTree::replacingTheModel()
{
    QSignalSpy changed(tree, SIGNAL(valueChanged(QObject*, QString)));
    QPropertyViewModel* first = tree->propertyModel();
    auto* second = new QPropertyViewModel;
    // Watches the second model for the whole test and reports a failure if its signals or indexes
    // break the rules of the item model interface.
    QAbstractItemModelTester tester(second);
    second->addProperty(QStringLiteral("Second"), &sample, QStringLiteral("visible"));
    tree->setPropertyModel(second);
    QCOMPARE(tree->propertyModel(), second);
    QCOMPARE(tree->filterModel()->sourceModel(), second);
    QCOMPARE(tree->model()->index(0, 0).data().toString(), QStringLiteral("Second"));

    first->addProperty(QString(), &sample, QStringLiteral("visible"))->click();
    // The old model still works on its own, but its edits are no longer passed on as the tree's
    // signals.
    QCOMPARE(changed.count(), 0);
    second->propertyItem(&sample, QStringLiteral("Second.visible"), true)->click();
    QCOMPARE(changed.count(), 1);
    delete first; // no longer the tree's

    // Without a model the tree paints and answers nothing; the same model comes back.
    tree->setPropertyModel(nullptr);
    QVERIFY(!tree->propertyModel());
    tree->viewport()->grab();
    QVERIFY(!tree->setProperty(&sample, QStringLiteral("Second.visible"), true));
    // Detaching did not delete the model: the same pointer can be set again and its content is
    // still there.
    tree->setPropertyModel(second);
    QCOMPARE(tree->model()->index(0, 0).data().toString(), QStringLiteral("Second"));
}

namespace {

// Shared record written by the two host classes below. It is global because the factory's
// destructor must still be able to write to it after the test has lost track of that object. The
// test clears it before each step it wants to examine.
QStringList hostLog;

// Gives its editors a recognisable object name, so the test can tell them from the default line
// edit, and logs its own deletion so that the test can see when it is released.
class HostTagEditor : public TagLineEditFactory
{
public:
    HostTagEditor()
        : TagLineEditFactory(QStringLiteral("hostEdit")) {}
    ~HostTagEditor() override { hostLog << QStringLiteral("factory deleted"); }
};

// A host-supplied type that takes over storing, painting and tips for a Tag and logs each store
// and draw. That shows the tree really goes through the registered type and not through its
// default handling.
class HostTagType : public QPropertyViewType
{
public:
    // The parameter has the same name as the member. In the initialiser the outer name is the
    // member and the inner one the parameter.
    explicit HostTagType(bool withEditor)
        : withEditor(withEditor) {}
    // Creates a new factory on each call and gives it away; its deletion is logged when the type
    // is replaced. Null means that the type has no editor of its own.
    QPropertyViewEditorFactory* getEditor() const override
    {
        return withEditor ? new HostTagEditor : nullptr;
    }
    // Logs the value before storing it and passes on the result of setData(), so the caller still
    // learns whether the item accepted it.
    bool setEditorData(QPropertyViewItem* item, const QVariant& value) override
    {
        hostLog << QStringLiteral("store ") + value.value<Tag>().text;
        return item->setData(value);
    }
    void draw(QPropertyViewItem* item, const QPropertyViewDelegate* delegate, QPainter* painter,
              const QStyleOptionViewItem& option, const QModelIndex& index, const QVariant& value,
              const QPropertyViewDelegate::ItemState& state) override
    {
        hostLog << QStringLiteral("draw ") + item->name() + QLatin1Char(' ')
                       + value.value<Tag>().text;
        delegate->drawString(painter, option, value.value<Tag>().text, index, state);
    }
    QString tip(const QVariant& value) override
    {
        return QStringLiteral("TAG ") + value.value<Tag>().text;
    }
    bool withEditor;
};

} // namespace

void tst_PropertyViewTree::hostTypeAndFactory()
{
    QPropertyViewItem* item = addItem(QStringLiteral("Host"), &sample, QStringLiteral("tag"));
    // The type is registered after the item was added, and still applies to it: the painting, tip
    // and editor checks below all use this existing item. The registration is not undone at the
    // end; QtTest runs slots in the order of declaration, and this one is the last.
    QPropertyViewMgr::instance()->addType(QStringLiteral("Tag"), new HostTagType(true));
    tree->expandAll();
    hostLog.clear();
    tree->viewport()->grab();
    // Looks for the entry instead of comparing the whole log, since the number of times a cell is
    // painted is not fixed.
    QVERIFY(hostLog.contains(QStringLiteral("draw tag t1")));
    QCOMPARE(item->valueTip(false), QStringLiteral("TAG t1"));

    auto* edit = qobject_cast<QLineEdit*>(openEditor(item));
    QVERIFY(edit);
    QCOMPARE(edit->objectName(), QStringLiteral("hostEdit"));
    QCOMPARE(edit->text(), QStringLiteral("t1"));
    hostLog.clear();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("t9"));
    // No Return key is pressed: typing alone stores the text through the type, so the object
    // already holds "t9" while the editor is still open.
    QCOMPARE(sample.tag().text, QStringLiteral("t9"));
    QVERIFY(hostLog.contains(QStringLiteral("store t9")));
    tree->closeCurrentEditor();
    // Lets the closed editor be deleted before the type behind it is replaced.
    QTest::qWait(1);

    // A type without an editor of its own replaces (and deletes) the factory: the item's
    // default line edit takes over.
    hostLog.clear();
    QPropertyViewMgr::instance()->addType(QStringLiteral("Tag"), new HostTagType(false));
    // The comparison is exact: replacing the type deletes one factory and causes no store or draw
    // at that moment.
    QCOMPARE(hostLog, QStringList({QStringLiteral("factory deleted")}));
    auto* fallback = qobject_cast<QLineEdit*>(openEditor(item));
    QVERIFY(fallback);
    QCOMPARE(fallback->objectName(), QStringLiteral("edit"));
    tree->closeCurrentEditor();
}

// Creates the application object that widgets need and runs the test slots. The generated moc file
// is included after it because a class with Q_OBJECT that is declared in a source file needs its
// meta-object code in the same translation unit.
QTEST_MAIN(tst_PropertyViewTree)
#include "tst_propertyviewtree.moc"
