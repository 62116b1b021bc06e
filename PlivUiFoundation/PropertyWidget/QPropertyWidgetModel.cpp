// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetModel_p.h"

#include "PlivUiFoundation/PropertyModelHeader_p.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetAccessibleText_p.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItem.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItemBranch_p.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItemGuard_p.h"

namespace {
// Presents a tree of grid items to Qt views as two columns, caption and value. Each index carries
// its item as the internal pointer, and indexOfItem and itemFromIndex translate between the two;
// the hidden root is represented by an invalid index. Methods that add or remove rows wrap the
// change in the begin and end calls that keep views and persistent indexes in step. Value changes
// arrive at valueChanged, which updates the marks and then emits dataChanged.
constexpr int ColumnCount = 2;
constexpr int ValueColumn = 1;

// Depth-first walks keep an explicit stack, so deep trees cannot overflow the call stack;
// children go on it last first so that they come off it in order.
void pushChildren(QList<QPropertyWidgetItem*>& stack, const QList<QPropertyWidgetItem*>& children)
{
    // For children A, B, C the stack receives C, B, A, and takeLast then yields A first.
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        stack.append(*it);
}
} // namespace

QPropertyWidgetModel::QPropertyWidgetModel(QPropertyWidgetView* view, QObject* parent)
    : QAbstractItemModel(parent)
    , view(view)
    , rootItem(makeRoot())
{
}

QPropertyWidgetModel::~QPropertyWidgetModel()
{
    delete rootItem;
}

QPropertyWidgetItem* QPropertyWidgetModel::makeRoot()
{
    // An item without a parent answers model() from its own branch, so the root has to be tied to
    // this model before owns() accepts it and rows can be added.
    auto* root = new QPropertyWidgetItem(QString());
    root->setGrid(this);
    return root;
}

bool QPropertyWidgetModel::owns(const QPropertyWidgetItem* item) const
{
    return item && item->model() == this;
}

QModelIndex QPropertyWidgetModel::indexOfItem(const QPropertyWidgetItem* item, int column) const
{
    if (!owns(item) || item == rootItem || column < 0 || column >= ColumnCount)
        return QModelIndex();
    const QPropertyWidgetItem* parent = item->parentItem();
    // An index is made only if the parent really holds the item at its stored row; otherwise a
    // view could be handed a row that belongs to another item.
    if (!parent || parent->childAt(item->m_row) != item)
        return QModelIndex();
    return createIndex(item->m_row, column, const_cast<QPropertyWidgetItem*>(item));
}

QPropertyWidgetItem* QPropertyWidgetModel::itemFromIndex(const QModelIndex& index) const
{
    // Invalid and foreign indexes both yield the root, so callers that need a real cell must test
    // the index first.
    if (index.isValid() && index.model() == this)
        return static_cast<QPropertyWidgetItem*>(index.internalPointer());
    return rootItem;
}

QPropertyWidgetItem* QPropertyWidgetModel::addCategory(const QString& caption, QPropertyWidgetItem* item)
{
    // The caption is used only when a new item is made here. A supplied item is checked before it
    // is flagged as a category, so a refused one is left unchanged.
    if (!item)
        item = new QPropertyWidgetItem(caption);
    else if (!rootItem->canAdopt(item))
        return nullptr;
    item->m_category = true;
    return appendChild(rootItem, item);
}

QPropertyWidgetItem* QPropertyWidgetModel::appendChild(QPropertyWidgetItem* parent, QPropertyWidgetItem* child)
{
    // A refused child is neither attached nor deleted here, and the null result tells the caller
    // so.
    if (!owns(parent) || !parent->canAdopt(child))
        return nullptr;
    // The new row equals the old child count: with three children, rows 0 to 2 exist and the child
    // becomes row 3.
    const int row = parent->childCount();
    beginInsertRows(indexOfItem(parent, 0), row, row);
    parent->attachChild(child);
    endInsertRows();
    return child;
}

void QPropertyWidgetModel::removeChild(QPropertyWidgetItem* parent, QPropertyWidgetItem* child)
{
    if (!owns(parent) || !child || child->parentItem() != parent)
        return;
    // takeRow finishes the removal before the delete, so views have already let go of the row when
    // the item is destroyed.
    delete takeRow(parent, child->m_row);
}

QPropertyWidgetItem* QPropertyWidgetModel::takeRow(QPropertyWidgetItem* parent, int row)
{
    // The row is not checked here; callers must pass one that exists under the parent.
    beginRemoveRows(indexOfItem(parent, 0), row, row);
    QPropertyWidgetItem* child = parent->detachChild(row);
    endRemoveRows();
    return child;
}

void QPropertyWidgetModel::clearChildren(QPropertyWidgetItem* parent)
{
    // An empty parent returns early because the range would run from 0 to -1, which
    // beginRemoveRows does not accept.
    if (!owns(parent) || parent->childCount() == 0)
        return;
    beginRemoveRows(indexOfItem(parent, 0), 0, parent->childCount() - 1);
    qDeleteAll(parent->takeChildren());
    endRemoveRows();
}

