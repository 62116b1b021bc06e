// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWMODEL_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWMODEL_P_H

#include "PlivUiFoundation/PropertyView/QPropertyViewAddressMap_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewAttributes_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"
#include "PlivUiFoundation/PropertyView/QUtil.h"

#include <QtCore/QHash>
#include <QtCore/QMetaProperty>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVarLengthArray>

#include <memory>
#include <vector>

class QMetaObject;
class QObject;
class QPropertyUndoRecorder;
class QPropertyViewItem;
class QPropertyViewItemProperty;
class QPropertyViewLiveUpdates;
class QPropertyViewModel;
class QPropertyViewSelection;

/** An object's place in the record of a row of several objects. */
struct QPropertyViewMembership
{
    QPropertyViewSelection* selection;
    int position; // in the record's members
};

/** What the model keeps for one object it shows. */
struct QPropertyViewObjectEntry
{
    QPropertyViewItem* firstItem = nullptr; // the items made for it, a list through the items
    // The rows of several objects it is one of: nearly always one, kept in place.
    QVarLengthArray<QPropertyViewMembership, 1> selections;
    int firstWatch = -1;       // its live connections, a list through the watches
    QPointer<QObject> watched; // the object those connections were made on

    bool isEmpty() const { return !firstItem && selections.isEmpty(); }
};

class QPropertyViewModelPrivate
{
public:
    // Every item made for the model and not yet deleted: tells live items from stale pointers
    // without touching the memory they point to.
    QPropertyViewAddressSet liveItems;
    // Items by the object they show (the first of a list linked through the items) and by the
    // object whose base they are. The keys are never dereferenced: a key may outlive its
    // object, and items then no longer match it.
    QHash<const QObject*, QPropertyViewObjectEntry> byObject;
    QHash<const QObject*, QSet<QPropertyViewItem*>> byRoot;
    // Base items found so far; any change of the tree's structure, visibility or base marks
    // forgets them. The guard tells a dead object from a new one at the same address.
    struct Base
    {
        QPointer<const QObject> object;
        QPropertyViewItem* item;
    };
    QHash<const QObject*, Base> bases;
    // The path addProperty was given last and the group it led to; null when not reusable.
    struct BuildCache
    {
        QString path;
        QPropertyViewItem* parent = nullptr;
        quint64 generation = 0;
    };
    BuildCache lastBuild;
    // Nesting depth of structural changes; only the outermost one announces the reset.
    int changeDepth = 0;
    QPropertyViewModelChange* innermostChange = nullptr;
    // Open batches; while any is open, a reset begun by a change stays open until the last ends.
    int batchDepth = 0;
    // A reset has begun (views were told) and not yet ended.
    bool resetOpen = false;
    // Counts the refreshes: values that rows of several objects keep are as old as this.
    quint64 generation = 1;
    // Items taken out of the tree while views are between the two halves of a reset: views
    // still paint what they knew, so the items go only once the reset has ended.
    std::vector<QPropertyViewItem*> retired;
    // Property metadata shared by all items showing the same property of the same class; a
    // null record for a name the class does not have. Each record holds one reference here.
    QHash<QPair<const QMetaObject*, QString>, const QPropertyViewItemProperty*> properties;
    std::unique_ptr<QPropertyViewLiveUpdates> live;
    // The names addObject() adds for a class, its own properties or its whole chain: made
    // once, so that the names are shared rather than made for every object.
    QHash<QPair<const QMetaObject*, bool>, QStringList> classNames;
    QPropertyViewModel::EditingFeatures features;
    // The field rows made so far, by the item they belong to (QPropertyViewFields).
    QHash<const QPropertyViewItem*, std::vector<QPropertyViewItem*>> fieldRows;
    QPropertyViewAttributes attributes;

    explicit QPropertyViewModelPrivate(QPropertyViewModel* model);
    ~QPropertyViewModelPrivate();

    static QPropertyViewModelPrivate* get(const QPropertyViewModel* model) { return model->d.get(); }
    /** Whether the features give any row field rows: the test before QPropertyViewFields::count(). */
    bool makesFieldRows() const
    {
        return features & (QPropertyViewModel::CompoundRows | QPropertyViewModel::FlagRows);
    }

    /** A property item for obj's property \a name, connected and added below \a parent. */
    static QPropertyViewItem* addPropertyItem(QPropertyViewModel* model, QPropertyViewItem* parent, QObject* obj,
                                              const QString& name);
    void itemCreated(QPropertyViewItem* item);
    void itemDestroyed(QPropertyViewItem* item);
    /** A row of \a selection showing \a properties (one per class), not yet linked below \a parent. */
    QPropertyViewItem* makeSelectionRow(QPropertyViewModel* model, QPropertyViewItem* parent,
                                        QPropertyViewSelection* selection, std::vector<QMetaProperty> properties);
    /** Enters the objects of a new record in their entries and connects their signals. */
    void selectionCreated(QPropertyViewSelection* selection);
    /** The record's last row is being deleted: its objects leave their entries. */
    void selectionDestroyed(QPropertyViewSelection* selection);
    /** Connects the NOTIFY signals of \a selection's rows on the object at \a position. */
    void watchMember(QPropertyViewSelection* selection, int position, QPropertyViewObjectEntry& entry);
    static bool selectionShows(const QPropertyViewModel* model, const QPropertyViewSelection* selection,
                               const QObject* obj);
    static quint64 valueGeneration(const QPropertyViewModel* model) { return model ? model->d->generation : 0; }
    void rootChanged(QPropertyViewItem* item, const QObject* root);
    static void unindex(QHash<const QObject*, QSet<QPropertyViewItem*>>& index, const QObject* key,
                        QPropertyViewItem* item);

    /** The readable properties \a meta declares (or its whole chain), a redeclared one once. */
    const QStringList& readableNames(const QMetaObject* meta, bool inherited);
    /** The record of obj's property \a name with a reference for the caller, or null. */
    const QPropertyViewItemProperty* property(const QObject* obj, const QString& name);

    /** Tells views that the value (and held-back state) of \a item changed. */
    static void valueChanged(QPropertyViewModel* model, QPropertyViewItem* item);
    /** What records the edits of the model's tree as undo commands, or null. */
    static QPropertyUndoRecorder* undoRecorder(const QPropertyViewModel* model);
    static void beginChange(QPropertyViewModel* model);
    static void endChange(QPropertyViewModel* model);
    /** Ends the open reset once neither a change nor a batch holds it. */
    static void settle(QPropertyViewModel* model);
    /** Deletes \a item (already unlinked), or keeps it until the open reset has ended. */
    static void dispose(QPropertyViewModel* model, QPropertyViewItem* item);
    /** Views are between the two halves of a reset: single announcements would mislead them. */
    static bool inReset(const QPropertyViewModel* model) { return model->d->resetOpen; }
    /** Live rows are being announced: views are to leave open editors as they are. */
    static bool isDeliveringLive(const QPropertyViewModel* model);
};

/** Announces a structural change of the model's tree (as a reset) for its lifetime. */
class QPropertyViewModelChange
{
public:
    explicit QPropertyViewModelChange(QPropertyViewModel* model, bool active = true);
    ~QPropertyViewModelChange();

    QPropertyViewModelChange(const QPropertyViewModelChange&) = delete;
    QPropertyViewModelChange& operator=(const QPropertyViewModelChange&) = delete;

private:
    friend class QPropertyViewModel;

    // Guards nest on the stack; the model unhooks the active ones when it is deleted inside
    // one of them (by a slot connected to its reset signals, say).
    QPropertyViewModel* model;
    QPropertyViewModelChange* outer = nullptr;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWMODEL_P_H
