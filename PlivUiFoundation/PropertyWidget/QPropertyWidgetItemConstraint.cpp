// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItemConstraint.h"

// Creates and destroys one choice, leaving both the empty start and the cleanup to its members.
QPropertyWidgetItemConstraint::QPropertyWidgetItemConstraint() = default;

QPropertyWidgetItemConstraint::~QPropertyWidgetItemConstraint() = default;
