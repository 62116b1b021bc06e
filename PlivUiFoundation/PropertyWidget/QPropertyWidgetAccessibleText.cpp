// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetAccessibleText_p.h"

#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItemColor.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItem.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItemBranch_p.h"
#include "PlivUiFoundation/QtUtilsColorName_p.h"

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

// Builds the strings a screen reader gets for a grid cell or an open editor, straight from the
// item and without storing anything. A null item gives an empty string, or leaves the editor
// unnamed.
QString QPropertyWidgetAccessibleText::cellText(const QPropertyWidgetItem* item, int column)
{
    if (!item)
        return QString();
    if (column == 0)
        return item->caption();
    // A category has no text in the value column, nor has any column past it.
    if (column != 1 || item->isCategory())
        return QString();
    // The colour item paints a built-in colour by its name, not by its text form.
    if (qobject_cast<const PropertyWidgetItemColor*>(item))
        return pliv::QtUtils::paintedColorName(item->value().value<QColor>());
    return item->valueToDisplayText(item->value());
}

QString QPropertyWidgetAccessibleText::description(const QPropertyWidgetItem* item)
{
    return item ? item->description() : QString();
}

void QPropertyWidgetAccessibleText::nameEditor(const QPropertyWidgetItem* item, QWidget* editor)
{
    if (!item || !editor)
        return;
    QStringList captions;
    // The walk stops at the item without a parent, the grid's invisible root, so its caption stays
    // out. Prepending puts the category first: "Width" under "Size" gives "Size.Width".
    for (const QPropertyWidgetItem* above = item; above && above->parentItem(); above = above->parentItem())
        captions.prepend(above->caption());
    editor->setAccessibleName(captions.join(QLatin1Char('.')));
}
