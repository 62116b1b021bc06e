#include "LibraryEntry.h"

#include "PlivUiFoundation/LineTables_p.h"

// Load-time set-up runs from file-level objects defined here, in this order, and is undone
// in reverse order at unload:
//   1. the five persistent item classes registered with the item class factory,
//   2. the line-type table,
//   3. the line-weight tables,
//   4. the embedded resource tree (registered by the rcc-generated code of the .qrc file).
// Keeping steps 1-3 in this one translation unit fixes their order; the rcc object is linked
// after every source file, so its registration runs last and its clean-up first.

namespace PlivUiFoundation {

const std::wstring ModuleName = L"PlivUiFoundation";

} // namespace PlivUiFoundation

namespace {

const PlivUiFoundation::LineTypeTableHolder lineTypeTable;       // 2.
const PlivUiFoundation::LineWeightTablesHolder lineWeightTables; // 3.

} // namespace

extern "C" {

void InitializeAddin()
{
}

void UnInitializeAddin()
{
}

} // extern "C"
