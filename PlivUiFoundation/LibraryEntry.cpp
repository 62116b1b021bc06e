// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "LibraryEntry.h"

#include "PlivUiFoundation/LineTables_p.h"
#include "PlivUiFoundation/PropertyWidget/ItemRegistration_p.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItemBool.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItemColor.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItemDouble.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItemEnum.h"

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

namespace {

// 1. The persistent item classes, unregistered again in reverse order at unload.
const pliv::ItemRegistration<PropertyWidgetItem> registerItem("PropertyWidgetItem");
const pliv::ItemRegistration<PropertyWidgetItemBool> registerItemBool("PropertyWidgetItemBool");
const pliv::ItemRegistration<PropertyWidgetItemColor> registerItemColor("PropertyWidgetItemColor");
const pliv::ItemRegistration<PropertyWidgetItemDouble> registerItemDouble("PropertyWidgetItemDouble");
const pliv::ItemRegistration<PropertyWidgetItemEnum> registerItemEnum("PropertyWidgetItemEnum");

} // namespace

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
