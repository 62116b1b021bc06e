// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETITEMCONSTRAINT_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETITEMCONSTRAINT_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtGui/QIcon>

class QPropertyWidgetItemConstraints;

/// \ingroup propertygrid
/// One choice of a grid item: the text shown, an optional icon before it, and the value it
/// stands for. Its fields are read and written through QPropertyWidgetItemConstraints.
class PLIVUIFOUNDATION_EXPORT QPropertyWidgetItemConstraint : public QObject
{
    Q_OBJECT

public:
    QPropertyWidgetItemConstraint();           ///< A choice with empty text, no icon and no value.
    ~QPropertyWidgetItemConstraint() override; ///< Destroys the choice.

private:
    friend class QPropertyWidgetItemConstraints;

    QString text;
    QIcon icon;
    QVariant data;
};

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETITEMCONSTRAINT_H
