// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewDialogEdit_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QHideEvent>
#include <QtWidgets/QDialog>

#include <utility>

QPropertyViewDialogEdit::QPropertyViewDialogEdit(const QVariant& value, Dialog dialog, Text text, QWidget* parent)
    : QLineEditWithButton(parent)
    , m_value(value)
    , m_dialog(std::move(dialog))
    , m_text(std::move(text))
{
    setText(m_text(m_value));
    // Opened from the event loop, not from inside the button's click: the edit, and the button
    // with it, may be destroyed while the dialog runs.
    connect(this, &QLineEditWithButton::inplaceButtonClicked, this, [this] {
        const QPointer<QPropertyViewDialogEdit> self(this);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self] {
                // Closed meanwhile, the edit waits for its deletion.
                if (self && !self->isHidden())
                    self->openDialog();
            },
            Qt::QueuedConnection);
    });
    // The edit loses the focus to its own dialog: that is no end of an edit.
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (!m_dialogOpen && !isReadOnly())
            Q_EMIT valueEdited();
    });
}

bool QPropertyViewDialogEdit::exec(QDialog* dialog, QPropertyViewDialogEdit* owner)
{
    const QPointer<QDialog> guard(dialog);
    dialog->setWindowModality(Qt::WindowModal);
    connect(owner, &QObject::destroyed, dialog, &QDialog::reject);
    connect(owner, &QPropertyViewDialogEdit::closed, dialog, &QDialog::reject);
    const int result = dialog->exec();
    return guard && result == QDialog::Accepted;
}

void QPropertyViewDialogEdit::hideEvent(QHideEvent* event)
{
    QLineEditWithButton::hideEvent(event);
    // Hidden with its window or its view, or by the window system with a minimised window, it
    // stays open.
    if (!event->spontaneous() && isHidden())
        Q_EMIT closed();
}

void QPropertyViewDialogEdit::openDialog()
{
    if (m_dialogOpen)
        return;
    m_dialogOpen = true;
    const QPointer<QPropertyViewDialogEdit> self(this);
    QVariant chosen = m_value;
    const Dialog dialog = m_dialog; // outlives the edit, should it go meanwhile
    const bool accepted = dialog(this, chosen);
    if (!self)
        return;
    m_dialogOpen = false;
    // A dialog accepted after its edit was closed gives it nothing.
    if (!accepted || isHidden())
        return;
    m_value = chosen;
    setText(m_text(m_value));
    setModified(true);
    Q_EMIT valueEdited();
}
