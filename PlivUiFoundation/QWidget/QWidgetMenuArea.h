// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_QWIDGET_QWIDGETMENUAREA_H
#define PLIVUIFOUNDATION_QWIDGET_QWIDGETMENUAREA_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QWidgetMenuAction;

/// \ingroup chrome
/// The content of a QWidgetMenu: an inner container that hosts one widget. When the menu opens,
/// menuShow() resizes the menu to the widget's size hint plus the menu's margins; the area then
/// relays the menu's opening and closing as menuShown() and menuHidden(). Object name "menu_area".
///
/// Subclasses change the sizing and the show/hide behaviour through the virtual operations.
class PLIVUIFOUNDATION_EXPORT QWidgetMenuArea : public QWidget
{
    Q_OBJECT

public:
    /// An empty area with its container.
    explicit QWidgetMenuArea(QWidget* parent = nullptr);

    /// The action that shows the area; null until set, and again once it is destroyed.
    QWidgetMenuAction* getAction() const;
    /// Sets the action whose menu the area sizes; the action does this when it hands out the area.
    void setAction(QWidgetMenuAction* action);
    /// The hosted widget; null until setWidget, and again once that widget is destroyed.
    QWidget* getWidget() const;
    /// The size the area computed last (sizeHint or setSize); -1 by -1 when reset.
    QSize areaSize() const;

    /// Hosts `widget` inside the container, which becomes its parent.
    virtual void setWidget(QWidget* widget);
    /// Sizes the menu for an area of `width` by `height`: at least 16 by 16, at most the hosted
    /// widget's size hint. Without a menu around it, the area itself is resized.
    virtual void setSize(int width, int height);
    /// Forgets the stored size.
    virtual void resetSize();
    /// Makes the container fill the area.
    virtual void updateLayout();
    /// Resizes the menu around the hosted widget's size hint; does nothing without a widget.
    virtual void menuShow();
    /// Does nothing; for subclasses.
    virtual void menuHide();

    /// The hosted widget's size hint, or 200 by 200 without one; stored as the area size.
    QSize sizeHint() const override;

signals:
    void menuShown();  ///< The menu opened and was sized around the widget.
    void menuHidden(); ///< The menu closed.

protected:
    QWidget* container() const; ///< The inner widget that is the hosted widget's parent.
    /// The margins around the action in its menu (the left and top of its geometry there).
    QPoint menuMargins() const;

private slots:
    void menuShowSlot();
    void menuHideSlot();

private:
    void resizeEvent(QResizeEvent* event) override;

    QPointer<QWidgetMenuAction> m_action;
    mutable int m_areaWidth = -1;
    mutable int m_areaHeight = -1;
    QWidget* m_container;
    QPointer<QWidget> m_widget;
};

#endif // PLIVUIFOUNDATION_QWIDGET_QWIDGETMENUAREA_H
