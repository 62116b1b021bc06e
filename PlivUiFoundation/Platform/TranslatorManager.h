// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PLATFORM_TRANSLATORMANAGER_H
#define PLIVUIFOUNDATION_PLATFORM_TRANSLATORMANAGER_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <string>

namespace sevo {

/**
 * \ingroup platform
 * \brief Translation of display texts through Qt's translation system.
 *
 * Whatever QTranslator the host installs for the context applies; with none, the source text
 * comes back.
 */
class PLIVUIFOUNDATION_EXPORT TranslatorManager
{
public:
    /// The one instance, created on first use.
    static const TranslatorManager* Get();

    /// `source` translated in `context` (the library's texts use PlivUiFoundation::ModuleName).
    std::wstring Translate(const std::wstring& context, const std::wstring& source) const;

private:
    TranslatorManager() = default;
};

} // namespace sevo

#endif // PLIVUIFOUNDATION_PLATFORM_TRANSLATORMANAGER_H
