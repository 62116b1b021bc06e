// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

// Objects, items, views and menus that go away while they are shown or being edited.
#include "RobustnessObjects.h"

#include "PlivUiFoundation/Platform/XmlPropExchange.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewFilter.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewTree.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidget.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidget.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItem.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItemConstraints.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetView.h"
#include "PlivUiFoundation/QWidget/QColorEdit.h"
#include "PlivUiFoundation/QWidget/QWidgetMenu.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <memory>

namespace {

using Tester = QAbstractItemModelTester;

// In fatal mode an inconsistent model aborts the run at the signal or call that exposed it, so the
// stack still shows the cause. The caller keeps the returned tester for as long as the model is to
// be watched.
std::unique_ptr<Tester> fatalTester(QAbstractItemModel* model)
{
    return std::make_unique<Tester>(model, Tester::FailureReportingMode::Fatal);
}

// The editor open in a view, if any.
QPointer<QWidget> openEditor(QAbstractItemView* view)
{
    // The editor is found through keyboard focus, so this works only while the window is active.
    // isAncestorOf() is false for the viewport itself, so focus resting on the bare view gives
    // null, as does focus in another window.
    QWidget* focus = QApplication::focusWidget();
    return focus && view->viewport()->isAncestorOf(focus) ? focus : nullptr;
}

// What a user does next with an editor that may be gone: type, commit, move on.
void typeAndCommit(const QPointer<QWidget>& editor, QAbstractItemView* view)
{
    // The QPointer turns null when the editor is destroyed. Typing is then skipped, but the events
    // and the painting below still run.
    if (editor) {
        QTest::keyClicks(editor, QStringLiteral("12"));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    QCoreApplication::processEvents();
    // grab() renders at once, so rows that refer to something gone are painted here even if no
    // paint event is pending. The second processEvents() picks up what the painting posted.
    view->viewport()->grab();
    QCoreApplication::processEvents();
}

// One category with three items. sheetRebuiltWhileEditing() counts on this: it edits rows 0, 1 and
// 2 and expects one category at the end.
const char* const SheetDefinition = R"(<PropExchange>
  <Category Caption="Line">
    <PropertyItem Class="PropertyWidgetItemDouble" Section="Line" PropName="Width" Caption="Width"/>
    <PropertyItem Class="PropertyWidgetItemColor" Section="Line" PropName="Color" Caption="Color"/>
    <PropertyItem Caption="Layer" PropName="Layer" EditorType="1"/>
  </Category>
</PropExchange>)";

} // namespace

class LifetimeFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void propertyViewFault_data();
    void propertyViewFault();
    void editedRowFilteredOut();
    void gridFault_data();
    void gridFault();
    void sheetRebuiltWhileEditing();
    void widgetMenuDestroyedWhileOpen();
    void colourEditDestroyedWithMenuOpen();
};

enum class ViewFault {
    DestroyObject,
    ClearView,
    RemoveProperties,
    ResetModel,
    ReplaceModel
};
// Needed to pass the enum through a test data column.
Q_DECLARE_METATYPE(ViewFault)

void LifetimeFaultsTest::propertyViewFault_data()
{
    QTest::addColumn<ViewFault>("fault");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<bool>("autoUpdate");
    const std::pair<const char*, ViewFault> faults[] = {{"object destroyed", ViewFault::DestroyObject},
                                                        {"view cleared", ViewFault::ClearView},
                                                        {"properties removed", ViewFault::RemoveProperties},
                                                        {"model reset", ViewFault::ResetModel},
                                                        {"model replaced", ViewFault::ReplaceModel}};
    for (const auto& fault : faults) {
        // Three rows for each of the five faults make 15. Held values are combined only with
        // editing, because without an editor nothing has been typed that could be held back.
        QTest::newRow(qPrintable(QStringLiteral("%1 while shown").arg(fault.first))) << fault.second << false << true;
        QTest::newRow(qPrintable(QStringLiteral("%1 while editing").arg(fault.first))) << fault.second << true << true;
        QTest::newRow(qPrintable(QStringLiteral("%1 while editing, values held").arg(fault.first)))
            << fault.second << true << false;
    }
}

