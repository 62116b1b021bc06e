// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"

#include "PlivUiFoundation/PropertyModelHeader_p.h"
#include "PlivUiFoundation/PropertyPalette_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewAccessibleText_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewBatch.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewFields_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewLiveUpdates_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewMarks_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewSelection_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewTree.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewUndoRecorder_p.h"
#include "PlivUiFoundation/PropertyView/QUtil_p.h"

#include <QtCore/QMetaMethod>
#include <QtCore/QMetaProperty>
#include <QtCore/QSet>
#include <QtGui/QColor>
#include <QtGui/QGuiApplication>

#include <algorithm>
#include <utility>

namespace {

// Rows are looked up by dotted paths, while groups are built from paths with slashes, so a group
// built from "a.b" is a single group of that name.
const QChar PathSeparator = QLatin1Char('.');
const QChar BuildSeparator = QLatin1Char('/');

// Empty parts are dropped: "/a//b/" means the same as "a/b", and an empty path gives no parts at
// all, which stands for the root.
QStringList buildingParts(const QString& path)
{
    return path.split(BuildSeparator, Qt::SkipEmptyParts);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Private helpers

QPropertyViewModelPrivate::QPropertyViewModelPrivate(QPropertyViewModel* model)
    : live(new QPropertyViewLiveUpdates(model))
{
}

QPropertyViewModelPrivate::~QPropertyViewModelPrivate()
{
    // Gives back the hold the cache itself has on a record; property() takes a further one for its
    // caller on each call.
    for (const QPropertyViewItemProperty* property : qAsConst(properties))
        QPropertyViewItemProperty::release(property);
}

// The list is made once per class and flag. Without inherited it starts at the class's own first
// property: with three inherited and two own ones, only indexes 3 and 4 are looked at. The
// reference points into the cache, so it must not be kept across a call that may add another
// class.
const QStringList& QPropertyViewModelPrivate::readableNames(const QMetaObject* meta, bool inherited)
{
    const QPair<const QMetaObject*, bool> key(meta, inherited);
    auto it = classNames.find(key);
    if (it != classNames.end())
        return it.value();
    QStringList names;
    for (int i = inherited ? 0 : meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // By name the item would show the subclass's property in the base's place as well.
        if (property.isReadable() && (!inherited || meta->indexOfProperty(property.name()) == i))
            names.append(QString::fromLatin1(property.name()));
    }
    return classNames.insert(key, names).value();
}

// Looks a property up once per class and name, so thousands of objects of one class share a
// record. The key uses the class and not the object, which may die before the cache does.
const QPropertyViewItemProperty* QPropertyViewModelPrivate::property(const QObject* obj, const QString& name)
{
    const QPair<const QMetaObject*, QString> key(obj->metaObject(), name);
    auto it = properties.constFind(key);
    if (it == properties.constEnd())
        it = properties.insert(key, QPropertyViewItemProperty::find(obj, name));
    return QPropertyViewItemProperty::retain(it.value());
}

// The item is linked last, when it has been made from its object and its valueChanged() already
// reaches the model.
QPropertyViewItem* QPropertyViewModelPrivate::addPropertyItem(QPropertyViewModel* model, QPropertyViewItem* parent,
                                                              QObject* obj, const QString& name)
{
    auto* item = new QPropertyViewItem(model, parent, obj, name);
    model->forwardChanges(item);
    parent->addChild(item);
    return item;
}

void QPropertyViewModelPrivate::itemCreated(QPropertyViewItem* item)
{
    liveItems.insert(item);
    if (QObject* obj = item->object()) {
        // The address is kept apart from the object because itemDestroyed() needs it to find the
        // entry again, even when the object has died before its item.
        item->objectKey = obj;
        QPropertyViewObjectEntry& entry = byObject[obj];
        QPropertyViewItem*& first = entry.firstItem;
        // The new item becomes the head of the object's list. The links live in the items
        // themselves, so taking one out later needs no search.
        item->nextOfObject = first;
        if (first)
            first->previousOfObject = item;
        first = item;
        // An item without a property record, or whose property has no notify signal, cannot be
        // updated live. With live updates off nothing is connected now; setEnabled() makes up for
        // it by walking these lists.
        const int signal = item->propertyRecord ? item->propertyRecord->notifySignal : -1;
        if (signal >= 0 && live->isEnabled())
            live->watch(entry, obj, signal);
    }
}

void QPropertyViewModelPrivate::itemDestroyed(QPropertyViewItem* item)
{
    liveItems.remove(item);
    if (item->objectKey) {
        // The neighbours are joined around the item. Without a previous one it was the head, and
        // then the entry has to be looked up to get a new head.
        if (item->nextOfObject)
            item->nextOfObject->previousOfObject = item->previousOfObject;
        if (item->previousOfObject) {
            item->previousOfObject->nextOfObject = item->nextOfObject;
        } else {
            auto it = byObject.find(item->objectKey);
            it->firstItem = item->nextOfObject;
            if (it->isEmpty()) {
                // The entry holds the start of the chain of watch ids. Erasing it first would lose
                // the chain, and neither the ids nor their connections could be given back.
                live->unwatch(*it);
                byObject.erase(it);
            }
        }
        item->previousOfObject = item->nextOfObject = nullptr;
    }
    // Only an item with the rarely used extra data can have been marked as an object's base, so
    // the others skip the lookup.
    if (item->d)
        unindex(byRoot, item->d->rootKey, item);
    QPropertyViewFields::drop(item->model, item);
}

QPropertyViewItem* QPropertyViewModelPrivate::makeSelectionRow(QPropertyViewModel* model, QPropertyViewItem* parent,
                                                               QPropertyViewSelection* selection,
                                                               std::vector<QMetaProperty> properties)
{
    // The list must not be empty. It holds the same property as seen by the different classes, so
    // the first one's name serves for the row.
    const QString name = QString::fromLatin1(properties.front().name());
    // Made without object, so that it is in no object's list: its objects find it through
    // their memberships.
    auto* item = new QPropertyViewItem(model, parent, nullptr, name);
    // property() asks the object for its class, so the selection needs a live member at this
    // point.
    QObject* first = selection->firstLive();
    item->obj = first;
    item->propertyRecord = property(first, name);
    // A write goes to the objects together, so one class with a read-only property makes the whole
    // row read-only.
    item->editable = std::all_of(properties.begin(), properties.end(),
                                 [](const QMetaProperty& p) { return p.isWritable(); });
    QPropertyViewItemPrivate& extra = item->rare();
    extra.selection = selection;
    // The properties are moved into the selection here; whatever is needed from them has to be
    // read before.
    extra.selectionIndex = selection->addRow(item, std::move(properties));
    item->severalObjects = true;
    // Read last, after the row has been given its selection and its place in it.
    item->initialValue = item->data();
    return item;
}

// Enters the members in the per-object index, so that a signal or a search by object finds the
// selection's rows. The signals are asked for once per class: 10000 objects of two classes need
// two lists, not 10000.
void QPropertyViewModelPrivate::selectionCreated(QPropertyViewSelection* selection)
{
    const std::vector<QPropertyViewSelection::Member>& members = selection->members();
    std::vector<std::vector<int>> signalsOf;
    for (int kind = 0; kind < int(selection->classes().size()); ++kind)
        signalsOf.push_back(selection->notifySignals(kind));
    for (int position = 0; position < int(members.size()); ++position) {
        const QPropertyViewSelection::Member& member = members[size_t(position)];
        QObject* obj = member.object.data();
        // Getters that ran while the rows were made may have deleted a member. It gets no
        // membership, and selectionDestroyed() copes with its absence.
        if (!obj)
            continue;
        QPropertyViewObjectEntry& entry = byObject[member.key];
        entry.selections.append(QPropertyViewMembership{selection, position});
        if (live->isEnabled()) {
            for (int signal : signalsOf[size_t(member.kind)])
                live->watch(entry, obj, signal);
        }
    }
}

// Undoes selectionCreated() by the stored keys, not the objects, since members may have died in
// the meantime. An entry is erased only when nothing else uses it, and its watches are dropped
// first.
void QPropertyViewModelPrivate::selectionDestroyed(QPropertyViewSelection* selection)
{
    const std::vector<QPropertyViewSelection::Member>& members = selection->members();
    for (int position = 0; position < int(members.size()); ++position) {
        auto it = byObject.find(members[size_t(position)].key);
        if (it == byObject.end())
            continue;
        QVarLengthArray<QPropertyViewMembership, 1>& list = it->selections;
        for (int i = 0; i < list.size(); ++i) {
            // Selection and position together name a single membership; the object may belong to
            // other selections too, and those stay.
            if (list[i].selection == selection && list[i].position == position) {
                list.remove(i);
                break;
            }
        }
        if (it->isEmpty()) {
            live->unwatch(*it);
            byObject.erase(it);
        }
    }
}

bool QPropertyViewModelPrivate::selectionShows(const QPropertyViewModel* model,
                                               const QPropertyViewSelection* selection, const QObject* obj)
{
    const QPropertyViewModelPrivate& d = *model->d;
    auto it = d.byObject.constFind(obj);
    if (it == d.byObject.constEnd())
        return false;
    for (const QPropertyViewMembership& m : it->selections) {
        // The entry is found by address alone. Comparing the member's live object keeps a new
        // object at a dead member's address from being taken for it.
        if (m.selection == selection && selection->members()[size_t(m.position)].object.data() == obj)
            return true;
    }
    return false;
}

void QPropertyViewModelPrivate::rootChanged(QPropertyViewItem* item, const QObject* root)
{
    QPropertyViewItemPrivate& extra = item->rare();
    // Uses the old key, so it must run before rootKey is overwritten; otherwise the item would
    // stay listed under its former object.
    unindex(byRoot, extra.rootKey, item);
    // A new mark can change which item is the base of an object, so remembered answers are
    // dropped.
    bases.clear();
    extra.rootKey = root;
    if (root)
        byRoot[root].insert(item);
}

void QPropertyViewModelPrivate::unindex(QHash<const QObject*, QSet<QPropertyViewItem*>>& index,
                                        const QObject* key, QPropertyViewItem* item)
{
    if (!key)
        return;
    auto it = index.find(key);
    if (it == index.end())
        return;
    // A key whose last item goes is erased too, so the index does not collect the addresses of
    // objects long gone.
    it.value().remove(item);
    if (it.value().isEmpty())
        index.erase(it);
}

QPropertyUndoRecorder* QPropertyViewModelPrivate::undoRecorder(const QPropertyViewModel* model)
{
    // The recorder belongs to the tree, so there is none for a model without one.
    return model && model->tree ? model->tree->undoRecorder() : nullptr;
}

void QPropertyViewModelPrivate::valueChanged(QPropertyViewModel* model, QPropertyViewItem* item)
{
    if (!model || inReset(model))
        return;
    // The signal spans name and value cell. A row the views do not list has no index and causes no
    // signal.
    const QModelIndex first = model->indexFromItem(item, 0);
    if (first.isValid())
        Q_EMIT model->dataChanged(first, model->indexFromItem(item, 1));
    QPropertyViewFields::announce(model, item);
}

void QPropertyViewModelPrivate::beginChange(QPropertyViewModel* model)
{
    QPropertyViewModelPrivate& d = *model->d;
    // Structure is about to change, so remembered base items may no longer hold.
    d.bases.clear();
    ++d.changeDepth;
    // Only the first of several nested changes opens the reset. It may also be open already from
    // an earlier change of the same batch, and Qt expects its begin and end calls in pairs.
    if (!d.resetOpen) {
        d.resetOpen = true;
        d.live->dropPending();
        model->beginResetModel();
    }
}

bool QPropertyViewModelPrivate::isDeliveringLive(const QPropertyViewModel* model)
{
    return model && model->d->live->isDelivering();
}

void QPropertyViewModelPrivate::endChange(QPropertyViewModel* model)
{
    // Cleared again, because a lookup made during the change may have stored an answer for a
    // half-built tree.
    model->d->bases.clear();
    --model->d->changeDepth;
    settle(model);
}

// Closes the reset once neither a change nor a batch is running. Both endChange() and endBatch()
// come here, and the last one to finish does the work: three additions in one batch give a single
// reset at the end of the batch.
void QPropertyViewModelPrivate::settle(QPropertyViewModel* model)
{
    QPropertyViewModelPrivate& d = *model->d;
    if (d.changeDepth > 0 || d.batchDepth > 0 || !d.resetOpen)
        return;
    // Cleared before the signal goes out, so a change made by a receiver opens a reset of its own
    // instead of counting on one that is already closing.
    d.resetOpen = false;
    // Taken first: a receiver of the reset may delete the model, which then lets go of the
    // items it made (they no longer reach it).
    const std::vector<QPropertyViewItem*> retired = std::exchange(d.retired, {});
    model->endResetModel();
    // Views have let go of everything they knew.
    for (QPropertyViewItem* item : retired)
        delete item;
}

// While a reset is open, views may still hold indexes that point to the item, so its deletion
// waits for settle(). Otherwise it is deleted at once.
void QPropertyViewModelPrivate::dispose(QPropertyViewModel* model, QPropertyViewItem* item)
{
    if (model && model->d->resetOpen)
        model->d->retired.push_back(item);
    else
        delete item;
}

// An inactive guard keeps a null model, and then its destructor does nothing either. Active guards
// form a chain from the innermost outwards, through which the model's destructor reaches them;
// they must end in reverse order, as local variables do.
QPropertyViewModelChange::QPropertyViewModelChange(QPropertyViewModel* model, bool active)
    : model(active ? model : nullptr)
{
    if (!this->model)
        return;
    outer = this->model->d->innermostChange;
    this->model->d->innermostChange = this;
    QPropertyViewModelPrivate::beginChange(this->model);
}

QPropertyViewModelChange::~QPropertyViewModelChange()
{
    if (!model)
        return;
    // Taken out of the chain before the reset can close: a receiver may delete the model then, and
    // its destructor must not reach a guard that is already going away.
    model->d->innermostChange = outer;
    QPropertyViewModelPrivate::endChange(model);
}

// ---------------------------------------------------------------------------------------------
// Construction

QPropertyViewModel::QPropertyViewModel()
    : d(new QPropertyViewModelPrivate(this))
{
    setObjectName(QStringLiteral("viewModel"));
}

QPropertyViewModel::~QPropertyViewModel()
{
    // The model may be deleted while guards further up the call stack are still open. Without a
    // model they skip their closing step instead of calling into freed memory.
    for (QPropertyViewModelChange* change = d->innermostChange; change; change = change->outer)
        change->model = nullptr;
    d->innermostChange = nullptr;
    // Dropping the connections at once is cheaper than one by one with each item.
    d->live->setEnabled(false);
    delete rootItem;
    // These were removed during a reset that did not get to close, so settle() has not deleted
    // them.
    for (QPropertyViewItem* item : std::exchange(d->retired, {}))
        delete item;
    rootItem = nullptr;
    // Items made for this model but never added outlive it: they must not call back.
    d->liveItems.forEach([](const void* address) {
        static_cast<QPropertyViewItem*>(const_cast<void*>(address))->model = nullptr;
    });
}

// ---------------------------------------------------------------------------------------------
// Item model

QModelIndex QPropertyViewModel::index(int row, int column, const QModelIndex& parent) const
{
    // There are two columns, name and value, and only a name cell can be a parent, as the next
    // test demands.
    if (row < 0 || column < 0 || column > 1)
        return QModelIndex();
    if (parent.isValid() && (parent.column() != 0 || parent.model() != this))
        return QModelIndex();
    QPropertyViewItem* p = item(parent);
    if (!p)
        return QModelIndex();
    const std::vector<QPropertyViewItem*>& children = itemChildren(p, false);
    // Field rows stand in only where an item has no listed children. rowCount() makes the same
    // choice and must keep doing so, or views would ask for rows that do not exist. The cast is
    // needed because field rows are made when first asked for.
    const std::vector<QPropertyViewItem*>& list = children.empty() ? QPropertyViewFields::rows(const_cast<QPropertyViewModel*>(this), p) : children;
    if (size_t(row) >= list.size())
        return QModelIndex();
    return createIndex(row, column, list[size_t(row)]);
}

// The row of an item in its parent's list by the show-hidden rule; -1 when it has none there.
int QPropertyViewModel::rowOf(const QPropertyViewItem* item) const
{
    const QPropertyViewItem* p = item->parent();
    if (!p)
        return -1;
    // A field row is numbered in its parent's own field list, to which the show-hidden rule does
    // not apply.
    if (listsAll(false) || QPropertyViewItemPrivate::isField(item))
        return item->row;
    const std::vector<QPropertyViewItem*>& list = p->visibleChildren();
    // If the visible list is the full list itself, both numberings agree. Otherwise, with children
    // A, B and C and B hidden, C has row 2 but visible row 1, which can be used only while the
    // parent's visible list is valid.
    if (&list == &p->children())
        return item->row;
    return p->visibleValid ? item->visibleRow : -1;
}

QModelIndex QPropertyViewModel::parent(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return QModelIndex();
    QPropertyViewItem* p = static_cast<QPropertyViewItem*>(index.internalPointer())->parent();
    // The root has no row of its own, so top-level items report an invalid parent.
    if (!p || p == rootItem)
        return QModelIndex();
    const int row = rowOf(p);
    return row < 0 ? QModelIndex() : createIndex(row, 0, p);
}

int QPropertyViewModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() && (parent.column() != 0 || parent.model() != this))
        return 0;
    QPropertyViewItem* p = item(parent);
    if (!p)
        return 0;
    const int n = numItemChildren(p, false);
    // An item with listed children does not count its fields. When the model makes no field rows,
    // the count is answered without asking for them.
    return n > 0 || !d->makesFieldRows() ? n : QPropertyViewFields::count(this, p);
}

