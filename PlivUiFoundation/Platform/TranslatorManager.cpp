// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "TranslatorManager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

namespace sevo {

// Sends wide-string texts through Qt's translation system and back, using one shared object
// without state.
const TranslatorManager* TranslatorManager::Get()
{
    static const TranslatorManager manager;
    return &manager;
}

std::wstring TranslatorManager::Translate(const std::wstring& context, const std::wstring& source) const
{
    // Qt takes both texts as UTF-8 char pointers, and these arrays own the bytes while the call
    // runs.
    const QByteArray contextUtf8 = QString::fromStdWString(context).toUtf8();
    const QByteArray sourceUtf8 = QString::fromStdWString(source).toUtf8();
    return QCoreApplication::translate(contextUtf8.constData(), sourceUtf8.constData()).toStdWString();
}

} // namespace sevo
