// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "Drawing.h"
#include "GalleryWindow.h"
#include "PropertyViewPage.h"
#include "SheetPage.h"

#include <PlivUiFoundation/PropertyView/QPropertyViewFilter.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewItem.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewModel.h>

#include <PlivUiFoundation/PropertyWidget/PropertyWidget.h>
#include <PlivUiFoundation/PropertyWidget/QPropertyWidgetItem.h>
#include <PlivUiFoundation/PropertyWidget/QPropertyWidgetView.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabWidget>

#include <QAction>
#include <QUndoView>

// The gallery's Undo and Redo, driven from the keyboard and the tool bar.
class tst_GalleryUndo : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the private slots in the order they stand here. Neither depends on the other,
    // since each opens its own window on a fresh temporary directory.
    void sheetEditsUndoAndRedo();
    void propertyViewAndSheetShareTheStack();
};

namespace {

// Searches two levels, categories and the rows right under them, and compares the text in column
// 0. The column argument only picks which cell of the found row comes back. The first row with the
// caption wins, and no match gives an invalid index.
QModelIndex sheetIndex(QPropertyWidgetView* view, const QString& caption, int column)
{
    const QAbstractItemModel* model = view->model();
    for (int c = 0; c < model->rowCount(); ++c) {
        const QModelIndex category = model->index(c, 0);
        for (int row = 0; row < model->rowCount(category); ++row) {
            if (model->index(row, 0, category).data().toString() == caption)
                return model->index(row, column, category);
        }
    }
    return QModelIndex();
}

// Types text into the sheet's Title row and commits it, as a user does; the row's value cell.
QModelIndex editTitle(QPropertyWidgetView* view, const QString& text)
{
    const QModelIndex title = sheetIndex(view, QStringLiteral("Title"), 1);
    // visualRect() is in viewport coordinates, so the click has to go to the viewport and not to
    // the view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(title).center());
    // The click must have opened an editor in the cell. No editor, or one that is not a line edit,
    // ends in an invalid index, which the callers catch with isValid().
    auto* edit = qobject_cast<QLineEdit*>(view->indexWidget(title));
    if (!edit)
        return QModelIndex();
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
    // The editor may close only after events have run, so this polls until it is gone. A valid
    // result therefore means that the text was entered and the editor has closed.
    return QTest::qWaitFor([&] { return !view->indexWidget(title); }) ? title : QModelIndex();
}

// A file that can't be opened reads as an empty string, so a contains() check on it fails just as
// a wrong value would.
QString savedValues(const QString& file)
{
    QFile saved(file);
    return saved.open(QIODevice::ReadOnly) ? QString::fromUtf8(saved.readAll()) : QString();
}

} // namespace

// Takes one edit through undo and redo twice, first with the keys and then with the actions, to
// show that both work on the same history.
void tst_GalleryUndo::sheetEditsUndoAndRedo()
{
    // Declared before the window, so the directory is still there while the window is destroyed.
    // Being new, it holds no values from an earlier run.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("values.xml"));
    GalleryWindow window(file);
    window.pages()->setCurrentWidget(window.sheetPage());
    window.show();
    // Key shortcuts only match in the active window, so the Ctrl+Z below would be lost without
    // this and the wait after it.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!window.undoAction()->isEnabled());

    QPropertyWidgetView* view = window.sheetPage()->sheet()->view();
    const QModelIndex title = editTitle(view, QStringLiteral("Bracket"));
    QVERIFY(title.isValid());
    QCOMPARE(title.data().toString(), QStringLiteral("Bracket"));
    QVERIFY(window.undoAction()->isEnabled());
    // The action puts its own "Undo" before the command's text. No translator is installed here,
    // so the command's part stays in the source language.
    QCOMPARE(window.undoAction()->text(), QStringLiteral("Undo 修改 Title"));

    // The sheet saves on every change, undone ones included: the file follows.
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(title.data().toString(), QStringLiteral("Mounting plate"));
    QVERIFY(savedValues(file).contains(QStringLiteral("Title=\"Mounting plate\"")));
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(title.data().toString(), QStringLiteral("Bracket"));
    QVERIFY(savedValues(file).contains(QStringLiteral("Title=\"Bracket\"")));
    window.undoAction()->trigger();
    QCOMPARE(title.data().toString(), QStringLiteral("Mounting plate"));
    window.redoAction()->trigger();
    QCOMPARE(title.data().toString(), QStringLiteral("Bracket"));

    // The history: hidden at first, one entry after the opened state.
    QVERIFY(!window.historyDock()->isVisible());
    window.historyDock()->toggleViewAction()->trigger();
    QVERIFY(window.historyDock()->isVisible());
    auto* history = window.historyDock()->findChild<QUndoView*>();
    QVERIFY(history);
    // A QUndoView lists the state before the first command as row 0. One edit makes two rows, and
    // the undos and redos above have added none.
    QCOMPARE(history->model()->rowCount(), 2);
    QCOMPARE(history->model()->index(1, 0).data().toString(), QStringLiteral("修改 Title"));
}

void tst_GalleryUndo::propertyViewAndSheetShareTheStack()
{
    QTemporaryDir dir;
    GalleryWindow window(dir.filePath(QStringLiteral("values.xml")));
    // No page is chosen first: the click below relies on the property view's page being the one in
    // front when the window opens.
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QPropertyViewTree* tree = window.propertyViewPage()->tree();
    DrawingEntity* entity = window.propertyViewPage()->drawing()->entities().front();
    // Read instead of assumed, so that the checks hold whether the entity starts filled or not.
    const bool filled = entity->isFilled();
    QPropertyViewItem* row = tree->propertyModel()->propertyItem(
        static_cast<QObject*>(entity), QStringLiteral("Drawing.%1.Style.Filled").arg(entity->objectName()), true);
    QVERIFY(row);
    // The tree shows the filter model, so an index of the property model has to be mapped before
    // the tree can place it.
    const QModelIndex cell = tree->filterModel()->mapFromSource(tree->propertyModel()->indexFromItem(row, 1));
    // A cell outside the visible part would put the click off the viewport.
    tree->scrollTo(cell);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(cell).center());
    QCOMPARE(entity->isFilled(), !filled);

    // Then an edit on the sheet: Ctrl+Z undoes it first, then the click in the property view.
    window.pages()->setCurrentWidget(window.sheetPage());
    QPropertyWidgetView* view = window.sheetPage()->sheet()->view();
    const QModelIndex title = editTitle(view, QStringLiteral("Bracket"));
    QVERIFY(title.isValid());
    // One command for the click in the property view and one for the title, in that order.
    QCOMPARE(window.undoStack()->count(), 2);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(title.data().toString(), QStringLiteral("Mounting plate"));
    QCOMPARE(entity->isFilled(), !filled);
    // The key goes to the sheet, yet the command it undoes belongs to the other page: the order on
    // the stack decides, not the focus.
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(entity->isFilled(), filled);
    // Redo starts with the oldest undone command, so the click comes back first and the title
    // stays as it was.
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(entity->isFilled(), !filled);
}

QTEST_MAIN(tst_GalleryUndo)
#include "tst_galleryundo.moc"