int QPropertyViewModel::columnCount(const QModelIndex&) const
{
    return 2;
}

QVariant QPropertyViewModel::data(const QModelIndex& index, int role) const
{
    // For an invalid index this is the root, with column -1, which matches none of the column
    // tests for names, values, tips and background.
    const QPropertyViewItem* it = item(index);
    if (!it)
        return QVariant();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (column == 0)
            return it->name();
        if (column == 1)
            return it->data();
        break;
    case Qt::ToolTipRole:
        if (column == 0)
            return it->nameTip(true);
        if (column == 1)
            return it->valueTip(true);
        break;
    case Qt::BackgroundRole:
        // The tint marks a value that is held but not yet applied. It comes from the tree's
        // palette when there is a tree, so it suits that widget's colours and not just the
        // application's.
        if (it->isDirty() && (column == 0 || column == 1))
            return pliv::PropertyPalette::dirtyTint(tree ? tree->palette() : QGuiApplication::palette());
        break;
    case Qt::AccessibleTextRole:
        return QPropertyViewAccessibleText::cellText(it, column);
    case Qt::AccessibleDescriptionRole:
        return QPropertyViewAccessibleText::description(it, column);
    default:
        break;
    }
    return QVariant();
}

bool QPropertyViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only the value cell takes a write. The display role is accepted like the edit role, and both
    // store the same value.
    if (!index.isValid() || index.model() != this || index.column() != 1
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    auto* it = static_cast<QPropertyViewItem*>(index.internalPointer());
    it->setData(value);
    // Inside a reset (a batch that changed the tree) the reset tells views about it.
    if (!QPropertyViewModelPrivate::inReset(this)) {
        Q_EMIT dataChanged(QPropertyViewMarks::announcedFrom(this, index), index);
        QPropertyViewFields::announce(this, it);
    }
    return true;
}

