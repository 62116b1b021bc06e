// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewLiveUpdates_p.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewFields_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewMarks_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewSelection_p.h"

#include <QtCore/QObject>

#include <algorithm>

namespace {

// Slot numbers a relay stands for: well inside what a connection can address.
const int RelayCapacity = 1 << 15;

} // namespace

// Receives the NOTIFY signals of many objects. It declares no slots: every method number past
// QObject's own is a slot of its own, standing for one watch.
class QPropertyViewLiveUpdates::Relay : public QObject
{
public:
    // A relay covers the RelayCapacity watch ids that start at its base: the one with base 32768
    // serves ids 32768 to 65535. The plain owner pointer is enough because the owner holds its
    // relays in unique_ptrs and so outlives them.
    Relay(QPropertyViewLiveUpdates* owner, int base)
        : owner(owner), base(base) {}

    // The class has no meta object of its own, so QObject's method count is the first number free
    // for dynamic slots. Connecting and disconnecting must both add this offset, or the call would
    // land in one of QObject's own methods.
    static int slotOffset() { return QObject::staticMetaObject.methodCount(); }

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override
    {
        // QObject handles its own methods and subtracts their count from the rest, so a
        // non-negative result is already the slot number within this relay, counted from 0. The
        // signal's arguments are ignored, since the row reads the value again when a view asks.
        id = QObject::qt_metacall(call, id, arguments);
        if (id < 0)
            return id;
        if (call == QMetaObject::InvokeMetaMethod)
            owner->fired(base + id);
        return -1;
    }

private:
    QPropertyViewLiveUpdates* owner;
    int base;
};

QPropertyViewLiveUpdates::QPropertyViewLiveUpdates(QPropertyViewModel* model)
    : model(model)
{
}

QPropertyViewLiveUpdates::~QPropertyViewLiveUpdates() = default;

void QPropertyViewLiveUpdates::setEnabled(bool on)
{
    if (on == enabled)
        return;
    enabled = on;
    QPropertyViewModelPrivate& d = *QPropertyViewModelPrivate::get(model);
    for (auto it = d.byObject.begin(); it != d.byObject.end(); ++it) {
        if (!on) {
            // No connection is undone one by one here, but the entry still has to lose its first
            // watch id: watches is emptied below, and an old id would then point past its end.
            forget(it.value(), false);
            continue;
        }
        for (QPropertyViewItem* item = it->firstItem; item; item = item->nextOfObject) {
            QObject* obj = item->object();
            // Entries are keyed by address, so the item must still hold the very object of this
            // key. Items without a notify signal have nothing to connect.
            if (obj == it.key() && item->propertyRecord && item->propertyRecord->notifySignal >= 0)
                watch(it.value(), obj, item->propertyRecord->notifySignal);
        }
        // A row showing several objects is in no object's item list; its signals are reached
        // through the memberships of the objects.
        for (const QPropertyViewMembership& m : qAsConst(it->selections)) {
            const QPropertyViewSelection::Member& member = m.selection->members()[size_t(m.position)];
            if (QObject* obj = member.object.data()) {
                for (int signal : m.selection->notifySignals(member.kind))
                    watch(it.value(), obj, signal);
            }
        }
    }
    if (!on) {
        // Deleting the relays drops every connection at once.
        relays.clear();
        // Both lists go together. forget() has just put the old ids into freeWatches, and
        // allocate() would hand them out although watches no longer has such places.
        watches.clear();
        freeWatches.clear();
        dropPending();
    }
}

void QPropertyViewLiveUpdates::watch(QPropertyViewObjectEntry& entry, QObject* obj, int signal)
{
    // The connections of an object that died went with it; a new one at its address starts anew.
    if (entry.firstWatch >= 0 && entry.watched != obj)
        forget(entry, false);
    // One connection per signal is enough however many rows show the property, because fired()
    // walks the object's rows itself.
    for (int id = entry.firstWatch; id >= 0; id = watches[size_t(id)].next) {
        if (watches[size_t(id)].signal == signal)
            return;
    }
    // allocate() may grow watches and move its elements, so the reference is taken only
    // afterwards.
    const int id = allocate();
    Watch& w = watches[size_t(id)];
    w.key = obj;
    w.signal = signal;
    w.next = entry.firstWatch;
    entry.firstWatch = id;
    if (!entry.watched)
        entry.watched = obj;
    connectWatch(id, obj);
}

void QPropertyViewLiveUpdates::unwatch(QPropertyViewObjectEntry& entry)
{
    forget(entry, true);
}

void QPropertyViewLiveUpdates::forget(QPropertyViewObjectEntry& entry, bool disconnect)
{
    // With the object gone, Qt has already dropped its connections, and only the bookkeeping is
    // left to undo.
    QObject* obj = entry.watched.data();
    for (int id = entry.firstWatch; id >= 0;) {
        const int next = watches[size_t(id)].next;
        if (disconnect && obj)
            disconnectWatch(id, obj);
        // The next id was read first because this wipes the link. A queued call still on its way
        // to the freed id then meets a null key, for which byObject has no entry.
        watches[size_t(id)] = Watch();
        freeWatches.push_back(id);
        id = next;
    }
    entry.firstWatch = -1;
    entry.watched.clear();
}

int QPropertyViewLiveUpdates::allocate()
{
    // Reusing freed ids keeps watches, and with it the number of relays, from growing as rows come
    // and go.
    if (!freeWatches.empty()) {
        const int id = freeWatches.back();
        freeWatches.pop_back();
        return id;
    }
    watches.emplace_back();
    return int(watches.size() - 1);
}

