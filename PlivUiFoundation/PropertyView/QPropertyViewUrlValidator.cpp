// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewUrlValidator_p.h"

QPropertyViewUrlValidator::QPropertyViewUrlValidator(QObject* parent)
    : QValidator(parent)
{
}

QValidator::State QPropertyViewUrlValidator::validate(QString& input, int&) const
{
    QUrl url;
    return read(input, url) ? Acceptable : Intermediate;
}

bool QPropertyViewUrlValidator::read(const QString& text, QUrl& url)
{
    // The tolerant reading is QUrl's own for user input: it takes the text the view shows
    // (spaces and all) and still refuses what no URL can be, such as a blank in a host name.
    const QUrl parsed(text, QUrl::TolerantMode);
    if (!text.isEmpty() && !parsed.isValid())
        return false;
    url = parsed;
    return true;
}
