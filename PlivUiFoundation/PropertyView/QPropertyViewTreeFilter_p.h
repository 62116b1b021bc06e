// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWTREEFILTER_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWTREEFILTER_P_H

#include "PlivUiFoundation/PropertyView/QPropertyViewFilter.h"

/**
 * The filter a QPropertyViewTree makes for itself.
 *
 * A tree view asks every row it lays out closed whether it has children, and the base class
 * builds the row's whole mapping to answer. The rows below a compound value or a flags value
 * are made only when a view first opens them: this answers for such a row from its field
 * record, so that a closed value costs neither its rows nor a mapping.
 *
 * No Q_OBJECT: hosts see a QPropertyViewFilter, class name and all.
 */
class QPropertyViewTreeFilter : public QPropertyViewFilter
{
public:
    using QPropertyViewFilter::QPropertyViewFilter;

    /** From the item itself for a row without children of its own; else the base class's answer. */
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWTREEFILTER_P_H
