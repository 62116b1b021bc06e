// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETUNDOCOMMAND_P_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETUNDOCOMMAND_P_H

#include "PlivUiFoundation/Undo/QPropertyUndoCommand_p.h"

class QPropertyWidgetItem;

// A grid item's value change. Undo and redo go through the item's setValue(), so the grid
// announces them as it announces an edit; the command retires with the item.
class QPropertyWidgetUndoCommand : public QPropertyUndoCommand
{
public:
    QPropertyWidgetUndoCommand(QPropertyWidgetItem* item, const QVariant& before, const QVariant& after,
                               quint64 session);

protected:
    void write(bool forward) override;
    bool absorb(const QPropertyUndoCommand& later) override;
    bool changesNothing() const override;

private:
    QPropertyWidgetItem* m_item; // watched: never reached once destroyed
    QVariant m_before;
    QVariant m_after;
};

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETUNDOCOMMAND_P_H
