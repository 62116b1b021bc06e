// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWITEM_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWITEM_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <memory>
#include <vector>

class QModelIndex;
class QPainter;
class QStyleOptionViewItem;
class QWidget;
class QPropertyViewDelegate;
class QPropertyViewEditorFactory;
class QPropertyViewItemPrivate;
class QPropertyViewItemProperty;
class QPropertyViewItemTableTip;
namespace QUtil {
class PropInfo;
}

/**
 * \ingroup propertyview
 * One node of the property view's tree.
 *
 * A property item shows the property called name() of its object(): it reads and writes the
 * value, hands out an editor, paints the value cell and describes itself in tool tips. A group
 * item has no object and is an interior node named by one part of a building path. Items are
 * made and linked by QPropertyViewModel; a parent owns its children.
 *
 * The object is watched: once it is destroyed the item shows an empty value and refuses edits.
 * While the model's auto update is off, edited values are held back ("dirty") until applyDirty().
 *
 * A row made by QPropertyViewModel::addObjects() shows the property of several objects: their
 * common value, or none when they differ (isMixed()); edits go to every one of them. Objects
 * destroyed meanwhile drop out of it.
 */
class PLIVUIFOUNDATION_EXPORT QPropertyViewItem : public QObject
{
    Q_OBJECT
    /// The property's name on the object, or a group item's label. \sa setName()
    Q_PROPERTY(QString name READ name WRITE setName)
    /// The name shown and used in alias paths; empty lets name serve. \sa setAlias()
    Q_PROPERTY(QString alias READ alias WRITE setAlias)
    /// Whether the value may be changed through the view. \sa setEditable()
    Q_PROPERTY(bool editable READ isEditable WRITE setEditable)
    /// Whether views that do not show hidden items leave it out. \sa setHidden()
    Q_PROPERTY(bool hidden READ isHidden WRITE setHidden)
    /// Whether the item's row is under the mouse while its value cell paints. \sa setInside()
    Q_PROPERTY(bool inside READ isInside WRITE setInside)
    /// Whether an edited value is held back, not yet written to the object. \sa setDirty()
    Q_PROPERTY(bool dirty READ isDirty WRITE setDirty)

public:
    /**
     * Makes an item of \a model below \a parent showing property \a name of \a obj (null for a
     * group item). The item does not link itself into \a parent: call parent->addChild().
     */
    QPropertyViewItem(QPropertyViewModel* model, QPropertyViewItem* parent, QObject* obj,
                      const QString& name);
    /** Deletes every child; an item deleted while linked also leaves its parent's children. */
    ~QPropertyViewItem() override;

    // Tree
    /** Appends \a item and takes ownership of it (a child of another item moves here). */
    void addChild(QPropertyViewItem* item);
    /** Unlinks and deletes \a item when it is a child of this item. */
    void removeChild(QPropertyViewItem* item);
    /** The parent item; null for the model's root item. */
    QPropertyViewItem* parent() const { return parentItem; }
    /** Child \a i, or null when \a i is out of range. */
    QPropertyViewItem* child(int i) const;
    /** Every child in order, hidden ones included. */
    const std::vector<QPropertyViewItem*>& children() const { return childList ? *childList : noChildren(); }
    /** The number of children(). */
    int numChildren() const { return childList ? int(childList->size()) : 0; }
    /**
     * The children that are not hierarchically hidden: an item is hierarchically hidden when it
     * is hidden, or when it has no live object and all its children are hierarchically hidden.
     * When nothing below is hidden this is children() itself.
     */
    const std::vector<QPropertyViewItem*>& visibleChildren() const;
    /** Visible child \a i, or null when \a i is out of range. */
    QPropertyViewItem* visibleChild(int i) const;
    /** The number of visibleChildren(). */
    int numVisibleChildren() const;
    /** Marks the visibility of this item and of every ancestor for recalculation. */
    void invalidateVisible();

    /** The object whose property is shown: for a row of several objects, the first live one. */
    QObject* object() const
    {
        QObject* o = obj.data();
        return o || !severalObjects ? o : firstLiveObject();
    }
    /**
     * The live objects whose property the item shows: its object, or for a row made by
     * QPropertyViewModel::addObjects() every one of them that is still alive.
     */
    QList<QObject*> objects() const;
    /** Whether \a obj is one of the live objects the item shows. */
    bool showsObject(const QObject* obj) const;
    /**
     * A row of several objects whose value texts differ: it shows no value (its value cell
     * is empty and painted as mixed) unless it holds one back.
     */
    bool isMixed() const;
    /** An object whose property paths start at this item, or null. */
    QObject* root() const;
    /** Makes property paths of \a object start here (QPropertyViewModel::setObjectRoot()). */
    void setRoot(QObject* object);
    /** The first live object at or below this item, or null. */
    QObject* hierObject() const;
    /** False for a pointer to something that is not (or no longer) an item. */
    bool isValid() const { return marker == 0xFEEDBEEF; }
    /**
     * The names (aliases with \a useAlias) from the top down to this item joined by
     * \a separator; empty names are skipped and \a top (when not null) ends the walk upwards
     * without contributing.
     */
    QString path(const QString& separator, bool useAlias, QPropertyViewItem* top) const;
    /** alias() when it is not empty, else name(). */
    QString aliasName() const;

