// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWTREE_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWTREE_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"

#include <QtCore/QPoint>
#include <QtCore/QPointer>
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QtCore/QRegularExpression>
#else
#include <QtCore/QRegExp>
#endif
#include <QtWidgets/QAbstractItemDelegate>
#include <QtWidgets/QTreeView>

#include <memory>
#include <vector>

class QMenu;
class QUndoStack;
class QPropertyViewDelegate;
class QPropertyViewFilter;
class QPropertyViewItem;
class QPropertyViewUndoRecorder;

/**
 * \ingroup propertyview
 * A tree that shows and edits chosen Qt properties of any number of objects.
 *
 * The tree owns a QPropertyViewModel, shows it through a QPropertyViewFilter and paints
 * and edits it with a QPropertyViewDelegate. Column 0 shows names, column 1 values.
 * Properties are added one by one with addProperty under a "/"-separated building path.
 *
 * At most one editor is open at a time; the tree closes it (Escape, closeCurrentEditor),
 * always committing what the editor shows (with QPropertyViewModel::KeyboardEditing, Escape
 * gives back the value from before the editor opened). Edited values are written at once, or held as
 * dirty values while the model's auto update is off ("Auto Update", "Update Dirty" in the
 * context menu, announced by startUpdate/endUpdate).
 */
class PLIVUIFOUNDATION_EXPORT QPropertyViewTree : public QTreeView
{
    Q_OBJECT
    /// Whether right-clicking an object's row emits menuExec instead of showing the menu;
    /// false by default. \sa setItemMenu()
    Q_PROPERTY(bool itemMenu READ isItemMenu WRITE setItemMenu)
    /// Whether the model shows items marked hidden; false by default. \sa setShowHidden()
    Q_PROPERTY(bool showHidden READ isShowHidden WRITE setShowHidden)
    /// Whether the row under the mouse is drawn in the highlight colour; false by default.
    /// \sa setMouseHighlight()
    Q_PROPERTY(bool mouseHighlight READ isMouseHighlight WRITE setMouseHighlight)
    /// Whether the columns are fitted to their contents at the first show; true by default.
    /// \sa setResizeOnShow()
    Q_PROPERTY(bool resizeOnShow READ isResizeOnShow WRITE setResizeOnShow)

public:
    /**
     * An empty tree named "propertyView" with its own model, filter and delegate; extended
     * selection, alternating row colours, editors opened by double-click or the edit key.
     */
    explicit QPropertyViewTree(QWidget* parent = nullptr);
    ~QPropertyViewTree() override; ///< Deletes the property model and the filter.

    /** The property model the tree owns, or null after setPropertyModel(nullptr). */
    QPropertyViewModel* propertyModel() const;
    /** The filter between the property model and the view; never replaced. */
    QPropertyViewFilter* filterModel() const;
    /** Replaces the property model; the tree owns the new one (the old one is not deleted). */
    void setPropertyModel(QPropertyViewModel* model);

