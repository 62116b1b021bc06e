#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewItem_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"

QString QPropertyViewItemPrivate::valueText(const QVariant& value)
{
    return value.toString();
}

QPropertyViewItem::QPropertyViewItem(QPropertyViewModel* model, QPropertyViewItem* parent, QObject* obj,
                                     const QString& name)
    : model(model), marker(0xFEEDBEEF), parentItem(parent), obj(obj), itemName(name)
{
    setObjectName(name);
}

QPropertyViewItem::~QPropertyViewItem()
{
    for (QPropertyViewItem* c : childItems)
        delete c;
}

QPropertyViewItem& QPropertyViewItem::setName(const QString& name) { itemName = name; return *this; }
QPropertyViewItem& QPropertyViewItem::setAlias(const QString& alias) { itemAlias = alias; return *this; }
QPropertyViewItem& QPropertyViewItem::setEditable(bool on) { editable = on; return *this; }
QPropertyViewItem& QPropertyViewItem::setHidden(bool on) { hidden = on; return *this; }
QPropertyViewItem& QPropertyViewItem::setInside(bool on) { inside = on; return *this; }
void QPropertyViewItem::setDirty(bool on) { dirty = on; }
void QPropertyViewItem::updateValue() {}
bool QPropertyViewItem::setData(const QVariant&) { return false; }
