// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWPATTERN_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWPATTERN_P_H

#include "PlivUiFoundation/PropertyView/QPropertyViewWildcard_p.h"

#include <QtCore/QString>

// The name patterns of the filter and of the search: a text is found anywhere in a name
// unless it anchors itself with its own asterisks. The empty text stays empty.
namespace QPropertyViewPattern {

inline QString decorated(const QString& text)
{
    const QChar asterisk = QLatin1Char('*');
    QString result = text;
    if (!result.isEmpty() && !result.endsWith(asterisk))
        result.append(asterisk);
    if (!result.isEmpty() && !result.startsWith(asterisk))
        result.prepend(asterisk);
    return result;
}

inline QPropertyViewWildcard compiled(const QString& decoratedText)
{
    return QPropertyViewWildcard(decoratedText);
}

} // namespace QPropertyViewPattern

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWPATTERN_P_H
