// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "ClassFactory.h"

#include "PlivUiFoundation/Platform/StringUtils.h"

namespace pliv {

// The instance lives in a function-local static of an ordinary (non-template, non-inline)
// function: created once, thread-safely, on the first registration at load, and destroyed
// after the registrations made at load have been removed again. A static local of the
// template itself would become a GNU unique symbol, which keeps the library from ever
// being unloaded.
template <>
struct ClassFactoryStorage<PropertyWidgetItem>
{
    static ClassFactory<PropertyWidgetItem>* instance();
};

ClassFactory<PropertyWidgetItem>* ClassFactoryStorage<PropertyWidgetItem>::instance()
{
    static ClassFactory<PropertyWidgetItem> factory;
    return &factory;
}

template <typename T>
ClassFactory<T>* ClassFactory<T>::Get()
{
    return ClassFactoryStorage<T>::instance();
}

template <typename T>
ClassFactory<T>::ClassFactory() = default;

template <typename T>
ClassFactory<T>::~ClassFactory() = default;

template <typename T>
ClassFactory<T>::ClassFactory(const ClassFactory& other) = default;

template <typename T>
ClassFactory<T>& ClassFactory<T>::operator=(const ClassFactory& other)
{
    if (this != &other)
        m_creators = other.m_creators;
    return *this;
}

template <typename T>
bool ClassFactory<T>::RegisterCreateHelper(const std::string& name, const Creator& creator)
{
    m_creators[name] = creator;
    return true;
}

template <typename T>
bool ClassFactory<T>::UnRegisterCreateHelper(const std::string& name)
{
    m_creators.erase(name);
    return true;
}

template <typename T>
const typename ClassFactory<T>::Creator* ClassFactory<T>::FindCreateHelper(const std::string& name) const
{
    const auto it = m_creators.find(name);
    return it == m_creators.end() ? nullptr : &it->second;
}

template <typename T>
T* ClassFactory<T>::Create(const std::string& name)
{
    const Creator* creator = FindCreateHelper(name);
    // An empty creator would throw std::bad_function_call, and a host's creator may throw
    // too; either would escape into the host's event loop. Neither makes an object.
    if (!creator || !*creator)
        return nullptr;
    try {
        // Called through a copy: a creator may register or unregister names, its own included.
        const Creator call = *creator;
        return call();
    } catch (...) {
        return nullptr;
    }
}

template <typename T>
T* ClassFactory<T>::Create(const std::wstring& name)
{
    return Create(StringUtils::WStringToString(name));
}

template class ClassFactory<::PropertyWidgetItem>;

} // namespace pliv