QVariant QPropertyViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return pliv::propertyHeaderData(section, orientation, role);
}

Qt::ItemFlags QPropertyViewModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return Qt::NoItemFlags;
    const auto* it = static_cast<const QPropertyViewItem*>(index.internalPointer());
    // The editable flag below is set for both cells of a row, the name as well as the value.
    Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (it->isEditable())
        result |= Qt::ItemIsEditable;
    return result;
}

QModelIndex QPropertyViewModel::sibling(int row, int column, const QModelIndex& index) const
{
    // A sibling in the same row differs only in its column, so the item pointer can be reused. The
    // general way would go through parent() and index() and work the row out again.
    if (index.isValid() && index.model() == this && row == index.row() && column >= 0 && column <= 1)
        return createIndex(row, column, index.internalPointer());
    return QAbstractItemModel::sibling(row, column, index);
}

// ---------------------------------------------------------------------------------------------
// Items and indexes

QPropertyViewItem* QPropertyViewModel::root() const
{
    // Made on first use, even from a const call. clear() takes the root away, and the next call
    // simply makes a new one.
    if (!rootItem)
        rootItem = new QPropertyViewItem(const_cast<QPropertyViewModel*>(this), nullptr, nullptr, QString());
    return rootItem;
}

// The item behind the index is taken at its word, so the index must be current. For one that may
// have outlived its item, use the overload with the valid flag.
QPropertyViewItem* QPropertyViewModel::item(const QModelIndex& index) const
{
    if (!index.isValid())
        return root();
    if (index.model() != this)
        return nullptr;
    return static_cast<QPropertyViewItem*>(index.internalPointer());
}

