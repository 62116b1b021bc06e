#ifndef PLIVUIFOUNDATION_PLATFORM_TRANSLATORMANAGER_H
#define PLIVUIFOUNDATION_PLATFORM_TRANSLATORMANAGER_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <string>

namespace sevo {

// Translation of display texts through Qt's translation system: whatever QTranslator the
// host installs for the context applies; with none, the source text comes back.
class PLIVUIFOUNDATION_EXPORT TranslatorManager
{
public:
    static const TranslatorManager* Get();

    std::wstring Translate(const std::wstring& context, const std::wstring& source) const;

private:
    TranslatorManager() = default;
};

} // namespace sevo

#endif // PLIVUIFOUNDATION_PLATFORM_TRANSLATORMANAGER_H
