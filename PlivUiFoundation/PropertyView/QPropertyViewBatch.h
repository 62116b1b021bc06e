#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWBATCH_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWBATCH_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtCore/QPointer>

class QPropertyViewModel;
class QPropertyViewTree;

/**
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
    explicit QPropertyViewBatch(QPropertyViewModel* model);
    explicit QPropertyViewBatch(QPropertyViewTree* tree);
    ~QPropertyViewBatch();

    QPropertyViewBatch(const QPropertyViewBatch&) = delete;
    QPropertyViewBatch& operator=(const QPropertyViewBatch&) = delete;

private:
    QPointer<QPropertyViewModel> model;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWBATCH_H
