// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/LineTables_p.h"

namespace PlivUiFoundation {

namespace {

// Holds the line-type names and line-weight labels behind two plain pointers, which the holder
// objects fill on construction and clear on destruction. The accessors read through those pointers
// and fall back to an empty container while a pointer is null, so callers get a usable reference
// before and after the holders' lifetime. The labels are derived from the constant weight entries,
// which need no holder of their own.
const std::vector<std::wstring>* lineTypeTable = nullptr;
const std::map<int, QString>* lineWidthLabelTable = nullptr;

} // namespace

const std::array<LineWeightEntry, 27> lineWeightEntries = {{
    {-3, L"默认"},
    {-2, L"ByBlock"},
    {-1, L"ByLayer"},
    {0, L"0.00毫米"},
    {5, L"0.05毫米"},
    {9, L"0.09毫米"},
    {13, L"0.13毫米"},
    {15, L"0.15毫米"},
    {18, L"0.18毫米"},
    {20, L"0.20毫米"},
    {25, L"0.25毫米"},
    {30, L"0.30毫米"},
    {35, L"0.35毫米"},
    {40, L"0.40毫米"},
    {50, L"0.50毫米"},
    {53, L"0.53毫米"},
    {60, L"0.60毫米"},
    {70, L"0.70毫米"},
    {80, L"0.80毫米"},
    {90, L"0.90毫米"},
    {100, L"1.00毫米"},
    {106, L"1.06毫米"},
    {120, L"1.20毫米"},
    {140, L"1.40毫米"},
    {158, L"1.58毫米"},
    {200, L"2.00毫米"},
    {211, L"2.11毫米"},
}};

// The reference points into the table the holder deletes, so it must not be kept past the holder's
// destruction.
const std::vector<std::wstring>& lineTypeNames()
{
    static const std::vector<std::wstring> none;
    return lineTypeTable ? *lineTypeTable : none;
}

const std::map<int, QString>& lineWidthLabels()
{
    static const std::map<int, QString> none;
    return lineWidthLabelTable ? *lineWidthLabelTable : none;
}

LineTypeTableHolder::LineTypeTableHolder()
{
    // Deleting null does nothing, so the first construction passes straight through.
    delete lineTypeTable;
    lineTypeTable = new std::vector<std::wstring>{
        L"BORDER", L"BORDER2", L"CENTER", L"CENTERX2", L"CONTINUOUS", L"DASHDOT", L"DASHED",
        L"DASHED2", L"DASHEDX2", L"DIVIDE", L"DIVIDE2", L"DIVIDEX2", L"DOT", L"DOT2", L"DOTX2",
        L"HIDDEN", L"HIDDEN2", L"HIDDENX2", L"PHANTOM", L"PHANTOM2", L"PHANTOMX2",
        L"ACAD_ISO02W100", L"ACAD_ISO03W100", L"ACAD_ISO04W100", L"ACAD_ISO05W100",
        L"ACAD_ISO06W100", L"ACAD_ISO07W100", L"ACAD_ISO08W100", L"ACAD_ISO09W100",
        L"ACAD_ISO10W100", L"ACAD_ISO11W100", L"ACAD_ISO12W100", L"ACAD_ISO13W100",
        L"ACAD_ISO14W100", L"ACAD_ISO15W100",
        L"FENCELINE1", L"FENCELINE2", L"BATTING", L"HOT_WATER_SUPPLY", L"GAS_LINE", L"ZIGZAG"};
}

LineTypeTableHolder::~LineTypeTableHolder()
{
    delete lineTypeTable;
    // Null sends later lookups to the empty fallback instead of freed memory.
    lineTypeTable = nullptr;
}

LineWeightTablesHolder::LineWeightTablesHolder()
{
    auto* labels = new std::map<int, QString>;
    for (const LineWeightEntry& entry : lineWeightEntries) {
        // The three negative special values get no label, which leaves 24. Weight 5 splits into 0
        // and 05, giving "0.05 mm", and 106 gives "1.06 mm".
        if (entry.value >= 0)
            labels->emplace(entry.value, QString::asprintf("%d.%02d mm", entry.value / 100, entry.value % 100));
    }
    // The new map is complete before the old one goes.
    delete lineWidthLabelTable;
    lineWidthLabelTable = labels;
}

LineWeightTablesHolder::~LineWeightTablesHolder()
{
    delete lineWidthLabelTable;
    lineWidthLabelTable = nullptr;
}

} // namespace PlivUiFoundation
