// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWLIVEUPDATES_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWLIVEUPDATES_P_H

#include <QtCore/QPointer>

#include <memory>
#include <vector>

class QObject;
class QPropertyViewItem;
class QPropertyViewModel;
struct QPropertyViewObjectEntry;

/**
 * Keeps a model's rows live: the NOTIFY signals of the shown properties are connected, and
 * every row whose signal fired is announced once, in the next pass of the event loop, with
 * neighbouring rows in one dataChanged.
 *
 * Each (object, signal) pair is connected once, by index, into a relay object whose dynamic
 * slot numbers stand for the pairs: no functor per row, and no sender() lookup (which walks
 * every connection of the receiver). The rows of a pair are found through the model's
 * per-object item lists.
 */
class QPropertyViewLiveUpdates
{
public:
    explicit QPropertyViewLiveUpdates(QPropertyViewModel* model);
    ~QPropertyViewLiveUpdates();

    QPropertyViewLiveUpdates(const QPropertyViewLiveUpdates&) = delete;
    QPropertyViewLiveUpdates& operator=(const QPropertyViewLiveUpdates&) = delete;

    bool isEnabled() const { return enabled; }
    /** Off disconnects everything and forgets pending rows; on connects every shown property. */
    void setEnabled(bool on);

    /** Connects \a obj's \a signal (a method index) for \a entry, once per signal. */
    void watch(QPropertyViewObjectEntry& entry, QObject* obj, int signal);
    /** Drops the connections of \a entry, disconnecting them while the object lives. */
    void unwatch(QPropertyViewObjectEntry& entry);

    /** Announces \a item's value cell in the next pass, once however often it is marked. */
    void markChanged(QPropertyViewItem* item);
    /** Forgets the rows waiting to be announced: a reset tells views about them anyway. */
    void dropPending();
    /** dataChanged of live rows is being emitted: open editors are to keep what they show. */
    bool isDelivering() const { return delivering; }

private:
    class Relay;
    friend class Relay;

    struct Watch
    {
        const QObject* key = nullptr; // never dereferenced
        int signal = -1;
        int next = -1; // the next watch of the same object, or -1
    };

    void fired(int id);
    void flush();
    void forget(QPropertyViewObjectEntry& entry, bool disconnect);
    int allocate();
    void connectWatch(int id, QObject* obj);
    void disconnectWatch(int id, QObject* obj);
    Relay* relay(int id);

    QPropertyViewModel* model;
    std::vector<std::unique_ptr<Relay>> relays;
    std::vector<Watch> watches;
    std::vector<int> freeWatches;
    std::vector<QPropertyViewItem*> pending;
    bool enabled = true;
    bool posted = false;
    bool delivering = false;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWLIVEUPDATES_P_H