    // Attributes
    /** The property's name on the object, or a group item's label. */
    const QString& name() const { return itemName; }
    /** Renames the item; paths by name follow at once. */
    QPropertyViewItem& setName(const QString& name);
    /** The display name; empty unless set. */
    const QString& alias() const { return itemAlias; }
    /** Sets the display name; the empty alias lets name() serve again. */
    QPropertyViewItem& setAlias(const QString& alias);
    /** A description shown in the tool tips; empty unless set. */
    const QString& desc() const;
    /** Sets the description. */
    QPropertyViewItem& setDesc(const QString& desc);
    /**
     * Whether the value may be changed through the view; at first, whether the object's
     * property exists and is writable.
     */
    bool isEditable() const { return editable; }
    /** Allows or refuses changes through the view. */
    QPropertyViewItem& setEditable(bool editable);
    /** Whether the item is marked hidden. */
    bool isHidden() const { return hidden; }
    /**
     * Hides the item (and a group left without shown children) from views not showing hidden
     * items; the model is reset when that changes its rows.
     */
    QPropertyViewItem& setHidden(bool hidden);
    /** Whether the row is under the mouse; set only while the delegate paints the value. */
    bool isInside() const { return inside; }
    /** Set by the delegate around painting the value cell of the highlighted row. */
    QPropertyViewItem& setInside(bool inside);
    /** Whether a value is held back for applyDirty(). */
    bool isDirty() const { return dirty; }
    /** Marks a value as held back, or not; the held value itself stays. */
    void setDirty(bool dirty);
    /** The held value; invalid until one is held. */
    const QVariant& dirtyValue() const;
    /** Replaces the held value without marking the item dirty. */
    void setDirtyValue(const QVariant& value);
    /** An editor factory for this item only (not owned); null asks the registry. */
    void setEditorFactory(QPropertyViewEditorFactory* factory);
    /** Fixed choices: when not empty, the default editor is a combo box of them. */
    const QStringList& values() const;
    /** Sets the fixed choices; an empty list removes them. */
    QPropertyViewItem& setValues(const QStringList& values);
    /** Bounds shown in the tool tip and used by the built-in number editors. */
    const QVariant& minValue() const;
    /** Sets the lower bound; invalid (the default) for none. */
    QPropertyViewItem& setMinValue(const QVariant& value);
    /** \copydoc minValue() */
    const QVariant& maxValue() const;
    /** Sets the upper bound; invalid (the default) for none. */
    QPropertyViewItem& setMaxValue(const QVariant& value);
    /** The value data() had when the item was made. */
    QVariant initValue() const { return initialValue; }
    /**
     * Sets this item's own \a attribute, which wins over its class's
     * (QPropertyViewModel::setAttribute()); an invalid \a value removes it. When that changes
     * it, the model announces dataChanged() for this row and for its field rows, if they are
     * made, so that views repaint them; an editor already open keeps its settings.
     */
    QPropertyViewItem& setAttribute(QPropertyViewModel::Attribute attribute, const QVariant& value);
    /**
     * The attribute that holds for this item: its own, else (for a field row) its parent's,
     * else the one its model holds for its property's class; invalid when none is set.
     */
    QVariant attribute(QPropertyViewModel::Attribute attribute) const;
    /** Whether this row shows one field of its parent's value, or one of its flags. */
    bool isFieldRow() const;
    /**
     * Whether every live object of the row can reset its property
     * (QMetaProperty::isResettable()); a field row answers for its parent.
     */
    bool isResettable() const;
    /**
     * Resets the property of every live object through its RESET function, at once also while
     * auto update is off, and answers whether all of them did. A field row resets its parent.
     * The held value of the row is dropped; valueChanged() is emitted per object, and a tree
     * with an undo stack records one command from the old values to the values after the
     * reset. A row that takes no edits (isEditable() false) or has no live object resets
     * nothing and answers false.
     */
    bool reset();
    /**
     * Whether the shown value differs from initValue(), the value the row had when it was
     * made: the comparison that the tree's "Print Changed" makes (their texts differ, and the
     * row is editable). False without a live object. A field row compares its field with the
     * same field of its parent's initValue(). A row of several objects compares what it
     * shows: a row made mixed is modified once it shows a common value, not while it stays
     * mixed. Worked out on each call; views with QPropertyViewModel::ModifiedMarks ask it
     * for the rows they paint only.
     */
    bool isModified() const;