void LifetimeFaultsTest::propertyViewFault()
{
    QFETCH(ViewFault, fault);
    QFETCH(bool, editing);
    QFETCH(bool, autoUpdate);
    QPropertyViewTree tree;
    tree.resize(400, 300);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    // The testers are attached before any property is added, so the insertions are checked as
    // well. Being declared after the tree, they are also destroyed before it and its models.
    const auto modelTester = fatalTester(tree.propertyModel());
    const auto filterTester = fatalTester(tree.filterModel());
    // A pointer, so that the fault can destroy the object halfway. The second object has to
    // survive every fault and shows whether the view still works.
    auto shape = std::make_unique<Shape>();
    Shape other;
    for (const char* name : {"width", "scale", "label", "color", "kind"})
        tree.addProperty(QStringLiteral("Geometry"), shape.get(), QString::fromLatin1(name));
    tree.addProperty(QStringLiteral("Other"), &other, QStringLiteral("width"));
    tree.propertyModel()->setAutoUpdate(autoUpdate);
    tree.expandAll();

    QPointer<QWidget> editor;
    if (editing) {
        // The category and the property name are joined with a dot to look the item up: "Geometry"
        // and "width" give "Geometry.width".
        QPropertyViewItem* item = tree.propertyModel()->propertyItem(shape.get(), QStringLiteral("Geometry.width"), false);
        QVERIFY(item);
        tree.editItem(item);
        editor = openEditor(&tree);
        QVERIFY(editor);
        // Typed but not committed, so the fault strikes in the middle of an edit.
        QTest::keyClicks(editor, QStringLiteral("3"));
    }

    switch (fault) {
    case ViewFault::DestroyObject:
        // The tree is not called here; the destruction of the object is the only sign it gets.
        shape.reset();
        break;
    case ViewFault::ClearView:
        tree.clear();
        break;
    case ViewFault::RemoveProperties:
        tree.propertyModel()->removeProperties(QStringLiteral("Geometry"), shape.get());
        break;
    case ViewFault::ResetModel:
        tree.propertyModel()->reset();
        break;
    case ViewFault::ReplaceModel: {
        // The old model is fetched first because propertyModel() returns the new one after the
        // switch. It is deleted before the steps below, so a pointer to it left in the view would
        // be used there. modelTester was built on the old model and does not follow to the new
        // one.
        QPropertyViewModel* old = tree.propertyModel();
        tree.setPropertyModel(new QPropertyViewModel);
        delete old;
        break;
    }
    }

    // In the rows without editing the editor is null, so this only handles events and paints.
    typeAndCommit(editor, &tree);
    tree.closeCurrentEditor();
    // With automatic updates off, this is where a value held from the edit would be written, after
    // its object may have gone. It has to come before setAutoUpdate(true), so that the explicit
    // write is tried while updates are still off.
    tree.propertyModel()->updateDirty();
    tree.propertyModel()->setAutoUpdate(true);
    tree.copySlot();
    // Setting a filter and removing it again makes the rows be matched twice after the fault, and
    // the grab then paints the result.
    tree.setFilter(QStringLiteral("w"));
    tree.setFilter(QString());
    tree.viewport()->grab();
    // The object that stayed is still shown and still edits.
    if (fault != ViewFault::ClearView && fault != ViewFault::ReplaceModel) {
        // The two excluded faults leave no row for this object: clearing removes it and the new
        // model never had it. The text "77" has to arrive in the object as the number 77.
        QVERIFY(tree.setProperty(&other, QStringLiteral("Other.width"), QVariant(QStringLiteral("77"))));
        QCOMPARE(other.property("width").toInt(), 77);
    }
}

// A destroyed object's rows stop matching a filter; committing an edit on one makes the
// filter drop the row while its editor is still open.
void LifetimeFaultsTest::editedRowFilteredOut()
{
    QPropertyViewTree tree;
    tree.resize(400, 300);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    const auto modelTester = fatalTester(tree.propertyModel());
    const auto filterTester = fatalTester(tree.filterModel());
    auto shape = std::make_unique<Shape>();
    Shape other;
    for (const char* name : {"width", "scale", "label"})
        tree.addProperty(QStringLiteral("Geometry"), shape.get(), QString::fromLatin1(name));
    // The filter is set while the object is alive, so its rows match at first and can drop out
    // later.
    tree.setFilter(QStringLiteral("*"));
    QPropertyViewItem* item = tree.propertyModel()->propertyItem(shape.get(), QStringLiteral("Geometry.width"), false);
    QVERIFY(item);
    tree.editItem(item);
    QPointer<QWidget> editor = openEditor(&tree);
    QVERIFY(editor);
    // The edited row is current, so the view has no first row to look for when it takes
    // the focus back from an editor whose row goes away.
    QCOMPARE(tree.getModelItem(tree.currentIndex(), true), item);
    // The object goes while the editor stays open on its row. The row added next changes the model
    // in that state, before anything more is typed.
    shape.reset();
    tree.addProperty(QStringLiteral("Other"), &other, QStringLiteral("width"));
    QTest::keyClicks(editor, QStringLiteral("5"));
    // Closing commits the typed text, which is the moment when the filter drops the row under the
    // editor.
    tree.closeCurrentEditor();
    QCoreApplication::processEvents();
    tree.viewport()->grab();
    // The row added after the loss must still pass its value on: "8" is set as text and read back
    // as the number 8.
    QVERIFY(tree.setProperty(&other, QStringLiteral("Other.width"), QVariant(QStringLiteral("8"))));
    QCOMPARE(other.property("width").toInt(), 8);
}