QPropertyViewItem* QPropertyViewModel::item(const QModelIndex& index, bool& valid) const
{
    if (!index.isValid()) {
        // No index is a proper answer here: valid is true although there is no item, so callers
        // must look at both.
        valid = true;
        return nullptr;
    }
    auto* it = static_cast<QPropertyViewItem*>(index.internalPointer());
    // Look the pointer up before touching what it points to.
    valid = index.model() == this && d->liveItems.contains(it) && it->isValid();
    return valid ? it : nullptr;
}

QModelIndex QPropertyViewModel::indexFromItem(QPropertyViewItem* item, int column) const
{
    // The root is left out because the views know it only as the invalid index.
    if (!item || item == rootItem || column < 0 || column > 1 || item->model != this)
        return QModelIndex();
    // A field row shows with its parent, whatever its own mark.
    if (!showHidden && item->isHidden() && !QPropertyViewItemPrivate::isField(item))
        return QModelIndex();
    // Every item on the way up must have a row, and the way must end at our root.
    int row = -1;
    for (const QPropertyViewItem* p = item; p != rootItem; p = p->parent()) {
        if (!p)
            return QModelIndex();
        const int r = rowOf(p);
        if (r < 0)
            return QModelIndex();
        // The first round yields the item's own row. The further rounds only check that the
        // ancestors are listed too: an item in a hidden group, or one not yet linked to our root,
        // gets no index.
        if (p == item)
            row = r;
    }
    return createIndex(row, column, item);
}

QPropertyViewItem* QPropertyViewModel::itemChild(QPropertyViewItem* item, int i, bool all) const
{
    if (!item)
        return nullptr;
    return listsAll(all) ? item->child(i) : item->visibleChild(i);
}

const std::vector<QPropertyViewItem*>& QPropertyViewModel::itemChildren(QPropertyViewItem* item, bool all) const
{
    // A shared empty list, so the returned reference stays good after the call.
    if (!item)
        return QPropertyViewItem::noChildren();
    return listsAll(all) ? item->children() : item->visibleChildren();
}

int QPropertyViewModel::numItemChildren(QPropertyViewItem* item, bool all) const
{
    if (!item)
        return 0;
    return int(itemChildren(item, all).size());
}

// ---------------------------------------------------------------------------------------------
// Building and finding

// The first child of start, in row order, that the path part names: with matchAlias by name or
// alias, else only a group item (no live object) by name.
QPropertyViewItem* QPropertyViewModel::findChild(const QPropertyViewItem* start, const QString& part,
                                                 bool matchAlias, bool all) const
{
    const bool everyChild = listsAll(all);
    auto qualifies = [&](const QPropertyViewItem* c) {
        // With matchAlias off, an item showing a live object is passed over even if its name fits,
        // so building a path does not put children under a property row.
        if (!matchAlias && c->object())
            return false;
        return everyChild || !c->isHierHidden();
    };
    const QPropertyViewItem* parentOfList = start;
    // Nothing below a hidden start is listed, so the children need not be looked at.
    if (!everyChild && parentOfList->isHierHidden())
        return nullptr;
    const QPropertyViewItemPrivate* names = QPropertyViewItemPrivate::indexOf(start);
    if (!names) {
        // A short list: comparing the names in turn is cheaper than keeping an index.
        for (QPropertyViewItem* c : start->children()) {
            if ((c->name() == part || (matchAlias && c->alias() == part)) && qualifies(c))
                return c;
        }
        return nullptr;
    }
    QPropertyViewItem* best = nullptr;
    auto scan = [&](const QPropertyViewItemPrivate::ChildIndex& index) {
        auto it = index.find(part);
        if (it == index.end())
            return;
        for (QPropertyViewItem* c : it.value()) {
            // The lists are in row order, so once an entry lies below the best match the rest do
            // too. With a name match at row 5 and an alias match at row 2, the second scan
            // replaces the first result, just as a walk over the children would have chosen.
            if (best && best->row < c->row)
                return;
            if (qualifies(c)) {
                best = c;
                return;
            }
        }
    };
    scan(names->byName);
    if (matchAlias)
        scan(names->byAlias);
    return best;
}

QPropertyViewItem* QPropertyViewModel::hierItem(const QStringList& parts, bool create, bool matchAlias, bool all)
{
    return hierItem(root(), parts, create, matchAlias, all);
}

// Follows the parts downwards one child at a time; an empty list returns start itself. An empty
// part ends the search with null. Missing groups are linked as soon as they are made, unlike in
// buildingParent(), which links them last.
QPropertyViewItem* QPropertyViewModel::hierItem(QPropertyViewItem* start, const QStringList& parts, bool create,
                                                bool matchAlias, bool all)
{
    QPropertyViewItem* current = start;
    for (const QString& part : parts) {
        if (part.isEmpty())
            return nullptr;
        QPropertyViewItem* match = findChild(current, part, matchAlias, all);
        if (!match) {
            if (!create)
                return nullptr;
            match = new QPropertyViewItem(this, current, nullptr, part);
            current->addChild(match);
        }
        current = match;
    }
    return current;
}

