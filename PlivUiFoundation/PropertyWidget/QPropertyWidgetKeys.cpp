// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetKeys_p.h"

#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetMarks_p.h"

#include "PlivUiFoundation/EditingKeys_p.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetDelegate_p.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItem.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetMarks_p.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetModel_p.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetUndoRecorder_p.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetView.h"
#include "PlivUiFoundation/Undo/QPropertyUndoCommand_p.h"

#include <QtGui/QKeyEvent>

using pliv::EditingKeys::EditorKey;

namespace {

// Lets a property grid be edited from the keyboard: keys on the idle view open an editor or flip a
// bool, and keys inside an open editor commit, cancel or move on. One event filter serves both
// sources, and eventFilter sends the view's keys to viewKey and the rest to editorEvent. Opening
// goes through the view, and editorOpened has to run during that call, because it records the
// editor, item, index and starting value that finish and move rely on. finish forgets the editor
// before it commits or closes, so a key arriving meanwhile is not taken a second time.
constexpr int ValueColumn = 1;

QModelIndex valueCell(const QModelIndex& index)
{
    // An invalid index stays invalid, and editsValue rejects it later, so callers need no check of
    // their own.
    return index.isValid() ? index.sibling(index.row(), ValueColumn) : QModelIndex();
}

} // namespace

// The delegate owns this object as its QObject parent; the view merely has its events filtered by
// it.
QPropertyWidgetKeys::QPropertyWidgetKeys(QPropertyWidgetView* view, QPropertyWidgetDelegate* delegate)
    : QObject(delegate)
    , view(view)
    , delegate(delegate)
{
    view->installEventFilter(this);
}

bool QPropertyWidgetKeys::isOn() const
{
    return view->isKeyboardEditing();
}

void QPropertyWidgetKeys::editorOpened(QPropertyWidgetItem* edited, QWidget* made)
{
    if (!isOn())
        return;
    editor = made;
    item = edited;
    index = view->m_model->indexOfItem(edited, ValueColumn);
    // Taken before the user can work the editor; finish compares with it to see whether a cancel
    // has anything to give back.
    opened = edited->value();
    pliv::EditingKeys::watchEditor(made, this);
}

bool QPropertyWidgetKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view) {
        if (event->type() != QEvent::KeyPress || !isOn() || view->state() == QPropertyWidgetView::EditingState)
            return false;
        return viewKey(static_cast<QKeyEvent*>(event));
    }
    return editorEvent(watched, event);
}

bool QPropertyWidgetKeys::editorEvent(QObject* watched, QEvent* event)
{
    const EditorKey key = pliv::EditingKeys::editorKey(event);
    if (key == EditorKey::None || !isOn() || !editor || !pliv::EditingKeys::inWindowOf(watched, view)
        || (watched != editor && !editor->isAncestorOf(static_cast<QWidget*>(watched))))
        return false;
    // The keys are the editor's to take, not a shortcut's of the window.
    event->accept();
    // Accepting a ShortcutOverride makes Qt deliver the same key again as a KeyPress, so acting on
    // both would commit or move twice.
    if (event->type() == QEvent::ShortcutOverride)
        return true;
    switch (key) {
    case EditorKey::Commit: finish(true); break;
    case EditorKey::Next: move(true); break;
    case EditorKey::Previous: move(false); break;
    case EditorKey::Cancel: finish(false); break;
    case EditorKey::None: break;
    }
    return true;
}

bool QPropertyWidgetKeys::viewKey(QKeyEvent* event)
{
    const QModelIndex current = view->currentIndex();
    // Shift passes because typed capitals need it; with Ctrl, Alt or Meta held the key stays with
    // the view.
    if (!current.isValid() || (event->modifiers() & ~Qt::KeypadModifier & ~Qt::ShiftModifier))
        return false;
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    // Enter and Space return their own result, so Space on a row that is not a bool goes back to
    // the view instead of opening an editor as typed text.
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return: return plain && open(valueCell(current), nullptr);
    case Qt::Key_Space: return plain && toggle(valueCell(current));
    default: break;
    }
    return pliv::EditingKeys::isTypedText(event) && open(valueCell(current), event);
}

bool QPropertyWidgetKeys::editsValue(const QModelIndex& cell) const
{
    const QPropertyWidgetItem* row = cell.isValid() ? view->getModelItem(cell) : nullptr;
    return row && !row->isCategory() && !row->isReadOnly();
}

bool QPropertyWidgetKeys::open(const QModelIndex& cell, const QKeyEvent* typed)
{
    if (!editsValue(cell))
        return false;
    view->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    view->edit(cell);
    // edit() returns nothing, so the view's state tells whether an editor opened; without one
    // there is nothing to type into.
    if (view->state() != QPropertyWidgetView::EditingState)
        return false;
    if (typed)
        pliv::EditingKeys::typeInto(editor, typed);
    return true;
}

bool QPropertyWidgetKeys::toggle(const QModelIndex& cell)
{
    QPropertyWidgetItem* row = editsValue(cell) ? view->getModelItem(cell) : nullptr;
    if (!row || row->value().userType() != QMetaType::Bool)
        return false;
    // Both objects must exist before setValue and outlive it, so that the write counts as the
    // user's and the earlier value stays the given one.
    const QPropertyUndoRecorder::Change change(view->undoRecorder(), row);
    const QPropertyWidgetMarks::UserChange mark(row);
    row->setValue(QVariant(!row->value().toBool()));
    return true;
}

void QPropertyWidgetKeys::finish(bool keep)
{
    // Committing can run receivers that delete the editor or change the rows, so guarded copies
    // are used and the editor is tested again before each signal.
    const QPointer<QWidget> open = editor;
    const QPersistentModelIndex edited = index;
    if (!open)
        return;
    editor = nullptr;
    if (keep) {
        // An editor made of a line edit and more reads the text when the line edit is done.
        pliv::EditingKeys::finishTyping(open);
        if (open)
            emit delegate->commitData(open);
    } else if (item && !QPropertyUndoCommand::sameValue(item->value(), opened)) {
        // An editor that changed the value as the user worked it (a check box) did so without
        // telling anybody: the value goes back as quietly, before its editor session ends.
        item->m_value = opened;
        // The direct write to m_value bypassed setValue, so the model is told here to refresh the
        // row.
        view->m_model->valueChanged(item);
    }
    if (open)
        emit delegate->closeEditor(open, QAbstractItemDelegate::NoHint);
    view->setFocus();
    if (edited.isValid())
        view->selectionModel()->setCurrentIndex(edited, QItemSelectionModel::NoUpdate);
}

void QPropertyWidgetKeys::move(bool forward)
{
    // finish may commit a value whose receivers remove this row; the persistent index then turns
    // invalid and the search starts from the view's current index instead.
    const QPersistentModelIndex from = index;
    finish(true);
    const QModelIndex start = from.isValid() ? QModelIndex(from) : view->currentIndex();
    const QModelIndex next = pliv::EditingKeys::nextRow(view, start, forward, [this](const QModelIndex& row) {
        return editsValue(valueCell(row));
    });
    if (!next.isValid())
        return;
    view->setCurrentIndex(valueCell(next));
    open(valueCell(next), nullptr);
}
