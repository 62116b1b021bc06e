// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewEditorFactory.h"

QPropertyViewEditorFactory::~QPropertyViewEditorFactory() = default;
