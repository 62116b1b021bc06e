// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWSELECTION_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWSELECTION_P_H

#include "PlivUiFoundation/PropertyView/QUtil.h"

#include <QtCore/QList>
#include <QtCore/QMetaProperty>
#include <QtCore/QPointer>
#include <QtCore/QVariant>

#include <vector>

class QMetaObject;
class QObject;
class QPropertyViewItem;

/**
 * The objects of one addObjects() call and the rows that show their common properties.
 *
 * Every row shows the same objects, so they are kept once, here. A row's value is the common
 * value of the live objects, or none (mixed) when their value texts differ; it is kept until
 * something may have changed it: a NOTIFY signal (invalidate()), a write through the row, a
 * refresh of the model (a new generation) or the death of one of the objects.
 *
 * The record lives as long as one of its rows; the last row's destruction deletes it.
 */
class QPropertyViewSelection
{
public:
    struct Member
    {
        QPointer<QObject> object;
        const QObject* key; // the object as given, never dereferenced
        int kind;           // index into classes
    };

    /**
     * The properties that every class in \a classes declares with the same name and type as
     * the first one, in the first class's declaration order (its whole chain with
     * \a inherited): one list per property, its metadata for each class in turn.
     */
    static std::vector<std::vector<QMetaProperty>> commonProperties(const std::vector<const QMetaObject*>& classes,
                                                                    bool inherited);

    QPropertyViewSelection(const std::vector<QObject*>& objects, const std::vector<const QMetaObject*>& classes);

    /** Adds \a item as the row showing \a properties (one per class); returns its row number. */
    int addRow(QPropertyViewItem* item, std::vector<QMetaProperty> properties);
    /** The row is being deleted; true when it was the last one and the record is to go. */
    bool removeRow(int row);

    const std::vector<Member>& members() const { return memberList; }
    const std::vector<const QMetaObject*>& classes() const { return classList; }
    /** The live objects, in the order given. */
    QList<QObject*> liveObjects() const;
    /** The first live object, or null when every one has died. */
    QObject* firstLive() const;
    /** Whether \a obj is one of the live objects. */
    bool contains(const QObject* obj) const;

    /** \a row's value, the common one; invalid with \a mixed set when the objects disagree. */
    QVariant value(int row, quint64 generation, bool& mixed) const;
    /** \a row's value in script form (enumerations as keys), the first live object's. */
    QVariant tclValue(int row) const;
    /**
     * An object of \a kind's class emitted \a signal (a method index): the rows it notifies
     * for forget their values and are passed to \a function.
     */
    template <typename Function>
    void notified(int kind, int signal, Function function)
    {
        for (Row& r : rowList) {
            if (r.item && r.properties[size_t(kind)].notifySignalIndex() == signal) {
                r.valid = false;
                function(r.item);
            }
        }
    }
    /** Calls \a function with every row. */
    template <typename Function>
    void forEachRow(Function function) const
    {
        for (const Row& r : rowList) {
            if (r.item)
                function(r.item);
        }
    }
    /** The NOTIFY signals of the rows on \a kind's class, each once. */
    std::vector<int> notifySignals(int kind) const;
    /** \a row's value may have changed. */
    void invalidate(int row) { rowList[size_t(row)].valid = false; }
    /** The rows showing the property \a name, which forget their values: they were written. */
    std::vector<QPropertyViewItem*> forgetRows(const QString& name);
    /**
     * Writes \a value to the property \a name of every live object; true when every one
     * took it. An invalid value (a mixed row's) writes nothing. The record may be gone when
     * this returns (hosts react to the writes): callers check their row before going on.
     */
    bool write(const QString& name, const QVariant& value) const;
    /**
     * Writes to the property \a name of every live object the value \a change makes for it,
     * `bool change(const QObject* object, QVariant& value)`; an object it makes none for (false)
     * is not written. True when every object took its value. As write(), the record may be gone.
     */
    template <typename Change>
    bool write(const QString& name, Change change) const
    {
        // Guarded copies: a host reacting to one write may delete other objects, or the rows
        // and this record with them, which is therefore not touched again.
        std::vector<QPointer<QObject>> targets;
        targets.reserve(memberList.size());
        for (const Member& m : memberList) {
            if (!m.object.isNull())
                targets.push_back(m.object);
        }
        bool all = !targets.empty();
        for (const QPointer<QObject>& target : targets) {
            QVariant value;
            if (target)
                all = change(target.data(), value) && QUtil::setProperty(target.data(), name, value) && all;
        }
        return all;
    }

private:
    struct Row
    {
        QPropertyViewItem* item = nullptr;
        std::vector<QMetaProperty> properties; // per class
        // The value shown until something may have changed it.
        mutable QVariant value;
        mutable quint64 generation = 0;
        mutable int liveCount = 0;
        mutable bool mixed = false;
        mutable bool valid = false;
    };

    int countLive() const;
    void compute(const Row& row) const;
    QVariant read(const Row& row, const Member& member, QObject* obj) const;

    std::vector<const QMetaObject*> classList;
    std::vector<Member> memberList;
    std::vector<Row> rowList;
    int rowsLeft = 0;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWSELECTION_P_H
