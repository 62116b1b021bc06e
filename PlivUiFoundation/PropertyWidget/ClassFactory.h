// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_CLASSFACTORY_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_CLASSFACTORY_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <functional>
#include <map>
#include <string>

class PropertyWidgetItem;

namespace pliv {

template <typename T>
struct ClassFactoryStorage;

/**
 * \ingroup sheets
 * Process-wide registry that makes objects of a base class T from a class name.
 *
 * Stored sheets name the class of each of their items; loading re-creates the items through
 * this registry. The library registers its own item classes at load; a host registers its
 * subclasses under their own names and they are then created by the same loading code.
 * Names are matched exactly (byte-wise, case-sensitive).
 *
 * Only ClassFactory<PropertyWidgetItem> is instantiated (and exported) by the library.
 * Not guarded for use from several threads apart from the creation of the instance.
 */
template <typename T>
class ClassFactory
{
public:
    /// Makes a new object of a registered class, owned by the caller.
    using Creator = std::function<T*()>;

    /// The process-wide instance, made on first use and destroyed when the library unloads.
    static ClassFactory* Get();

    ClassFactory(const ClassFactory& other);            ///< A registry with the creators of `other`.
    ClassFactory& operator=(const ClassFactory& other); ///< Takes the creators of `other`.

    /// Stores creator under name, replacing an earlier one. Always true.
    bool RegisterCreateHelper(const std::string& name, const Creator& creator);
    /// Removes the creator under name if there is one. Always true.
    bool UnRegisterCreateHelper(const std::string& name);

    /**
     * A new object of the class registered under name, owned by the caller; null when the
     * name is not registered, its creator is empty, or the creator fails by throwing.
     */
    T* Create(const std::string& name);
    /// The same for a wide name (converted with pliv::StringUtils::WStringToString).
    T* Create(const std::wstring& name);

private:
    friend struct ClassFactoryStorage<T>;

    ClassFactory();
    ~ClassFactory();

    const Creator* FindCreateHelper(const std::string& name) const;

    std::map<std::string, Creator> m_creators;
};

extern template class PLIVUIFOUNDATION_EXPORT ClassFactory<::PropertyWidgetItem>;

} // namespace pliv

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_CLASSFACTORY_H
