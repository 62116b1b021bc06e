// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/QWidget/QTitleBar.h"

#include "PlivUiFoundation/Platform/DebugMessageMgr.h"
#include "PlivUiFoundation/QtCompat_p.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

// Every part of the bar is made here: one that ends up without a parent would leak and show
// up as a window of its own, so it is reported and not used.
template <typename T, typename Parent>
T* createChild(Parent* parent, const char* function)
{
    // Callers in this file dereference the result without a check, so `parent` must not be null. A
    // widget or layout built on a non-null parent belongs to it and is deleted with it.
    T* child = new T(parent);
    if (child->parent())
        return child;
    sevo::DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(__FILE__, __LINE__, function,
                                                               L"parent cannot be null", L"pliv",
                                                               L"2016/09/27");
    delete child;
    return nullptr;
}

// Press margin at the left, top and right, left to the host's window resizing.
constexpr int DragEdgeBand = 3;

// An offset component is dropped when it points away from the grab point while the cursor
// is on the other side of it.
int followGrabPoint(int offset, int cursor, int grab)
{
    // With the grab point at 100, a cursor going from 80 to 90 gives an offset of 10, dropped
    // because 90 is still short of 100. Going on from 90 to 105 lets all 15 through: an offset
    // passes whole or not at all.
    if (offset > 0 && cursor < grab)
        return 0;
    if (offset <= 0 && cursor > grab)
        return 0;
    return offset;
}

} // namespace

QTitleBar::QTitleBar(QWidget* parent, const std::wstring& namePrefix)
    : QFrame(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    setObjectName(QStringLiteral("pliv_title"));
    setProperty("is_pliv_title", true);

    // Building the layout on the bar also installs it as layout(), which addWidget() and
    // removeWidget() look up later.
    auto* mainLayout = createChild<QHBoxLayout>(this, Q_FUNC_INFO);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);

    iconLabel = createChild<QLabel>(this, Q_FUNC_INFO);
    iconLabel->setObjectName(QStringLiteral("rxtitle_icon"));
    // Qt keeps an explicitly hidden child hidden when its parent is shown, so the icon stays out
    // of sight until someone shows it.
    iconLabel->hide();
    iconLabel->setMinimumWidth(30);
    iconLabel->setFrameShape(QFrame::NoFrame);
    iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    iconLabel->setAlignment(Qt::AlignCenter);
    mainLayout->addWidget(iconLabel);

    textLabel = createChild<QLabel>(this, Q_FUNC_INFO);
    textLabel->setObjectName(QStringLiteral("rxtitle_text"));
    textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The expanding title takes the spare width and so keeps the button box at the far end of the
    // bar.
    textLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    mainLayout->addWidget(textLabel);

    auto* buttonBox = createChild<QWidget>(this, Q_FUNC_INFO);
    mainLayout->addWidget(buttonBox);
    // Must exist before the first createButton() call, which adds each button through the box's
    // layout().
    auto* buttonLayout = createChild<QHBoxLayout>(buttonBox, Q_FUNC_INFO);
    buttonLayout->setContentsMargins(0, 0, 0, 0);

    const QString prefix = QString::fromStdWString(namePrefix);
    minButton = createButton(buttonBox, prefix + QStringLiteral("rxtitle_minimize"), "is_tova_title_mminimize",
                             QStringLiteral("最小化"), QStringLiteral(":/images/最小化面板.png"));
    // Has to follow createButton(), which turns auto-default off for each button it makes.
    minButton->setAutoDefault(true);
    minButton->setFlat(true);
    // Signal chained to signal by signature text: a renamed signal still compiles and only fails
    // to connect at run time.
    connect(minButton, SIGNAL(clicked()), this, SIGNAL(minimizeRequested()));

    maxButton = createButton(buttonBox, prefix + QStringLiteral("rxtitle_maximize"), "is_tova_title_maximize",
                             QStringLiteral("最大化"), QStringLiteral(":/images/最大化面板.png"));
    connect(maxButton, SIGNAL(clicked()), this, SIGNAL(maximizeRequested()));

    restoreButton = createButton(buttonBox, prefix + QStringLiteral("rxtitle_restore"), "is_tova_title_restore",
                                 QStringLiteral("还原"), QStringLiteral(":/images/还原面板.png"));
    restoreButton->hide();
    connect(restoreButton, SIGNAL(clicked()), this, SIGNAL(normalRequested()));

    closeButton = createButton(buttonBox, prefix + QStringLiteral("rxtitle_close"), "is_tova_title_close",
                               QStringLiteral("关闭"), QStringLiteral(":/images/关闭面板01.png"));
    // Clicking close leaves the keyboard focus where it was.
    closeButton->setFocusPolicy(Qt::NoFocus);
    closeButton->show();
    connect(closeButton, SIGNAL(clicked()), this, SIGNAL(closeRequested()));

    buttonBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);

    setMinimumSize(100, 31);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// Buttons line up in the order of the calls. `flagProperty` becomes a dynamic property set to
