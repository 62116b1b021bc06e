// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_ITEMREGISTRATION_P_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_ITEMREGISTRATION_P_H

#include "PlivUiFoundation/PropertyWidget/ClassFactory.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItem.h"

#include <string>

namespace pliv {

// Registers Item with the item class factory under name for the lifetime of the object;
// file-level instances tie a class's registration to the library's load and unload.
template <typename Item>
class ItemRegistration
{
public:
    explicit ItemRegistration(const char* name)
        : m_name(name)
    {
        ClassFactory<PropertyWidgetItem>::Get()->RegisterCreateHelper(
            m_name, []() -> PropertyWidgetItem* { return new Item; });
    }
    ~ItemRegistration() { ClassFactory<PropertyWidgetItem>::Get()->UnRegisterCreateHelper(m_name); }

    ItemRegistration(const ItemRegistration&) = delete;
    ItemRegistration& operator=(const ItemRegistration&) = delete;

private:
    std::string m_name;
};

} // namespace pliv

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_ITEMREGISTRATION_P_H
