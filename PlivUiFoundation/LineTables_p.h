// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_LINETABLES_P_H
#define PLIVUIFOUNDATION_LINETABLES_P_H

#include <QtCore/QString>
#include <QtWidgets/QComboBox>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace PlivUiFoundation {

// The tables below live from library load to unload. The holders are defined in
// LibraryEntry.cpp so that their order relative to the other load steps is fixed; the
// tables themselves sit behind plain pointers, which need no dynamic initialisation and
// so can never be used before their constructor has run in another translation unit.

// The line-type names in list order; empty outside the library's lifetime.
const std::vector<std::wstring>& lineTypeNames();

// Labels of the standard line weights (hundredths of a millimetre), e.g. 25 -> "0.25 mm".
const std::map<int, QString>& lineWidthLabels();

struct LineWeightEntry
{
    int value;
    const wchar_t* sourceText;
};

// The line-weight choices in ascending value order, with their untranslated texts.
extern const std::array<LineWeightEntry, 27> lineWeightEntries;

class LineTypeTableHolder
{
public:
    LineTypeTableHolder();
    ~LineTypeTableHolder();
    LineTypeTableHolder(const LineTypeTableHolder&) = delete;
    LineTypeTableHolder& operator=(const LineTypeTableHolder&) = delete;
};

class LineWeightTablesHolder
{
public:
    LineWeightTablesHolder();
    ~LineWeightTablesHolder();
    LineWeightTablesHolder(const LineWeightTablesHolder&) = delete;
    LineWeightTablesHolder& operator=(const LineWeightTablesHolder&) = delete;
};

// Pen width in pixels of a sample line for a weight in hundredths of a millimetre.
constexpr int linePenWidth(int weight)
{
    if (weight <= 25)
        return 1;
    if (weight <= 140)
        return weight / 10;
    if (weight < 200)
        return 14;
    return 15;
}

// Makes the last entry for which matches(index) holds current, or entry 0 when none does.
// Several entries may carry the same text or value (translations, host additions); the
// last one wins so the choice does not depend on the order of a partial search.
template <typename Predicate>
void setCurrentToLastMatch(QComboBox& box, Predicate matches)
{
    for (int index = box.count() - 1; index >= 0; --index) {
        if (matches(index)) {
            box.setCurrentIndex(index);
            return;
        }
    }
    box.setCurrentIndex(0);
}

} // namespace PlivUiFoundation

#endif // PLIVUIFOUNDATION_LINETABLES_P_H
