// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWRESET_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWRESET_P_H

class QPropertyViewItem;

// Resetting a row's property to its default through the property's RESET function
// (QPropertyViewItem::isResettable() and reset()).
class QPropertyViewReset
{
public:
    // The row whose property a reset through item resets: item, or the property a field row
    // is part of.
    static QPropertyViewItem* subject(const QPropertyViewItem* item);
    static bool isResettable(const QPropertyViewItem* item);
    // Whether the view offers to reset item: resettable, and taking edits.
    static bool isOffered(const QPropertyViewItem* item);
    static bool reset(QPropertyViewItem* item);
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWRESET_P_H
