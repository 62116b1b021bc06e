// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWUNDOCOMMAND_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWUNDOCOMMAND_P_H

#include "PlivUiFoundation/Undo/QPropertyUndoCommand_p.h"

#include <QtCore/QList>
#include <QtCore/QPointer>

#include <vector>

class QPropertyViewModel;

// Property values written through the property view: one row's objects, or many rows at once
// (held values written together). The command keeps the objects and the property's name, not
// the rows: hosts rebuild their views (on every selection change, say), and an edit made in
// an earlier view is still undone. Undo and redo write with QUtil::setProperty and then let
// the row of the model that shows the property now announce valueChanged, as an edit does.
// An object that is destroyed drops out; the command retires when none is left.
class QPropertyViewUndoCommand : public QPropertyUndoCommand
{
public:
    struct Target
    {
        QString name; // the property on every object
        QList<QPointer<QObject>> objects;
        QVariantList before; // one value per object
        QVariantList after;
    };

    // caption: what the text names; model: whose rows are told of the writes.
    QPropertyViewUndoCommand(const QString& caption, QPropertyViewModel* model, std::vector<Target> targets,
                             quint64 session);

protected:
    void write(bool forward) override;
    bool absorb(const QPropertyUndoCommand& later) override;
    bool changesNothing() const override;
    bool targetDestroyed(QObject* target) override;

private:
    QPointer<QPropertyViewModel> m_model;
    std::vector<Target> m_targets;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWUNDOCOMMAND_P_H
