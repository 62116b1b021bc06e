// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETACCESSIBLETEXT_P_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETACCESSIBLETEXT_P_H

#include <QtCore/QString>

class QPropertyWidgetItem;
class QWidget;

// What assistive technology reads from a property grid: the texts its cells show, their
// descriptions, and the names of its editors.
class QPropertyWidgetAccessibleText
{
public:
    // The caption, or the text the item's value cell paints.
    static QString cellText(const QPropertyWidgetItem* item, int column);
    // The item's description.
    static QString description(const QPropertyWidgetItem* item);
    // Names editor, opened on item's value, by the captions from its category down.
    static void nameEditor(const QPropertyWidgetItem* item, QWidget* editor);
};

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETACCESSIBLETEXT_P_H
