// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/QWidget/QWidgetMenu.h"

#include "PlivUiFoundation/QWidget/QWidgetMenuAction.h"
#include "PlivUiFoundation/QWidget/QWidgetMenuArea.h"

#include <QtWidgets/QLayout>

QWidgetMenu::QWidgetMenu(QWidget* parent)
    : QMenu(parent)
{
    setObjectName(QStringLiteral("widget_menu"));
}

QWidgetMenuAction* QWidgetMenu::getAction() const
{
    if (m_action)
        return m_action;

    // Creating the action lazily is part of reading it, hence the const_cast.
    auto* self = const_cast<QWidgetMenu*>(this);
    m_action = self->createAction();
    if (!m_action)
        return nullptr;
    // Adding a widget action makes the menu request the area at once.
    self->addAction(m_action);
    if (QWidgetMenuArea* area = m_action->getArea()) {
        // The area's slots are private: reach them by signature.
        connect(this, SIGNAL(aboutToShow()), area, SLOT(menuShowSlot()));
        connect(this, SIGNAL(aboutToHide()), area, SLOT(menuHideSlot()));
        connect(area, &QWidgetMenuArea::menuShown, this, &QWidgetMenu::menuShown);
        connect(area, &QWidgetMenuArea::menuHidden, this, &QWidgetMenu::menuHidden);
    }
    return m_action;
}

// Null only when a subclass's factory made no action or no area.
QWidgetMenuArea* QWidgetMenu::area() const
{
    const QWidgetMenuAction* action = getAction();
    return action ? action->getArea() : nullptr;
}

void QWidgetMenu::setWidget(QWidget* widget)
{
    if (QWidgetMenuArea* menuArea = area())
        menuArea->setWidget(widget);
}

void QWidgetMenu::resetSize()
{
    if (QWidgetMenuArea* menuArea = area())
        menuArea->resetSize();
}

void QWidgetMenu::updateAreaSize()
{
    const QWidgetMenuArea* menuArea = area();
    QWidget* widget = menuArea ? menuArea->getWidget() : nullptr;
    if (!widget)
        return;
    widget->resize(menuArea->size());
    if (QLayout* layout = widget->layout())
        layout->invalidate();
}

QWidgetMenuAction* QWidgetMenu::createAction()
{
    return new QWidgetMenuAction(this);
}

QWidgetMenuArea* QWidgetMenu::createArea() const
{
    return new QWidgetMenuArea(nullptr);
}

void QWidgetMenu::paintEvent(QPaintEvent* event)
{
    // The menu can grow after the widget was sized (a fixed width, a larger minimum); the
    // hosted widget then follows the area.
    const QWidgetMenuArea* menuArea = area();
    if (const QWidget* widget = menuArea ? menuArea->getWidget() : nullptr) {
        if (width() - widget->width() > 2 || height() - widget->height() > 2)
            updateAreaSize();
    }
    QMenu::paintEvent(event);
}
