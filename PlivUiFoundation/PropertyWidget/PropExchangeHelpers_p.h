// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_PROPEXCHANGEHELPERS_P_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_PROPEXCHANGEHELPERS_P_H

#include "PlivUiFoundation/Platform/PropExchangeSection.h"
#include "PlivUiFoundation/Platform/WideText_p.h"
#include "PlivUiFoundation/Platform/XmlPropExchangeShortcut_p.h"
#include "PlivUiFoundation/PropertyWidget/PropExchangeWidgetUtils.h"

#include <QtCore/QString>

#include <cmath>
#include <optional>
#include <string>

namespace pliv {
namespace PropExchangeHelpers {

using WideText::fromWide;
using WideText::isBasicText;

// Calls visit(IPropExchange*) for every section under path, in archive order.
template <typename Visit>
void forEachSection(IPropExchange* exchange, const std::wstring& path, Visit visit)
{
    if (!exchange)
        return;
    // A section of the library's own archive without children has none under any path (every
    // item asks for its constraints); no enumerator need be made to tell.
    if (const XmlPropExchangeShortcut archive = XmlPropExchangeShortcut::of(exchange)) {
        if (archive.hasSections()) {
            const auto visitOne = [](void* context, IPropExchange* section) { (*static_cast<Visit*>(context))(section); };
            archive.forEachSection(path, visitOne, &visit);
        }
        return;
    }
    IPropExchangeEnumerator* enumerator = exchange->EnumerateSections(path);
    PropExchangeEnumeratorPtr sections(enumerator);
    if (!enumerator)
        return;
    int position = sections->StartPosition(0, true);
    while (position != 0) {
        PropExchangeSection section(sections->NextSection(position));
        if (&section)
            visit(&section);
    }
}

template <typename T>
bool sameValue(const T& a, const T& b)
{
    return a == b;
}

inline bool sameValue(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// The value a loading archive holds under name, or nothing when it holds none readable as T.
// The archive leaves a preset alone for an absent key, so two different presets read back
// the same only when the key is there. Items use this to leave their value untouched by an
// archive that does not mention them, instead of re-setting a converted copy of it. The
// library's own archive tells presence from one lookup.
template <typename T>
std::optional<T> loadedValue(IPropExchange* exchange, const std::wstring& name, const T& preset,
                             const T& otherPreset)
{
    if (const XmlPropExchangeShortcut archive = XmlPropExchangeShortcut::loading(exchange)) {
        T value = preset;
        if (!archive.read(name, &value))
            return std::nullopt;
        return value;
    }
    T first = preset;
    T second = otherPreset;
    PropExchangeUtils::PX_Value(exchange, name, first);
    PropExchangeUtils::PX_Value(exchange, name, second);
    if (!sameValue(first, second))
        return std::nullopt;
    return first;
}

// Stores value under name; or, while loading, loads it and answers true when the archive held
// a readable value (a and b: any two different values of T, used to tell).
template <typename T>
bool exchangeValue(IPropExchange* exchange, const std::wstring& name, T& value, const T& a, const T& b)
{
    if (!exchange)
        return false;
    if (!exchange->IsLoading()) {
        PropExchangeUtils::PX_Value(exchange, name, value);
        return false;
    }
    if (XmlPropExchangeShortcut::loading(exchange)) {
        const std::optional<T> loaded = loadedValue(exchange, name, value, value);
        if (loaded)
            value = *loaded;
        return loaded.has_value();
    }
    if (!loadedValue(exchange, name, a, b))
        return false;
    PropExchangeUtils::PX_Value(exchange, name, value);
    return true;
}

} // namespace PropExchangeHelpers
} // namespace pliv

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_PROPEXCHANGEHELPERS_P_H
