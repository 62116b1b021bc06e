// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewResetButton_p.h"

#include "PlivUiFoundation/LibraryTranslate_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewDelegate.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewReset_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewTree.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>

namespace {

// The button lives in this column alone; the other columns of a row only help to make it active.
const int ValueColumn = 1;

// Where a mouse or hover event happened, in the coordinates of the widget it went to.
QPoint eventPos(const QEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return static_cast<const QSinglePointEvent*>(event)->position().toPoint();
#else
    // In Qt 5 a hover event is not a QMouseEvent, so the two need different casts. The leave
    // events never get here, as the filter needs no position for them.
    if (event->type() == QEvent::HoverMove || event->type() == QEvent::HoverEnter)
        return static_cast<const QHoverEvent*>(event)->pos();
    return static_cast<const QMouseEvent*>(event)->pos();
#endif
}

bool sameRow(const QModelIndex& a, const QModelIndex& b)
{
    // Row numbers repeat under each parent, so the parents are compared too. Columns are left out
    // on purpose: the mouse over the name cell also brings up the button in the value cell.
    return a.isValid() && b.isValid() && a.row() == b.row() && a.parent() == b.parent();
}

} // namespace

QPropertyViewResetButton::QPropertyViewResetButton(QPropertyViewTree* tree)
    : QObject(tree)
    , m_tree(tree)
    , m_viewport(tree->viewport())
{
    // Hover events come without mouse tracking, which belongs to the mouse highlight.
    tree->viewport()->setAttribute(Qt::WA_Hover);
    tree->viewport()->installEventFilter(this);
}

QPropertyViewResetButton* QPropertyViewResetButton::of(const QPropertyViewTree* tree)
{
    // The constructor makes the button a direct child of the tree, which is the only record of it;
    // null means that none has been made yet.
    return tree->findChild<QPropertyViewResetButton*>(QString(), Qt::FindDirectChildrenOnly);
}

void QPropertyViewResetButton::release(const QPropertyViewTree* tree)
{
    // Deleting the button also removes its event filter from the viewport, and a tree without a
    // button is fine because deleting null does nothing.
    delete of(tree);
}

bool QPropertyViewResetButton::isOn(const QPropertyViewTree* tree)
{
    return tree->editingFeatures().testFlag(QPropertyViewModel::ResetButtons);
}

QRect QPropertyViewResetButton::place(const QRect& cell)
{
    // The button is a square as high as the cell, and the cell must be at least three such squares
    // wide. A cell 200 wide and 20 high with its left edge at 100 ends at 299, so the button
    // covers 280 to 299; below a width of 60 there is none.
    const int side = cell.height();
    // A cell too narrow to show some of its value next to the button goes without.
    if (side <= 0 || cell.width() < 3 * side)
        return QRect();
    return QRect(cell.right() - side + 1, cell.top(), side, side);
}

QRect QPropertyViewResetButton::reserve(QPropertyViewTree* tree, const QPropertyViewItem* item,
                                        const QModelIndex& index, QStyleOptionViewItem& option)
{
    if (!tree || !item || index.column() != ValueColumn || !isOn(tree))
        return QRect();
    const QPropertyViewResetButton* button = of(tree);
    // Made even when this cell ends up without a button, since the event filter has to be in place
    // before a hovered row can be noticed.
    if (!button)
        button = new QPropertyViewResetButton(tree);
    const QRect at = place(option.rect);
    // The tests that only compare geometry and indexes come first, because isOffered() goes
    // through the row's objects.
    if (at.isNull() || !button->isActive(index) || !QPropertyViewReset::isOffered(item))
        return QRect();
    // The value is then painted up to the pixel before the button, 279 in a cell whose button
    // starts at 280.
    option.rect.setRight(at.left() - 1);
    return at;
}

void QPropertyViewResetButton::paint(const QPropertyViewDelegate* delegate, QPainter* painter,
                                     const QStyleOptionViewItem& cell, const QModelIndex& index, const QRect& place)
{
    QStyleOptionViewItem option(cell);
    option.rect = place;
    // reserve() cut this strip off the cell's rectangle, so the background has to be painted here
    // as well.
    delegate->drawBackground(painter, option, index, QPropertyViewDelegate::ItemState{false, false});
    const QStyle* style = option.widget ? option.widget->style() : nullptr;
    if (!style)
        return;
    // The style's own reset icon, as its dialog button boxes show on their Reset buttons: the
    // line edit's clear icon would promise an empty value, not the default.
    const QIcon icon = style->standardIcon(QStyle::SP_DialogResetButton, &option, option.widget);
    // At least one pixel stays free above and below: a place 20 high has room for a 16 pixel icon,
    // while one 14 high shrinks it to 12.
    const int side = qMin(style->pixelMetric(QStyle::PM_SmallIconSize, &option, option.widget), place.height() - 2);
    const QRect iconRect(place.center() - QPoint(side / 2, side / 2), QSize(side, side));
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    icon.paint(painter, iconRect, Qt::AlignCenter, selected ? QIcon::Selected : QIcon::Normal);
}

