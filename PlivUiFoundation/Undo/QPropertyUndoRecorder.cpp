// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/Undo/QPropertyUndoRecorder_p.h"

#include "PlivUiFoundation/Undo/QPropertyUndoCommand_p.h"

namespace {

bool sameValues(const QVariantList& a, const QVariantList& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!QPropertyUndoCommand::sameValue(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

} // namespace

QPropertyUndoRecorder::QPropertyUndoRecorder(QUndoStack* stack)
    : m_stack(stack)
{
}

QPropertyUndoRecorder::~QPropertyUndoRecorder() = default;

QPropertyUndoRecorder::Change::Change(QPropertyUndoRecorder* recorder, QObject* item)
    : m_recorder(recorder)
{
    if (recorder)
        begin(item);
}

void QPropertyUndoRecorder::Change::begin(QObject* part)
{
    QObject* item = m_recorder->subject(part);
    // Counted once per Change however many items it holds, to match the single decrement in the
    // destructor; an empty container counts nothing at either end.
    if (m_items.empty())
        ++m_recorder->m_changing;
    m_items.emplace_back(item);
    m_before.push_back(m_recorder->startOf(item));
}

QPropertyUndoRecorder::Change::~Change()
{
    if (!m_recorder || m_items.empty())
        return;
    --m_recorder->m_changing;
    std::vector<Entry> entries;
    for (size_t i = 0; i < m_items.size(); ++i) {
        // An item destroyed during the change has turned its pointer null and is left out.
        if (QObject* item = m_items[i])
            entries.push_back({item, m_before[i], QVariantList()});
    }
    m_recorder->record(entries);
}

QVariantList QPropertyUndoRecorder::startOf(QObject* item) const
{
    // For the item being edited, the session's start counts, as the editor may already have
    // altered the value in place.
    return m_session.item == item ? m_session.start : values(item);
}

void QPropertyUndoRecorder::editorOpened(QObject* part, QWidget* editor)
{
    QObject* item = subject(part);
    // The previous session must end first, so that its last change is recorded under its own token
    // before the fields are overwritten.
    endSession();
    m_session.item = item;
    m_session.editor = editor;
    m_session.start = values(item);
    m_session.token = QPropertyUndoCommand::newSession();
    static const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("sessionValuesChanged()"));
    connect(item, changedSignal(), this, slot);
}

void QPropertyUndoRecorder::editorClosed(QWidget* editor)
{
    if (editor == m_session.editor)
        endSession();
}

void QPropertyUndoRecorder::endSession()
{
    // An editor may change its item without telling anybody (a check box that toggles the
    // value in place, then closed with Escape): what it leaves is the session's last change.
    if (QObject* item = m_session.item) {
        std::vector<Entry> entries{{item, m_session.start, QVariantList()}};
        record(entries);
        disconnect(item, nullptr, this, nullptr);
    }
    m_session = Session();
}

void QPropertyUndoRecorder::sessionValuesChanged()
{
    // A change from outside moves the start: opened at 5, set to 7 by the host, then edited to 9,
    // the item is recorded as 7 to 9. While a Change lives, the start is left to record().
    if (m_changing == 0 && m_session.item)
        m_session.start = values(m_session.item);
}

// Fills in the values after the change and pushes one command for the entries that changed.
void QPropertyUndoRecorder::record(std::vector<Entry>& entries)
{
    bool inSession = false;
    std::vector<Entry> changed;
    for (Entry& entry : entries) {
        entry.after = values(entry.item);
        if (entry.item == m_session.item) {
            inSession = true;
            // Moving the start on keeps a change from being recorded twice: after 5 to 6, closing
            // the editor compares 6 with 6 and pushes nothing.
            m_session.start = entry.after;
        }
        if (!sameValues(entry.before, entry.after))
            changed.push_back(std::move(entry));
    }
    if (!m_stack || changed.empty())
        return;
    // The token goes along only for a single changed entry; a command for several items gets 0 and
    // so never merges.
    if (QPropertyUndoCommand* made = command(changed, inSession && changed.size() == 1 ? m_session.token : 0))
        m_stack->push(made);
}
