// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/QWidget/QLineTypeComboBox.h"

#include "PlivUiFoundation/LibraryTranslate_p.h"
#include "PlivUiFoundation/LineTables_p.h"

// Fills the list with translated line-type names and uses the displayed text as the only key.
// Reading and selecting both work on that text, so a name passed in must be in the translated form
// that currentLineType returns.
QLineTypeComboBox::QLineTypeComboBox(QWidget* parent)
    : QComboBox(parent)
{
    for (const std::wstring& name : PlivUiFoundation::lineTypeNames())
        addItem(PlivUiFoundation::translate(name.c_str()));
}

std::wstring QLineTypeComboBox::currentLineType() const
{
    return currentText().toStdWString();
}

void QLineTypeComboBox::setCurrentLineType(const std::wstring& name)
{
    const QString wanted = QString::fromStdWString(name);
    PlivUiFoundation::setCurrentToLastMatch(*this, [this, &wanted](int index) {
        return itemText(index) == wanted;
    });
}
