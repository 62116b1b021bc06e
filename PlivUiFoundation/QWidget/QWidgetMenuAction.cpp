// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/QWidget/QWidgetMenuAction.h"

#include "PlivUiFoundation/QWidget/QWidgetMenu.h"
#include "PlivUiFoundation/QWidget/QWidgetMenuArea.h"

QWidgetMenuAction::QWidgetMenuAction(QWidgetMenu* menu)
    : QWidgetAction(menu)
    , m_menu(menu)
{
}

QWidgetMenuAction::~QWidgetMenuAction()
{
    // The area may already be gone with the menu it was shown in.
    delete m_area.data();
}

QWidgetMenu* QWidgetMenuAction::getMenu() const
{
    return m_menu;
}

QWidgetMenuArea* QWidgetMenuAction::getArea() const
{
    if (!m_area && m_menu)
        m_area = m_menu->createArea();
    return m_area;
}

QWidget* QWidgetMenuAction::getWidget() const
{
    return getArea();
}

QWidget* QWidgetMenuAction::createWidget(QWidget* parent)
{
    QWidgetMenuArea* area = getArea();
    if (!area)
        return nullptr;
    area->setParent(parent);
    area->setAction(this);
    return area;
}
