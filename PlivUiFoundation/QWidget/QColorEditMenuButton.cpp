// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/QWidget/QColorEditMenuButton_p.h"

#include "PlivUiFoundation/QWidget/QColorEdit.h"

#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>

QColorEditMenuButton::QColorEditMenuButton(QColorEdit* owner)
    : QPushButton(owner)
    , m_owner(owner)
{
    QStyleOptionComboBox option;
    m_owner->initStyle(option);
    const QRect arrow = m_owner->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, m_owner);
    setFixedWidth(arrow.width());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

void QColorEditMenuButton::paintEvent(QPaintEvent*)
{
    // The owner draws the arrow; this button is transparent, so its updates repaint the owner.
}
