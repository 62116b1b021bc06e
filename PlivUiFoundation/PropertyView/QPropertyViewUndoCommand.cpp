// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewUndoCommand_p.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewObjectRows_p.h"
#include "PlivUiFoundation/PropertyView/QUtil.h"

#include <algorithm>

QPropertyViewUndoCommand::QPropertyViewUndoCommand(const QString& caption, QPropertyViewModel* model,
                                                   std::vector<Target> targets, quint64 session)
    : QPropertyUndoCommand(caption, session)
    , m_model(model)
    , m_targets(std::move(targets))
{
    for (const Target& target : m_targets) {
        for (QObject* object : target.objects)
            watch(object);
    }
}

void QPropertyViewUndoCommand::write(bool forward)
{
    // Collected first: what a write or an announcement sets off may destroy objects, and the
    // watch then takes them out of m_targets.
    struct Write
    {
        QString name;
        QPointer<QObject> object;
        QVariant value;
    };
    std::vector<Write> writes;
    for (const Target& target : m_targets) {
        const QVariantList& values = forward ? target.after : target.before;
        for (int i = 0; i < target.objects.size(); ++i)
            writes.push_back({target.name, target.objects.at(i), values.at(i)});
    }
    for (const Write& w : writes) {
        if (w.object)
            QUtil::setProperty(w.object.data(), w.name, w.value);
    }
    // Each object's items are walked once for all its names: one command may write many rows.
    QHash<const QObject*, QSet<QString>> names;
    for (const Write& w : writes) {
        if (w.object)
            names[w.object.data()].insert(w.name);
    }
    QHash<const QObject*, QPropertyViewObjectRows::Rows> shown;
    for (const Write& w : writes) {
        if (!w.object)
            continue;
        auto rows = shown.find(w.object.data());
        if (rows == shown.end())
            rows = shown.insert(w.object.data(), QPropertyViewObjectRows::find(m_model, w.object, names.value(w.object.data())));
        // Guarded: a host answering one announcement may rebuild the view.
        if (QPropertyViewItem* row = rows->value(w.name))
            Q_EMIT row->valueChanged(w.object, w.name);
    }
}

bool QPropertyViewUndoCommand::absorb(const QPropertyUndoCommand& later)
{
    const auto* same = dynamic_cast<const QPropertyViewUndoCommand*>(&later);
    if (!same || same->m_targets.size() != m_targets.size())
        return false;
    for (size_t i = 0; i < m_targets.size(); ++i) {
        if (same->m_targets[i].name != m_targets[i].name || same->m_targets[i].objects != m_targets[i].objects)
            return false;
    }
    for (size_t i = 0; i < m_targets.size(); ++i)
        m_targets[i].after = same->m_targets[i].after;
    return true;
}

bool QPropertyViewUndoCommand::changesNothing() const
{
    for (const Target& target : m_targets) {
        for (int i = 0; i < target.before.size(); ++i) {
            if (!sameValue(target.before.at(i), target.after.at(i)))
                return false;
        }
    }
    return true;
}

bool QPropertyViewUndoCommand::targetDestroyed(QObject* target)
{
    // A widget tells of its destruction before its QPointers are cleared: compare as well.
    const auto gone = [target](const QPointer<QObject>& object) { return object.isNull() || object == target; };
    m_targets.erase(std::remove_if(m_targets.begin(), m_targets.end(),
                                   [&](const Target& t) { return std::all_of(t.objects.begin(), t.objects.end(), gone); }),
                    m_targets.end());
    return !m_targets.empty();
}
