// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWMODEL_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWMODEL_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <map>
#include <memory>
#include <vector>

class QPropertyViewItem;
class QPropertyViewModelChange;
class QPropertyViewModelPrivate;
class QPropertyViewTree;

/**
 * \ingroup propertyview
 * The two-column item model (name, value) behind QPropertyViewTree.
 *
 * It owns a tree of QPropertyViewItem built from paths: building paths ("Geometry/Size",
 * separated by "/") name group items from the root down; property paths ("Geometry.Size.width",
 * separated by ".") name an item below an object's base item by names or aliases. The base item
 * of an object is the one marked with setObjectRoot(), else normally the root.
 *
 * Hidden items have no rows unless showHidden is set. While autoUpdate is off, edited values
 * are held by the items until updateDirty().
 */
class PLIVUIFOUNDATION_EXPORT QPropertyViewModel : public QAbstractItemModel
{
    Q_OBJECT
    /// Whether hidden items have rows; false by default. \sa setShowHidden()
    Q_PROPERTY(bool showHidden READ isShowHidden WRITE setShowHidden)
    /// Whether edited values are written to the objects at once; true by default.
    /// \sa setAutoUpdate()
    Q_PROPERTY(bool autoUpdate READ isAutoUpdate WRITE setAutoUpdate)
    /// What the rows and editors offer beyond the plain ones; none by default.
    /// \sa setEditingFeatures()
    Q_PROPERTY(EditingFeatures editingFeatures READ editingFeatures WRITE setEditingFeatures)

public:
    /** Ways of editing a value beyond one row and one editor per property, each switched alone. */
    enum EditingFeature {
        NoEditingFeatures = 0x0,
        /// Points, sizes, rectangles, fonts, size policies and colours get a child row per field
        /// (QPropertyViewItem::isFieldRow()), made when a view first asks for it. Editing a field
        /// writes the parent's whole value by the parent's own path; path lookups, printing and
        /// changed values know only the parent.
        CompoundRows = 0x1,
        /// Flags get a check-box child row per single-bit key, in key order; a click sets or
        /// clears the bit as a field edit does, and the flags row itself opens no editor.
        FlagRows = 0x2,
        /// Dates, times, fonts, key sequences, string lists, URLs and characters get their own editors.
        TypedEditors = 0x4,
        /// Typed text is checked as the row's type before it is written.
        CheckedText = 0x8,
        /// Every feature; later versions add theirs to it.
        AllEditingFeatures = 0x7f,
        /// Enter opens the current row's value editor, a printable character opens it with
        /// that character as its text, Space toggles a bool or flag row; in an editor Enter
        /// commits, Tab and Backtab commit and open the next or previous editable value
        /// (wrapping), Escape gives back the value from before the editor opened; the paste key
        /// (and the menu's "粘贴", "Paste") reads the clipboard's text into every selected
        /// editable row as one undo command; Copy over no cell copies the current row's value.
        KeyboardEditing = 0x10,
        /// Rows whose objects can reset the property (QPropertyViewItem::isResettable()) show
        /// a reset button in their value cell while current or under the mouse.
        ResetButtons = 0x20,
        /// The names of rows whose values were changed (QPropertyViewItem::isModified()) are
        /// painted bold.
        ModifiedMarks = 0x40
    };
    /// A combination of EditingFeature values.
    Q_DECLARE_FLAGS(EditingFeatures, EditingFeature)
    Q_FLAG(EditingFeatures)

    /** How a numeric value is shown and edited; set per class and property, or per item. */
    enum Attribute {
        DecimalsAttribute,   ///< int: digits after the point of real values
        SingleStepAttribute, ///< number: the editor's step
        MinimumAttribute,    ///< number: the editor's lower bound
        MaximumAttribute,    ///< number: the editor's upper bound
        SuffixAttribute      ///< QString: shown after the number, such as " mm" or "°"
    };
    Q_ENUM(Attribute)

    /** An empty model named "viewModel", without a parent. */
    QPropertyViewModel();
    /** Deletes every item. */
    ~QPropertyViewModel() override;

