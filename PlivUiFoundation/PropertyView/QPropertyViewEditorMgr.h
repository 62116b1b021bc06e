// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWEDITORMGR_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWEDITORMGR_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtCore/QString>

#include <map>

class QPropertyViewEditorFactory;

/**
 * \ingroup propertyview
 * Editor factories by declared type name; owns every factory registered with it. */
class PLIVUIFOUNDATION_EXPORT QPropertyViewEditorMgr
{
public:
    QPropertyViewEditorMgr();  ///< An empty registry.
    ~QPropertyViewEditorMgr(); ///< Deletes every registered factory.

    QPropertyViewEditorMgr(const QPropertyViewEditorMgr&) = delete;
    QPropertyViewEditorMgr& operator=(const QPropertyViewEditorMgr&) = delete;

    /**
     * Registers \a factory (may be null) under \a name and takes ownership; a different factory
     * registered under that name before is deleted.
     */
    void setEditor(const QString& name, QPropertyViewEditorFactory* factory);
    /** The factory registered under \a name (exact, case-sensitive), or null. */
    QPropertyViewEditorFactory* getEditor(const QString& name) const;

private:
    std::map<QString, QPropertyViewEditorFactory*> factories;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWEDITORMGR_H
