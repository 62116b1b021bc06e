#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWITEM_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWITEM_P_H

#include <QtCore/QString>
#include <QtCore/QVariant>

class QPropertyViewItemPrivate
{
public:
    /** The one-line text the property view shows for a value; empty when it has none. */
    static QString valueText(const QVariant& value);
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWITEM_P_H
