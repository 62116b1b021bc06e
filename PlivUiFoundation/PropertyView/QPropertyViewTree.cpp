// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewTree.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewBatch.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewDelegate.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewFields_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewFilter.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewKeys_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewResetButton_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewTreeFilter_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewUndoRecorder_p.h"

#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QHeaderView>

#include <utility>

// Shows a property model in a tree view through a filter, and turns caller requests and user input
// into work on that model. Items belong to the property model while the view knows the filter's
// indexes, so requests such as expanding, selecting or editing a row go through indexFromItem()
// and getModelItem(), which translate between the two. Calls about properties, batches and
// attributes go straight to the model and give an empty answer when there is none. While a batch
// has a reset outstanding, row requests find no index and a filter text is held until modelReset
// arrives. Editing runs through the delegate, whose editing flag is cleared here when an editor
// closes.
QPropertyViewTree::QPropertyViewTree(QWidget* parent)
    : QTreeView(parent)
    , propModel(new QPropertyViewModel)
    , filterProxy(new QPropertyViewTreeFilter(this))
    , delegate(nullptr)
{
    setObjectName(QStringLiteral("propertyView"));
    attachModel();

    header()->setStretchLastSection(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Lets the view measure one row and use that height for the others, so large trees need no
    // size hint per row.
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);

    delegate = new QPropertyViewDelegate(this);
    setItemDelegate(delegate);

    // The two-argument overload is meant here: the delegate has closed the editor itself, so only
    // the editing flag is left to clear. The overload without arguments would commit again.
    connect(delegate, SIGNAL(closeEditor(QWidget*, QAbstractItemDelegate::EndEditHint)), this,
            SLOT(closeEditorSlot(QWidget*, QAbstractItemDelegate::EndEditHint)));
    connect(this, SIGNAL(clicked(const QModelIndex&)), this,
            SLOT(itemClickedSlot(const QModelIndex&)));
    // The selection model exists because attachModel() has already set the proxy on the view. A
    // later model swap sets the same proxy, which QTreeView ignores, so this selection model stays
    // and one connection is enough.
    if (selectionModel()) {
        connect(selectionModel(), SIGNAL(selectionChanged(const QItemSelection&, const QItemSelection&)),
                this, SLOT(itemSelectionSlot()));
    }

    // With this policy the view emits customContextMenuRequested instead of calling
    // contextMenuEvent().
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, SIGNAL(customContextMenuRequested(const QPoint&)), this,
            SLOT(customContextMenuSlot(const QPoint&)));
}

QPropertyViewTree::~QPropertyViewTree()
{
    // Tearing the models down must not reach back into this half-destroyed view.
    QPropertyViewResetButton::release(this);
    // Clearing the rows below would change the selection, and itemSelectionSlot() must not run for
    // it any more.
    if (selectionModel())
        disconnect(selectionModel(), nullptr, this, nullptr);
    // The exchange nulls the member before the deletion starts, so a method reached meanwhile
    // finds no model and takes its early return instead of using a dying one.
    delete std::exchange(propModel, nullptr);
    delete std::exchange(filterProxy, nullptr);
}

QPropertyViewModel* QPropertyViewTree::propertyModel() const
{
    return propModel;
}

QPropertyViewFilter* QPropertyViewTree::filterModel() const
{
    return filterProxy;
}

void QPropertyViewTree::setPropertyModel(QPropertyViewModel* newModel)
{
    if (newModel == propModel)
        return;
    // Undoes what attachModel() set up, so that changes in the outgoing model no longer repaint
    // this view, emit its signals or apply a held filter.
    if (propModel) {
        disconnect(propModel, SIGNAL(valueChanged(QObject*, const QString&)), this,
                   SIGNAL(valueChanged(QObject*, const QString&)));
        disconnect(propModel, SIGNAL(valueChanged(QObject*, const QString&)), this, SLOT(redraw()));
        disconnect(resetConnection);
        propModel->setTree(nullptr);
    }
    propModel = newModel;
    attachModel();
}