    /** Adds a property item for obj's property name under the building path (e.g. "A/B"). */
    void addProperty(const QString& path, QObject* obj, const QString& name,
                     const QString& alias = QString());
    /** The model's addProperties(): obj's properties of those names, in order, in one reset; the count added. */
    int addProperties(const QString& path, QObject* obj, const QStringList& names);
    /** The model's addObject(): every readable property of obj, in one reset; the count added. */
    int addObject(const QString& path, QObject* obj, bool inherited = false);
    /**
     * The model's addObjects(): the common properties of a selection of objects, one row
     * each, in one reset; the number of rows.
     */
    int addObjects(const QString& path, const QList<QObject*>& objects, bool inherited = false);
    /** The model's clear(): removes every item. */
    void clear();
    /**
     * The model's beginBatch(): changes up to the matching endBatch() reset the model once.
     * Once the tree has changed inside the batch, expanding, selecting, scrolling to and
     * editing items do nothing until the batch ends (the reset then collapses the view
     * anyway), and setFilter() takes effect after it.
     */
    void beginBatch();
    /** The model's endBatch(). */
    void endBatch();
    /**
     * Reads or writes through the item at the property path \a name below obj's base item:
     * names or aliases joined by ".", the building path included ("Geometry.width" after
     * addProperty("Geometry", obj, "width")). False when there is no such item.
     */
    bool getProperty(const QObject* obj, const QString& name, QVariant& value) const;
    /** \copydoc getProperty() The viewport is repainted after a write. */
    bool setProperty(QObject* obj, const QString& name, const QVariant& value);
    /// The tree's own Qt properties stay writable by name.
    using QObject::setProperty;
    /** Whether the model shows hidden items; false without a model. */
    bool isShowHidden() const;
    /** The model's live updates: rows follow their objects' NOTIFY signals; true by default. */
    bool isLiveUpdate() const;
    /** Switches the model's live updates. */
    void setLiveUpdate(bool on);
    /** The model's editing features; none without a model. */
    QPropertyViewModel::EditingFeatures editingFeatures() const;
    /** Switches the model's editing features (QPropertyViewModel::setEditingFeatures()). */
    void setEditingFeatures(QPropertyViewModel::EditingFeatures features);
    /** Sets a numeric attribute in the model (QPropertyViewModel::setAttribute()). */
    void setAttribute(const QMetaObject* cls, const QString& property, QPropertyViewModel::Attribute attribute,
                      const QVariant& value);
    /** The model's attribute for the property of \a cls; invalid without a model. */
    QVariant attribute(const QMetaObject* cls, const QString& property, QPropertyViewModel::Attribute attribute) const;

    /**
     * Puts every value change made through the view onto \a stack as one command: an editor's
     * session (all it writes while open is one change, from the values before it opened), a
     * click toggle, a write to a row of several objects (one command for all of them), and the
     * held values one updateDirty() writes (one command for all of them; a held value is
     * recorded when it is written, not when it is held). A change that leaves the values as
     * they were pushes nothing; values set by the caller are not recorded. A command keeps the
     * objects and the property's name, not the row: undo and redo write with QUtil::setProperty
     * also after the view was cleared or rebuilt (clear(), removeProperties(), another object
     * shown), and a row of the model that shows the property then emits valueChanged, as for an
     * edit. An edit of a field row is its parent property's. A command goes obsolete, and does
     * nothing, once all its objects are destroyed. The stack stays the caller's: when it is
     * destroyed, or with null, nothing is recorded.
     */
    void setUndoStack(QUndoStack* stack);
    /** The stack set with setUndoStack(), or null. */
    QUndoStack* undoStack() const;

    /** The item of a proxy index (mapped true) or of a model index (mapped false). */
    QPropertyViewItem* getModelItem(const QModelIndex& index, bool mapped) const;

    /** Expands item's row alone; an item without a row in the view is left alone. */
    void expandItem(QPropertyViewItem* item);
    /** Collapses item's row alone. */
    void collapseItem(QPropertyViewItem* item);
    /** Expands item and everything below it, together with its ancestors. */
    void expandAll(QPropertyViewItem* item);
    /** Collapses item and everything below it, together with its ancestors. */
    void collapseAll(QPropertyViewItem* item);
    /** Scrolls until item's row is visible. */
    void scrollToItem(QPropertyViewItem* item);
    /** Fits both columns to their contents; the value column keeps filling the width. */
    void resizeColumns();

    /** Adds item's name cell to the selection when select is true; false does nothing. */
    void selectItem(QPropertyViewItem* item, bool select);
    /** Selects the row holding the first property item shown for obj (also as one of several). */
    void selectObject(const QObject* obj);
    /** Clears the selection and the current index. */
    void deselectAllObjects();
    /**
     * Appends one object per selected cell (reached through first children); a row of
     * several objects gives its first live one.
     */
    void getSelectedObjects(std::vector<QObject*>& objects);
    /**
     * Makes the row of obj's property \a name current; false when there is no such item or
     * the filter hides it.
     */
    bool setCurrentProperty(QObject* obj, const QString& name);

    /** Opens an editor on item's value cell. */
    void editItem(QPropertyViewItem* item);
    /** Commits and closes the open editor, if any. */
    void closeCurrentEditor();

