// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

// The user commands of the property view tree: context menu, copy, print, search,
// automatic updating, and the click and selection notifications.

#include "PlivUiFoundation/PropertyView/QPropertyViewTree.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewFilter.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewKeys_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewPattern_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewResetButton_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewUndoRecorder_p.h"

#include <QtGui/QClipboard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <iostream>
#include <map>
#include <memory>
#include <unordered_set>

namespace {

// The menu is the action's parent and so deletes it; QMenu::addAction() by itself takes no
// ownership. The signal and slot are given as SIGNAL() and SLOT() strings, which Qt matches at run
// time, so a misspelt signature gives a warning and a dead entry rather than a compile error.
QAction* addCommand(QMenu* menu, const QString& text, QObject* receiver, const char* signal,
                    const char* slot)
{
    auto* action = new QAction(text, menu);
    menu->addAction(action);
    QObject::connect(action, signal, receiver, slot);
    return action;
}

// Writes both strings as UTF-8. std::cerr flushes after each output, so the line needs no explicit
// flush.
void printLine(const QString& key, const QString& value)
{
    std::cerr << key.toStdString() << '=' << value.toStdString() << '\n';
}

// Appends item and the items below it whose alias names match, depth first, parent first.
template <typename Matches>
void collectMatches(const QPropertyViewModel& model, QPropertyViewItem* item, const Matches& matches,
                    std::vector<QPropertyViewItem*>& found)
{
    if (!item)
        return;
    if (matches(item->aliasName()))
        found.push_back(item);
    for (QPropertyViewItem* child : model.itemChildren(item, false))
        collectMatches(model, child, matches, found);
}

} // namespace

void QPropertyViewTree::customContextMenuSlot(const QPoint& pos)
{
    // Stored in global coordinates before any menu opens, because copySlot() later uses this
    // position to find the cell to copy.
    menuPos = viewport()->mapToGlobal(pos);
    contextItem = getModelItem(indexAt(pos), true);
    if (itemMenu && contextItem) {
        QObject* obj = nullptr;
        QString path;
        getItemData(contextItem, obj, path);
        // A row that leads to no object falls through to the standard menu, even with itemMenu on.
        if (obj) {
            showContextMenu(obj, menuPos);
            return;
        }
    }
    // exec() blocks until the menu closes, so the chosen command has been triggered before the
    // menu and its actions are destroyed here.
    const std::unique_ptr<QMenu> menu(new QMenu);
    addMenuItems(menu.get());
    menu->exec(menuPos);
}

void QPropertyViewTree::addMenuItems(QMenu* menu)
{
    addStandardMenuItems(menu);
}

void QPropertyViewTree::addStandardMenuItems(QMenu* menu)
{
    if (!menu)
        return;
    addCommand(menu, QStringLiteral("Expand All"), this, SIGNAL(triggered()), SLOT(expandAll()));
    addCommand(menu, QStringLiteral("Collapse All"), this, SIGNAL(triggered()),
               SLOT(collapseAll()));
    menu->addSeparator();
    QAction* showHidden = addCommand(menu, QStringLiteral("Show Hidden"), this,
                                     SIGNAL(triggered(bool)), SLOT(setShowHidden(bool)));
    showHidden->setCheckable(true);
    showHidden->setChecked(isShowHidden());
    QAction* copy =
        addCommand(menu, QStringLiteral("Copy"), this, SIGNAL(triggered()), SLOT(copySlot()));
    copy->setShortcut(QKeySequence::Copy);
    QPropertyViewKeys::addMenuItems(this, menu);
    QPropertyViewResetButton::addMenuCommand(this, menu, contextItem);
    if (propModel) {
        menu->addSeparator();
        QAction* autoUpdate = addCommand(menu, QStringLiteral("Auto Update"), this,
                                         SIGNAL(triggered(bool)), SLOT(autoUpdateSlot(bool)));
        autoUpdate->setCheckable(true);
        autoUpdate->setChecked(propModel->isAutoUpdate());
        if (!propModel->isAutoUpdate()) {
            addCommand(menu, QStringLiteral("Update Dirty"), this, SIGNAL(triggered()),
                       SLOT(updateDirtySlot()));
        }
    }
    menu->addSeparator();
    addCommand(menu, QStringLiteral("Print"), this, SIGNAL(triggered()), SLOT(printSlot()));
    addCommand(menu, QStringLiteral("Print Changed"), this, SIGNAL(triggered()),
               SLOT(printChangedSlot()));
}

