// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/QWidget/QColorEditEdit_p.h"

#include "PlivUiFoundation/QWidget/QColorEdit.h"
#include "PlivUiFoundation/QtUtils.h"

#include <QtGui/QPainter>

// Paints the text as a normal line edit while the owner is editable, otherwise the owner's colour
// over the whole rectangle; both are read from the owner at each paint.
QColorEditEdit::QColorEditEdit(QColorEdit* owner)
    : QLineEdit(owner)
    , m_owner(owner)
{
}

void QColorEditEdit::paintEvent(QPaintEvent* event)
{
    if (m_owner->m_editable) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    pliv::QtUtils::PaintColor(&painter, rect(), m_owner->m_color);
}