const QPropertyViewItem* QPropertyViewModel::hierItem(const QPropertyViewItem* start, const QStringList& parts,
                                                      bool all) const
{
    const QPropertyViewItem* current = start;
    for (const QString& part : parts) {
        if (part.isEmpty())
            return nullptr;
        current = findChild(current, part, true, all);
        if (!current)
            return nullptr;
    }
    return current;
}

QPropertyViewItem* QPropertyViewModel::propertyItem(QObject* obj, const QString& path, QChar separator,
                                                    bool create, bool matchAlias, bool all)
{
    QPropertyViewItem* base = objectItem(obj);
    if (!base)
        return nullptr;
    // Empty parts are kept here so that hierItem() can refuse them: "a..b" finds nothing instead
    // of meaning "a.b", and an empty path finds nothing as well.
    return hierItem(base, path.split(separator, Qt::KeepEmptyParts), create, matchAlias, all);
}

const QPropertyViewItem* QPropertyViewModel::propertyItem(const QObject* obj, const QString& path, QChar separator,
                                                          bool matchAlias, bool all) const
{
    QPropertyViewItem* base = objectItem(obj);
    if (!base)
        return nullptr;
    const QStringList parts = path.split(separator, Qt::KeepEmptyParts);
    // The const hierItem() also accepts aliases. Without them the other overload is used, with
    // create off, so the tree is not changed in spite of the cast.
    if (matchAlias)
        return hierItem(base, parts, all);
    return const_cast<QPropertyViewModel*>(this)->hierItem(base, parts, false, false, all);
}

QPropertyViewItem* QPropertyViewModel::propertyItem(QObject* obj, const QString& path, bool all)
{
    return propertyItem(obj, path, PathSeparator, false, true, all);
}

const QPropertyViewItem* QPropertyViewModel::propertyItem(const QObject* obj, const QString& path, bool all) const
{
    return propertyItem(obj, path, PathSeparator, true, all);
}

// The base item of obj's property paths. Defined as a depth-first walk from the root that, at
// each item, first looks through the item's children (by the show-hidden rule) for one that is
// marked as obj's base (that child is the answer) or shows a property of obj (the item, raised
// through ancestors without object, is the answer), and then descends into them in order.
// Rather than walking the whole tree, only the items indexed under obj are ranked by the order
// in which that walk would meet them.
QPropertyViewItem* QPropertyViewModel::objectItem(const QObject* obj) const
{
    if (!obj || !rootItem)
        return nullptr;
    auto known = d->bases.constFind(obj);
    // Checks the stored object besides the key, which is only an address. A remembered null is an
    // answer too, so asking again about an object without rows costs no search.
    if (known != d->bases.constEnd() && known->object == obj)
        return known->item;
    QPropertyViewItem* base = findObjectItem(obj);
    d->bases.insert(obj, QPropertyViewModelPrivate::Base{obj, base});
    return base;
}

QPropertyViewItem* QPropertyViewModel::findObjectItem(const QObject* obj) const
{
    // The place of a candidate in the walk. Row 3 directly under the root has no parent rows and
    // comes before row 0 of the root's first child, whose parent rows are {0}, because the root's
    // children are scanned before the walk goes deeper.
    struct Rank
    {
        std::vector<int> parentRows; // rows from the root down to the candidate's parent
        int row = -1;
        int kind = 0; // a base mark is tested before a property of the same child
        bool before(const Rank& other) const
        {
            // The walk finishes scanning an item's children before it descends into them, so
            // an ancestor's children come first; otherwise the earlier branch wins.
            const size_t common = std::min(parentRows.size(), other.parentRows.size());
            for (size_t i = 0; i < common; ++i) {
                if (parentRows[i] != other.parentRows[i])
                    return parentRows[i] < other.parentRows[i];
            }
            if (parentRows.size() != other.parentRows.size())
                return parentRows.size() < other.parentRows.size();
            return row != other.row ? row < other.row : kind < other.kind;
        }
    };
    QPropertyViewItem* best = nullptr;
    Rank bestRank;
    auto consider = [&](QPropertyViewItem* candidate, int kind) {
        Rank rank;
        rank.row = candidate->row;
        rank.kind = kind;
        // The walk reaches the candidate only through listed items, up to our root.
        const QPropertyViewItem* p = candidate;
        for (; p && p != rootItem; p = p->parent()) {
            // One unlinked or hidden item on the way up rules the candidate out, since the walk
            // would not get past it.
            if (!QPropertyViewItemPrivate::isLinked(p) || (!listsAll(false) && p->isHierHidden()))
                return;
            if (p != candidate)
                rank.parentRows.push_back(p->row);
        }
        if (p != rootItem)
            return;
        // The rows were collected from the bottom up, while before() compares them from the root
        // down.
        std::reverse(rank.parentRows.begin(), rank.parentRows.end());
        if (!best || rank.before(bestRank)) {
            best = candidate;
            bestRank = std::move(rank);
        }
    };
    auto rootIt = d->byRoot.constFind(obj);
    if (rootIt != d->byRoot.constEnd()) {
        for (QPropertyViewItem* c : rootIt.value()) {
            // The index is keyed by address, so the item must still name this very object as its
            // root.
            if (c->root() == obj)
                consider(c, 0);
        }
    }
    auto entry = d->byObject.constFind(obj);
    if (entry != d->byObject.constEnd()) {
        for (QPropertyViewItem* c = entry->firstItem; c; c = c->nextOfObject) {
            if (c->object() == obj)
                consider(c, 1);
        }
        // Rows of several objects are in no object's list. A live member of the selection is shown
        // by its rows, so they all compete.
        for (const QPropertyViewMembership& m : entry->selections) {
            if (m.selection->members()[size_t(m.position)].object.data() == obj)
                m.selection->forEachRow([&](QPropertyViewItem* row) { consider(row, 1); });
        }
    }
    if (!best)
        return nullptr;
    // An item marked as the base is the answer itself; only a property row has to be raised to the
    // groups above it.
    if (bestRank.kind == 0)
        return best;
    QPropertyViewItem* base = best->parent();
    // Climbs while the next item up has no object. For a property in group "Sub" inside top-level
    // group "Group" this goes from Sub over Group to the root, so the path from the base reads
    // "Group.Sub" and then the property's name.
    while (base->parent() && !base->parent()->object())
        base = base->parent();
    return base;
}

QPropertyViewItem* QPropertyViewModel::addProperty(const QString& path, QObject* obj, const QString& name,
                                                   const QString& alias)
{
    // Declared first and so destroyed last: the reset can close only after the property and its
    // new groups are linked.
    QPropertyViewModelChange change(this);
    QPropertyViewItem* attachTo = nullptr;
    QPropertyViewItem* newTop = nullptr;
    QPropertyViewItem* parent = buildingParent(path, attachTo, newTop);
    QPropertyViewItem* item = d->addPropertyItem(this, parent, obj, name);
    if (!alias.isEmpty())
        item->setAlias(alias);
    if (newTop)
        attachTo->addChild(newTop);
    return item;
}

