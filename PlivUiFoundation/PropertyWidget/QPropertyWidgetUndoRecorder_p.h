#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETUNDORECORDER_P_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETUNDORECORDER_P_H

#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItemGuard_p.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

#include <QUndoStack>

#include <optional>

class QPropertyWidgetItem;

// Puts the value changes made through a grid view onto the host's undo stack: one command per
// change made outside an editor, one per editor session (from the value the item had when the
// editor opened to the one it has when the editor goes). Changes made by anybody else while an
// editor is open (the host, an undo) move the session's starting point instead.
class QPropertyWidgetUndoRecorder : public QObject
{
    Q_OBJECT

public:
    explicit QPropertyWidgetUndoRecorder(QUndoStack* stack);
    ~QPropertyWidgetUndoRecorder() override;

    // Null once the stack is destroyed.
    QUndoStack* stack() const { return m_stack; }

    // Records, when it ends, what the view did to an item's value while it lived. With a null
    // recorder it does nothing.
    class Change
    {
    public:
        Change(QPropertyWidgetUndoRecorder* recorder, QPropertyWidgetItem* item);
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

    private:
        QPointer<QPropertyWidgetUndoRecorder> m_recorder;
        std::optional<QPropertyWidgetItemGuard> m_item;
        QVariant m_before;
    };

    void editorOpened(QPropertyWidgetItem* item, QWidget* editor);
    void editorClosed(QWidget* editor);

private:
    // before by value: it may be the session's start, which this moves on.
    void record(QPropertyWidgetItem* item, QVariant before);
    void endSession();
    void sessionValueChanged(const QVariant& value);

    QPointer<QUndoStack> m_stack;
    struct Session
    {
        QPointer<QPropertyWidgetItem> item;
        QPointer<QWidget> editor;
        QVariant start; // the value the session's next command starts from
        quint64 token = 0;
    } m_session;
    int m_changing = 0; // Change objects alive: the value changes they see are theirs
};

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETUNDORECORDER_P_H