    // Item model; children belong to column-0 indexes only.
    /** The index of child \a row of \a parent's item in \a column (0 or 1). */
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    /** The index of the parent item in column 0; invalid for a top-level row. */
    QModelIndex parent(const QModelIndex& index) const override;
    /** The children of \a parent's item that have rows; none below column 1. */
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    /** Always 2: name and value. */
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    /**
     * Display and edit roles: the item's name (column 0) or data() (column 1); tool tips: its
     * HTML name and value tips; background: a red tint while the item holds a value back.
     */
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /** Column 1, display or edit role: passes the value to the item; true even when it refused. */
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    /** "Name" and "Value" for the horizontal header's display role; nothing else. */
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    /** Selectable and enabled, and editable when the item is. */
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /** The other cell of the same row without a lookup; otherwise the base class's answer. */
    QModelIndex sibling(int row, int column, const QModelIndex& index) const override;

    // Items and indexes
    /** The root item, made on first use. */
    QPropertyViewItem* root() const;
    /** The item of \a index; the root item for an invalid index, null for another model's index. */
    QPropertyViewItem* item(const QModelIndex& index) const;
    /**
     * The item of \a index (null for an invalid index); \a valid tells whether it is null or a
     * live item of this model. A stale pointer is recognised without being dereferenced.
     */
    QPropertyViewItem* item(const QModelIndex& index, bool& valid) const;
    /** The index of \a item in \a column; invalid for the root and for items without a row. */
    QModelIndex indexFromItem(QPropertyViewItem* item, int column) const;
    /** Child \a i of \a item counted over all children (\a all or showHidden) or the visible ones. */
    QPropertyViewItem* itemChild(QPropertyViewItem* item, int i, bool all) const;
    /** The children of \a item counted as by itemChild(). */
    const std::vector<QPropertyViewItem*>& itemChildren(QPropertyViewItem* item, bool all) const;
    /** The number of itemChildren(). */
    int numItemChildren(QPropertyViewItem* item, bool all) const;

    // Building and finding
    /**
     * Adds a property item for property \a name of \a obj below the group items of the building
     * path \a path (made when missing) and returns it. The model is reset.
     */
    QPropertyViewItem* addProperty(const QString& path, QObject* obj, const QString& name,
                                   const QString& alias = QString());
    /**
     * Adds a property item for each of \a obj's properties \a names, in that order, below the
     * group items of the building path \a path (made when missing), and returns how many it
     * added: the same items as addProperty() for each name in turn, with one model reset for
     * all of them (none of their own inside a batch). A name \a obj does not have still gets
     * its item, as with addProperty(). A null object or an empty list adds nothing and
     * resets nothing; an object destroyed while its values are read stops the additions.
     */
    int addProperties(const QString& path, QObject* obj, const QStringList& names);
    /**
     * Adds a property item for every readable property that \a obj's class declares, in
     * declaration order, below the building path \a path, all in one batch, and returns how
     * many it added. With \a inherited, the properties of the whole class chain come first
     * (objectName included), and a property that a subclass declares again is shown once, at
     * the subclass's place. A null object adds nothing and returns 0.
     */
    int addObject(const QString& path, QObject* obj, bool inherited = false);
    /**
     * Shows a selection: one row per property that every object of \a objects declares with
     * the same name and type (the whole class chains with \a inherited), in the first object's
     * declaration order, below the building path \a path, all in one batch; returns the
     * number of rows. Null and repeated objects are left out; a single object is added as by
     * addObject().
     *
     * A row shows the objects' common value when their value texts are equal; otherwise its
     * value cell is empty and painted as mixed, and its tool tip says "多个值" ("Several
     * values"). Editing a row writes every live object, with one valueChanged(obj, name) per
     * object; with auto update off the value is held back for all of them until updateDirty().
     * Objects destroyed meanwhile drop out of the rows; the NOTIFY signals of all of them keep
     * the rows live. propertyItem(), objectNames() and the tree's selectObject() find the rows
     * through any of their objects. A row remembers its value until a NOTIFY signal, an edit
     * through the row or refresh() tells it to read the objects again.
     */
    int addObjects(const QString& path, const QList<QObject*>& objects, bool inherited = false);
    /**
     * Marks the group item at the building path \a path (made when missing, which resets the
     * model) as \a obj's base.
     */
    void setObjectRoot(const QString& path, QObject* obj);
    /** Hides the group item at \a path ("/"-separated names) below \a obj's base item. */
    void hideProperty(const QString& path, const QObject* obj);
    /** Deletes the group item at the building path \a path with everything below it. */
    void removeProperties(const QString& path, QObject* obj);
    /** The item at the property path \a path below \a obj's base item, or null. */
    QPropertyViewItem* propertyItem(QObject* obj, const QString& path, bool all);
    /** \copydoc propertyItem(QObject*, const QString&, bool) */
    const QPropertyViewItem* propertyItem(const QObject* obj, const QString& path, bool all) const;
    /** The property path of the first item with a live object called \a name below \a obj's base. */
    bool nameToPath(const QObject* obj, const QString& name, QString& path) const;
    /** Appends the property paths of all leaves of \a obj below its base item. */
    void objectNames(const QObject* obj, QStringList& names, bool all) const;
    /**
     * Reads the value of the item at the property path \a path, hidden items included; false
     * when there is no such item.
     */
    bool getProperty(const QObject* obj, const QString& path, QVariant& value) const;
    /** As getProperty(), enumeration and flag values as key text. */
    bool getTclProperty(const QObject* obj, const QString& path, QVariant& value) const;
    /** Stores \a value through the item at \a path and announces the change. */
    bool setProperty(QObject* obj, const QString& path, const QVariant& value);

