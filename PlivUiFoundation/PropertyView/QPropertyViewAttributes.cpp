// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewAttributes_p.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel_p.h"

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>

int QPropertyViewAttributes::announcing = 0;

bool QPropertyViewAttributes::set(const QMetaObject* cls, const QString& property,
                                  QPropertyViewModel::Attribute attribute, const QVariant& value)
{
    if (!cls)
        return false;
    const auto key = qMakePair(cls, property);
    if (value.isValid()) {
        QHash<int, QVariant>& own = values[key];
        const auto found = own.constFind(attribute);
        if (found != own.constEnd() && found->userType() == value.userType() && *found == value)
            return false;
        own.insert(attribute, value);
        return true;
    }
    const auto found = values.find(key);
    if (found == values.end() || !found->remove(attribute))
        return false;
    if (found->isEmpty())
        values.erase(found);
    return true;
}

QVariant QPropertyViewAttributes::value(const QMetaObject* cls, const QString& property,
                                        QPropertyViewModel::Attribute attribute) const
{
    if (values.isEmpty())
        return QVariant();
    for (; cls; cls = cls->superClass()) {
        const auto found = values.constFind(qMakePair(cls, property));
        if (found == values.constEnd())
            continue;
        const auto own = found->constFind(attribute);
        if (own != found->constEnd())
            return *own;
    }
    return QVariant();
}

QVariant QPropertyViewAttributes::effective(const QPropertyViewItem* item, QPropertyViewModel::Attribute attribute)
{
    for (; item; item = item->parent()) {
        if (item->d) {
            const auto own = item->d->attributes.constFind(attribute);
            if (own != item->d->attributes.constEnd())
                return *own;
        }
        if (!item->isFieldRow())
            break;
    }
    if (!item || !item->model)
        return QVariant();
    const QPropertyViewAttributes& classes = QPropertyViewModelPrivate::get(item->model)->attributes;
    if (classes.isEmpty())
        return QVariant();
    const QObject* object = item->object();
    return object ? classes.value(object->metaObject(), item->name(), attribute) : QVariant();
}

void QPropertyViewAttributes::announceRows(QPropertyViewModel* model, const QModelIndex& parent)
{
    const int rows = model->rowCount(parent);
    if (rows == 0)
        return;
    ++announcing;
    Q_EMIT model->dataChanged(model->index(0, 0, parent), model->index(rows - 1, 1, parent));
    --announcing;
}

void QPropertyViewAttributes::announce(QPropertyViewModel* model)
{
    if (model && !QPropertyViewModelPrivate::inReset(model))
        announceRows(model, QModelIndex());
}

void QPropertyViewAttributes::announce(QPropertyViewItem* item)
{
    QPropertyViewModel* model = item->model;
    if (!model || QPropertyViewModelPrivate::inReset(model))
        return;
    const QModelIndex first = model->indexFromItem(item, 0);
    if (!first.isValid())
        return;
    // Field rows take their parent's attributes. Rows not made yet are not shown either, and
    // asking for them would make them.
    const QPropertyViewItem* field = item->child(0);
    // A receiver may delete the row, and the model with it.
    const QPointer<QPropertyViewItem> self(item);
    if (field && field->isFieldRow())
        announceRows(model, first);
    if (!self || item->model != model || QPropertyViewModelPrivate::inReset(model))
        return;
    const QModelIndex row = model->indexFromItem(item, 0);
    if (!row.isValid())
        return;
    ++announcing;
    Q_EMIT model->dataChanged(row, model->indexFromItem(item, 1));
    --announcing;
}
