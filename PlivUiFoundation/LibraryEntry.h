// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_LIBRARYENTRY_H
#define PLIVUIFOUNDATION_LIBRARYENTRY_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <string>

/**
 * \file LibraryEntry.h
 * \ingroup frame
 * \brief Add-in entry points for hosts that load the library as a plug-in, and its module name.
 *
 * Both entry points do nothing: everything the library needs is set up while it loads.
 */

extern "C" {
/// \ingroup frame
/// Called by add-in hosts after loading the library; does nothing.
PLIVUIFOUNDATION_EXPORT void InitializeAddin();
/// \ingroup frame
/// Called by add-in hosts before unloading the library; does nothing.
PLIVUIFOUNDATION_EXPORT void UnInitializeAddin();
}

/// \ingroup frame
/// \brief The library's own names.
namespace PlivUiFoundation {

/// The library's module name, also the translation context of all its display texts.
PLIVUIFOUNDATION_EXPORT extern const std::wstring ModuleName;

} // namespace PlivUiFoundation

#endif // PLIVUIFOUNDATION_LIBRARYENTRY_H
