// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewBatch.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewTree.h"

// Pairs one beginBatch() with one endBatch() on the same model; the tree constructor delegates
// here, so a null tree takes the null model's path.
QPropertyViewBatch::QPropertyViewBatch(QPropertyViewModel* model)
    : model(model)
{
    if (model)
        model->beginBatch();
}

QPropertyViewBatch::QPropertyViewBatch(QPropertyViewTree* tree)
    : QPropertyViewBatch(tree ? tree->propertyModel() : nullptr)
{
}

QPropertyViewBatch::~QPropertyViewBatch()
{
    // The QPointer turns null when the model is deleted first.
    if (model)
        model->endBatch();
}
