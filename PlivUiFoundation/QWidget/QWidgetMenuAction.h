// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_QWIDGET_QWIDGETMENUACTION_H
#define PLIVUIFOUNDATION_QWIDGET_QWIDGETMENUACTION_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidgetAction>

class QWidgetMenu;
class QWidgetMenuArea;

/// \ingroup chrome
/// The single action of a QWidgetMenu. It hands out one area, made by the menu's createArea(),
/// to whichever menu asks for its widget, so it shows in one menu at a time. It owns the area.
class PLIVUIFOUNDATION_EXPORT QWidgetMenuAction : public QWidgetAction
{
public:
    /// `menu` is also the action's parent.
    explicit QWidgetMenuAction(QWidgetMenu* menu);
    ~QWidgetMenuAction() override; ///< Deletes the area, unless it is gone with a menu already.

    QWidgetMenu* getMenu() const; ///< The menu the action was made for.
    /// The area, created on the first call.
    QWidgetMenuArea* getArea() const;
    /// The same object as getArea() (the area, not the widget it hosts).
    QWidget* getWidget() const;

private:
    QWidget* createWidget(QWidget* parent) override;

    QWidgetMenu* m_menu;
    mutable QPointer<QWidgetMenuArea> m_area;
};

#endif // PLIVUIFOUNDATION_QWIDGET_QWIDGETMENUACTION_H
