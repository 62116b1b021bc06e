// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/QWidget/QLineWeightComboBox.h"

#include "PlivUiFoundation/LibraryTranslate_p.h"
#include "PlivUiFoundation/LineTables_p.h"

// Fills the list from the line-weight table, with the translated text for display and the number
// as item data. Reading and selecting both go through the data, so the language of the texts has
// no influence on which weight is found.
QLineWeightComboBox::QLineWeightComboBox(QWidget* parent)
    : QComboBox(parent)
{
    for (const PlivUiFoundation::LineWeightEntry& entry : PlivUiFoundation::lineWeightEntries)
        addItem(PlivUiFoundation::translate(entry.sourceText), entry.value);
}

sevo::LineWidth QLineWeightComboBox::currentLineWeight() const
{
    return static_cast<sevo::LineWidth>(currentData().toInt());
}

void QLineWeightComboBox::setCurrentLineWeight(sevo::LineWidth weight)
{
    PlivUiFoundation::setCurrentToLastMatch(*this, [this, weight](int index) {
        return itemData(index).toInt() == weight;
    });
}