    // Batches
    /**
     * Starts a batch of changes to the tree. Until the matching endBatch(), addProperty(),
     * removeProperties() and every other change of the rows announce nothing of their own; the
     * outermost endBatch() then announces one model reset when anything changed inside the
     * batch, and nothing when nothing did. Batches nest.
     *
     * The first change inside a batch begins the reset (views hear modelAboutToBeReset and
     * stop trusting what they know), so views never see rows that disagree with the model.
     * A view that paints meanwhile (a host processing events inside its batch) draws what it
     * knew: items removed inside the batch are deleted only when it ends. The tree does not
     * expand, select, scroll to or edit items until then. Value changes announced while the
     * tree is unchanged still reach views at once.
     *
     * QPropertyViewBatch pairs the two calls for a scope.
     */
    void beginBatch();
    /** Ends the innermost batch; without an open batch it does nothing. */
    void endBatch();

    // Life cycle, held values and changes
    /** Deletes every item. */
    void clear();
    /** Tells views to drop everything and ask again. */
    void reset();
    /**
     * Tells views that the top-level rows may have changed; rows of several objects read
     * their objects again.
     */
    void refresh();
    /** The tree that shows the model; not owned. QPropertyViewTree sets it. */
    void setTree(QPropertyViewTree* tree);
    /** Whether hidden items have rows. */
    bool isShowHidden() const { return showHidden; }
    /** Shows or hides hidden items; views are reset when the flag changes. */
    void setShowHidden(bool show);
    /** Whether edited values are written at once rather than held until updateDirty(). */
    bool isAutoUpdate() const { return autoUpdate; }
    /** Writes edited values at once, or holds them; held values stay held either way. */
    void setAutoUpdate(bool on);
    /** Whether rows follow their objects by themselves (see setLiveUpdate()); true by default. */
    bool isLiveUpdate() const;
    /**
     * Live rows: when the object of a shown property emits the property's NOTIFY signal, the
     * model announces dataChanged for the row's value cell. However often properties change
     * within one pass of the event loop, each changed row is announced at most once, in the
     * next pass, and neighbouring rows together. No reset, no layout change. An open editor
     * keeps what the user is typing; a held-back (dirty) value stays shown. Properties
     * without a NOTIFY signal are announced by refresh() as before.
     *
     * Off, nothing is connected and the model announces value changes only where it did
     * without live rows.
     */
    void setLiveUpdate(bool on);
    /** The editing features switched on. */
    EditingFeatures editingFeatures() const;
    /**
     * Switches editing features on and off. A filled model announces one reset when the
     * features change, and nothing when they stay as they are.
     */
    void setEditingFeatures(EditingFeatures features);
    /**
     * Sets \a attribute of the property \a property of the class \a cls and of its subclasses,
     * for the rows made before and after; an invalid \a value removes it. An item's own
     * attribute (QPropertyViewItem::setAttribute()) wins over its class's.
     *
     * The built-in "int" and "double" types use them: decimals give the digits of a real value
     * in its value cell and its editor; single step, minimum and maximum the editor's step and
     * range (winning over QPropertyViewItem::minValue() and maxValue()); the suffix follows the
     * number in the value cell and the editor. Tool tips, Copy, Print and the value texts stay
     * as they are. Field rows take their parent's attributes.
     *
     * When that changes an attribute of a filled model, the model announces one dataChanged()
     * over its top-level rows (as refresh() does) and views repaint the rows they show; editors
     * already open keep their settings. Setting an attribute to what it is announces nothing.
     */
    void setAttribute(const QMetaObject* cls, const QString& property, Attribute attribute,
                      const QVariant& value);
    /** The attribute that holds for the property of \a cls: its own, else its nearest base's. */
    QVariant attribute(const QMetaObject* cls, const QString& property, Attribute attribute) const;

