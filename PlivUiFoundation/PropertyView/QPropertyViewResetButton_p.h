// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWRESETBUTTON_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWRESETBUTTON_P_H

#include <QtCore/QObject>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QRect>

class QMenu;
class QPainter;
class QPropertyViewDelegate;
class QPropertyViewItem;
class QPropertyViewTree;
class QStyleOptionViewItem;

// The reset button of a tree's value cells (QPropertyViewModel::ResetButtons): painted at the
// right end of a resettable row's value cell while the row is under the mouse or current, and
// pressed through an event filter on the viewport. Nothing is kept per row: the button is
// worked out for the cells being painted and the one being clicked. One per tree, its child,
// made when the first value cell is painted with the feature on.
class QPropertyViewResetButton : public QObject
{
    Q_OBJECT

public:
    // Before the value cell of index (a proxy index of tree) paints: when the cell shows the
    // button, takes the button's place out of option's rectangle and answers it; else null.
    static QRect reserve(QPropertyViewTree* tree, const QPropertyViewItem* item, const QModelIndex& index,
                         QStyleOptionViewItem& option);
    // Paints the button in place, reserved by reserve(); cell is the option the cell had.
    static void paint(const QPropertyViewDelegate* delegate, QPainter* painter, const QStyleOptionViewItem& cell,
                      const QModelIndex& index, const QRect& place);
    // Lets go of the tree, which is being destroyed: its viewport's last events would reach
    // the button through the half-destroyed tree.
    static void release(const QPropertyViewTree* tree);
    // Appends "Reset" for item to the tree's context menu while the feature is on.
    static void addMenuCommand(const QPropertyViewTree* tree, QMenu* menu, QPropertyViewItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit QPropertyViewResetButton(QPropertyViewTree* tree);
    static QPropertyViewResetButton* of(const QPropertyViewTree* tree);
    static bool isOn(const QPropertyViewTree* tree);
    // The button's place in a value cell of rectangle cell; null when the cell is too narrow.
    static QRect place(const QRect& cell);
    // Whether the row of index is under the mouse or current.
    bool isActive(const QModelIndex& index) const;
    // The value cell at pos whose button pos is on, or invalid.
    QModelIndex buttonAt(const QPoint& pos) const;
    void hover(const QModelIndex& index);
    void updateCell(const QModelIndex& index) const;

    QPropertyViewTree* m_tree;
    const QObject* m_viewport;       // the viewport watched, compared only
    QPersistentModelIndex m_hovered; // the value cell of the row under the mouse
    QPersistentModelIndex m_pressed; // the cell whose button took the press
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWRESETBUTTON_P_H
