// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/EditingKeys_p.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeView>

namespace pliv::EditingKeys {

namespace {

// Helpers that carry a key press through in-place editing in a tree view. A caller classifies the
// event with editorKey or isTypedText, then typeInto replays the character into an editor,
// finishTyping makes a line edit announce its end, and nextRow picks the row to go to. Nothing is
// kept between calls: each function works from the widgets, event or view passed in, plus the
// application's focus widget in finishTyping. The mask below is shared by both key tests and
// leaves out Shift.
constexpr Qt::KeyboardModifiers CommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// The widget of editor that typed text goes to, with its text selected so that the typed
// character replaces it; null for an editor that takes no text.
QWidget* textTarget(QWidget* editor)
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        return edit->isReadOnly() ? nullptr : (edit->selectAll(), edit);
    // Dates and times are typed section by section: a single character is no whole text.
    if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(editor))
        return qobject_cast<QDateTimeEdit*>(spinBox) || spinBox->isReadOnly() ? nullptr : (spinBox->selectAll(), spinBox);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (QLineEdit* edit = combo->lineEdit())
            edit->selectAll();
        return combo;
    }
    return nullptr;
}

// Walks down the last child of each expanded level. With top rows A and B, where B is expanded
// over B1 and B2, the result is B2. An empty model gives an invalid index. The view must have a
// model.
QModelIndex lastShown(const QTreeView* view)
{
    const QAbstractItemModel* model = view->model();
    QModelIndex last;
    for (QModelIndex parent;;) {
        const int rows = model->rowCount(parent);
        if (rows == 0)
            return last;
        last = model->index(rows - 1, 0, parent);
        if (!view->isExpanded(last))
            return last;
        parent = last;
    }
}

} // namespace

EditorKey editorKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return EditorKey::None;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->modifiers() & CommandModifiers)
        return EditorKey::None;
    switch (key->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return: return EditorKey::Commit;
    // Qt usually reports Shift+Tab as Key_Backtab; this covers a Tab that still carries Shift.
    case Qt::Key_Tab: return key->modifiers() & Qt::ShiftModifier ? EditorKey::Previous : EditorKey::Next;
    case Qt::Key_Backtab: return EditorKey::Previous;
    case Qt::Key_Escape: return EditorKey::Cancel;
    default: return EditorKey::None;
    }
}

bool isTypedText(const QKeyEvent* event)
{
    // Keys such as Escape carry a control character as text, which isPrint rejects. The emptiness
    // test must precede at(0).
    const QString text = event->text();
    return !(event->modifiers() & CommandModifiers) && !text.isEmpty() && text.at(0).isPrint()
           && text != QLatin1String(" ");
}

void typeInto(QWidget* editor, const QKeyEvent* event)
{
    QWidget* target = editor ? textTarget(editor) : nullptr;
    if (!target)
        return;
    // Built as a KeyPress whatever the incoming type. sendEvent delivers synchronously, so a stack
    // object is enough.
    QKeyEvent typed(QEvent::KeyPress, event->key(), event->modifiers(), event->text());
    QCoreApplication::sendEvent(target, &typed);
}

void finishTyping(QWidget* editor)
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    QWidget* focus = QApplication::focusWidget();
    if (!edit && editor && focus && editor->isAncestorOf(focus))
        edit = qobject_cast<QLineEdit*>(focus);
    if (edit)
        emit edit->editingFinished();
}

void watchEditor(QWidget* editor, QObject* filter)
{
    // Widgets created inside the editor after this call are not covered.
    editor->installEventFilter(filter);
    for (QWidget* child : editor->findChildren<QWidget*>())
        child->installEventFilter(filter);
}

bool inWindowOf(const QObject* watched, const QWidget* view)
{
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget && view && widget->window() == view->window();
}

QModelIndex nextRow(const QTreeView* view, const QModelIndex& from, bool forward,
                    const std::function<bool(const QModelIndex&)>& takes)
{
    const QAbstractItemModel* model = view->model();
    if (!model)
        return QModelIndex();
    // Column 0 matches the wrap targets in step, so the comparison with first can succeed.
    const QModelIndex start = from.isValid() ? from.sibling(from.row(), 0) : QModelIndex();
    const auto step = [&](const QModelIndex& at) {
        // With rows A, B, C and a forward start at C, the visits are A, B, C. An invalid start
        // begins at A, or at C when going backward.
        QModelIndex next = at.isValid() ? (forward ? view->indexBelow(at) : view->indexAbove(at)) : QModelIndex();
        if (!next.isValid())
            next = forward ? model->index(0, 0) : lastShown(view);
        return next;
    };
    // Every shown row, \a from's own last, is visited once: the walk ends where it began.
    const QModelIndex first = step(start);
    for (QModelIndex at = first; at.isValid();) {
        if (takes(at))
            return at;
        at = step(at);
        if (at == first)
            break;
    }
    return QModelIndex();
}

} // namespace pliv::EditingKeys