// true, so a style sheet can select a button by role whatever prefix its name carries.
QPushButton* QTitleBar::createButton(QWidget* box, const QString& name, const char* flagProperty,
                                     const QString& toolTip, const QString& iconPath)
{
    auto* button = createChild<QPushButton>(box, Q_FUNC_INFO);
    button->setObjectName(name);
    button->setProperty(flagProperty, true);
    button->setToolTip(toolTip);
    button->setDefault(false);
    button->setAutoDefault(false);
    button->setIconSize(QSize(16, 16));
    button->setMinimumWidth(35);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    const QPixmap icon(iconPath);
    if (!icon.isNull())
        button->setIcon(icon);
    box->layout()->addWidget(button);
    return button;
}

void QTitleBar::setText(const QString& text)
{
    textLabel->setText(text);
}

// A hidden label takes no layout space, so its stretch no longer pushes the buttons aside.
void QTitleBar::setTextVisible(bool visible)
{
    textLabel->setVisible(visible);
}

void QTitleBar::setIconVisible(bool visible)
{
    iconLabel->setVisible(visible);
}

void QTitleBar::setMinButtonVisible(bool visible)
{
    minButton->setVisible(visible);
}

// Independent of the restore button: a host that swaps the two has to call both setters.
void QTitleBar::setMaxButtonVisible(bool visible)
{
    maxButton->setVisible(visible);
}

void QTitleBar::setRestoreButtonVisible(bool visible)
{
    restoreButton->setVisible(visible);
}

void QTitleBar::setCloseButtonVisible(bool visible)
{
    closeButton->setVisible(visible);
}

void QTitleBar::addWidget(QWidget* widget, int stretch, Qt::Alignment alignment, bool afterText)
{
    auto* box = qobject_cast<QBoxLayout*>(layout());
    if (!widget || !box)
        return;
    // Counted afresh on each call because earlier insertions shift the label: it starts at index
    // 1, giving 2, and after one insertion at the front gives 3. Widgets added later at the same
    // place come before earlier ones.
    const int index = afterText ? box->indexOf(textLabel) + 1 : 0;
    box->insertWidget(index, widget, stretch, alignment);
    // Replaces whatever focus policy the widget had; removeWidget() does not restore it.
    widget->setFocusPolicy(Qt::ClickFocus);
}

// The widget remains a child of the bar, so it is still deleted with it unless the caller
// reparents it.
void QTitleBar::removeWidget(QWidget* widget)
{
    if (widget && layout())
        layout()->removeWidget(widget);
}

bool QTitleBar::event(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QWidget* child = childAt(mouse->pos());
        // The test is by class name, so buttons inserted through addWidget() are exempt as well.
        // Labels and empty space count as the bar itself.
        if (mouse->button() == Qt::LeftButton && !(child && child->inherits("QAbstractButton"))) {
            Q_EMIT maximizeRequested();
            // Skipping QFrame::event() matters: Qt's default double-click handler calls
            // mousePressEvent(), which would start a drag.
            return true;
        }
    }
    return QFrame::event(event);
}

void QTitleBar::mousePressEvent(QMouseEvent* event)
{
    // In a frameless bar of 200 by 31 this spans x 3 to 196 and y 3 to 30; the bottom edge has no
    // margin.
    const QRect dragArea = contentsRect().adjusted(DragEdgeBand, DragEdgeBand, -DragEdgeBand, 0);
    if (event->button() != Qt::LeftButton || !dragArea.contains(event->pos())) {
        // The base handler normally leaves the event ignored, so it travels on to the parent
        // widget.
        QFrame::mousePressEvent(event);
        return;
    }
    event->accept();
    pressed = true;
    // Kept in the bar's own coordinates so that it can be mapped again after the window has moved.
    pressPos = event->pos();
    lastGlobalPos = pliv::QtCompat::globalPos(*event);
}

void QTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    // A release that never reached the bar (the grab was taken away) ends the drag here, so
    // with mouse tracking on the window does not keep following a cursor whose button is up.
    if (!(event->buttons() & Qt::LeftButton))
        pressed = false;
    if (!pressed) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    event->accept();
    const QPoint cursor = pliv::QtCompat::globalPos(*event);
    // Mapped anew on each move: if the host applied the last offset, the grab point is back under
    // the previous cursor position and the next offset passes; if the window was held, it has
    // stayed behind.
    const QPoint grab = mapToGlobal(pressPos);
    const QPoint moved = cursor - lastGlobalPos;
    const QPoint offset(followGrabPoint(moved.x(), cursor.x(), grab.x()),
                        followGrabPoint(moved.y(), cursor.y(), grab.y()));
    if (!offset.isNull())
        Q_EMIT moveRequested(cursor, offset);
    // Stored even when the offset was dropped, so suppressed movement is not added to a later one.
    lastGlobalPos = cursor;
}

void QTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    // Covers presses that mousePressEvent() turned down and the release that ends a double-click.
    if (!pressed) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    pressed = false;
    event->accept();
}
