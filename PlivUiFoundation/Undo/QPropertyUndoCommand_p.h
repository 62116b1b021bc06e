// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_UNDO_QPROPERTYUNDOCOMMAND_P_H
#define PLIVUIFOUNDATION_UNDO_QPROPERTYUNDOCOMMAND_P_H

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <QUndoCommand>

// A value change made through one of the property views, as a command on the host's undo
// stack. What the grid's and the property view's commands have in common lives here: the
// text, the first redo (the change is made already when the command is pushed), retiring
// once what the command writes to is destroyed, and merging the commands of one editor
// session into one.
class QPropertyUndoCommand : public QUndoCommand
{
public:
    ~QPropertyUndoCommand() override;

    void undo() final;
    void redo() final;
    int id() const final;
    // Takes the later values of a command of the same editor session; the merged command
    // goes obsolete when it then changes nothing.
    bool mergeWith(const QUndoCommand* other) final;

    // A token for a new editor session; 0 stands for none.
    static quint64 newSession();
    // QVariant equality, except that a valid value never equals an invalid one.
    static bool sameValue(const QVariant& a, const QVariant& b);

protected:
    // caption: what the text names, "修改 caption" as translated.
    QPropertyUndoCommand(const QString& caption, quint64 session);

    // The command retires when target is destroyed, unless targetDestroyed() keeps it.
    void watch(QObject* target);
    // Writes the values before the change (forward false) or after it (forward true).
    virtual void write(bool forward) = 0;
    // Takes the values after the change from later, a command of the same session; false when
    // later changes something else.
    virtual bool absorb(const QPropertyUndoCommand& later) = 0;
    virtual bool changesNothing() const = 0;
    // A watched target was destroyed; true when the command still has something to write.
    virtual bool targetDestroyed(QObject* target);

private:
    void retire();

    QObject m_watcher; // the context of the destroyed connections, which end with the command
    quint64 m_session;
    bool m_pushed = true; // the next redo is the one push() makes
    bool m_retired = false;
};

#endif // PLIVUIFOUNDATION_UNDO_QPROPERTYUNDOCOMMAND_P_H
