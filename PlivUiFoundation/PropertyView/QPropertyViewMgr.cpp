// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewMgr.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewColorType.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewIntegerType.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewRealType.h"

#include <set>

namespace {
// Shared by instance(), which fills it on demand, and the destructor, which clears it; null means
// that the next instance() call builds a new registry.
QPropertyViewMgr* theInstance = nullptr;
}

QPropertyViewMgr* QPropertyViewMgr::instance()
{
    if (!theInstance)
        theInstance = new QPropertyViewMgr;
    return theInstance;
}

// The built-in types go through addType() like a host's own, so a host can replace one by
// registering another type under the same name.
QPropertyViewMgr::QPropertyViewMgr()
    : editors(new QPropertyViewEditorMgr)
{
    addType(QStringLiteral("int"), new QPropertyViewIntegerType);
    addType(QStringLiteral("double"), new QPropertyViewRealType);
    addType(QStringLiteral("QColor"), new QPropertyViewColorType);
}

QPropertyViewMgr::~QPropertyViewMgr()
{
    // A host may delete the singleton; the next instance() then starts afresh instead of
    // handing out the freed one.
    if (theInstance == this)
        theInstance = nullptr;
    delete editors;
    // One type may sit under several names, or be both retired and registered: delete each once.
    std::set<QPropertyViewType*> owned(retiredTypes.begin(), retiredTypes.end());
    for (auto& entry : types)
        owned.insert(entry.second);
    for (QPropertyViewType* type : owned)
        delete type;
}

// For example, addType("int", B) after A was registered as "int" moves A to retiredTypes, makes
// getType("int") return B and takes the editor factory from B.
void QPropertyViewMgr::addType(const QString& name, QPropertyViewType* type)
{
    if (!type)
        return;
    auto it = types.find(name);
    if (it == types.end()) {
        types.emplace(name, type);
    } else {
        // Registering the same pointer again must not retire it, since it stays in use under this
        // name.
        if (it->second && it->second != type)
            retiredTypes.push_back(it->second);
        it->second = type;
    }
    type->setName(name);
    editors->setEditor(name, type->getEditor());
}

QPropertyViewType* QPropertyViewMgr::getType(const QString& name) const
{
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second;
}

QPropertyViewEditorFactory* QPropertyViewMgr::getEditor(const QString& name) const
{
    return editors->getEditor(name);
}

void QPropertyViewMgr::setUserName(const QString& typeName, const QString& userName)
{
    userNames[typeName] = userName;
}

QString QPropertyViewMgr::userName(const QString& typeName)
{
    // A registered type decides alone: even when its userName() is empty, the name stored by
    // setUserName() is not consulted.
    if (QPropertyViewType* type = getType(typeName))
        return type->userName();
    auto it = userNames.find(typeName);
    return it == userNames.end() ? QString() : it->second;
}
