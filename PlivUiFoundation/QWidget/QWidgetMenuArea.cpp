// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/QWidget/QWidgetMenuArea.h"

#include "PlivUiFoundation/QWidget/QWidgetMenu.h"
#include "PlivUiFoundation/QWidget/QWidgetMenuAction.h"

#include <QtWidgets/QMenu>

#include <algorithm>

namespace {

const int DefaultAreaSide = 200;
// Floor for sizes requested through setSize(); sizeHint() and menuShow() do not apply it.
const int MinimumAreaSide = 16;

} // namespace

QWidgetMenuArea::QWidgetMenuArea(QWidget* parent)
    : QWidget(parent)
    , m_container(new QWidget(this))
{
    setObjectName(QStringLiteral("menu_area"));
}

QWidgetMenuAction* QWidgetMenuArea::getAction() const
{
    return m_action;
}

// QWidgetMenuAction::createWidget() calls this after reparenting the area. Without an action
// menuMargins() is zero and menuShow() does nothing.
void QWidgetMenuArea::setAction(QWidgetMenuAction* action)
{
    m_action = action;
}

QWidget* QWidgetMenuArea::getWidget() const
{
    return m_widget;
}

QSize QWidgetMenuArea::areaSize() const
{
    return QSize(m_areaWidth, m_areaHeight);
}

QWidget* QWidgetMenuArea::container() const
{
    return m_container;
}

QPoint QWidgetMenuArea::menuMargins() const
{
    const QMenu* menu = m_action ? m_action->getMenu() : nullptr;
    if (!menu)
        return QPoint();
    // Only left and top are measured; callers double them, taking right and bottom to be equal.
    return menu->actionGeometry(m_action).topLeft();
}

// Nothing is resized here; menuShow() fits the menu at the next opening. Null only clears the
// pointer.
void QWidgetMenuArea::setWidget(QWidget* widget)
{
    m_widget = widget;
    if (widget)
        widget->setParent(m_container);
}

void QWidgetMenuArea::setSize(int width, int height)
{
    // Asking the menu for the action's geometry runs sizeHint(), which records its own size:
    // take the margins before computing the size to store.
    auto* menu = qobject_cast<QMenu*>(parentWidget());
    const QPoint margins = menu ? menuMargins() : QPoint();

    m_areaWidth = std::max(width, MinimumAreaSide);
    m_areaHeight = std::max(height, MinimumAreaSide);
    if (m_widget) {
        const QSize hint = m_widget->sizeHint();
        // The cap comes after the floor, so a smaller hint wins. A request of 5 by 500 with a hint
        // of 120 by 80 gives 16 by 80.
        m_areaWidth = std::min(m_areaWidth, hint.width());
        m_areaHeight = std::min(m_areaHeight, hint.height());
    }

    if (!menu) {
        resize(m_areaWidth, m_areaHeight);
        return;
    }
    menu->resize(m_areaWidth + 2 * margins.x(), m_areaHeight + 2 * margins.y());
}

void QWidgetMenuArea::resetSize()
{
    m_areaWidth = -1;
    m_areaHeight = -1;
}

void QWidgetMenuArea::updateLayout()
{
    // The container is in no layout, so it follows the area only through this call from
    // resizeEvent().
    m_container->setGeometry(0, 0, width(), height());
}

void QWidgetMenuArea::menuShow()
{
    QMenu* menu = m_action ? m_action->getMenu() : nullptr;
    if (!m_widget || !menu)
        return; // an empty menu keeps the size the menu gave its area
    const QPoint margins = menuMargins();
    const QSize hint = m_widget->sizeHint();
    // Reparenting hides a widget in Qt, so it is done only if the widget was moved elsewhere since
    // setWidget().
    if (m_widget->parentWidget() != m_container)
        m_widget->setParent(m_container);
    // A hint of 120 by 80 with margins of 4 makes the menu 128 by 88.
    menu->resize(hint.width() + 2 * margins.x(), hint.height() + 2 * margins.y());
    m_widget->setGeometry(0, 0, hint.width(), hint.height());
}

void QWidgetMenuArea::menuHide()
{
}

QSize QWidgetMenuArea::sizeHint() const
{
    const QSize hint = m_widget ? m_widget->sizeHint() : QSize(DefaultAreaSide, DefaultAreaSide);
    // Each query overwrites what setSize() stored; the members are mutable for this.
    m_areaWidth = hint.width();
    m_areaHeight = hint.height();
    return hint;
}

// Connected by signature text in QWidgetMenu::getAction(), so renaming it breaks the link only at
// run time. The signal follows even when menuShow() returned early.
void QWidgetMenuArea::menuShowSlot()
{
    menuShow();
    emit menuShown();
}

void QWidgetMenuArea::menuHideSlot()
{
    menuHide();
    emit menuHidden();
}

void QWidgetMenuArea::resizeEvent(QResizeEvent*)
{
    updateLayout();
}
