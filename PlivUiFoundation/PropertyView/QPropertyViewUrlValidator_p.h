// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWURLVALIDATOR_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWURLVALIDATOR_P_H

#include <QtCore/QUrl>
#include <QtGui/QValidator>

// Accepts the texts that read as a valid URL, and the empty text for no URL; anything else
// may be typed on the way to one but is not taken.
class QPropertyViewUrlValidator : public QValidator
{
    Q_OBJECT

public:
    explicit QPropertyViewUrlValidator(QObject* parent);

    State validate(QString& input, int& position) const override;

    // The URL text stands for; false when it is none.
    static bool read(const QString& text, QUrl& url);
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWURLVALIDATOR_P_H
