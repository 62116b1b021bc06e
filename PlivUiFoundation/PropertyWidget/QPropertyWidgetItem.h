// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETITEM_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETITEM_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtWidgets/QAbstractButton>

#include <memory>

class QPainter;
class QStyleOptionViewItem;
class QWidget;
class QPropertyWidgetItemConstraints;
class QPropertyWidgetModel;
class QPropertyWidgetView;

/// \ingroup propertygrid
/// The in-place editor a grid item makes. Any other value makes no editor.
enum QPropertyWidgetEditorType : int {
    EditorType_LineEdit = 1,           ///< A QLineEdit named "edit".
    EditorType_LineEditWithButton = 2, ///< A QLineEditWithButton named "edit".
    EditorType_ComboBox = 3            ///< A QComboBox named "comboBox" listing the constraints.
};

/// \ingroup propertygrid
/// One row of a property grid: a category at the top level or a property beneath it.
///
/// The item holds what its row shows (caption, value) and edits, makes the in-place editor of
/// its value cell, and paints that cell. Items are created without QObject parent and owned by
/// the tree: add them with QPropertyWidgetView::addCategory() or addChildItem(), take them out
/// with removeChildItem(), clear() or QPropertyWidgetView::resetContent(). Deleting an item
/// that is in a grid takes it out of its parent first, announced to the view.
///
/// Subclasses change the value type, editor and display text by overriding the virtual
/// operations; they may store m_value directly when a change must not be announced.
class PLIVUIFOUNDATION_EXPORT QPropertyWidgetItem : public QObject
{
    Q_OBJECT

public:
    /// A collapsed item with `caption`, an invalid value, no parent and the line-edit editor.
    explicit QPropertyWidgetItem(const QString& caption);
    /// Deletes the constraints and the whole subtree.
    ~QPropertyWidgetItem() override;

    /// Appends @p item as the last child, announced to the grid, and hands it and its subtree
    /// this item's model and view. Returns @p item, or null when it is null, already has a
    /// parent, or is this item or one of its ancestors.
    QPropertyWidgetItem* addChildItem(QPropertyWidgetItem* item);
    /// Deletes @p item with its subtree when it is a child of this item; otherwise nothing.
    void removeChildItem(QPropertyWidgetItem* item);
    /// Deletes all children, announced as one removal.
    void clear();

    /// Expands the row in the view unless it is shown expanded already; isExpanded() then
    /// becomes true. Expanding with the mouse does not touch isExpanded().
    void expand();
    /// The mirror of expand().
    void collapse();

    /// The text of the caption column.
    QString caption() const;
    /// Sets the caption; the row shows it at its next repaint.
    void setCaption(const QString& caption);
    /// The text the grid's description pane shows for the item.
    QString description() const;
    /// Sets the description.
    void setDescription(const QString& description);
    /// The value the value cell shows and the editor edits.
    QVariant value() const;
    /// The editor the item makes; EditorType_LineEdit by default.
    QPropertyWidgetEditorType editorType() const;
    /// Sets the editor for the next time one is made.
    void setEditorType(QPropertyWidgetEditorType type);
    /// A number of the caller's choosing; QPropertyWidgetView::findItem() looks items up by it.
    unsigned int id() const;
    void setId(unsigned int id); ///< Sets the number id() answers; 0 by default.
    /// Whether the value cell refuses editors; false by default.
    bool isReadOnly() const;
    void setReadOnly(bool readOnly); ///< Sets whether the value cell refuses editors.
    /// Stored only; the grid does not read it.
    bool isVisible() const;
    void setVisible(bool visible); ///< Stores the flag isVisible() answers; false by default.
    /// True for items added with QPropertyWidgetView::addCategory().
    bool isCategory() const;
    /// The expansion last set through expand() or collapse().
    bool isExpanded() const;

