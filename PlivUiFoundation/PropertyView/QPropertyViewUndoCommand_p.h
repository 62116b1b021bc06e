// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWUNDOCOMMAND_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWUNDOCOMMAND_P_H

#include "PlivUiFoundation/Undo/QPropertyUndoCommand_p.h"

#include <QtCore/QList>
#include <QtCore/QPointer>

#include <vector>

class QPropertyViewItem;

// Property values written through the property view: one row's objects, or many rows at once
// (held values written together). Undo and redo write with QUtil::setProperty and then let
// the row's item announce valueChanged, as an edit does. A row whose item is deleted (the view
// cleared or rebuilt) drops out, and so does an object that is destroyed; the command retires
// when nothing is left.
class QPropertyViewUndoCommand : public QPropertyUndoCommand
{
public:
    struct Row
    {
        QPropertyViewItem* item;
        QList<QPointer<QObject>> objects;
        QVariantList before; // one value per object
        QVariantList after;
    };

    QPropertyViewUndoCommand(std::vector<Row> rows, quint64 session);

protected:
    void write(bool forward) override;
    bool absorb(const QPropertyUndoCommand& later) override;
    bool changesNothing() const override;
    bool targetDestroyed(QObject* target) override;

private:
    static QString caption(const std::vector<Row>& rows);

    std::vector<Row> m_rows; // items watched: never reached once destroyed
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWUNDOCOMMAND_P_H