int QPropertyViewModel::addProperties(const QString& path, QObject* obj, const QStringList& names)
{
    if (!obj || names.isEmpty())
        return 0;
    QPropertyViewModelChange change(this);
    QPropertyViewItem* attachTo = nullptr;
    QPropertyViewItem* newTop = nullptr;
    QPropertyViewItem* parent = buildingParent(path, attachTo, newTop);
    // The object's getters run while its items are made; any of them may delete it.
    const QPointer<QObject> alive(obj);
    int added = 0;
    // Stops as soon as the object is gone. If it dies while the third item is made, the result is
    // 3, however many names were given.
    for (; added < names.size() && alive; ++added)
        d->addPropertyItem(this, parent, obj, names[added]);
    // Done even after an early stop, because the items made so far hang below the new groups and
    // would otherwise belong to no tree.
    if (newTop)
        attachTo->addChild(newTop);
    return added;
}

namespace {

// The objects without nulls and repeats, in the order given.
std::vector<QObject*> distinctObjects(const QList<QObject*>& objects)
{
    std::vector<QObject*> members;
    members.reserve(size_t(objects.size()));
    for (QObject* obj : objects) {
        if (obj)
            members.push_back(obj);
    }
    // Repeats are rare: a sorted copy tells whether there are any, cheaper than a set of all.
    std::vector<QObject*> sorted(members);
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end())
        return members;
    // Only a list with repeats gets here. The first occurrence stays, so A, B, A becomes A, B and
    // the order of the objects is kept.
    QSet<const QObject*> seen;
    members.erase(std::remove_if(members.begin(), members.end(),
                                 [&seen](QObject* obj) {
                                     if (seen.contains(obj))
                                         return true;
                                     seen.insert(obj);
                                     return false;
                                 }),
                  members.end());
    return members;
}

} // namespace

void QPropertyViewModel::forwardChanges(QPropertyViewItem* item)
{
    // The same signal-to-signal connection as by signature strings, with the two signals'
    // indexes looked up once: parsing, normalising and comparing the signatures again for
    // every one of possibly many thousands of items cost more than making the item.
    static const int itemChanged = QMetaMethod::fromSignal(&QPropertyViewItem::valueChanged).methodIndex();
    static const int modelChanged = QMetaMethod::fromSignal(&QPropertyViewModel::valueChanged).methodIndex();
    QMetaObject::connect(item, itemChanged, this, modelChanged, Qt::AutoConnection);
}

int QPropertyViewModel::addObjects(const QString& path, const QList<QObject*>& objects, bool inherited)
{
    const std::vector<QObject*> members = distinctObjects(objects);
    std::vector<const QMetaObject*> classes;
    for (QObject* obj : members) {
        const QMetaObject* meta = obj->metaObject();
        // The position in this list is the kind by which the selection later refers to a member's
        // class. There are usually few classes, so a plain search will do.
        if (std::find(classes.begin(), classes.end(), meta) == classes.end())
            classes.push_back(meta);
    }
    // Counted after nulls and repeats are gone: a list of A, null and A holds one object and gets
    // ordinary rows.
    if (members.size() < 2)
        return members.empty() ? 0 : addObject(path, members.front(), inherited);
    std::vector<std::vector<QMetaProperty>> common = QPropertyViewSelection::commonProperties(classes, inherited);
    // Leaves before any group is made or any reset is opened, so views notice nothing.
    if (common.empty())
        return 0;
    QPropertyViewBatch batch(this);
    QPropertyViewModelChange change(this);
    auto* selection = new QPropertyViewSelection(members, classes);
    QPropertyViewItem* attachTo = nullptr;
    QPropertyViewItem* newTop = nullptr;
    QPropertyViewItem* parent = buildingParent(path, attachTo, newTop);
    for (std::vector<QMetaProperty>& properties : common) {
        QPropertyViewItem* row = d->makeSelectionRow(this, parent, selection, std::move(properties));
        forwardChanges(row);
        parent->addChild(row);
    }
    if (newTop)
        attachTo->addChild(newTop);
    // Comes after the rows are made, since their getters may delete members, and only those still
    // alive are registered.
    d->selectionCreated(selection);
    // The inner lists have been moved from by now, but the outer one keeps its length, which is
    // the number of rows.
    return int(common.size());
}

int QPropertyViewModel::addObject(const QString& path, QObject* obj, bool inherited)
{
    if (!obj)
        return 0;
    // A copy: the getters may add objects of other classes, which changes the table.
    const QStringList names = d->readableNames(obj->metaObject(), inherited);
    return addProperties(path, obj, names);
}

// The group item that addProperty puts a property under; missing groups are made detached,
// newTop the highest of them, to be linked to attachTo once the property is in.
QPropertyViewItem* QPropertyViewModel::buildingParent(const QString& path, QPropertyViewItem*& attachTo,
                                                      QPropertyViewItem*& newTop)
{
    // Hosts add the properties of one object under one path in a row: the group found last
    // is still the answer while nothing was unlinked, renamed or deleted since, provided
    // each group on the way was the first child of its name (a same-named item before it
    // could become a group when its object is destroyed).
    QPropertyViewModelPrivate::BuildCache& cache = d->lastBuild;
    // The generation tells whether the remembered pointer may still be used. On a hit newTop is
    // left alone, so callers must pass it in as null; the group is linked already and there is
    // nothing to attach.
    if (cache.parent && cache.generation == QPropertyViewItemPrivate::structureGeneration && cache.path == path) {
        attachTo = cache.parent;
        return cache.parent;
    }
    const QStringList parts = buildingParts(path);
    // Reuse the groups that exist; build the missing ones detached and link them last, so that
    // views never see (or pay for) a transiently empty group.
    QPropertyViewItem* parent = root();
    bool cacheable = true;
    int i = 0;
    for (; i < parts.size(); ++i) {
        // Looks for groups only, hidden ones included, so that building under a hidden group does
        // not make a second one of the same name.
        QPropertyViewItem* match = findChild(parent, parts[i], false, true);
        if (!match) {
            // The new group comes after any property item of the same name.
            cacheable = cacheable && !QPropertyViewItemPrivate::firstNamed(parent, parts[i]);
            break;
        }
        cacheable = cacheable && QPropertyViewItemPrivate::firstNamed(parent, parts[i]) == match;
        parent = match;
    }
    // With path "A/B/C" and only A present, attachTo is A, newTop is B with C already below it,
    // and C is returned. The caller fills C and then links B to A.
    attachTo = parent;
    newTop = nullptr;
    for (; i < parts.size(); ++i) {
        auto* group = new QPropertyViewItem(this, parent, nullptr, parts[i]);
        // The topmost new group is not put into its parent's list, although it knows its parent;
        // linking it is left to the caller. The groups below it are linked at once, since no view
        // can see them yet.
        if (newTop)
            parent->addChild(group);
        else
            newTop = group;
        parent = group;
    }
    // A null parent marks the entry as unusable, so the next call searches again.
    cache.parent = cacheable ? parent : nullptr;
    cache.path = path;
    cache.generation = QPropertyViewItemPrivate::structureGeneration;
    return parent;
}

