// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_UNDO_QPROPERTYUNDORECORDER_P_H
#define PLIVUIFOUNDATION_UNDO_QPROPERTYUNDORECORDER_P_H

#include <QtCore/QMetaMethod>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

#include <QUndoStack>

#include <iterator>
#include <memory>
#include <utility>
#include <vector>

class QPropertyUndoCommand;

// Puts the value changes made through one of the property views onto the host's undo stack:
// one command per change made outside an editor, and one per editor session, from the values
// an item had when its editor opened to those it has when the editor goes. What somebody else
// changes while an editor is open (the host, an undo) moves the session's starting point
// instead. Subclasses say what an item's values are and make the commands.
class QPropertyUndoRecorder : public QObject
{
    Q_OBJECT

public:
    ~QPropertyUndoRecorder() override;

    // Null once the stack is destroyed.
    QUndoStack* stack() const { return m_stack; }
    // The stack a view's recorder (null while it has none) records onto.
    static QUndoStack* stackOf(const QPropertyUndoRecorder* recorder) { return recorder ? recorder->stack() : nullptr; }
    // Makes a view's recorder record onto stack: a new one, none for null, the same for the
    // same stack (its open editor session goes on).
    template <class Recorder>
    static void setStack(std::unique_ptr<Recorder>& recorder, QUndoStack* stack)
    {
        if (stack != stackOf(recorder.get()))
            recorder = stack ? std::make_unique<Recorder>(stack) : nullptr;
    }

    // Records, when it ends, what the view did to the values of its items while it lived, as
    // one command. With a null recorder it does nothing.
    class Change
    {
    public:
        Change(QPropertyUndoRecorder* recorder, QObject* item);
        // items: a container of pointers to items.
        template <class Items, class = decltype(std::begin(std::declval<const Items&>()))>
        Change(QPropertyUndoRecorder* recorder, const Items& items)
            : m_recorder(recorder)
        {
            if (!recorder)
                return;
            m_items.reserve(items.size());
            m_before.reserve(items.size());
            for (QObject* item : items)
                begin(item);
        }
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

    private:
        void begin(QObject* item);

        QPointer<QPropertyUndoRecorder> m_recorder;
        std::vector<QPointer<QObject>> m_items;
        std::vector<QVariantList> m_before;
    };

    void editorOpened(QObject* item, QWidget* editor);
    void editorClosed(QWidget* editor);

protected:
    explicit QPropertyUndoRecorder(QUndoStack* stack);

    struct Entry
    {
        QObject* item;
        QVariantList before;
        QVariantList after;
    };
    // The item whose values a change made through item changes: item itself unless it is a
    // part of another.
    virtual QObject* subject(QObject* item) const { return item; }
    // What the command of a change restores and repeats for item.
    virtual QVariantList values(QObject* item) const = 0;
    // The signal by which item tells of a change of its values.
    virtual QMetaMethod changedSignal() const = 0;
    // A command for entries, which are not empty and all change something; null for none.
    virtual QPropertyUndoCommand* command(const std::vector<Entry>& entries, quint64 session) const = 0;

private Q_SLOTS:
    void sessionValuesChanged();

private:
    QVariantList startOf(QObject* item) const;
    void record(std::vector<Entry>& entries);
    void endSession();

    QPointer<QUndoStack> m_stack;
    struct Session
    {
        QPointer<QObject> item;
        QPointer<QWidget> editor;
        QVariantList start; // the values the session's next command starts from
        quint64 token = 0;
    } m_session;
    int m_changing = 0; // Change objects alive: the value changes they see are theirs
};

#endif // PLIVUIFOUNDATION_UNDO_QPROPERTYUNDORECORDER_P_H