QPropertyViewItem* QPropertyViewTree::menuItem() const
{
    return contextItem;
}

void QPropertyViewTree::showContextMenu(QObject* obj, const QPoint& pos)
{
    emit menuExec(obj, pos);
}

void QPropertyViewTree::getItemData(QPropertyViewItem* item, QObject*& obj, QString& path)
{
    obj = nullptr;
    path.clear();
    if (!item)
        return;
    // The path is taken before the loop moves item down, so it names the row itself while the
    // object comes from a descendant. For a group "A" whose first child is the property "width",
    // the path ends in "A" and the object is that of "width".
    path = item->path(QStringLiteral("/"), false, nullptr);
    if (propModel) {
        while (propModel->numItemChildren(item, false) > 0)
            item = propModel->itemChild(item, 0, false);
    }
    obj = item->object();
}

void QPropertyViewTree::copySlot() const
{
    copyAt(menuPos, false);
}

void QPropertyViewTree::copyAt(const QPoint& globalPos, bool html) const
{
    QModelIndex index = indexAt(viewport()->mapFromGlobal(globalPos));
    QPropertyViewItem* item = getModelItem(index, true);
    if (!item) {
        index = QPropertyViewKeys::currentValue(this);
        item = getModelItem(index, true);
    }
    if (!item)
        return;
    QString text;
    if (index.column() == 0)
        text = item->nameTip(html);
    else if (index.column() == 1)
        text = item->valueTip(html);
    else
        return;
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(text, QClipboard::Clipboard);
    clipboard->setText(text, QClipboard::Selection);
}

void QPropertyViewTree::printSlot() const
{
    if (!selectionModel())
        return;
    // selectedRows() returns only rows with every column selected, so a row with just its name
    // cell selected is not printed.
    const QModelIndexList rows = selectionModel()->selectedRows(0);
    for (const QModelIndex& index : rows) {
        if (QPropertyViewItem* item = getModelItem(index, true))
            printLine(item->path(QStringLiteral("."), true, nullptr), item->dataStr());
    }
}

void QPropertyViewTree::printChangedSlot() const
{
    if (!propModel)
        return;
    // The map does the sorting. QString compares by character code, so "Z" comes before "a". A
    // value with no string conversion prints as an empty text after "=".
    std::map<QString, QVariant> values;
    propModel->getChangedNameValues(values, false);
    for (const auto& entry : values)
        printLine(entry.first, entry.second.toString());
}

