// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_QWIDGET_QLINEWEIGHTCOMBOBOX_H
#define PLIVUIFOUNDATION_QWIDGET_QLINEWEIGHTCOMBOBOX_H

#include "PlivUiFoundation/Platform/LineWidth.h"
#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtWidgets/QComboBox>

/// \ingroup pickers
/// A combo box of the standard line weights: the default entry (-3), "ByBlock" (-2),
/// "ByLayer" (-1) and 0.00 to 2.11 mm, 27 entries in ascending value order. Each entry
/// carries its sevo::LineWidth value as int under Qt::UserRole; its text goes through the
/// library's translator. The default entry is current after construction.
class PLIVUIFOUNDATION_EXPORT QLineWeightComboBox : public QComboBox
{
    Q_OBJECT

public:
    /// Lists the line weights; the default entry is current.
    explicit QLineWeightComboBox(QWidget* parent = nullptr);

    /// The current entry's value; 0 when there is no current entry.
    sevo::LineWidth currentLineWeight() const;
    /// Selects the last entry carrying `weight`, or entry 0 when none does.
    void setCurrentLineWeight(sevo::LineWidth weight);
};

#endif // PLIVUIFOUNDATION_QWIDGET_QLINEWEIGHTCOMBOBOX_H