    /// The item above; for a category the grid's invisible root item.
    QPropertyWidgetItem* parent() const;
    /// The children in row order.
    const QList<QPropertyWidgetItem*>& children() const;
    /// The item's choices, made empty on first use and owned by the item.
    QPropertyWidgetItemConstraints* constraints() const;
    /// The view of the grid the item was added to, or null.
    QPropertyWidgetView* view() const;

    /// Takes @p value when it differs from value(): the model announces the value cell, the
    /// view emits valueChanged(this, value), then the item emits valueChanged(value).
    virtual void setValue(const QVariant& value);
    /// Paints the value cell: the selection highlight, then valueToDisplayText(value()).
    virtual void paint(QPainter* painter, const QStyleOptionViewItem& option) const;
    /// The editor chosen by editorType(), or null.
    virtual QWidget* createEditor(QWidget* parent);
    /// The value held by an editor made by createEditor().
    virtual QVariant editorData(QWidget* editor);
    /// Loads @p value into an editor made by createEditor().
    virtual void setEditorData(QWidget* editor, const QVariant& value) const;

Q_SIGNALS:
    /// The value changed to `value` through setValue().
    void valueChanged(const QVariant& value);
    /// The in-place button of a QLineEditWithButton editor was clicked.
    void inplaceButtonClicked(QAbstractButton* button);

protected:
    /// A left press on the value cell, at @p pos in viewport coordinates. Does nothing.
    virtual void leftButtonDown(const QPoint& pos);
    /// The in-place button was clicked and nothing listens to the view's
    /// inplaceButtonClicked signal. Does nothing.
    virtual void onInplaceButtonClicked(QAbstractButton* button);
    /// With EditorType_ComboBox the text of the constraint holding @p value; else its string.
    virtual QString valueToDisplayText(const QVariant& value) const;
    /// With EditorType_ComboBox the data of the constraint showing @p text; else @p text.
    virtual QVariant valueFromDisplayText(const QString& text) const;

    QPropertyWidgetEditorType m_editorType = EditorType_LineEdit; ///< editorType()
    unsigned int m_id = 0;                                        ///< id()
    QString m_caption;                                            ///< caption()
    QString m_description;                                        ///< description()
    QVariant m_value;                                             ///< value(); set it here to change it unannounced
    bool m_visible = false;                                       ///< isVisible()
    bool m_readOnly = false;                                      ///< isReadOnly()
    bool m_expanded = false;                                      ///< isExpanded()

private:
    /// Declared here so that they fill the padding after the flags above.
    bool m_category = false;
    int m_row = -1; ///< position among the parent's children, kept so lookups need no search

    friend class QPropertyWidgetKeys;
    friend class QPropertyWidgetAccessibleText;
    friend class QPropertyWidgetMarks;
    friend class QPropertyWidgetModel;
    friend class QPropertyWidgetView;
    struct Branch;

    void forwardInplaceButton(QAbstractButton* button);
    void showExpanded(bool expanded);
    bool canAdopt(const QPropertyWidgetItem* item) const;
    /// Defined in QPropertyWidgetItemBranch_p.h, for the grid's own classes.
    inline Branch* ownBranch() const;
    inline QPropertyWidgetItem* parentItem() const;
    inline QPropertyWidgetModel* model() const;
    inline int childCount() const;
    inline QPropertyWidgetItem* childAt(int row) const;
    Branch& branch() const;
    void attachChild(QPropertyWidgetItem* child);
    QPropertyWidgetItem* detachChild(int row);
    QList<QPropertyWidgetItem*> takeChildren();
    void setGrid(QPropertyWidgetModel* model);
    void setParentItem(QPropertyWidgetItem* parent);

    /// The parent item, or, once the item has children or constraints, its Branch (tagged in
    /// the lowest bit), which then holds the parent beside the children, the constraints and
    /// the grid's model: most items of a large grid have neither, and one word serves both.
    /// An item's model is the one in its parent's branch (its own for the grid's root), and
    /// the view is the model's.
    mutable quintptr m_link = 0;
};

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETITEM_H
