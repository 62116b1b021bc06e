// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_QWIDGET_QWIDGETMENU_H
#define PLIVUIFOUNDATION_QWIDGET_QWIDGETMENU_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtCore/QPointer>
#include <QtWidgets/QMenu>

class QWidgetMenuAction;
class QWidgetMenuArea;

/// \ingroup chrome
/// A pop-up menu whose whole content is one widget. The menu owns a single QWidgetMenuAction,
/// which hands out one QWidgetMenuArea hosting the widget; the area sizes the menu around the
/// widget's size hint each time the menu opens. Object name "widget_menu".
///
/// Subclasses replace the action or the area through createAction() and createArea().
class PLIVUIFOUNDATION_EXPORT QWidgetMenu : public QMenu
{
    Q_OBJECT

public:
    /// An empty menu; its action is made on first use.
    explicit QWidgetMenu(QWidget* parent = nullptr);

    /// The menu's single action, created, added and wired on the first call (null only when
    /// createAction() makes none).
    QWidgetMenuAction* getAction() const;

    /// Hosts `widget` in the menu's area, which takes it as a child. A widget hosted before stays
    /// a child of the area; it is neither removed nor deleted.
    void setWidget(QWidget* widget);
    /// Forgets the size the area computed last.
    void resetSize();
    /// Stretches the hosted widget to the area's current size.
    void updateAreaSize();

    /// Factory of the single action; the default is a QWidgetMenuAction of this menu.
    virtual QWidgetMenuAction* createAction();
    /// Factory of the area; the default is a parentless QWidgetMenuArea (the action owns it).
    virtual QWidgetMenuArea* createArea() const;

signals:
    /// Relayed from the area: emitted after the menu was sized around its widget, and on hiding.
    void menuShown();
    void menuHidden(); ///< \copydoc menuShown()

protected:
    /// Stretches the hosted widget again when the menu has grown around it.
    void paintEvent(QPaintEvent* event) override;

private:
    QWidgetMenuArea* area() const;

    /// Guarded: clear() deletes the menu's actions; the next use makes a new one.
    mutable QPointer<QWidgetMenuAction> m_action;
};

#endif // PLIVUIFOUNDATION_QWIDGET_QWIDGETMENU_H
