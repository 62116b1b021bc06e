// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWMGR_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWMGR_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewEditorFactory.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewEditorMgr.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewType.h"

#include <QtCore/QString>

#include <map>
#include <vector>

class QPropertyViewItem;

/**
 * \ingroup propertyview
 * The process-wide registry of property value types, their editor factories and user-visible
 * type names, all keyed by the declared type name of a property ("int", "double", "QColor", ...).
 *
 * Created by the first call of instance() with the built-in "int", "double" and "QColor" types,
 * and never destroyed by the library. GUI thread only.
 */
class PLIVUIFOUNDATION_EXPORT QPropertyViewMgr
{
public:
    /** The registry, created with the built-in types on the first call. */
    static QPropertyViewMgr* instance();
    ~QPropertyViewMgr(); ///< Deletes every type and factory it owns; a later instance() starts afresh.

    QPropertyViewMgr(const QPropertyViewMgr&) = delete;
    QPropertyViewMgr& operator=(const QPropertyViewMgr&) = delete;

    /**
     * Registers \a type under \a name and takes ownership of it. A type registered under that
     * name before leaves the registry but stays alive (callers may still hold it) until the
     * manager is destroyed. The
     * factory that \a type's getEditor() returns replaces (and deletes) the editor registered
     * under \a name; a null factory leaves such properties to the item's default editors.
     */
    void addType(const QString& name, QPropertyViewType* type);
    /** The type registered under \a name (exact, case-sensitive), or null. */
    QPropertyViewType* getType(const QString& name) const;
    /** The editor factory registered under \a name, or null. */
    QPropertyViewEditorFactory* getEditor(const QString& name) const;

    /** Sets the user-visible name of \a typeName (used when no registered type names itself). */
    void setUserName(const QString& typeName, const QString& userName);
    /** A registered type's userName(); else the name given by setUserName(); else empty. */
    QString userName(const QString& typeName);

    /** The item whose editor was created last; null once that item is destroyed. */
    QPropertyViewItem* editItem() const { return editItemField; }
    /** Records the item whose editor is being created; the item does this before asking its type. */
    void setEditItem(QPropertyViewItem* item) { editItemField = item; }
    /** The item painted last; null once that item is destroyed. */
    QPropertyViewItem* drawItem() const { return drawItemField; }
    /** Records the item being painted; the delegate does this before painting a row. */
    void setDrawItem(QPropertyViewItem* item) { drawItemField = item; }

private:
    QPropertyViewMgr();

    std::map<QString, QPropertyViewType*> types;
    std::map<QString, QString> userNames;
    std::vector<QPropertyViewType*> retiredTypes; ///< replaced by addType, kept alive for holders
    QPropertyViewEditorMgr* editors;
    QPropertyViewItem* editItemField = nullptr;
    QPropertyViewItem* drawItemField = nullptr;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWMGR_H