    /** Writes every held value to its object. */
    void updateDirty();
    /** Appends every dirty leaf below \a item. */
    void getDirtyItems(QPropertyViewItem* item, std::vector<QPropertyViewItem*>& items) const;
    /**
     * Adds the property path (by aliases) and the value (its text, or the script form with
     * \a tcl) of every editable leaf whose value text differs from the one at its construction.
     */
    void getChangedNameValues(std::map<QString, QVariant>& values, bool tcl) const;
    /** The same for the properties of \a obj, paths relative to \a obj's base item. */
    void getChangedNameValues(const QObject* obj, std::map<QString, QVariant>& values, bool tcl) const;
    /** The same for the properties of \a obj, paths relative to \a base's base item. */
    void getChangedNameValues(const QObject* base, const QObject* obj,
                              std::map<QString, QVariant>& values, bool tcl) const;

Q_SIGNALS:
    /** Re-emits every item's valueChanged(): obj's property \a name was written. */
    void valueChanged(QObject* obj, QString name);

private:
    friend class QPropertyViewItem;
    friend class QPropertyViewModelChange;
    friend class QPropertyViewModelPrivate;

    QPropertyViewItem* hierItem(const QStringList& parts, bool create, bool matchAlias, bool all);
    QPropertyViewItem* hierItem(QPropertyViewItem* start, const QStringList& parts, bool create,
                                bool matchAlias, bool all);
    const QPropertyViewItem* hierItem(const QPropertyViewItem* start, const QStringList& parts,
                                      bool all) const;
    QPropertyViewItem* propertyItem(QObject* obj, const QString& path, QChar separator, bool create,
                                    bool matchAlias, bool all);
    const QPropertyViewItem* propertyItem(const QObject* obj, const QString& path, QChar separator,
                                          bool matchAlias, bool all) const;
    const QPropertyViewItem* getNamedItem(const QPropertyViewItem* item, const QString& name) const;
    QPropertyViewItem* objectItem(const QObject* obj) const;
    QPropertyViewItem* findObjectItem(const QObject* obj) const;
    void itemNames(const QPropertyViewItem* top, const QPropertyViewItem* item, const QObject* obj,
                   QStringList& names, bool all) const;
    void getChangedItemNameValues(const QPropertyViewItem* top, const QObject* obj,
                                  const QPropertyViewItem* item, std::map<QString, QVariant>& values,
                                  bool tcl) const;
    void addNameValue(const QPropertyViewItem* top, const QPropertyViewItem* item,
                      std::map<QString, QVariant>& values, bool tcl) const;
    bool listsAll(bool all) const { return all || showHidden; }
    void forwardChanges(QPropertyViewItem* item);
    int rowOf(const QPropertyViewItem* item) const;
    QPropertyViewItem* buildingParent(const QString& path, QPropertyViewItem*& attachTo,
                                      QPropertyViewItem*& newTop);
    QPropertyViewItem* findChild(const QPropertyViewItem* start, const QString& part, bool matchAlias,
                                 bool all) const;

    QPropertyViewTree* tree = nullptr;
    bool showHidden = false;
    bool autoUpdate = true;
    mutable QPropertyViewItem* rootItem = nullptr;
    // Live-item registry and nested-reset bookkeeping.
    std::unique_ptr<QPropertyViewModelPrivate> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QPropertyViewModel::EditingFeatures)

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWMODEL_H
