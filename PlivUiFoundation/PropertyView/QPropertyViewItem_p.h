// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWITEM_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWITEM_P_H

#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QUtil.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QHash>
#include <QtCore/QMetaProperty>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <memory>
#include <utility>
#include <vector>

class QPropertyViewEditorFactory;
class QPropertyViewItem;
class QPropertyViewSelection;
class QWidget;

/**
 * What the item knows about its property: found once per class and name, and shared by the
 * items of a model that show it.
 */
class QPropertyViewItemProperty
{
public:
    /** A new record with one reference, or null when obj's class has no such property. */
    static const QPropertyViewItemProperty* find(const QObject* obj, const QString& name);
    static const QPropertyViewItemProperty* retain(const QPropertyViewItemProperty* property);
    static void release(const QPropertyViewItemProperty* property);

    QUtil::PropInfo info;
    const QMetaObject* meta = nullptr; // the class the property was found on
    QMetaProperty metaProperty;
    int notifySignal = -1; // method index of its NOTIFY signal on meta, or -1

    // A field row's record describes the field, not a property of the object: which field of
    // the parent's value (its number in the type's fields, or a flag row's bit) and its name.
    int field = -1;
    bool flag = false;
    QString fieldName;
    // The shown name's source text, translated when shown (the language may change while the
    // rows live); null for a flag row, which shows its key.
    const wchar_t* fieldTitle = nullptr;
    // A property's field records, shared by every item showing it; made on first use, owned.
    mutable std::vector<const QPropertyViewItemProperty*> fieldRecords;
    mutable bool fieldsKnown = false;

    /** Gives a record made outside find() its first reference. */
    void retainFirst() const { ref.storeRelaxed(1); }

private:
    mutable QAtomicInt ref;
};

/**
 * The members only some items use, made on first use: most items never get a description,
 * an editor, a held value or bounds, and only long child lists get name indexes.
 */
class QPropertyViewItemPrivate
{
public:
    using ChildIndex = QHash<QString, std::vector<QPropertyViewItem*>>;

    QString desc;
    QVariant heldValue;
    // The fields edited while a mixed row of several objects holds its value: written into each
    // object's own value, so that the objects keep their other fields.
    using HeldFields = std::vector<std::pair<const QPropertyViewItemProperty*, QVariant>>;
    HeldFields heldFields;
    QPointer<QWidget> editor;
    QPropertyViewEditorFactory* editorFactory = nullptr;
    QStringList values;
    QVariant minimum;
    QVariant maximum;
    QPointer<QObject> rootObject;
    const QObject* rootKey = nullptr; // the root object last set, for the model's index
    bool factoryEditor = false;       // the last editor came from a factory, not from the fallbacks
    // A row of several objects: the record they share, and the row's number in it.
    QPropertyViewSelection* selection = nullptr;
    int selectionIndex = -1;
    // The visible children while some child is hierarchically hidden.
    std::vector<QPropertyViewItem*> visible;
    // Children by name and by alias, each list in row order; kept once the children are many
    // (a short list is scanned instead).
    bool indexed = false;
    ChildIndex byName;
    ChildIndex byAlias;
    QHash<int, QVariant> attributes; // own numeric attributes, by QPropertyViewModel::Attribute

    /** Child lists from this length on are indexed by name. */
    static constexpr int IndexedLength = 16;

    /** The one-line text the property view shows for a value; false when it has none. */
    static bool valueText(const QVariant& value, QString& text);
    static QString valueText(const QVariant& value);
    /** Whether \a item's value text differs from the one of its value at construction. */
    static bool valueTextChanged(const QPropertyViewItem* item);
    /** Whether the value texts of \a before and \a now differ. */
    static bool valueTextDiffers(const QVariant& before, const QVariant& now);
    /** The model \a item belongs to; null once the model is gone. */
    static QPropertyViewModel* modelOf(const QPropertyViewItem* item) { return item->model; }
    /** Values of one plain type that are equal, and so are sure to have equal texts. */
    static bool plainEqual(const QVariant& a, const QVariant& b);
    /** QPropertyViewItem::isFieldRow() without the call: asked on the model's hot paths. */
    static bool isField(const QPropertyViewItem* item)
    {
        return item->propertyRecord && item->propertyRecord->field >= 0;
    }
    /** The next of the model's items made for the same object, or null. */
    static QPropertyViewItem* nextOfObject(const QPropertyViewItem* item) { return item->nextOfObject; }
    /** \a item shows several objects (made by QPropertyViewModel::addObjects). */
    static bool isSelectionRow(const QPropertyViewItem* item);
    /** \a item's objects were written past it: a row of several reads them again. */
    static void objectsWritten(const QPropertyViewItem* item);
    /** Hints that \a item is about to be read. */
    static void prefetch(const QPropertyViewItem* item);

    /** \a item is in its parent's children (an item made for a parent is not, until added). */
    static bool isLinked(const QPropertyViewItem* item);
    static bool rowLess(const QPropertyViewItem* a, const QPropertyViewItem* b);
    static void indexAdd(ChildIndex& index, const QString& key, QPropertyViewItem* item);
    static void indexRemove(ChildIndex& index, const QString& key, QPropertyViewItem* item);
    /** The parent's name indexes, or null while its children are few. */
    static QPropertyViewItemPrivate* indexOf(const QPropertyViewItem* parent);
    /** The first child of \a parent called \a name, or null. */
    static const QPropertyViewItem* firstNamed(const QPropertyViewItem* parent, const QString& name);
    /**
     * Counts the changes after which a found item may no longer be what a path names: any
     * item unlinked, renamed or deleted, in any model. Items are only ever appended.
     */
    static quint64 structureGeneration;
    static void buildIndex(QPropertyViewItem* parent);
};

/** Builds the HTML table form of the tool tips. */
class QPropertyViewItemTableTip
{
public:
    void addRow(const QString& label, const QString& value);
    QString finish();
    static QString escapeHtml(const QString& text);

private:
    QString text;
    bool open = false;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWITEM_P_H
