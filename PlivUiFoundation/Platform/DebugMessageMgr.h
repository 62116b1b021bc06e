// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PLATFORM_DEBUGMESSAGEMGR_H
#define PLIVUIFOUNDATION_PLATFORM_DEBUGMESSAGEMGR_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtCore/QLoggingCategory>

#include <string>

/**
 * \file DebugMessageMgr.h
 * \ingroup platform
 * \brief Developer warnings, and the logging category they go to.
 */

/// \ingroup platform
/// The logging category "pliv.uifoundation" of the library's developer warnings.
PLIVUIFOUNDATION_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcPlivUiFoundation)

/// \brief The developer services: debug warnings, string helpers and translation.
namespace sevo {

/**
 * \ingroup platform
 * \brief Developer warnings for argument checks.
 *
 * Each call becomes one Qt warning under the category "pliv.uifoundation", carrying the
 * caller's file, line and function, so hosts route and filter them with their own message
 * handler and logging rules.
 */
class PLIVUIFOUNDATION_EXPORT DebugMessageMgr
{
public:
    /// The one instance, created on first use.
    static const DebugMessageMgr* GetDebugMessageMgr();

    /// Emits one warning "message [author, date]" with the caller's `file`, `line` and
    /// `function` as its context; nothing when the category's warnings are disabled.
    void ShowDebugWarn(const std::string& file, int line, const std::string& function,
                       const std::wstring& message, const std::wstring& author,
                       const std::wstring& date) const;

private:
    DebugMessageMgr() = default;
};

} // namespace sevo

#endif // PLIVUIFOUNDATION_PLATFORM_DEBUGMESSAGEMGR_H
