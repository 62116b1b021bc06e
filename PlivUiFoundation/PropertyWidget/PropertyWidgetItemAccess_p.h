// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_PROPERTYWIDGETITEMACCESS_P_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_PROPERTYWIDGETITEMACCESS_P_H

#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItem.h"

#include <string>

// Where an item's value is stored, read in place: the public accessors hand out copies, which
// the sheet and the items would make for every item in every exchange.
struct PropertyWidgetItemAccess
{
    static const std::wstring& section(const PropertyWidgetItem& item) { return item.m_section; }
    static const std::wstring& propName(const PropertyWidgetItem& item) { return item.m_propName; }
};

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_PROPERTYWIDGETITEMACCESS_P_H