    // Value and type
    /** The held value when dirty, else the object's property value; invalid without object. */
    QVariant data() const;
    /** As data(), with enumeration and flag values as their key text. */
    QVariant tclData() const;
    /** The one-line text of data(). */
    QString dataStr() const;
    /** The one-line text of initValue(). */
    QString initStr() const;
    /**
     * Stores an edited value: refused (false) when not editable; held back (true) while the
     * model's auto update is off; else written to the object (the write's result). A row of
     * several objects writes every live one (true when every one took it) and refuses the
     * invalid value, which a mixed row has.
     */
    bool setData(const QVariant& value);
    /** Writes the held value to the object and clears the dirty flag. */
    bool applyDirty();
    /**
     * Toggles a writable bool property; false for anything else. A row of several objects
     * sets every one to the opposite of the shown value, to true when it is mixed.
     */
    bool click();
    /** The property's declared type name; empty without live object or property. */
    QString typeName() const;
    /** The type name shown to users ("string", "size", "enum", a registered name, ...). */
    QString userTypeName() const;
    /** The property is an enumeration or a flag type. */
    bool isEnum() const;

    // Editing, painting and tips
    /** A new editor for the value as a child of \a parent: a factory's, or a default one. */
    QWidget* createEditor(QWidget* parent);
    /** The value to load into an editor: data(), enumeration values as key names. */
    QVariant getEditorData() const;
    /**
     * Stores a value that came from an editor and announces valueChanged(), once per object
     * for a row of several objects (which ignores the invalid value of a mixed row).
     */
    void setEditorData(const QVariant& value);
    /** Paints the value cell; false when the delegate must paint it itself. */
    bool paint(const QPropertyViewDelegate* delegate, QPainter* painter,
               const QStyleOptionViewItem& option, const QModelIndex& index);
    /** Tool tip of the name cell; \a html asks for the table form. */
    QString nameTip(bool html) const;
    /**
     * Tool tip of the value cell (empty without live object); \a html asks for the table form.
     * A mixed row's table says "多个值" ("Several values"); its plain form is empty.
     */
    QString valueTip(bool html) const;

Q_SIGNALS:
    /** The value was edited through the item: once per object for a row of several objects. */
    void valueChanged(QObject* obj, QString name);

private Q_SLOTS:
    void updateValue();

private:
    // Every write of a value to the objects, for one object or several, goes through here.
    bool writeValue(const QVariant& value);
    // valueChanged() for each object the item shows.
    void announceChange();
    QVariant shownValue(bool& mixed) const;
    QObject* firstLiveObject() const;
    QWidget* createDefaultEdit(QWidget* parent, const QString& text);
    QWidget* createChoiceEdit(QWidget* parent, const QStringList& choices, const QString& text);
    QString getDefaultValue() const;
    QString calcTip() const;
    bool enumKeyText(const QVariant& value, QString& text) const;
    bool isHierHidden() const;
    void addCommonType(QPropertyViewItemTableTip& table) const;
    QPropertyViewEditorFactory* editorFactoryFor() const;
    const QUtil::PropInfo* propInfo() const;
    bool autoUpdates() const;
    void childAdded(QPropertyViewItem* item);
    bool unlinkChild(QPropertyViewItem* item);
    void childShown();
    void dropVisibleList() const;
    QPropertyViewItemPrivate& rare() const;
    static const std::vector<QPropertyViewItem*>& noChildren();

    friend class QPropertyViewAttributes;
    friend class QPropertyViewFields;
    friend class QPropertyViewItemPrivate;
    friend class QPropertyViewLiveUpdates;
    friend class QPropertyViewModelPrivate;
    friend class QPropertyViewModel;

    // What every item needs is kept here; what only some items use (descriptions, held
    // values, editors, bounds, base marks, filtered visible lists, name indexes of long child
    // lists) lives in d, made on first use.
    QPropertyViewModel* model; // not owned; a model clears it in the items that outlive it
    quint32 marker;
    int row = -1; // position in the parent's children
    QPropertyViewItem* parentItem;
    QPointer<QObject> obj;
    QString itemName;
    QString itemAlias;
    std::unique_ptr<std::vector<QPropertyViewItem*>> childList; // made with the first child
    QVariant initialValue;
    // The property's metadata, looked up once and shared by the items of a model that show
    // the same property of the same class; null when there is no such property.
    const QPropertyViewItemProperty* propertyRecord = nullptr;
    const QObject* objectKey = nullptr; // the object at construction, for the model's index
    // The model's other items made for the same object, as a list through the items.
    QPropertyViewItem* previousOfObject = nullptr;
    QPropertyViewItem* nextOfObject = nullptr;
    // Position in the parent's filtered visible list; -1 when not in it. Meaningful only while
    // the parent's list is valid and filtered (otherwise the row is the position).
    mutable int visibleRow = -1;
    bool editable = false;
    bool hidden = false;
    bool inside = false;
    bool dirty = false;
    bool livePending = false;    // waiting in the model's live updates to be announced
    bool severalObjects = false; // a row of several objects: d holds their record
    mutable bool visibleValid = false;
    mutable bool filtered = false;
    // Cached "hierarchically hidden". Whenever an ancestor's cache depends on it, it is valid.
    mutable bool hierValid = false;
    mutable bool hierHidden = false;
    mutable std::unique_ptr<QPropertyViewItemPrivate> d;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWITEM_H