// An empty path marks the root itself as the object's base.
void QPropertyViewModel::setObjectRoot(const QString& path, QObject* obj)
{
    // Missing groups are created through addChild, which announces them.
    if (QPropertyViewItem* it = hierItem(buildingParts(path), true, false, true))
        it->setRoot(obj);
}

void QPropertyViewModel::hideProperty(const QString& path, const QObject* obj)
{
    // The path is split at slashes here, unlike in getProperty() and setProperty(), which take
    // dots.
    if (QPropertyViewItem* it = propertyItem(const_cast<QObject*>(obj), path, BuildSeparator, false, false, true))
        it->setHidden(true);
}

void QPropertyViewModel::removeProperties(const QString& path, QObject*)
{
    // Alone it always resets; in a batch only a removal counts as a change.
    QPropertyViewModelChange change(this, d->batchDepth == 0);
    QPropertyViewItem* it = hierItem(buildingParts(path), false, false, true);
    // An empty path leads to the root, which has no parent, so nothing is removed; clear() is the
    // way to empty the model.
    if (it && it->parent())
        it->parent()->removeChild(it);
}

// Goes depth first in row order and returns the first listed row with that name. A group of the
// same name is passed over, but its children are searched.
const QPropertyViewItem* QPropertyViewModel::getNamedItem(const QPropertyViewItem* item, const QString& name) const
{
    for (const QPropertyViewItem* c : itemChildren(const_cast<QPropertyViewItem*>(item), false)) {
        if (c->object() && c->name() == name)
            return c;
        if (const QPropertyViewItem* found = getNamedItem(c, name))
            return found;
    }
    return nullptr;
}

bool QPropertyViewModel::nameToPath(const QObject* obj, const QString& name, QString& path) const
{
    QPropertyViewItem* base = objectItem(obj);
    if (!base)
        return false;
    const QPropertyViewItem* found = getNamedItem(base, name);
    if (!found)
        return false;
    // The path is relative to the object's base item, which is where the lookup functions start,
    // so it can be handed back to them. It is left as it was when nothing is found.
    path = found->path(QString(PathSeparator), true, base);
    return true;
}

void QPropertyViewModel::objectNames(const QObject* obj, QStringList& names, bool all) const
{
    if (const QPropertyViewItem* base = objectItem(obj))
        itemNames(base, base, obj, names, all);
}

void QPropertyViewModel::itemNames(const QPropertyViewItem* top, const QPropertyViewItem* item, const QObject* obj,
                                   QStringList& names, bool all) const
{
    // A row of another object is skipped with everything below it. Groups have no object, so they
    // are searched. The top item is exempt because it is only the starting point.
    if (item != top && item->object() && !item->showsObject(obj))
        return;
    const std::vector<QPropertyViewItem*>& list = itemChildren(const_cast<QPropertyViewItem*>(item), all);
    if (!list.empty()) {
        for (const QPropertyViewItem* c : list)
            itemNames(top, c, obj, names, all);
    } else if (item != top && (all || !item->isHidden())) {
        // Only items without listed children are named; the others appear as parts of their
        // children's paths. A base without children adds nothing, as its path from itself would be
        // empty.
        names.append(item->path(QString(PathSeparator), true, const_cast<QPropertyViewItem*>(top)));
    }
}

namespace {

// The value of the row at path below obj's base item, hidden rows included, in form; false,
// value untouched, when there is no such row.
bool readRow(const QPropertyViewModel& model, const QObject* obj, const QString& path,
             QUtil::Private::ValueForm form, QVariant& value)
{
    const QPropertyViewItem* it = model.propertyItem(obj, path, true);
    if (!it)
        return false;
    value = form == QUtil::Private::ValueForm::KeyText ? it->tclData() : it->data();
    return true;
}

} // namespace

bool QPropertyViewModel::getProperty(const QObject* obj, const QString& path, QVariant& value) const
{
    return readRow(*this, obj, path, QUtil::Private::ValueForm::Plain, value);
}

bool QPropertyViewModel::getTclProperty(const QObject* obj, const QString& path, QVariant& value) const
{
    return readRow(*this, obj, path, QUtil::Private::ValueForm::KeyText, value);
}

