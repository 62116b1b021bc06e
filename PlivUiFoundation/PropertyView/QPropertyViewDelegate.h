// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWDELEGATE_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWDELEGATE_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtWidgets/QItemDelegate>

class QPropertyViewTree;

/**
 * \ingroup propertyview
 * The item delegate of a QPropertyViewTree.
 *
 * Column 0 shows the item's alias name; column 1 is painted by the item itself
 * (QPropertyViewItem::paint), which goes through a registered QPropertyViewType or one of
 * its own fallbacks. The draw* functions are the toolkit value types paint with.
 *
 * The delegate creates at most one editor (column 1 only) and remembers it; the tree,
 * not the delegate, decides when it closes (Escape, QPropertyViewTree::closeCurrentEditor).
 */
class PLIVUIFOUNDATION_EXPORT QPropertyViewDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    /** Painting flags passed to every draw function and to QPropertyViewType::draw. */
    struct ItemState
    {
        bool inside; ///< the row is under the mouse: texts use the highlight colour
        bool dirty;  ///< the item holds a value not yet written to its object
    };

    /** A delegate for \a tree, which becomes its parent. */
    explicit QPropertyViewDelegate(QPropertyViewTree* tree);
    ~QPropertyViewDelegate() override; ///< Destroyed with the tree.

    /**
     * Column 0: the alias name; column 1: the item's own painting, in italics for a read-only
     * item, with QItemDelegate's as fallback. The row under the mouse uses the highlight colour.
     * With QPropertyViewModel::ResetButtons, the value cell of an editable resettable row that
     * is current or under the mouse ends in a reset button, which the value does not reach.
     */
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    /** QItemDelegate's size, 2 pixels taller. */
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    /**
     * The item's editor for a value cell, remembered as the open editor; null for names.
     */
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    /**
     * Passes the item's value to QPropertyViewItem::setEditorData; a row announced because
     * its object changed (live rows) leaves an open editor as the user left it, and a row of
     * several objects is not made to write its value to all of them.
     */
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    /** Also ends the editor's undo session, when the tree has an undo stack. */
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    /** Writes the item's editor value through the model's setData() (value cells only). */
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    /** A value cell's editor covers the cell; other columns are left alone. */
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    /** The editor created last, or null once it is destroyed. */
    QWidget* getEditor() const;
    /** The proxy index the last editor edits; invalid once its row is gone. */
    QModelIndex getEditorIndex() const;
    /** An editor is open and alive. */
    bool isEditing() const;
    /** Marks the editor as open or closed; the tree clears it when it closes the editor. */
    void setEditing(bool editing);

    /** A frameless, read-only line edit named "edit" on the window colour. */
    QWidget* createEdit(QWidget* parent, const QString& text) const;

    /** QItemDelegate's background of the cell; every draw function starts with it. */
    void drawBackground(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index, const ItemState& state) const;
    /** The text over the whole cell, in the highlight colour when the row is under the mouse. */
    void drawString(QPainter* painter, const QStyleOptionViewItem& option, const QString& text,
                    const QModelIndex& index, const ItemState& state) const;
    /** A check box at the left, then "true" or "false". */
    void drawCheckInside(QPainter* painter, const QStyleOptionViewItem& option, bool value,
                         const QModelIndex& index, const ItemState& state) const;
    /** A swatch outlined in black at the left, then the colour's "#rrggbb" name. */
    void drawColor(QPainter* painter, const QStyleOptionViewItem& option, const QColor& color,
                   const QModelIndex& index, const ItemState& state) const;
    /**
     * A sample "Abc" in the font, shrunk to the row when taller, then QFont::toString().
     */
    void drawFont(QPainter* painter, const QStyleOptionViewItem& option, const QFont& font,
                  const QModelIndex& index, const ItemState& state) const;
    /** "width height". */
    void drawSize(QPainter* painter, const QStyleOptionViewItem& option, const QSizeF& size,
                  const QModelIndex& index, const ItemState& state) const;
    /** "{left top} {right bottom}". */
    void drawRect(QPainter* painter, const QStyleOptionViewItem& option, const QRectF& rect,
                  const QModelIndex& index, const ItemState& state) const;
    /** "x y". */
    void drawPoint(QPainter* painter, const QStyleOptionViewItem& option, const QPointF& point,
                   const QModelIndex& index, const ItemState& state) const;
    /**
     * The value cell of a row whose objects disagree: no text on a faint tint of the highlight
     * colour, or with \a checkBox a partially checked box (the row of a bool property).
     */
    void drawMixed(QPainter* painter, const QStyleOptionViewItem& option, bool checkBox,
                   const QModelIndex& index, const ItemState& state) const;

protected:
    /** Lets every event through: editors' keys and focus loss are the tree's business. */
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QRect sampleBox(const QStyleOptionViewItem& option) const;
    void drawTextFrom(QPainter* painter, const QStyleOptionViewItem& option, int left,
                      const QString& text) const;

    QPropertyViewTree* tree;
    mutable QPointer<QWidget> editor;
    mutable bool editing = false;
    // Persistent so that a reset of the model while an editor is open cannot leave a
    // dangling index behind.
    mutable QPersistentModelIndex editorIndex;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWDELEGATE_H
