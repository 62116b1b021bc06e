// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/QWidget/QLineEditWithButton.h"

#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>

// Lays a square button over a line edit's right end and forwards its clicks as a signal that
// carries the button.
QLineEditWithButton::QLineEditWithButton(QWidget* parent)
    : QLineEdit(parent)
    , m_button(new QToolButton(this))
{
    m_button->setText(QStringLiteral("..."));
    m_button->setCursor(Qt::ArrowCursor);
    m_button->show();

    setStyleSheet(QStringLiteral("QLineEdit { padding-right: %1px; } ").arg(m_button->sizeHint().width() + 1));

    const int side = minimumSizeHint().height();
    m_button->setFixedSize(side, side);

    connect(m_button, &QToolButton::clicked, this, [this] { emit inplaceButtonClicked(m_button); });
}

QAbstractButton* QLineEditWithButton::inplaceButton() const
{
    return m_button;
}

void QLineEditWithButton::resizeEvent(QResizeEvent*)
{
    const int frameWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QRect r = rect();
    // setFixedSize made the minimum size equal to the real size. With a 200 by 24 field, a frame
    // width of 1 and a side of 20, the button goes to x = 199 + 2 - 20 = 181, y = 23 + 1 - 20 = 4.
    const QSize buttonSize = m_button->minimumSize();
    m_button->move(r.right() + 2 * frameWidth - buttonSize.width(), r.bottom() + frameWidth - buttonSize.height());
}
