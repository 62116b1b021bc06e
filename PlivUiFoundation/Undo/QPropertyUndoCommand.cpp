// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/Undo/QPropertyUndoCommand_p.h"

#include "PlivUiFoundation/LibraryTranslate_p.h"

namespace {
// Any number but -1, which tells the stack never to merge; mergeWith() checks the class.
constexpr int CommandId = 0x504c5655;
} // namespace

QPropertyUndoCommand::QPropertyUndoCommand(const QString& caption, quint64 session)
    : m_session(session)
{
    setText(PlivUiFoundation::translate(L"修改 %1").arg(caption));
}

QPropertyUndoCommand::~QPropertyUndoCommand() = default;

void QPropertyUndoCommand::undo()
{
    if (!m_retired)
        write(false);
}

void QPropertyUndoCommand::redo()
{
    // push() calls redo() at once, when the change is already made, so that first call only clears
    // m_pushed; later calls write.
    if (m_retired || m_pushed) {
        m_pushed = false;
        return;
    }
    write(true);
}

int QPropertyUndoCommand::id() const
{
    return CommandId;
}

bool QPropertyUndoCommand::mergeWith(const QUndoCommand* other)
{
    const auto* later = dynamic_cast<const QPropertyUndoCommand*>(other);
    // absorb() comes last because it changes this command. Session 0 is ruled out explicitly,
    // since two commands without a session would otherwise compare equal.
    if (!later || m_session == 0 || later->m_session != m_session || m_retired || later->m_retired
        || !absorb(*later))
        return false;
    // For example, 5 to 6 merged with 6 to 5 leaves nothing, and the stack drops the command.
    if (changesNothing())
        setObsolete(true);
    return true;
}

quint64 QPropertyUndoCommand::newSession()
{
    static quint64 last = 0;
    return ++last;
}

bool QPropertyUndoCommand::sameValue(const QVariant& a, const QVariant& b)
{
    return a.isValid() == b.isValid() && a == b;
}

void QPropertyUndoCommand::watch(QObject* target)
{
    // The signal comes from QObject's destructor, so gone may be compared by address but no longer
    // used as its derived class.
    QObject::connect(target, &QObject::destroyed, &m_watcher, [this](QObject* gone) {
        if (!targetDestroyed(gone))
            retire();
    });
}

bool QPropertyUndoCommand::targetDestroyed(QObject*)
{
    return false;
}

void QPropertyUndoCommand::retire()
{
    m_retired = true;
    setObsolete(true);
}
