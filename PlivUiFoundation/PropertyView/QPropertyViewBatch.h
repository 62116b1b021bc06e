// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWBATCH_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWBATCH_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtCore/QPointer>

class QPropertyViewModel;
class QPropertyViewTree;

/**
 * \ingroup propertyview
 * Holds a batch of a QPropertyViewModel open for its lifetime: the constructor calls
 * beginBatch(), the destructor endBatch(), also when the scope is left by an exception.
 *
 * \code
 * {
 *     QPropertyViewBatch batch(tree);
 *     for (QObject* entity : selection)
 *         tree->addProperty(QStringLiteral("Entities"), entity, QStringLiteral("color"));
 * } // one model reset here
 * \endcode
 *
 * The batch belongs to the model it was opened on: the tree's model at construction. A model
 * deleted meanwhile is left alone. A null model or tree makes a batch that does nothing.
 */
class PLIVUIFOUNDATION_EXPORT QPropertyViewBatch
{
public:
    /** Opens a batch on \a model. */
    explicit QPropertyViewBatch(QPropertyViewModel* model);
    /** Opens a batch on the tree's current model. */
    explicit QPropertyViewBatch(QPropertyViewTree* tree);
    ~QPropertyViewBatch(); ///< Ends the batch, unless its model is gone.

    QPropertyViewBatch(const QPropertyViewBatch&) = delete;            ///< A batch ends once.
    QPropertyViewBatch& operator=(const QPropertyViewBatch&) = delete; ///< A batch ends once.

private:
    QPointer<QPropertyViewModel> model;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWBATCH_H
