// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_COLORINFO_H
#define PLIVUIFOUNDATION_COLORINFO_H

#include <QtGui/QColor>

namespace pliv {

/**
 * \ingroup pickers
 * \brief One built-in colour: its value and its untranslated display name.
 * \sa QtUtils::GetBuiltInColors()
 */
struct ColorInfo
{
    QColor color; ///< The colour, opaque.
    /// The untranslated display name: static text, owned by nobody, valid for the library's lifetime.
    const wchar_t* name;
};

} // namespace pliv

#endif // PLIVUIFOUNDATION_COLORINFO_H
