// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWUNDORECORDER_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWUNDORECORDER_P_H

#include "PlivUiFoundation/Undo/QPropertyUndoRecorder_p.h"

#include <QtCore/QList>

class QPropertyViewItem;

// Records the value changes made through a property view: the property of every object of a
// row, as the objects hold it (not a value held back by the row).
class QPropertyViewUndoRecorder : public QPropertyUndoRecorder
{
    Q_OBJECT

public:
    explicit QPropertyViewUndoRecorder(QUndoStack* stack);

protected:
    QObject* subject(QObject* item) const override;
    QVariantList values(QObject* item) const override;
    QMetaMethod changedSignal() const override;
    QPropertyUndoCommand* command(const std::vector<Entry>& entries, quint64 session) const override;

private:
    static QList<QPointer<QObject>> objectsOf(const QPropertyViewItem* item);
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWUNDORECORDER_P_H