void QPropertyWidgetModel::resetContent()
{
    // The count is taken before the root goes, since it also decides whether endRemoveRows is due.
    // An empty grid gets a new root without any row signals.
    const int n = rootItem->childCount();
    if (n > 0)
        beginRemoveRows(QModelIndex(), 0, n - 1);
    delete rootItem;
    // The new root is in place before endRemoveRows, whose receivers may query the model at once
    // and must find it empty.
    rootItem = makeRoot();
    marks.clear();
    if (n > 0)
        endRemoveRows();
}

QList<QPropertyWidgetItem*> QPropertyWidgetModel::categories() const
{
    return rootItem->children();
}

QList<QPropertyWidgetItem*> QPropertyWidgetModel::items() const
{
    QList<QPropertyWidgetItem*> result;
    QList<QPropertyWidgetItem*> pending;
    pushChildren(pending, rootItem->children());
    while (!pending.isEmpty()) {
        QPropertyWidgetItem* item = pending.takeLast();
        // Only items without children are listed, which includes an empty category. Parents
        // contribute their descendants but not themselves.
        if (item->childCount() == 0)
            result.append(item);
        else
            pushChildren(pending, item->children());
    }
    return result;
}

QPropertyWidgetItem* QPropertyWidgetModel::findItem(unsigned int id) const
{
    QList<QPropertyWidgetItem*> pending;
    pushChildren(pending, rootItem->children());
    while (!pending.isEmpty()) {
        QPropertyWidgetItem* item = pending.takeLast();
        // Parents are tested before their children, categories included, so with duplicate ids the
        // first in display order wins. No match gives null.
        if (item->m_id == id)
            return item;
        pushChildren(pending, item->children());
    }
    return nullptr;
}

void QPropertyWidgetModel::valueChanged(const QPropertyWidgetItem* item)
{
    // The marks come first because a view repainting on dataChanged asks them whether the caption
    // is bold.
    marks.valueChanged(item);
    const QModelIndex index = indexOfItem(item, ValueColumn);
    // A marked caption may change with the value.
    if (index.isValid())
        emit dataChanged(modifiedMarks ? index.sibling(index.row(), 0) : index, index, {});
}

QModelIndex QPropertyWidgetModel::index(int row, int column, const QModelIndex& parent) const
{
    // Only column 0 has children, as is usual for Qt tree models. An invalid parent reports column
    // -1 and so passes as the root.
    if (!rootItem || row < 0 || column < 0 || column >= ColumnCount || parent.column() > 0)
        return QModelIndex();
    if (parent.isValid() && parent.model() != this)
        return QModelIndex();
    // childAt answers null for a row past the end, which becomes an invalid index.
    QPropertyWidgetItem* child = itemFromIndex(parent)->childAt(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex QPropertyWidgetModel::parent(const QModelIndex& child) const
{
    const QPropertyWidgetItem* c = itemFromIndex(child);
    const QPropertyWidgetItem* p = c->parentItem();
    // An item whose parent is the root is top level and gets an invalid parent. An invalid child
    // resolves to the root, which has no parent either.
    if (!p || !p->parentItem())
        return QModelIndex();
    return createIndex(p->m_row, 0, const_cast<QPropertyWidgetItem*>(p));
}

int QPropertyWidgetModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0 || (parent.isValid() && parent.model() != this))
        return 0;
    return itemFromIndex(parent)->childCount();
}

int QPropertyWidgetModel::columnCount(const QModelIndex&) const
{
    return ColumnCount;
}

QVariant QPropertyWidgetModel::data(const QModelIndex& index, int role) const
{
    if (index.isValid() && index.model() == this && role == Qt::AccessibleTextRole)
        return QPropertyWidgetAccessibleText::cellText(itemFromIndex(index), index.column());
    if (index.isValid() && index.model() == this && role == Qt::AccessibleDescriptionRole)
        return QPropertyWidgetAccessibleText::description(itemFromIndex(index));
    if (!index.isValid() || index.model() != this || role != Qt::DisplayRole)
        return QVariant();
    const QPropertyWidgetItem* item = itemFromIndex(index);
    // The value column hands out the item's QVariant itself, not its display text.
    return index.column() == 0 ? QVariant(item->caption()) : item->value();
}

bool QPropertyWidgetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.model() != this || role != Qt::EditRole)
        return false;
    // The item may refuse the value; the edit counts as handled either way. Receivers of its
    // notifications may change the tree, so the index is looked up afresh.
    const QPropertyWidgetItemGuard item(itemFromIndex(index));
    // The column is copied first because the index may be stale once setValue has run its
    // receivers.
    const int column = index.column();
    {
        // The inner scope ends the user's mark right after the write, before dataChanged reaches
        // receivers that might set values of their own.
        const QPropertyWidgetMarks::UserChange mark(item.item());
        item.item()->setValue(value);
    }
    // If the item was destroyed meanwhile, the guard gives null, indexOfItem answers an invalid
    // index and no signal is sent.
    const QModelIndex changed = indexOfItem(item.item(), column);
    if (changed.isValid())
        emit dataChanged(changed, changed, {Qt::EditRole});
    return true;
}

QVariant QPropertyWidgetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static_assert(ValueColumn == 1, "the shared header names columns 0 and 1");
    return pliv::propertyHeaderData(section, orientation, role, staticMetaObject.className());
}

Qt::ItemFlags QPropertyWidgetModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // A read-only item loses only the editable flag; it can still be selected and made current.
    if (!itemFromIndex(index)->isReadOnly())
        result |= Qt::ItemIsEditable;
    return result;
}