enum class GridFault {
    RemoveItem,
    RemoveParent,
    ClearParent,
    ResetGrid,
    DestroyGrid
};
// Needed to pass the enum through a test data column.
Q_DECLARE_METATYPE(GridFault)

void LifetimeFaultsTest::gridFault_data()
{
    QTest::addColumn<GridFault>("fault");
    QTest::addColumn<int>("editorType");
    const std::pair<const char*, GridFault> faults[] = {{"item removed", GridFault::RemoveItem},
                                                        {"category removed", GridFault::RemoveParent},
                                                        {"category cleared", GridFault::ClearParent},
                                                        {"grid reset", GridFault::ResetGrid},
                                                        {"grid destroyed", GridFault::DestroyGrid}};
    // The numbers are cast to QPropertyWidgetEditorType in gridFault(). Five faults with three
    // editors give 15 rows.
    const std::pair<const char*, int> editors[] = {{"line edit", 1}, {"line edit with button", 2}, {"combo box", 3}};
    for (const auto& fault : faults) {
        for (const auto& editor : editors)
            QTest::newRow(qPrintable(QStringLiteral("%1 while editing in a %2").arg(fault.first, editor.first)))
                << fault.second << editor.second;
    }
}

void LifetimeFaultsTest::gridFault()
{
    QFETCH(GridFault, fault);
    QFETCH(int, editorType);
    // Held by pointer so that DestroyGrid can destroy it in mid-test. The tester below is not
    // const for the same reason.
    auto grid = std::make_unique<QPropertyWidget>();
    grid->resize(400, 300);
    grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    QPropertyWidgetView* view = grid->view();
    auto tester = fatalTester(view->model());
    QPropertyWidgetItem* category = grid->addCategory(QStringLiteral("Line"));
    auto* item = new QPropertyWidgetItem(QStringLiteral("Width"));
    item->setEditorType(QPropertyWidgetEditorType(editorType));
    // Two named values give the combo box something to choose from; the value 1 set below
    // corresponds to "Thin".
    item->constraints()->addConstraint(QStringLiteral("Thin"), 1);
    item->constraints()->addConstraint(QStringLiteral("Thick"), 2);
    item->setValue(1);
    category->addChildItem(item);
    // A sibling, so that the category still has a row after RemoveItem.
    category->addChildItem(new QPropertyWidgetItem(QStringLiteral("Other")));
    category->expand();
    // The spy starts after setValue(), so it records changes from the editing and the fault, not
    // from the set-up.
    QSignalSpy changes(view, &QPropertyWidgetView::valueChanged);

    // Row 0 at the top is the category, row 0 below it is "Width", and column 1 holds the value.
    // The next check uses column 0 to make sure that the right row is edited.
    const QModelIndex index = view->model()->index(0, 1, view->model()->index(0, 0));
    QCOMPARE(index.sibling(0, 0).data().toString(), QStringLiteral("Width"));
    view->setCurrentIndex(index);
    view->edit(index);
    QPointer<QWidget> editor = openEditor(view);
    QVERIFY(editor);

    switch (fault) {
    case GridFault::RemoveItem:
        category->removeChildItem(item);
        break;
    case GridFault::RemoveParent:
        // A category is removed through its own parent, in the same way as an ordinary item.
        category->parent()->removeChildItem(category);
        break;
    case GridFault::ClearParent:
        category->clear();
        break;
    case GridFault::ResetGrid:
        grid->resetContent();
        break;
    case GridFault::DestroyGrid:
        // The tester goes first, so it does not watch a model that is being torn down. The editor
        // is a child of the viewport and must be gone with the grid. The return is needed because
        // view now dangles.
        tester.reset();
        grid.reset();
        QVERIFY(!editor);
        return;
    }
    typeAndCommit(editor, view);
    // Apart from clearing the category, no fault may report a changed value: an editor whose row
    // has gone must not commit into the grid.
    QVERIFY(changes.isEmpty() || fault == GridFault::ClearParent);
    // The grid goes on working.
    QPropertyWidgetItem* again = grid->addCategory(QStringLiteral("Again"));
    again->addChildItem(new QPropertyWidgetItem(QStringLiteral("Fresh")));
    view->viewport()->grab();
}

