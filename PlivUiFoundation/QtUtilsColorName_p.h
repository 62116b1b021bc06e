// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_QTUTILSCOLORNAME_P_H
#define PLIVUIFOUNDATION_QTUTILSCOLORNAME_P_H

#include <QtCore/QString>
#include <QtGui/QColor>

namespace pliv {
namespace QtUtils {

// The name PaintColor paints for color: a built-in colour's display name, translated, else
// its text form.
QString paintedColorName(const QColor& color);

} // namespace QtUtils
} // namespace pliv

#endif // PLIVUIFOUNDATION_QTUTILSCOLORNAME_P_H
