// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewEditorMgr.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewEditorFactory.h"

// Maps type names to factories held as plain pointers that this registry owns, so replacing an
// entry or destroying the registry deletes them.
QPropertyViewEditorMgr::QPropertyViewEditorMgr() = default;

QPropertyViewEditorMgr::~QPropertyViewEditorMgr()
{
    for (auto& entry : factories)
        delete entry.second;
}

void QPropertyViewEditorMgr::setEditor(const QString& name, QPropertyViewEditorFactory* factory)
{
    auto it = factories.find(name);
    if (it == factories.end()) {
        factories.emplace(name, factory);
        return;
    }
    // The new pointer goes in before the old factory is deleted, so the map never holds a dangling
    // one. Registering the same factory twice deletes nothing.
    QPropertyViewEditorFactory* previous = it->second;
    it->second = factory;
    if (previous && previous != factory)
        delete previous;
}

QPropertyViewEditorFactory* QPropertyViewEditorMgr::getEditor(const QString& name) const
{
    auto it = factories.find(name);
    return it == factories.end() ? nullptr : it->second;
}