// The host rebuilds the sheet from its definition (reset, then build) while a value is edited.
void LifetimeFaultsTest::sheetRebuiltWhileEditing()
{
    PropertyWidget sheet;
    sheet.resize(400, 300);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    QPropertyWidgetView* view = sheet.view();
    const auto tester = fatalTester(view->model());
    // A failed QVERIFY returns only from this lambda, not from the test. The code after a failed
    // build goes on, and the index check in the loop then stops it.
    const auto build = [&sheet] {
        pliv::XmlPropExchange definition;
        QVERIFY(definition.loadData(SheetDefinition));
        sheet.DoPropExchange(&definition);
    };
    build();
    // One pass for each item of the definition: Width, Color and Layer. The index is fetched again
    // each time, because the reset in the previous pass removed the rows it pointed to.
    for (int row : {0, 1, 2}) {
        const QModelIndex index = view->model()->index(row, 1, view->model()->index(0, 0));
        QVERIFY(index.isValid());
        view->setCurrentIndex(index);
        view->edit(index);
        QPointer<QWidget> editor = openEditor(view);
        QVERIFY(editor);
        // The editor is still open here. Its row is removed and a row with the same caption takes
        // its place, so an editor that outlives the reset could reach the wrong item.
        sheet.resetContent();
        build();
        typeAndCommit(editor, view);
    }
    // The sheet was built four times and reset three times, and only the last build may remain.
    QCOMPARE(sheet.categories().size(), 1);
    // Round trip on the rebuilt sheet: the first exchange stores the values, and the second reads
    // them back from the stored data.
    pliv::XmlPropExchange values;
    sheet.DoValueExchange(&values);
    pliv::XmlPropExchange reload;
    QVERIFY(reload.loadData(values.data()));
    sheet.DoValueExchange(&reload);
}

void LifetimeFaultsTest::widgetMenuDestroyedWhileOpen()
{
    QWidget host;
    host.resize(200, 100);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // The first pass deletes the menu from outside, the second from an event handled on the menu's
    // own behalf while it is open.
    for (bool fromAnEvent : {false, true}) {
        QPointer<QWidgetMenu> menu = new QWidgetMenu(&host);
        QPointer<QLabel> content = new QLabel(QStringLiteral("content"));
        menu->setWidget(content);
        QSignalSpy hidden(menu.data(), &QWidgetMenu::menuHidden);
        menu->popup(host.mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(menu->isVisible());
        if (fromAnEvent) {
            // Deleted by something the open menu itself delivers.
            QTimer::singleShot(0, menu.data(), [menu] { delete menu.data(); });
            // Waiting here runs the event loop, which lets the timer fire. The menu is the context
            // of the timer, so the callback cannot run once the menu is gone.
            QTRY_VERIFY(!menu);
        } else {
            delete menu.data();
        }
        // The menu took over the label in setWidget(), so destroying the menu must destroy the
        // label too.
        QVERIFY(!content);
        // Handles events that are still queued after the deletion, before the next pass opens
        // another menu on the same host.
        QCoreApplication::processEvents();
    }
}

void LifetimeFaultsTest::colourEditDestroyedWithMenuOpen()
{
    auto edit = std::make_unique<QColorEdit>();
    edit->resize(160, 24);
    edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(edit.get()));
    // Found by object name, so renaming the button inside QColorEdit breaks this test.
    auto* button = edit->findChild<QAbstractButton*>(QStringLiteral("button"));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    // findChild() searches the descendants of the edit, so the menu belongs to its object tree and
    // is destroyed with it. The plain pointer must not be used after the reset below.
    QWidgetMenu* menu = edit->findChild<QWidgetMenu*>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    edit.reset();
    // The menu was open when it was destroyed, so events still queued for the application are
    // handled here, within the test.
    QCoreApplication::processEvents();
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(LifetimeFaultsTest)
#include "tst_lifetimefaults.moc"