// Shared by the constructor and setPropertyModel(). Each connection made here has its counterpart
// in setPropertyModel(); one added here without a matching disconnect would stay on the old model.
void QPropertyViewTree::attachModel()
{
    if (!propModel)
        return;
    connect(propModel, SIGNAL(valueChanged(QObject*, const QString&)), this,
            SIGNAL(valueChanged(QObject*, const QString&)));
    connect(propModel, SIGNAL(valueChanged(QObject*, const QString&)), this, SLOT(redraw()));
    propModel->setTree(this);
    filterProxy->setSourceModel(propModel);
    // Does something on the first call only: the proxy never changes, so on later calls the view
    // already has it and keeps its selection model.
    setModel(filterProxy);
    // After the filter's own handling of the reset, which it connected first.
    resetConnection = connect(propModel, &QAbstractItemModel::modelReset, this, &QPropertyViewTree::applyPendingFilter);
}

void QPropertyViewTree::setUndoStack(QUndoStack* stack)
{
    QPropertyUndoRecorder::setStack(undo, stack);
}

QUndoStack* QPropertyViewTree::undoStack() const
{
    return QPropertyUndoRecorder::stackOf(undo.get());
}

void QPropertyViewTree::addProperty(const QString& path, QObject* obj, const QString& name,
                                    const QString& alias)
{
    if (propModel)
        propModel->addProperty(path, obj, name, alias);
}

int QPropertyViewTree::addProperties(const QString& path, QObject* obj, const QStringList& names)
{
    // Without a model nothing is added, and the count says so with 0.
    return propModel ? propModel->addProperties(path, obj, names) : 0;
}

int QPropertyViewTree::addObject(const QString& path, QObject* obj, bool inherited)
{
    return propModel ? propModel->addObject(path, obj, inherited) : 0;
}

int QPropertyViewTree::addObjects(const QString& path, const QList<QObject*>& objects, bool inherited)
{
    return propModel ? propModel->addObjects(path, objects, inherited) : 0;
}

void QPropertyViewTree::clear()
{
    if (propModel)
        propModel->clear();
}

void QPropertyViewTree::beginBatch()
{
    if (propModel)
        propModel->beginBatch();
}

void QPropertyViewTree::endBatch()
{
    if (propModel)
        propModel->endBatch();
}

bool QPropertyViewTree::getProperty(const QObject* obj, const QString& name,
                                    QVariant& value) const
{
    return propModel && propModel->getProperty(obj, name, value);
}

bool QPropertyViewTree::setProperty(QObject* obj, const QString& name, const QVariant& value)
{
    if (!propModel)
        return false;
    // The result is kept while the viewport is repainted, which happens for a refused write too.
    const bool stored = propModel->setProperty(obj, name, value);
    redraw();
    return stored;
}

void QPropertyViewTree::setShowHidden(bool on)
{
    if (!propModel)
        return;
    // The model resets by itself when the flag changes; the view loses its expansion once.
    QPropertyViewBatch batch(propModel);
    propModel->setShowHidden(on);
    // Asked for unconditionally, so the rows are rebuilt even when the flag already had this
    // value.
    propModel->reset();
}

bool QPropertyViewTree::isShowHidden() const
{
    return propModel && propModel->isShowHidden();
}

bool QPropertyViewTree::isLiveUpdate() const
{
    return propModel && propModel->isLiveUpdate();
}

void QPropertyViewTree::setLiveUpdate(bool on)
{
    if (propModel)
        propModel->setLiveUpdate(on);
}

QPropertyViewModel::EditingFeatures QPropertyViewTree::editingFeatures() const
{
    return propModel ? propModel->editingFeatures() : QPropertyViewModel::NoEditingFeatures;
}

