#ifndef PLIVUIFOUNDATION_LIBRARYENTRY_H
#define PLIVUIFOUNDATION_LIBRARYENTRY_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <string>

// Add-in entry points for hosts that load the library as a plug-in. Both do nothing:
// everything the library needs is set up while it loads (see LibraryEntry.cpp).
extern "C" {
PLIVUIFOUNDATION_EXPORT void InitializeAddin();
PLIVUIFOUNDATION_EXPORT void UnInitializeAddin();
}

namespace PlivUiFoundation {

// The library's module name, also the translation context of all its display texts.
PLIVUIFOUNDATION_EXPORT extern const std::wstring ModuleName;

} // namespace PlivUiFoundation

#endif // PLIVUIFOUNDATION_LIBRARYENTRY_H
