// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewUndoCommand_p.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QUtil.h"

#include <algorithm>

// Undoes and redoes property values for a set of view rows, where each row pairs its objects by
// position with a value before and a value after. Construction watches the items and objects, and
// targetDestroyed takes dead rows out of m_rows, the list that the other overrides walk. A later
// command for the same rows can be absorbed, which leaves one step with the oldest and the newest
// values.
QPropertyViewUndoCommand::QPropertyViewUndoCommand(std::vector<Row> rows, quint64 session)
    : QPropertyUndoCommand(caption(rows), session)
    , m_rows(std::move(rows))
{
    // Reads m_rows because rows has been moved from by now; the base class got its caption
    // earlier, as bases are initialised before members.
    for (const Row& row : m_rows) {
        watch(row.item);
        for (QObject* object : row.objects)
            watch(object);
    }
}

QString QPropertyViewUndoCommand::caption(const std::vector<Row>& rows)
{
    QStringList paths;
    for (const Row& row : rows)
        paths << row.item->path(QStringLiteral("."), true, nullptr);
    return paths.join(QStringLiteral(", "));
}

void QPropertyViewUndoCommand::write(bool forward)
{
    // Collected first: what a write or an announcement sets off may delete rows, and the
    // watch then takes them out of m_rows.
    struct Write
    {
        QPointer<QPropertyViewItem> item;
        QString name;
        QPointer<QObject> object;
        QVariant value;
    };
    std::vector<Write> writes;
    for (const Row& row : m_rows) {
        const QVariantList& values = forward ? row.after : row.before;
        for (int i = 0; i < row.objects.size(); ++i)
            writes.push_back({row.item, row.item->name(), row.objects.at(i), values.at(i)});
    }
    // Two passes: the values are written before the first valueChanged goes out, so a slot that
    // reads another row finds it updated too.
    for (const Write& w : writes) {
        if (w.item && w.object)
            QUtil::setProperty(w.object.data(), w.name, w.value);
    }
    for (const Write& w : writes) {
        if (w.item && w.object)
            emit w.item->valueChanged(w.object, w.name);
    }
}

bool QPropertyViewUndoCommand::absorb(const QPropertyUndoCommand& later)
{
    const auto* same = dynamic_cast<const QPropertyViewUndoCommand*>(&later);
    if (!same || same->m_rows.size() != m_rows.size())
        return false;
    // Compares all rows before changing one, so that a refused merge leaves this command as it
    // was.
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (same->m_rows[i].item != m_rows[i].item || same->m_rows[i].objects != m_rows[i].objects)
            return false;
    }
    // Only the after values move over: a change from 1 to 2 followed by 2 to 3 becomes one from 1
    // to 3.
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i].after = same->m_rows[i].after;
    return true;
}

bool QPropertyViewUndoCommand::changesNothing() const
{
    for (const Row& row : m_rows) {
        for (int i = 0; i < row.before.size(); ++i) {
            if (!sameValue(row.before.at(i), row.after.at(i)))
                return false;
        }
    }
    return true;
}

bool QPropertyViewUndoCommand::targetDestroyed(QObject* target)
{
    // A widget tells of its destruction before its QPointers are cleared: compare as well.
    const auto gone = [target](const QPointer<QObject>& object) { return object.isNull() || object == target; };
    m_rows.erase(std::remove_if(m_rows.begin(), m_rows.end(),
                                [&](const Row& row) {
                                    // A row with one surviving object stays whole, dead entries
                                    // included, so that objects and values keep their positions;
                                    // write skips the dead ones.
                                    return row.item == target || std::all_of(row.objects.begin(), row.objects.end(), gone);
                                }),
                 m_rows.end());
    return !m_rows.empty();
}