    /** Highlights the row under the mouse; switches the tree's mouse tracking with it. */
    void setMouseHighlight(bool on);
    /** Whether the row under the mouse is highlighted. */
    bool isMouseHighlight() const;
    /**
     * Whether \a index (a proxy index, any column) is in the highlighted row; an invalid
     * index asks whether no row is highlighted. Always false with the highlight off.
     */
    bool isMouseInd(const QModelIndex& index);
    /** Highlights the row of \a index; does not repaint. */
    void setMouseInd(const QModelIndex& index);
    /** Removes the highlight; does not repaint. */
    void unsetMouseInd();

    /** Whether right-clicking an object's row emits menuExec. */
    bool isItemMenu() const;
    /** With it on, right-clicking a row emits menuExec instead of showing the menu. */
    void setItemMenu(bool on);
    /** Whether the first show fits the columns. */
    bool isResizeOnShow() const;
    /** Lets the first show fit the columns, or not; later shows never do. */
    void setResizeOnShow(bool on);

    /** Fills the context menu; the default appends the standard entries. */
    virtual void addMenuItems(QMenu* menu);
    /**
     * Appends "Expand All", "Collapse All", "Show Hidden", "Copy", with
     * QPropertyViewModel::KeyboardEditing a translated "粘贴" ("Paste"), with
     * QPropertyViewModel::ResetButtons a translated "重置" ("Reset", enabled on a row that
     * can reset), with a model "Auto Update" and, while it is off, "Update Dirty", then
     * "Print" and "Print Changed".
     */
    void addStandardMenuItems(QMenu* menu);
    /** The item under the cursor at the last context-menu request, null over empty space. */
    QPropertyViewItem* menuItem() const;

signals:
    /** The model's valueChanged(), forwarded: obj's property \a name was written. */
    void valueChanged(QObject* obj, const QString& name);
    /**
     * A cell was clicked, after a bool value cell toggled. \a path is the row's names joined
     * by "/"; \a obj the object of its first property item, reached through first children.
     */
    void itemClicked(QObject* obj, const QString& path);
    /** The selection changed and is not empty; obj and path of the first selected cell's row. */
    void itemSelected(QObject* obj, const QString& path);
    /**
     * With itemMenu on, a row of obj was right-clicked at the global position \a gpos; the
     * host shows its own menu.
     */
    void menuExec(QObject* obj, const QPoint& gpos);
    /** Held values are about to be written in one go. */
    void startUpdate();
    /** The held values announced by startUpdate() are written. */
    void endUpdate();

public slots:
    /** Repaints the viewport. */
    void redraw();
    /** Expands every row. */
    void expandAll();
    /** Collapses every row. */
    void collapseAll();
    /** Expands the selected rows with their ancestors, fits the columns and shows the rows. */
    void expandSelected();
    /** Shows or hides the items marked hidden; the model resets, so expansion is lost. */
    void setShowHidden(bool on);
    /** The filter's setFilter(); inside a batch that changed the tree, after its reset. */
    void setFilter(const QString& filter);
    /** Selects, expands and shows the rows whose alias names contain text (wildcards kept). */
    void search(const QString& text);
    /**
     * Copies the cell where the context menu opened, as plain text, to both clipboards (the
     * current row's value over no cell, with QPropertyViewModel::KeyboardEditing).
     */
    void copySlot() const;
    /** Writes "path=value" lines of the fully selected rows to stderr. */
    void printSlot() const;
    /** Writes "path=value" lines of the changed values to stderr, sorted by path. */
    void printChangedSlot() const;
    /** closeCurrentEditor(); an editor's menu calls it when it hides. */
    void closeEditorSlot();

protected slots:
    /** Connected to nothing; does nothing. */
    void modelResetSlot();
    /** Toggles a bool value cell that was clicked, then emits itemClicked. */
    void itemClickedSlot(const QModelIndex& index);
    /** Emits itemSelected for the first selected cell. */
    void itemSelectionSlot();
    /** Emits menuExec or shows the context menu for \a pos in viewport coordinates. */
    void customContextMenuSlot(const QPoint& pos);
    /** The delegate closed an editor by itself; only marks the tree as no longer editing. */
    void closeEditorSlot(QWidget* editor, QAbstractItemDelegate::EndEditHint hint);
    /** Sets the model's auto update; switching it on writes the held values first. */
    void autoUpdateSlot(bool on);
    /** Writes the held values between startUpdate and endUpdate. */
    void updateDirtySlot();

protected:
    /**
     * The index of item's \a column: a proxy index (mapped true) or a model index (mapped
     * false); invalid for the root or an item without a row in the view.
     */
    QModelIndex indexFromItem(QPropertyViewItem* item, int column, bool mapped) const;
    /** Expands item and its ancestors. */
    void expandItemTree(QPropertyViewItem* item);
    /** Collapses item and its ancestors. */
    void collapseItemTree(QPropertyViewItem* item);
    /**
     * Selects the parent row of the first item below (or at) \a item whose object is obj;
     * false when there is none.
     */
    bool selectObject(QPropertyViewItem* item, const QObject* obj);

