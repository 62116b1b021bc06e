// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewKeySequenceEdit_p.h"

#include <QtGui/QKeyEvent>

QPropertyViewKeySequenceEdit::QPropertyViewKeySequenceEdit(QWidget* parent)
    : QKeySequenceEdit(parent)
{
}

void QPropertyViewKeySequenceEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->ignore();
        return;
    }
    const QKeySequence before = keySequence();
    QKeySequenceEdit::keyPressEvent(event);
    // A modifier alone records nothing yet, though the edit has started over from empty.
    switch (event->key()) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return;
    default:
        break;
    }
    if (keySequence() != before)
        Q_EMIT sequenceEdited();
}
