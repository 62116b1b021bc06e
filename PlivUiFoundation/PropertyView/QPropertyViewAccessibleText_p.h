// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWACCESSIBLETEXT_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWACCESSIBLETEXT_P_H

#include <QtCore/QString>

class QPropertyViewItem;
class QWidget;

/**
 * What assistive technology reads from the property view: the texts its cells show, their
 * descriptions, and the names of its editors.
 *
 * A value cell's text is the one its painting draws: the cell is painted, with nothing drawn,
 * while the delegate's text drawing hands its texts here. Types a host registers read as they
 * paint without further ado, as long as they draw through the delegate.
 */
class QPropertyViewAccessibleText
{
public:
    /** The text cell \a column of \a item's row shows; "多个值" for a mixed value. */
    static QString cellText(const QPropertyViewItem* item, int column);
    /** The description of \a item when it has one, else the plain tool tip of the cell. */
    static QString description(const QPropertyViewItem* item, int column);
    /** Names \a editor, opened on \a item's value, by the row's path. */
    static void nameEditor(const QPropertyViewItem* item, QWidget* editor);
    /**
     * Called by the delegate before it draws \a text: true while a cell's text is being
     * taken, and the delegate then draws nothing.
     */
    static bool take(const QString& text);
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWACCESSIBLETEXT_P_H