bool QPropertyViewModel::setProperty(QObject* obj, const QString& path, const QVariant& value)
{
    QPropertyViewItem* it = propertyItem(obj, path, PathSeparator, false, true, true);
    // The row is found even when hidden, by name or alias. If the item refuses the value, nothing
    // is announced.
    if (!it || !it->setData(value))
        return false;
    QPropertyViewModelPrivate::valueChanged(this, it);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Batches

void QPropertyViewModel::beginBatch()
{
    // Only counts. The reset is opened by the first change in the batch, so a batch without
    // changes emits no signal.
    ++d->batchDepth;
}

void QPropertyViewModel::endBatch()
{
    // An end without a begin is ignored. A count below zero would make the next batch look
    // finished while it is still open.
    if (d->batchDepth == 0)
        return;
    --d->batchDepth;
    QPropertyViewModelPrivate::settle(this);
}

// ---------------------------------------------------------------------------------------------
// Life cycle, held values and changes

void QPropertyViewModel::clear()
{
    // Outside a batch this resets in any case; inside one only if there are rows to lose.
    QPropertyViewModelChange change(this, d->batchDepth == 0 || (rootItem && rootItem->numChildren() > 0));
    // The model lets go of the root before disposing of it, so that a call made while the items
    // are deleted does not find the old tree. With an open reset the deletion itself waits until
    // the views have let go.
    if (rootItem)
        QPropertyViewModelPrivate::dispose(this, std::exchange(rootItem, nullptr));
}

void QPropertyViewModel::reset()
{
    // Opening and closing the guard is the whole reset. Inside a batch it stays open until the
    // batch ends.
    QPropertyViewModelChange change(this);
}

void QPropertyViewModel::refresh()
{
    // Rows of several objects read their objects again.
    ++d->generation;
    // Inside a reset the views will ask for everything anyway.
    if (QPropertyViewModelPrivate::inReset(this))
        return;
    // The rows exist already: announce their contents as changed, not as inserted.
    const int n = rowCount(QModelIndex());
    // The test also keeps index(n - 1, 1) from being invalid when there are no rows.
    if (n > 0)
        Q_EMIT dataChanged(index(0, 0), index(n - 1, 1));
}

void QPropertyViewModel::setTree(QPropertyViewTree* tree)
{
    this->tree = tree;
}

void QPropertyViewModel::setShowHidden(bool show)
{
    // Rows come and go with the flag, so views are told.
    QPropertyViewModelChange change(this, show != showHidden);
    // Must change while the reset is open, because row numbers are counted by the new rule from
    // here on.
    showHidden = show;
}

void QPropertyViewModel::setAutoUpdate(bool on)
{
    autoUpdate = on;
}

bool QPropertyViewModel::isLiveUpdate() const
{
    return d->live->isEnabled();
}

void QPropertyViewModel::setLiveUpdate(bool on)
{
    d->live->setEnabled(on);
}

QPropertyViewModel::EditingFeatures QPropertyViewModel::editingFeatures() const
{
    return d->features;
}

void QPropertyViewModel::setEditingFeatures(EditingFeatures features)
{
    // Rows and editors change with the features, so views are told.
    QPropertyViewModelChange change(this, features != d->features && rootItem && rootItem->numChildren() > 0);
    // Field rows made under the old features are dropped before the new ones apply; where the tree
    // has rows, the reset opened above covers this.
    if (features != d->features)
        QPropertyViewFields::dropAll(this);
    d->features = features;
}

void QPropertyViewModel::setAttribute(const QMetaObject* cls, const QString& property, Attribute attribute,
                                      const QVariant& value)
{
    // Views are told only when set() reports true, so a call that leaves things as they were costs
    // no repaint.
    if (d->attributes.set(cls, property, attribute, value))
        QPropertyViewAttributes::announce(this);
}

QVariant QPropertyViewModel::attribute(const QMetaObject* cls, const QString& property, Attribute attribute) const
{
    return d->attributes.value(cls, property, attribute);
}

void QPropertyViewModel::updateDirty()
{
    // Collected before the first write, since the walk goes through child lists that a host may
    // change in reaction to a written value.
    std::vector<QPropertyViewItem*> dirtyItems;
    getDirtyItems(root(), dirtyItems);
    // The values written together are undone together.
    const QPropertyUndoRecorder::Change change(QPropertyViewModelPrivate::undoRecorder(this), dirtyItems);
    // A host reacting to one write may delete rows (clear the view, say).
    const std::vector<QPointer<QPropertyViewItem>> guarded(dirtyItems.begin(), dirtyItems.end());
    for (QPropertyViewItem* it : guarded) {
        if (it)
            it->applyDirty();
    }
    // The held values were shown on a marked background; let views repaint the rows.
    for (QPropertyViewItem* it : guarded) {
        if (it)
            QPropertyViewModelPrivate::valueChanged(this, it);
    }
}

void QPropertyViewModel::getDirtyItems(QPropertyViewItem* item, std::vector<QPropertyViewItem*>& items) const
{
    if (!item)
        return;
    for (QPropertyViewItem* c : itemChildren(item, false)) {
        // An item with listed children is judged only by them, so a held value of its own is not
        // collected. Hidden rows are left out unless the model shows them.
        if (numItemChildren(c, false) > 0)
            getDirtyItems(c, items);
        else if (c->isDirty())
            items.push_back(c);
    }
}

void QPropertyViewModel::addNameValue(const QPropertyViewItem* top, const QPropertyViewItem* item,
                                      std::map<QString, QVariant>& values, bool tcl) const
{
    // The key is relative to top, so the same row has a longer key when counted from the root than
    // from its object's base. If two rows share a path, the later one wins.
    const QString key = item->path(QString(PathSeparator), true, const_cast<QPropertyViewItem*>(top));
    values[key] = tcl ? item->tclData() : QVariant(item->dataStr());
}

void QPropertyViewModel::getChangedItemNameValues(const QPropertyViewItem* top, const QObject* obj,
                                                  const QPropertyViewItem* item,
                                                  std::map<QString, QVariant>& values, bool tcl) const
{
    const std::vector<QPropertyViewItem*>& children = itemChildren(const_cast<QPropertyViewItem*>(item), false);
    // A large tree's items are far apart in memory: ask for the next ones while this one is
    // compared, so the walk does not wait for memory at every item.
    const size_t ahead = 4;
    // Asks for the first four children; the loop then stays four ahead, so comparing child 0 asks
    // for child 4.
    for (size_t i = 0; i < std::min(children.size(), ahead); ++i)
        QPropertyViewItemPrivate::prefetch(children[i]);
    for (size_t i = 0; i < children.size(); ++i) {
        const QPropertyViewItem* c = children[i];
        if (i + ahead < children.size())
            QPropertyViewItemPrivate::prefetch(children[i + ahead]);
        // An item without children has no visible ones either: leaves skip the visibility rule.
        if (c->numChildren() > 0 && numItemChildren(const_cast<QPropertyViewItem*>(c), false) > 0) {
            // Only items without listed children are compared; a parent's value is covered by the
            // rows below it.
            getChangedItemNameValues(top, obj, c, values, tcl);
        } else if (c->isEditable() && (!obj || c->showsObject(obj)) && QPropertyViewItemPrivate::valueTextChanged(c)) {
            // Reached only for an editable row whose text differs from its first value. With an
            // object given, rows of others are left out; a null object lets them all through.
            addNameValue(top, c, values, tcl);
        }
    }
}

void QPropertyViewModel::getChangedNameValues(std::map<QString, QVariant>& values, bool tcl) const
{
    getChangedItemNameValues(root(), nullptr, root(), values, tcl);
}

void QPropertyViewModel::getChangedNameValues(const QObject* obj, std::map<QString, QVariant>& values,
                                              bool tcl) const
{
    getChangedNameValues(obj, obj, values, tcl);
}

// Two objects play different parts: base decides where the keys start, obj whose rows are listed.
// If obj is null, base is not looked at; if base has no item, the keys start at the root.
void QPropertyViewModel::getChangedNameValues(const QObject* base, const QObject* obj,
                                              std::map<QString, QVariant>& values, bool tcl) const
{
    const QPropertyViewItem* top = root();
    if (obj) {
        if (const QPropertyViewItem* baseItem = objectItem(base))
            top = baseItem;
    }
    getChangedItemNameValues(top, obj, top, values, tcl);
}