void QPropertyViewResetButton::addMenuCommand(const QPropertyViewTree* tree, QMenu* menu, QPropertyViewItem* item)
{
    if (!tree || !menu || !isOn(tree))
        return;
    auto* action = menu->addAction(PlivUiFoundation::translate(L"重置"));
    // The command stays in the menu, greyed out, for a row that cannot be reset.
    action->setEnabled(item && QPropertyViewReset::isOffered(item));
    // The item may be deleted while the menu is open, so the action holds a guarded pointer and
    // then does nothing.
    const QPointer<QPropertyViewItem> target(item);
    QObject::connect(action, &QAction::triggered, menu, [target] {
        if (target)
            target->reset();
    });
}

bool QPropertyViewResetButton::isActive(const QModelIndex& index) const
{
    return sameRow(index, m_hovered) || sameRow(index, m_tree->currentIndex());
}

QModelIndex QPropertyViewResetButton::buttonAt(const QPoint& pos) const
{
    const QModelIndex at = m_tree->indexAt(pos);
    if (!at.isValid())
        return QModelIndex();
    // A position over another column is moved to the row's value cell, but the button's place
    // there does not contain it, so the answer is still invalid.
    const QModelIndex value = at.sibling(at.row(), ValueColumn);
    const QPropertyViewItem* item = m_tree->getModelItem(value, true);
    if (!item || !isActive(value) || !place(m_tree->visualRect(value)).contains(pos) || !QPropertyViewReset::isOffered(item))
        return QModelIndex();
    return value;
}

void QPropertyViewResetButton::updateCell(const QModelIndex& index) const
{
    if (index.isValid())
        m_tree->viewport()->update(m_tree->visualRect(index));
}

void QPropertyViewResetButton::hover(const QModelIndex& index)
{
    // Reduced to the value cell, so moving between the columns of one row counts as no change and
    // repaints nothing.
    const QModelIndex value = index.isValid() ? index.sibling(index.row(), ValueColumn) : QModelIndex();
    if (value == m_hovered)
        return;
    // The old cell is repainted to lose its button before m_hovered moves on, and the new one
    // afterwards to gain it.
    updateCell(m_hovered);
    m_hovered = value;
    updateCell(m_hovered);
}

bool QPropertyViewResetButton::eventFilter(QObject* watched, QEvent* event)
{
    // Most events do not concern the button: they leave the tree alone.
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::MouseMove:
    case QEvent::HoverLeave:
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        break;
    default:
        return false;
    }
    // The feature is asked for on each event, so switching it off silences the filter without
    // removing it.
    if (watched != m_viewport || !isOn(m_tree))
        return false;
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::MouseMove:
        // The event is only observed and goes on to the viewport, so the tree's own mouse handling
        // still sees it.
        hover(m_tree->indexAt(eventPos(event)));
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        hover(QModelIndex());
        break;
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so it is taken like a press; otherwise
    // it would reach the view.
    case QEvent::MouseButtonDblClick: {
        // The button takes the press: no selection, no editor, no toggle of a bool cell.
        if (static_cast<const QMouseEvent*>(event)->button() != Qt::LeftButton)
            break;
        const QModelIndex at = buttonAt(eventPos(event));
        if (!at.isValid())
            break;
        // Kept as a persistent index, which follows the cell when rows move and turns invalid when
        // its row is removed; the release is then left to the view.
        m_pressed = at;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_pressed.isValid() || static_cast<const QMouseEvent*>(event)->button() != Qt::LeftButton)
            break;
        const QModelIndex pressed = m_pressed;
        // Cleared before the reset runs, so that the press is used up whatever the reset sets off.
        m_pressed = QModelIndex();
        // Only a release on the same button resets; dragging off it before letting go cancels the
        // press.
        if (buttonAt(eventPos(event)) == pressed) {
            if (QPropertyViewItem* item = m_tree->getModelItem(pressed, true))
                item->reset();
        }
        // Swallowed even after a cancelled press, because the view never saw that press and should
        // not get a lone release.
        return true;
    }
    default:
        break;
    }
    return false;
}
