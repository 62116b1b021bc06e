// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETUNDORECORDER_P_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETUNDORECORDER_P_H

#include "PlivUiFoundation/Undo/QPropertyUndoRecorder_p.h"

// Records the value changes made through a grid view: an item's one value.
class QPropertyWidgetUndoRecorder : public QPropertyUndoRecorder
{
    Q_OBJECT

public:
    explicit QPropertyWidgetUndoRecorder(QUndoStack* stack);

protected:
    QVariantList values(QObject* item) const override;
    QMetaMethod changedSignal() const override;
    QPropertyUndoCommand* command(const std::vector<Entry>& entries, quint64 session) const override;
};

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETUNDORECORDER_P_H