void QPropertyViewTree::setEditingFeatures(QPropertyViewModel::EditingFeatures features)
{
    if (propModel)
        propModel->setEditingFeatures(features);
}

void QPropertyViewTree::setAttribute(const QMetaObject* cls, const QString& property,
                                     QPropertyViewModel::Attribute attribute, const QVariant& value)
{
    if (propModel)
        propModel->setAttribute(cls, property, attribute, value);
}

QVariant QPropertyViewTree::attribute(const QMetaObject* cls, const QString& property,
                                      QPropertyViewModel::Attribute attribute) const
{
    return propModel ? propModel->attribute(cls, property, attribute) : QVariant();
}

void QPropertyViewTree::setFilter(const QString& filter)
{
    // Inside a batch that changed the tree, the filter would sort rows the view no longer
    // has; it applies once the batch's reset is over.
    if (propModel && QPropertyViewModelPrivate::inReset(propModel)) {
        // A later call in the same batch overwrites this text: after setFilter("a") and
        // setFilter("b") only "b" is applied.
        pendingFilter = filter;
        filterPending = true;
        return;
    }
    // A filter applied directly outdates a held one, which would otherwise replace it at the next
    // reset.
    filterPending = false;
    filterProxy->setFilter(filter);
}

void QPropertyViewTree::applyPendingFilter()
{
    // Runs after every model reset, so the flag tells whether a text is waiting; an empty text is
    // a valid filter and could not serve as the sign. setFilter() clears the flag, or holds the
    // text again if the model is still inside a reset.
    if (filterPending)
        setFilter(pendingFilter);
}

// The two modes treat an invalid index differently: as a proxy index it gives null, as a model
// index it stands for the root item.
QPropertyViewItem* QPropertyViewTree::getModelItem(const QModelIndex& index, bool mapped) const
{
    if (!propModel)
        return nullptr;
    QModelIndex source;
    if (mapped) {
        // An index of another model is turned away before mapToSource(), which may only be given
        // indexes of its own proxy.
        if (!index.internalPointer() || index.model() != filterProxy)
            return nullptr;
        source = filterProxy->mapToSource(index);
        if (!source.isValid())
            return nullptr;
    } else {
        if (!index.isValid())
            return propModel->root();
        if (index.model() != propModel)
            return nullptr;
        source = index;
    }
    // The model reports through this flag whether the index led to an item; the pointer counts
    // only when it is set.
    bool valid = false;
    QPropertyViewItem* item = propModel->item(source, valid);
    return valid ? item : nullptr;
}

QModelIndex QPropertyViewTree::indexFromItem(QPropertyViewItem* item, int column,
                                             bool mapped) const
{
    // Inside a batch that changed the tree, the view knows the rows of before: expanding,
    // selecting, scrolling or editing them now would mix the two, and the reset at the end of
    // the batch starts the view over anyway.
    if (!propModel || !item || QPropertyViewModelPrivate::inReset(propModel))
        return QModelIndex();
    const QModelIndex source = propModel->indexFromItem(item, column);
    if (!source.isValid() || !mapped)
        return source;
    // Gives an invalid index for a row the filter hides, so callers must test isValid() even for
    // an item that exists.
    return filterProxy->mapFromSource(source);
}

void QPropertyViewTree::setItemExpanded(QPropertyViewItem* item, bool expanded)
{
    const QModelIndex index = indexFromItem(item, 0, true);
    if (index.isValid())
        setExpanded(index, expanded);
}

void QPropertyViewTree::setItemTreeExpanded(QPropertyViewItem* item, bool expanded)
{
    // Goes from the item up to the root. The root has no index and is passed over, and a null item
    // ends the loop at once, so the result of getModelItem() can be handed in unchecked.
    for (QPropertyViewItem* p = item; p; p = p->parent())
        setItemExpanded(p, expanded);
}

void QPropertyViewTree::expandItem(QPropertyViewItem* item)
{
    setItemExpanded(item, true);
}

