// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_QWIDGET_QLINETYPECOMBOBOX_H
#define PLIVUIFOUNDATION_QWIDGET_QLINETYPECOMBOBOX_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtWidgets/QComboBox>

#include <string>

/// \ingroup pickers
/// A combo box of the 41 standard CAD line-type names ("BORDER" ... "CONTINUOUS" ... "ZIGZAG"),
/// each shown through the library's translator. Entries are plain text without data;
/// entry 0 ("BORDER") is current after construction.
class PLIVUIFOUNDATION_EXPORT QLineTypeComboBox : public QComboBox
{
    Q_OBJECT

public:
    /// Lists the line types; "BORDER" is current.
    explicit QLineTypeComboBox(QWidget* parent = nullptr);

    /// The current entry's displayed (translated) text.
    std::wstring currentLineType() const;
    /// Selects the last entry whose displayed text equals `name` exactly (case-sensitive),
    /// or entry 0 when there is none.
    void setCurrentLineType(const std::wstring& name);
};

#endif // PLIVUIFOUNDATION_QWIDGET_QLINETYPECOMBOBOX_H