    /** Emits menuExec(obj, pos). */
    void showContextMenu(QObject* obj, const QPoint& pos);
    /**
     * The object and path the signals report for item's row: the names joined by "/", and the
     * object of the item reached through first children (null when it has none).
     */
    void getItemData(QPropertyViewItem* item, QObject*& obj, QString& path);
    /**
     * Puts the name or value tip of the cell at \a globalPos on both clipboards, as HTML or
     * plain text; over empty space the clipboards are left alone, unless the model has
     * QPropertyViewModel::KeyboardEditing: then the current row's value tip is copied.
     */
    void copyAt(const QPoint& globalPos, bool html) const;
    /**
     * Appends item and the items below it whose alias names match \a pattern exactly, depth
     * first, parents before children. Qt 6 has no QRegExp and takes a QRegularExpression.
     */
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    void searchItemTree(QPropertyViewItem* item, const QRegularExpression& pattern,
                        std::vector<QPropertyViewItem*>& found);
#else
    void searchItemTree(QPropertyViewItem* item, const QRegExp& pattern,
                        std::vector<QPropertyViewItem*>& found);
#endif

    /** Highlights the row under the mouse while mouseHighlight is on; dragging selects nothing. */
    void mouseMoveEvent(QMouseEvent* event) override;
    /**
     * The copy key copies the cell under the mouse pointer; Escape commits and closes the open
     * editor. With the model's QPropertyViewModel::KeyboardEditing the keys edit values as that
     * feature says, and Escape gives back the value from before the editor opened instead.
     */
    void keyPressEvent(QKeyEvent* event) override;
    /** Removes the mouse highlight. */
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override; ///< Only QAbstractItemView's handling.
    /** Fits the columns at the first show when resizeOnShow is on. */
    void showEvent(QShowEvent* event) override;

private:
    friend class QPropertyViewDelegate;
    friend class QPropertyViewKeys;
    friend class QPropertyViewModelPrivate;

    void attachModel();
    // Null while no stack is set.
    QPropertyViewUndoRecorder* undoRecorder() const { return undo.get(); }
    void writeHeldValues();
    void setItemExpanded(QPropertyViewItem* item, bool expanded);
    void setItemTreeExpanded(QPropertyViewItem* item, bool expanded);
    void setAllExpanded(QPropertyViewItem* item, bool expanded);
    void setExpandedBelow(QPropertyViewItem* item, bool expanded);
    void applyPendingFilter();

    QPropertyViewModel* propModel;
    QPropertyViewFilter* filterProxy;
    QPropertyViewDelegate* delegate;
    bool itemMenu = false;
    bool mouseHighlight = false;
    bool resizeOnShow = true;
    bool mouseIndSet = false;
    bool shownOnce = false;
    QPersistentModelIndex mouseInd;
    QPointer<QPropertyViewItem> contextItem; // items are deleted by model resets
    QPoint menuPos;
    QMetaObject::Connection resetConnection;
    QString pendingFilter; // set inside a batch that changed the tree, applied after it
    bool filterPending = false;
    std::unique_ptr<QPropertyViewUndoRecorder> undo;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWTREE_H
