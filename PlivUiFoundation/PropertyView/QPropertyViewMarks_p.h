// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWMARKS_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWMARKS_P_H

#include <QtCore/QModelIndex>
#include <QtWidgets/QStyleOptionViewItem>

class QPropertyViewItem;
class QPropertyViewModel;

/**
 * The modified marks of the property view: which rows show a value other than the one they
 * were made with, and the bold name that says so. Asked only for rows being painted.
 */
class QPropertyViewMarks
{
public:
    /** QPropertyViewItem::isModified(). */
    static bool isModified(const QPropertyViewItem* item);
    /** \a option, with a bold font when \a item's model marks modified rows and it is one. */
    static QStyleOptionViewItem nameOption(const QPropertyViewItem* item, const QStyleOptionViewItem& option);
    /**
     * Where an announcement of a changed value cell \a index starts: the row's name cell
     * while \a model marks modified rows, whose name may change with the value.
     */
    static QModelIndex announcedFrom(const QPropertyViewModel* model, const QModelIndex& index);
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWMARKS_P_H
