// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_EDITINGKEYS_P_H
#define PLIVUIFOUNDATION_EDITINGKEYS_P_H

#include <QtCore/QModelIndex>

#include <functional>

class QEvent;
class QKeyEvent;
class QObject;
class QTreeView;
class QWidget;

// What the keyboard editing of both property views has in common: which keys end an edit and
// how, typing into a fresh editor, and finding the next row to edit.
namespace pliv::EditingKeys {

enum class EditorKey {
    None,
    Commit,   // Enter, Return
    Next,     // Tab
    Previous, // Backtab, Shift+Tab
    Cancel    // Escape
};

// The part \a event (a key press or shortcut override) plays in an open editor.
EditorKey editorKey(const QEvent* event);
// A printable character without Ctrl, Alt or Meta, other than the space: it opens the editor.
bool isTypedText(const QKeyEvent* event);
// Makes \a event's character the whole text of \a editor when the editor takes text (a line
// edit, a number spin box, an editable combo box); a plain combo box looks the character up
// among its entries. Other editors are left alone.
void typeInto(QWidget* editor, const QKeyEvent* event);
// Lets the line edit typed in (\a editor itself, or the one inside it that has the focus) tell
// that it is done, as Return would have: editors that read their text then do so now.
void finishTyping(QWidget* editor);
// Installs \a filter on \a editor and every widget inside it, where the keys arrive.
void watchEditor(QWidget* editor, QObject* filter);
// Whether \a watched is a widget of \a view's own window: an editor's pop-ups are not.
bool inWindowOf(const QObject* watched, const QWidget* view);

// The next row after \a from (before it with \a forward false) in the order \a view shows its
// rows, wrapping at the ends, for which \a takes is true; \a from itself when no other row
// takes; invalid when none does. Rows inside collapsed rows are not visited.
QModelIndex nextRow(const QTreeView* view, const QModelIndex& from, bool forward,
                    const std::function<bool(const QModelIndex&)>& takes);

} // namespace pliv::EditingKeys

#endif // PLIVUIFOUNDATION_EDITINGKEYS_P_H
