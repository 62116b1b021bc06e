// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_QWIDGET_QTITLEBAR_H
#define PLIVUIFOUNDATION_QWIDGET_QTITLEBAR_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtCore/QPoint>
#include <QtWidgets/QFrame>

#include <string>

class QLabel;
class QPushButton;

/// \ingroup chrome
/// A title bar for windows and panels that draw their own: icon, title text, room for
/// extra widgets, and minimise, maximise, restore and close buttons. It never acts on a
/// window; it only reports requests, and the host decides (including which of maximise and
/// restore to show).
///
/// Object names for style sheets and lookup: the bar "pliv_title" (dynamic property
/// "is_pliv_title"), the labels "rxtitle_icon" and "rxtitle_text", and the buttons
/// namePrefix + "rxtitle_minimize" / "rxtitle_maximize" / "rxtitle_restore" /
/// "rxtitle_close" with the boolean properties "is_tova_title_mminimize",
/// "is_tova_title_maximize", "is_tova_title_restore" and "is_tova_title_close". Button icons
/// are loaded from the host's resources under ":/images/"; missing images leave them blank.
/// The icon label starts hidden and empty: the host finds it by name and sets its pixmap.
///
/// A left double-click outside the buttons requests maximisation. A left-button drag that
/// starts at least 3 pixels inside the left, top and right edges is reported as a stream of
/// moveRequested(cursor, offset); an offset component pointing away from the grab point is
/// dropped while the cursor is on the other side of it, so a window that cannot follow
/// (held at a screen edge) moves back only once the cursor has returned to the grab point.
class PLIVUIFOUNDATION_EXPORT QTitleBar : public QFrame
{
    Q_OBJECT

public:
    /// A bar with an empty title, the icon and the restore button hidden; `namePrefix` starts
    /// the object names of its buttons.
    explicit QTitleBar(QWidget* parent = nullptr, const std::wstring& namePrefix = std::wstring());

    void setText(const QString& text);          ///< Sets the title text.
    void setTextVisible(bool visible);          ///< Shows or hides the title text.
    void setIconVisible(bool visible);          ///< Shows or hides the icon label.
    void setMinButtonVisible(bool visible);     ///< Shows or hides the minimise button.
    void setMaxButtonVisible(bool visible);     ///< Shows or hides the maximise button.
    void setRestoreButtonVisible(bool visible); ///< Shows or hides the restore button.
    void setCloseButtonVisible(bool visible);   ///< Shows or hides the close button.

    /// Inserts `widget` before the icon, or just after the title text when `afterText` is
    /// true, and gives it click focus. The bar takes it as a child.
    void addWidget(QWidget* widget, int stretch, Qt::Alignment alignment, bool afterText);
    /// Takes `widget` out of the bar's layout; it is neither hidden nor deleted.
    void removeWidget(QWidget* widget);

Q_SIGNALS:
    void minimizeRequested(); ///< The minimise button was clicked.
    void normalRequested();   ///< The restore button was clicked.
    void maximizeRequested(); ///< The maximise button was clicked, or the bar double-clicked.
    void closeRequested();    ///< The close button was clicked.
    /// `cursorPos` is the cursor's global position, `offset` the movement to apply.
    void moveRequested(const QPoint& cursorPos, const QPoint& offset);

protected:
    bool event(QEvent* event) override;                  ///< Turns a double-click into maximizeRequested().
    void mousePressEvent(QMouseEvent* event) override;   ///< Grabs the bar for a drag.
    void mouseMoveEvent(QMouseEvent* event) override;    ///< Reports the drag as moveRequested().
    void mouseReleaseEvent(QMouseEvent* event) override; ///< Ends the drag.

private:
    QPushButton* createButton(QWidget* box, const QString& name, const char* flagProperty,
                              const QString& toolTip, const QString& iconPath);

    QLabel* iconLabel = nullptr;
    QLabel* textLabel = nullptr;
    QPushButton* minButton = nullptr;
    QPushButton* maxButton = nullptr;
    QPushButton* restoreButton = nullptr;
    QPushButton* closeButton = nullptr;
    bool pressed = false;
    QPoint pressPos;
    QPoint lastGlobalPos;
};

#endif // PLIVUIFOUNDATION_QWIDGET_QTITLEBAR_H