void QPropertyViewTree::collapseItem(QPropertyViewItem* item)
{
    setItemExpanded(item, false);
}

void QPropertyViewTree::expandItemTree(QPropertyViewItem* item)
{
    setItemTreeExpanded(item, true);
}

void QPropertyViewTree::collapseItemTree(QPropertyViewItem* item)
{
    setItemTreeExpanded(item, false);
}

void QPropertyViewTree::setAllExpanded(QPropertyViewItem* item, bool expanded)
{
    if (!propModel || !item)
        return;
    // A laid-out tree view relayouts on every single expand; with a layout pending it only
    // records the state, so the whole walk stays linear.
    scheduleDelayedItemsLayout();
    // Handles the item and its ancestors; the next call handles the rows below, which the upward
    // walk does not reach.
    setItemTreeExpanded(item, expanded);
    setExpandedBelow(item, expanded);
}

// Expects a model, which setAllExpanded() has checked. Recurses depth first, setting each row's
// state before those of its children.
void QPropertyViewTree::setExpandedBelow(QPropertyViewItem* item, bool expanded)
{
    const bool fieldRows = QPropertyViewModelPrivate::get(propModel)->makesFieldRows();
    for (QPropertyViewItem* child : propModel->itemChildren(item, false)) {
        // Leaves have nothing to expand (unless they show fields), and rows below a row the
        // filter hides have no index either.
        const bool hasChildren = propModel->numItemChildren(child, false) > 0;
        // A leaf is kept only when field rows are on and it has some: with a count of 2 its row is
        // expanded, with 0 it is skipped.
        if (!hasChildren && (!fieldRows || QPropertyViewFields::count(propModel, child) == 0))
            continue;
        const QModelIndex index = indexFromItem(child, 0, true);
        if (!index.isValid())
            continue;
        setExpanded(index, expanded);
        // A row kept only for its fields has no child items, so there is nothing to descend into.
        if (hasChildren)
            setExpandedBelow(child, expanded);
    }
}

void QPropertyViewTree::expandAll(QPropertyViewItem* item)
{
    setAllExpanded(item, true);
}

void QPropertyViewTree::collapseAll(QPropertyViewItem* item)
{
    setAllExpanded(item, false);
}

void QPropertyViewTree::expandAll()
{
    if (propModel)
        expandAll(propModel->root());
}

void QPropertyViewTree::collapseAll()
{
    if (propModel)
        collapseAll(propModel->root());
}

void QPropertyViewTree::expandSelected()
{
    // Holds one index per selected cell, so a row with both cells selected is handled twice, with
    // the same result.
    const QModelIndexList selected = selectedIndexes();
    scheduleDelayedItemsLayout();
    for (const QModelIndex& index : selected)
        expandItemTree(getModelItem(index, true));
    resizeColumns();
    // Scrolling needs a second pass, because expanding a later row or fitting the columns could
    // move a row already scrolled into view.
    for (const QModelIndex& index : selected)
        scrollToItem(getModelItem(index, true));
}

void QPropertyViewTree::scrollToItem(QPropertyViewItem* item)
{
    const QModelIndex index = indexFromItem(item, 0, true);
    if (index.isValid())
        scrollTo(index, QAbstractItemView::EnsureVisible);
}

void QPropertyViewTree::resizeColumns()
{
    resizeColumnToContents(0);
    resizeColumnToContents(1);
    // Switching the stretch off and on makes the header lay out its last section again, so column
    // 1 fills the remaining width after being fitted to its contents.
    header()->setStretchLastSection(false);
    header()->setStretchLastSection(true);
}

void QPropertyViewTree::redraw()
{
    viewport()->update();
}

void QPropertyViewTree::selectItem(QPropertyViewItem* item, bool select)
{
    if (!select || !selectionModel())
        return;
    // Only the name cell is added; what was selected before stays, and the current index does not
    // move.
    const QModelIndex index = indexFromItem(item, 0, true);
    if (index.isValid())
        selectionModel()->select(index, QItemSelectionModel::Select);
}