void QPropertyViewTree::search(const QString& text)
{
    if (!propModel || !selectionModel())
        return;
    const QPropertyViewWildcard pattern = QPropertyViewPattern::compiled(QPropertyViewPattern::decorated(text));
    const auto matches = [&pattern](const QString& name) { return pattern.exactMatch(name); };
    std::vector<QPropertyViewItem*> found;
    // Starts at the root's children, so the root itself is never tested or selected.
    for (QPropertyViewItem* top : propModel->itemChildren(propModel->root(), false))
        collectMatches(*propModel, top, matches, found);

    // Cleared even when nothing matches, so a failed search leaves no old selection behind.
    selectionModel()->clear();
    // One selection change for all matches, with neighbouring rows joined into one range:
    // selecting them one by one would report (and recount) the growing selection once per
    // match, and a range per row makes every later selection change slow.
    QItemSelection selection;
    QModelIndex top;
    QModelIndex bottom;
    std::vector<QPropertyViewItem*> shown;
    for (QPropertyViewItem* match : found) {
        // A match without a row in the view has no valid index and is neither selected nor
        // scrolled to, though the expansion loop below still visits its ancestors.
        const QModelIndex index = indexFromItem(match, 0, true);
        if (!index.isValid())
            continue;
        shown.push_back(match);
        // Matches at rows 2, 3 and 5 of one parent give the ranges 2-3 and 5. A matching child
        // listed between two neighbouring rows also ends the range, as its parent differs.
        if (bottom.isValid() && index.row() == bottom.row() + 1
            && index.parent() == bottom.parent()) {
            bottom = index;
            continue;
        }
        if (top.isValid())
            selection.select(top, bottom);
        top = bottom = index;
    }
    // The loop stores a range only when the next one starts, so the last range is still open here.
    if (top.isValid())
        selection.select(top, bottom);
    if (!selection.isEmpty())
        selectionModel()->select(selection, QItemSelectionModel::Select);

    // While a layout is pending, QTreeView::expand() just records the row as expanded, so many
    // expansions share one layout instead of each causing its own.
    scheduleDelayedItemsLayout();
    // As expandItemTree() for each match, without expanding again the ancestors that an
    // earlier match shares: expanding an expanded row changes nothing.
    std::unordered_set<QPropertyViewItem*> expanded;
    for (QPropertyViewItem* match : found) {
        // The climb stops at the first item already in the set, since its ancestors were handled
        // with it. After "A/B/C", the match "A/B/D" expands only "D".
        for (QPropertyViewItem* p = match; p && expanded.insert(p).second; p = p->parent())
            expandItem(p);
    }
    // Comes after the expansion so that the newly revealed rows count towards the column widths.
    resizeColumns();
    // Matches come in display order, so ensuring the first and then the last one visible
    // ends where ensuring each in turn would.
    if (!shown.empty()) {
        scrollToItem(shown.front());
        scrollToItem(shown.back());
    }
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
void QPropertyViewTree::searchItemTree(QPropertyViewItem* item, const QRegularExpression& pattern,
                                       std::vector<QPropertyViewItem*>& found)
{
    if (!propModel)
        return;
    // Anchoring makes the pattern cover the whole name: "wid" does not match "width", and "a|b"
    // matches just "a" or "b". The options are passed again because pattern() returns only the
    // text.
    const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern.pattern()),
                                   pattern.patternOptions());
    const auto matches = [&whole](const QString& name) { return whole.match(name).hasMatch(); };
    collectMatches(*propModel, item, matches, found);
}
#else
void QPropertyViewTree::searchItemTree(QPropertyViewItem* item, const QRegExp& pattern,
                                       std::vector<QPropertyViewItem*>& found)
{
    if (!propModel)
        return;
    const auto matches = [&pattern](const QString& name) { return pattern.exactMatch(name); };
    collectMatches(*propModel, item, matches, found);
}
#endif

void QPropertyViewTree::autoUpdateSlot(bool on)
{
    if (!propModel)
        return;
    // The held values are written before the mode changes, so the write is still announced by
    // startUpdate and endUpdate. Switching off writes nothing.
    if (on)
        writeHeldValues();
    propModel->setAutoUpdate(on);
    redraw();
}

void QPropertyViewTree::updateDirtySlot()
{
    if (!propModel)
        return;
    writeHeldValues();
    redraw();
}

// Needs a model; both callers check for one first. The two signals are emitted even when no value
// is held.
void QPropertyViewTree::writeHeldValues()
{
    emit startUpdate();
    propModel->updateDirty();
    emit endUpdate();
}

void QPropertyViewTree::itemClickedSlot(const QModelIndex& index)
{
    // A host reacting to the toggle's valueChanged may delete the item.
    const QPointer<QPropertyViewItem> item = getModelItem(index, true);
    if (!item)
        return;
    bool toggled = false;
    // Only the value column toggles; a click on a name goes straight on to itemClicked.
    if (index.column() == 1) {
        const QPropertyUndoRecorder::Change change(undoRecorder(), item);
        toggled = item->click();
    }
    if (toggled)
        update(index);
    // The pointer turns null if the item was deleted during the toggle, and itemClicked is then
    // not emitted.
    if (!item)
        return;
    QObject* obj = nullptr;
    QString path;
    getItemData(item, obj, path);
    emit itemClicked(obj, path);
}

void QPropertyViewTree::itemSelectionSlot()
{
    const QModelIndexList selected = selectedIndexes();
    // Clearing the selection, as search() does before selecting its matches, ends here without a
    // signal.
    if (selected.isEmpty())
        return;
    // selectedIndexes() is not sorted, so with several cells selected the first one need not be
    // the topmost.
    QPropertyViewItem* item = getModelItem(selected.first(), true);
    if (!item)
        return;
    QObject* obj = nullptr;
    QString path;
    getItemData(item, obj, path);
    emit itemSelected(obj, path);
}
