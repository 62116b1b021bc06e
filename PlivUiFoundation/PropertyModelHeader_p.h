// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYMODELHEADER_P_H
#define PLIVUIFOUNDATION_PROPERTYMODELHEADER_P_H

#include <QtCore/QCoreApplication>
#include <QtCore/QVariant>

namespace pliv {

// The header both property models show over their two columns: "Name" over section 0 and
// "Value" over section 1 of the horizontal header, for the display role; an invalid QVariant
// for anything else. The view's model shows the texts as they stand (hosts match on them);
// the grid's translates them in its own context, given as translationContext.
inline QVariant propertyHeaderData(int section, Qt::Orientation orientation, int role,
                                   const char* translationContext = nullptr)
{
    static const char* const texts[] = {QT_TRANSLATE_NOOP("QPropertyWidgetModel", "Name"),
                                        QT_TRANSLATE_NOOP("QPropertyWidgetModel", "Value")};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 1)
        return QVariant();
    if (!translationContext)
        return QString::fromLatin1(texts[section]);
    return QCoreApplication::translate(translationContext, texts[section]);
}

} // namespace pliv

#endif // PLIVUIFOUNDATION_PROPERTYMODELHEADER_P_H
