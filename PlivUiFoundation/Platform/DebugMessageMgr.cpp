// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "DebugMessageMgr.h"

#include <QtCore/QString>

// Turns developer warnings into Qt log messages under one category, through a single stateless
// manager object.
Q_LOGGING_CATEGORY(lcPlivUiFoundation, "pliv.uifoundation")

namespace sevo {

const DebugMessageMgr* DebugMessageMgr::GetDebugMessageMgr()
{
    static const DebugMessageMgr manager;
    return &manager;
}

void DebugMessageMgr::ShowDebugWarn(const std::string& file, int line, const std::string& function,
                                    const std::wstring& message, const std::wstring& author,
                                    const std::wstring& date) const
{
    // Checked first so that a disabled category costs no string conversions.
    if (!lcPlivUiFoundation().isWarningEnabled())
        return;
    // The logger is built by hand because Qt's warning macros would record this place instead of
    // the caller's.
    QMessageLogger(file.c_str(), line, function.c_str(), lcPlivUiFoundation().categoryName())
        .warning("%s [%s, %s]",
                 qUtf8Printable(QString::fromStdWString(message)),
                 qUtf8Printable(QString::fromStdWString(author)),
                 qUtf8Printable(QString::fromStdWString(date)));
}

} // namespace sevo
