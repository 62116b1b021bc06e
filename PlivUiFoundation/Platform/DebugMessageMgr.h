#ifndef PLIVUIFOUNDATION_PLATFORM_DEBUGMESSAGEMGR_H
#define PLIVUIFOUNDATION_PLATFORM_DEBUGMESSAGEMGR_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtCore/QLoggingCategory>

#include <string>

PLIVUIFOUNDATION_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcPlivUiFoundation)

namespace sevo {

// Developer warnings for argument checks. Each call becomes one Qt warning under the
// category "pliv.uifoundation", carrying the caller's file, line and function, so hosts
// route and filter them with their own message handler and logging rules.
class PLIVUIFOUNDATION_EXPORT DebugMessageMgr
{
public:
    static const DebugMessageMgr* GetDebugMessageMgr();

    void ShowDebugWarn(const std::string& file, int line, const std::string& function,
                       const std::wstring& message, const std::wstring& author,
                       const std::wstring& date) const;

private:
    DebugMessageMgr() = default;
};

} // namespace sevo

#endif // PLIVUIFOUNDATION_PLATFORM_DEBUGMESSAGEMGR_H