QPropertyViewLiveUpdates::Relay* QPropertyViewLiveUpdates::relay(int id)
{
    // Id 70000 gives index 2, so relays 0 to 2 are made if missing, and the watch becomes slot
    // 4464 of the last. Growing the vector moves only the unique_ptrs; the relays stay where their
    // connections expect them.
    const size_t index = size_t(id / RelayCapacity);
    while (relays.size() <= index)
        relays.emplace_back(new Relay(this, int(relays.size()) * RelayCapacity));
    return relays[index].get();
}

void QPropertyViewLiveUpdates::connectWatch(int id, QObject* obj)
{
    // Auto: a signal emitted on another thread arrives queued on the model's.
    QMetaObject::connect(obj, watches[size_t(id)].signal, relay(id), Relay::slotOffset() + id % RelayCapacity,
                         Qt::AutoConnection, nullptr);
}

void QPropertyViewLiveUpdates::disconnectWatch(int id, QObject* obj)
{
    // Relay and slot number must be worked out exactly as in connectWatch(): together they pick
    // out this one connection.
    QMetaObject::disconnect(obj, watches[size_t(id)].signal, relay(id), Relay::slotOffset() + id % RelayCapacity);
}

void QPropertyViewLiveUpdates::fired(int id)
{
    if (id < 0 || size_t(id) >= watches.size())
        return;
    const Watch w = watches[size_t(id)];
    const QPropertyViewModelPrivate& d = *QPropertyViewModelPrivate::get(model);
    auto it = d.byObject.constFind(w.key);
    if (it == d.byObject.constEnd())
        return;
    for (QPropertyViewItem* item = it->firstItem; item; item = item->nextOfObject) {
        // An object may show many properties, so only rows whose own notify signal is the one that
        // fired are marked.
        if (item->object() == w.key && item->propertyRecord && item->propertyRecord->notifySignal == w.signal)
            markChanged(item);
    }
    for (const QPropertyViewMembership& m : it->selections) {
        const QPropertyViewSelection::Member& member = m.selection->members()[size_t(m.position)];
        if (member.object.data() == w.key)
            m.selection->notified(member.kind, w.signal, [this](QPropertyViewItem* row) { markChanged(row); });
    }
}

void QPropertyViewLiveUpdates::markChanged(QPropertyViewItem* item)
{
    // The flag keeps a row from being queued twice, without a search through pending.
    if (item->livePending)
        return;
    item->livePending = true;
    pending.push_back(item);
    if (posted)
        return;
    // One queued call serves the whole burst: 1000 signals from three rows leave three pending
    // items and one flush().
    posted = true;
    // The model as context: a model deleted meanwhile takes the call with it.
    QMetaObject::invokeMethod(
        model, [this] { flush(); }, Qt::QueuedConnection);
}

// The posted flag stays as it is, since a queued flush() still arrives and will take whatever is
// marked until then.
void QPropertyViewLiveUpdates::dropPending()
{
    const QPropertyViewAddressSet& live = QPropertyViewModelPrivate::get(model)->liveItems;
    for (QPropertyViewItem* item : pending) {
        // Pending items may have been deleted since: look before touching.
        if (live.contains(item))
            item->livePending = false;
    }
    pending.clear();
}

void QPropertyViewLiveUpdates::flush()
{
    // Cleared before anything is emitted, so a row marked by a receiver of dataChanged posts a new
    // pass.
    posted = false;
    if (QPropertyViewModelPrivate::inReset(model)) {
        dropPending();
        return;
    }
    struct Row
    {
        const QPropertyViewItem* parent;
        QModelIndex index;
    };
    std::vector<Row> rows;
    rows.reserve(pending.size());
    const QPropertyViewAddressSet& live = QPropertyViewModelPrivate::get(model)->liveItems;
    for (QPropertyViewItem* item : pending) {
        // The address of a deleted item may belong to a new one by now. The live check passes for
        // it, but its flag is set only if it was marked itself, and clearing the flag keeps a
        // second entry from adding it again.
        if (!live.contains(item) || !item->livePending)
            continue;
        item->livePending = false;
        const QModelIndex index = model->indexFromItem(item, 1);
        if (!index.isValid())
            continue;
        rows.push_back(Row{item->parent(), index});
        // Field rows show parts of the item's value and change with it. Their parent is the item
        // itself, so they form a run of their own.
        if (const std::vector<QPropertyViewItem*>* fields = QPropertyViewFields::madeRows(model, item)) {
            for (QPropertyViewItem* field : *fields)
                rows.push_back(Row{item, model->indexFromItem(field, 1)});
        }
    }
    pending.clear();
    // Sorting brings neighbours together. std::less is used because a plain comparison of
    // unrelated pointers has no guaranteed order.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.parent != b.parent ? std::less<const QPropertyViewItem*>()(a.parent, b.parent)
                                    : a.index.row() < b.index.row();
    });
    static const QVector<int> roles{Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole};
    // A receiver may change the tree; what is left is then covered by the reset that brings.
    const quint64 generation = QPropertyViewItemPrivate::structureGeneration;
    delivering = true;
    for (size_t first = 0; first < rows.size();) {
        // Extends the run while the parent is the same and the row numbers follow on: rows 2, 3, 4
        // and 7 of one parent give one signal for 2 to 4 and another for 7.
        size_t last = first;
        while (last + 1 < rows.size() && rows[last + 1].parent == rows[first].parent
               && rows[last + 1].index.row() == rows[last].index.row() + 1)
            ++last;
        Q_EMIT model->dataChanged(QPropertyViewMarks::announcedFrom(model, rows[first].index), rows[last].index, roles);
        if (generation != QPropertyViewItemPrivate::structureGeneration || QPropertyViewModelPrivate::inReset(model))
            break;
        first = last + 1;
    }
    delivering = false;
}
