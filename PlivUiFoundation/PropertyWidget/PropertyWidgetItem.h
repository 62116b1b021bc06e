// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_PROPERTYWIDGETITEM_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_PROPERTYWIDGETITEM_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItem.h"

#include <string>

namespace pliv {
class IPropExchange;
}

/**
 * \ingroup sheets
 * Base of the persistent grid items: a QPropertyWidgetItem that reads its definition from a
 * sheet definition archive and stores or loads its value in a value archive.
 *
 * The value lives under propName(), in the section named by section() or, when that is
 * empty, at the archive's top level. The base item keeps its value as a QString.
 *
 * Registered with pliv::ClassFactory<PropertyWidgetItem> as "PropertyWidgetItem".
 */
class PLIVUIFOUNDATION_EXPORT PropertyWidgetItem : public QPropertyWidgetItem
{
    Q_OBJECT

public:
    /// An item with an empty caption that starts expanded; the class factory uses this one.
    PropertyWidgetItem();
    /// An item with caption that starts collapsed.
    explicit PropertyWidgetItem(const QString& caption);

    /// The value archive's section holding the value; empty for the top level.
    std::wstring section() const;
    void setSection(const std::wstring& section); ///< Sets the section of the value.
    /// The name the value is stored under.
    std::wstring propName() const;
    void setPropName(const std::wstring& propName); ///< Sets the name of the value.

    /**
     * Reads the item's definition from exchange, its own section of a sheet definition:
     * "Id", "EditorType", "Section", "PropName", "Caption", "Description", "Expanded", then
     * one constraint per "Constraints/Constraint" section (text, "Type", "UserData"),
     * appended to those the item has. Absent entries leave the member as it is.
     */
    virtual void DoPropExchange(pliv::IPropExchange* exchange);
    /**
     * Stores the value under propName() in exchange, or loads it from there; a loaded value
     * goes through setValue(). An archive without the entry leaves the value as it is.
     */
    virtual void DoValueExchange(pliv::IPropExchange* exchange);

private:
    friend struct PropertyWidgetItemAccess;
    std::wstring m_section;
    std::wstring m_propName;
};

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_PROPERTYWIDGETITEM_H
