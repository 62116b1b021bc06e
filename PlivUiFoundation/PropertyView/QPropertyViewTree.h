#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWTREE_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWTREE_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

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
class QPropertyViewModel;
class QPropertyViewUndoRecorder;

/**
 * A tree that shows and edits chosen Qt properties of any number of objects.
 *
 * The tree owns a QPropertyViewModel, shows it through a QPropertyViewFilter and paints
 * and edits it with a QPropertyViewDelegate. Column 0 shows names, column 1 values.
 * Properties are added one by one with addProperty under a "/"-separated building path.
 *
 * At most one editor is open at a time; the tree closes it (Escape, closeCurrentEditor),
 * always committing what the editor shows. Edited values are written at once, or held as
 * dirty values while the model's auto update is off ("Auto Update", "Update Dirty" in the
 * context menu, announced by startUpdate/endUpdate).
 */
class PLIVUIFOUNDATION_EXPORT QPropertyViewTree : public QTreeView
{
    Q_OBJECT
    Q_PROPERTY(bool itemMenu READ isItemMenu WRITE setItemMenu)
    Q_PROPERTY(bool showHidden READ isShowHidden WRITE setShowHidden)
    Q_PROPERTY(bool mouseHighlight READ isMouseHighlight WRITE setMouseHighlight)
    Q_PROPERTY(bool resizeOnShow READ isResizeOnShow WRITE setResizeOnShow)

public:
    explicit QPropertyViewTree(QWidget* parent = nullptr);
    ~QPropertyViewTree() override;

    QPropertyViewModel* propertyModel() const;
    QPropertyViewFilter* filterModel() const;
    /** Replaces the property model; the tree owns the new one (the old one is not deleted). */
    void setPropertyModel(QPropertyViewModel* model);

    /** Adds a property item for obj's property name under the building path (e.g. "A/B"). */
    void addProperty(const QString& path, QObject* obj, const QString& name,
                     const QString& alias = QString());
    /** The model's addObject(): every readable property of obj, in one reset; the count added. */
    int addObject(const QString& path, QObject* obj, bool inherited = false);
    /**
     * The model's addObjects(): the common properties of a selection of objects, one row
     * each, in one reset; the number of rows.
     */
    int addObjects(const QString& path, const QList<QObject*>& objects, bool inherited = false);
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
    bool setProperty(QObject* obj, const QString& name, const QVariant& value);
    using QObject::setProperty; // the tree's own Qt properties stay writable by name
    bool isShowHidden() const;
    /** The model's live updates: rows follow their objects' NOTIFY signals; true by default. */
    bool isLiveUpdate() const;
    void setLiveUpdate(bool on);

    /**
     * Puts every value change made through the view onto \a stack as one command: an editor's
     * session (all it writes while open is one change, from the values before it opened), a
     * click toggle, a write to a row of several objects (one command for all of them), and the
     * held values one updateDirty() writes (one command for all of them; a held value is
     * recorded when it is written, not when it is held). A change that leaves the values as
     * they were pushes nothing; values set by the caller are not recorded. Undo and redo write
     * with QUtil::setProperty and the row then emits valueChanged, as for an edit. Commands of
     * rows since deleted (clear(), removeProperties()) or of objects since destroyed do nothing
     * and go obsolete. The stack stays the caller's: when it is destroyed, or with null,
     * nothing is recorded.
     */
    void setUndoStack(QUndoStack* stack);
    /** The stack set with setUndoStack(), or null. */
    QUndoStack* undoStack() const;

    /** The item of a proxy index (mapped true) or of a model index (mapped false). */
    QPropertyViewItem* getModelItem(const QModelIndex& index, bool mapped) const;

    void expandItem(QPropertyViewItem* item);
    void collapseItem(QPropertyViewItem* item);
    /** Expands item and everything below it, together with its ancestors. */
    void expandAll(QPropertyViewItem* item);
    /** Collapses item and everything below it, together with its ancestors. */
    void collapseAll(QPropertyViewItem* item);
    void scrollToItem(QPropertyViewItem* item);
    /** Fits both columns to their contents; the value column keeps filling the width. */
    void resizeColumns();

    /** Adds item's name cell to the selection when select is true; false does nothing. */
    void selectItem(QPropertyViewItem* item, bool select);
    /** Selects the row holding the first property item shown for obj (also as one of several). */
    void selectObject(const QObject* obj);
    void deselectAllObjects();
    /**
     * Appends one object per selected cell (reached through first children); a row of
     * several objects gives its first live one.
     */
    void getSelectedObjects(std::vector<QObject*>& objects);
    bool setCurrentProperty(QObject* obj, const QString& name);

    /** Opens an editor on item's value cell. */
    void editItem(QPropertyViewItem* item);
    /** Commits and closes the open editor, if any. */
    void closeCurrentEditor();

    void setMouseHighlight(bool on);
    bool isMouseHighlight() const;
    bool isMouseInd(const QModelIndex& index);
    void setMouseInd(const QModelIndex& index);
    void unsetMouseInd();

    bool isItemMenu() const;
    /** With it on, right-clicking a row emits menuExec instead of showing the menu. */
    void setItemMenu(bool on);
    bool isResizeOnShow() const;
    void setResizeOnShow(bool on);

    /** Fills the context menu; the default appends the standard entries. */
    virtual void addMenuItems(QMenu* menu);
    void addStandardMenuItems(QMenu* menu);
    /** The item under the cursor at the last context-menu request, null over empty space. */
    QPropertyViewItem* menuItem() const;

signals:
    void valueChanged(QObject* obj, const QString& name);
    void itemClicked(QObject* obj, const QString& path);
    void itemSelected(QObject* obj, const QString& path);
    void menuExec(QObject* obj, const QPoint& gpos);
    void startUpdate();
    void endUpdate();

public slots:
    void redraw();
    void expandAll();
    void collapseAll();
    void expandSelected();
    void setShowHidden(bool on);
    void setFilter(const QString& filter);
    /** Selects, expands and shows the rows whose alias names contain text (wildcards kept). */
    void search(const QString& text);
    void copySlot() const;
    /** Writes "path=value" lines of the fully selected rows to stderr. */
    void printSlot() const;
    /** Writes "path=value" lines of the changed values to stderr, sorted by path. */
    void printChangedSlot() const;
    void closeEditorSlot();

protected slots:
    void modelResetSlot();
    void itemClickedSlot(const QModelIndex& index);
    void itemSelectionSlot();
    void customContextMenuSlot(const QPoint& pos);
    void closeEditorSlot(QWidget* editor, QAbstractItemDelegate::EndEditHint hint);
    void autoUpdateSlot(bool on);
    void updateDirtySlot();

protected:
    QModelIndex indexFromItem(QPropertyViewItem* item, int column, bool mapped) const;
    void expandItemTree(QPropertyViewItem* item);
    void collapseItemTree(QPropertyViewItem* item);
    bool selectObject(QPropertyViewItem* item, const QObject* obj);

    void showContextMenu(QObject* obj, const QPoint& pos);
    void getItemData(QPropertyViewItem* item, QObject*& obj, QString& path);
    void copyAt(const QPoint& globalPos, bool html) const;
    // Appends item and the items below it whose alias names pattern matches as a whole, in
    // tree order. Qt 6 has no QRegExp and takes a QRegularExpression instead.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    void searchItemTree(QPropertyViewItem* item, const QRegularExpression& pattern,
                        std::vector<QPropertyViewItem*>& found);
#else
    void searchItemTree(QPropertyViewItem* item, const QRegExp& pattern,
                        std::vector<QPropertyViewItem*>& found);
#endif

    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class QPropertyViewDelegate;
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
