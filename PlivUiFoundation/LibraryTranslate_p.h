// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_LIBRARYTRANSLATE_P_H
#define PLIVUIFOUNDATION_LIBRARYTRANSLATE_P_H

#include "PlivUiFoundation/LibraryEntry.h"
#include "PlivUiFoundation/Platform/TranslatorManager.h"

#include <QtCore/QString>

namespace PlivUiFoundation {

// A display text passed through the platform translator under the library's module name.
inline QString translate(const wchar_t* source)
{
    return QString::fromStdWString(sevo::TranslatorManager::Get()->Translate(ModuleName, source));
}

} // namespace PlivUiFoundation

#endif // PLIVUIFOUNDATION_LIBRARYTRANSLATE_P_H