// Searches depth first and stops at the first match. The parent is selected because a property
// item's object is represented by the row that holds it. True means a match was found, even if the
// filter leaves that parent without a row to select. Expects a model, which the public overload
// checks.
bool QPropertyViewTree::selectObject(QPropertyViewItem* item, const QObject* obj)
{
    if (!item || !obj)
        return false;
    if (item->showsObject(obj) && item->parent()) {
        selectItem(item->parent(), true);
        return true;
    }
    for (QPropertyViewItem* child : propModel->itemChildren(item, false)) {
        if (selectObject(child, obj))
            return true;
    }
    return false;
}

void QPropertyViewTree::selectObject(const QObject* obj)
{
    if (!propModel || !obj)
        return;
    for (QPropertyViewItem* top : propModel->itemChildren(propModel->root(), false)) {
        if (top->showsObject(obj)) {
            selectItem(top->parent(), true);
            return;
        }
        for (QPropertyViewItem* child : propModel->itemChildren(top, false)) {
            // The first match in tree order ends the whole search, so an object shown in several
            // places is selected once.
            if (selectObject(child, obj))
                return;
        }
    }
}

void QPropertyViewTree::deselectAllObjects()
{
    if (selectionModel())
        selectionModel()->clear();
}

void QPropertyViewTree::getSelectedObjects(std::vector<QObject*>& objects)
{
    if (!propModel)
        return;
    const QModelIndexList selected = selectedIndexes();
    for (const QModelIndex& index : selected) {
        QPropertyViewItem* item = getModelItem(index, true);
        if (!item)
            continue;
        // Grouping rows are followed through their first child down to a leaf. With "A" holding
        // "B" and "B" holding "width", selecting "A" yields the object of "width".
        while (propModel->numItemChildren(item, false) > 0)
            item = propModel->itemChild(item, 0, false);
        objects.push_back(item->object());
    }
}

bool QPropertyViewTree::setCurrentProperty(QObject* obj, const QString& name)
{
    if (!propModel)
        return false;
    // One validity test covers several cases: an unknown property gives a null item, and a hidden
    // row or a pending reset gives no index.
    const QModelIndex index = indexFromItem(propModel->propertyItem(obj, name, false), 0, true);
    if (!index.isValid())
        return false;
    setCurrentIndex(index);
    return true;
}

void QPropertyViewTree::editItem(QPropertyViewItem* item)
{
    // Column 1 holds the values; the name cell in column 0 is not the one to edit.
    const QModelIndex index = indexFromItem(item, 1, true);
    if (!index.isValid())
        return;
    // The edited row becomes current, as with a double click. Without a current row the
    // view looks for a first row whenever it regains focus, which it does when a commit
    // filters the edited row out, in the middle of the filter's own row removal.
    setCurrentIndex(index);
    edit(index);
}

void QPropertyViewTree::closeCurrentEditor()
{
    // Guarded, because committing can change the rows and so delete the editor while this method
    // still runs.
    const QPointer<QWidget> editor = delegate->getEditor();
    // The flag makes a repeated call harmless: once an editor has been closed it is off, and
    // nothing is committed twice.
    if (!editor || !delegate->isEditing())
        return;
    // The index is invalid when the edited row went away with a reset: the view has
    // already let go of the editor, and there is nothing left to commit to.
    const QModelIndex index = delegate->getEditorIndex();
    if (index.isValid()) {
        // Commits before closing, since closeEditor() with NoHint writes nothing by itself.
        delegate->setModelData(editor, filterProxy, index);
        if (editor) {
            const EditTriggers triggers = editTriggers();
            // closeEditor() can hand the focus back to the view; with the triggers off, nothing
            // that follows from it can open a new editor. The saved triggers are restored right
            // after.
            setEditTriggers(QAbstractItemView::NoEditTriggers);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
            setEditTriggers(triggers);
        }
    }
    // Reached also when the index was invalid and nothing was committed, so the tree never stays
    // marked as editing.
    delegate->setEditing(false);
}

