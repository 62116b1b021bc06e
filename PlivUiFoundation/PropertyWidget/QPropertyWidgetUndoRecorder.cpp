#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetUndoRecorder_p.h"

#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItem.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetUndoCommand_p.h"

QPropertyWidgetUndoRecorder::QPropertyWidgetUndoRecorder(QUndoStack* stack)
    : m_stack(stack)
{
}

QPropertyWidgetUndoRecorder::~QPropertyWidgetUndoRecorder() = default;

QPropertyWidgetUndoRecorder::Change::Change(QPropertyWidgetUndoRecorder* recorder, QPropertyWidgetItem* item)
    : m_recorder(recorder)
{
    if (!recorder)
        return;
    m_item.emplace(item);
    m_before = recorder->m_session.item == item ? recorder->m_session.start : item->value();
    ++recorder->m_changing;
}

QPropertyWidgetUndoRecorder::Change::~Change()
{
    if (!m_recorder)
        return;
    --m_recorder->m_changing;
    if (QPropertyWidgetItem* item = m_item->item())
        m_recorder->record(item, m_before);
}

void QPropertyWidgetUndoRecorder::editorOpened(QPropertyWidgetItem* item, QWidget* editor)
{
    endSession();
    m_session.item = item;
    m_session.editor = editor;
    m_session.start = item->value();
    m_session.token = QPropertyUndoCommand::newSession();
    connect(item, &QPropertyWidgetItem::valueChanged, this, &QPropertyWidgetUndoRecorder::sessionValueChanged);
}

void QPropertyWidgetUndoRecorder::editorClosed(QWidget* editor)
{
    if (editor == m_session.editor)
        endSession();
}

void QPropertyWidgetUndoRecorder::endSession()
{
    // An editor may change its item without telling anybody (a check box that toggles the
    // value in place, then closed with Escape): what it leaves is the session's last change.
    if (QPropertyWidgetItem* item = m_session.item) {
        record(item, m_session.start);
        disconnect(item, nullptr, this, nullptr);
    }
    m_session = Session();
}

void QPropertyWidgetUndoRecorder::record(QPropertyWidgetItem* item, QVariant before)
{
    const bool inSession = m_session.item == item;
    const QVariant after = item->value();
    if (inSession)
        m_session.start = after;
    if (!m_stack || QPropertyUndoCommand::sameValue(before, after))
        return;
    m_stack->push(new QPropertyWidgetUndoCommand(item, before, after, inSession ? m_session.token : 0));
}

void QPropertyWidgetUndoRecorder::sessionValueChanged(const QVariant& value)
{
    if (m_changing == 0)
        m_session.start = value;
}