void QPropertyViewTree::closeEditorSlot()
{
    closeCurrentEditor();
}

void QPropertyViewTree::closeEditorSlot(QWidget*, QAbstractItemDelegate::EndEditHint)
{
    delegate->setEditing(false);
}

void QPropertyViewTree::modelResetSlot()
{
}

void QPropertyViewTree::keyPressEvent(QKeyEvent* event)
{
    // Has the first turn: a key it takes, Escape included, does not reach the handling below.
    if (QPropertyViewKeys::keyPress(this, event))
        return;
    if (event->matches(QKeySequence::Copy))
        copyAt(QCursor::pos(), false);
    else if (event->key() == Qt::Key_Escape)
        closeCurrentEditor();
    else
        QTreeView::keyPressEvent(event);
}

void QPropertyViewTree::setMouseHighlight(bool on)
{
    mouseHighlight = on;
    // Moves without a button reach the viewport only when it tracks the mouse itself.
    setMouseTracking(on);
    viewport()->setMouseTracking(on);
}

bool QPropertyViewTree::isMouseHighlight() const
{
    return mouseHighlight;
}

bool QPropertyViewTree::isMouseInd(const QModelIndex& index)
{
    if (!mouseHighlight)
        return false;
    // An invalid index is a question of its own here: it is true when no row is highlighted.
    if (!index.isValid())
        return !mouseIndSet;
    // The stored index is persistent and turns invalid when its row is removed. The flag is then
    // still set, but no row counts as highlighted.
    if (!mouseIndSet || !mouseInd.isValid())
        return false;
    // The column is left out, so with column 0 of row 3 stored, column 1 of row 3 under the same
    // parent matches too.
    return index.row() == mouseInd.row() && index.parent() == mouseInd.parent();
}

void QPropertyViewTree::setMouseInd(const QModelIndex& index)
{
    mouseIndSet = true;
    mouseInd = index;
}

void QPropertyViewTree::unsetMouseInd()
{
    mouseIndSet = false;
    mouseInd = QModelIndex();
}

void QPropertyViewTree::mouseMoveEvent(QMouseEvent* event)
{
    // The base class is not called on any path, so moving the mouse with a button held does not
    // extend the selection.
    if (!mouseHighlight)
        return;
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid() && getModelItem(index, true)) {
        // Moving within one row changes nothing, so a repaint is asked for only when the highlight
        // moves to another row or goes away.
        if (isMouseInd(index))
            return;
        setMouseInd(index);
    } else {
        if (!mouseIndSet)
            return;
        unsetMouseInd();
    }
    redraw();
}

void QPropertyViewTree::leaveEvent(QEvent*)
{
    if (!mouseHighlight)
        return;
    // No further move event arrives once the mouse is outside, so the last row would otherwise
    // stay highlighted.
    unsetMouseInd();
    redraw();
}

void QPropertyViewTree::resizeEvent(QResizeEvent* event)
{
    QAbstractItemView::resizeEvent(event);
}

void QPropertyViewTree::showEvent(QShowEvent*)
{
    if (shownOnce)
        return;
    if (resizeOnShow)
        resizeColumns();
    // Recorded even when the fitting was switched off, so turning resizeOnShow on after the first
    // show has no effect.
    shownOnce = true;
}

bool QPropertyViewTree::isItemMenu() const
{
    return itemMenu;
}

void QPropertyViewTree::setItemMenu(bool on)
{
    itemMenu = on;
}

bool QPropertyViewTree::isResizeOnShow() const
{
    return resizeOnShow;
}

void QPropertyViewTree::setResizeOnShow(bool on)
{
    resizeOnShow = on;
}
