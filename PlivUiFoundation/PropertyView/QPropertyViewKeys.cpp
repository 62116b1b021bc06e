// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewKeys_p.h"

#include "PlivUiFoundation/EditingKeys_p.h"
#include "PlivUiFoundation/LibraryTranslate_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewDelegate.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewFields_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewMgr.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewTextCheck_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewTree.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewType.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewUndoRecorder_p.h"
#include "PlivUiFoundation/PropertyView/QUtil.h"
#include "PlivUiFoundation/PropertyView/QUtil_p.h"
#include "PlivUiFoundation/QtCompat_p.h"
#include "PlivUiFoundation/Undo/QPropertyUndoCommand_p.h"

#include <QtCore/QSet>
#include <QtGui/QClipboard>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

using pliv::EditingKeys::EditorKey;

namespace {

// Values sit in column 1 and names in column 0; expand() leaves keys in column 0 to the tree view.
constexpr int ValueColumn = 1;
// Shift and the keypad modifier are left out on purpose: Shift+A is still typed text that opens an
// editor, while Ctrl+A is handed back by treeKey().
constexpr Qt::KeyboardModifiers CommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// Leads from either cell of a row to its value cell; an invalid index stays invalid, so callers
// may pass the current index unchecked.
QModelIndex valueCell(const QModelIndex& index)
{
    return index.isValid() ? index.sibling(index.row(), ValueColumn) : QModelIndex();
}

// A text copied from a table or a text editor ends with a line break that no value means.
QString pastedText()
{
    // At most one line break goes, the line feed before the carriage return: "12\r\n" becomes
    // "12", while "a\n\n" keeps its first break. The other order would leave the carriage return
    // of a "\r\n" pair in place.
    QString text = QApplication::clipboard()->text();
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text;
}

} // namespace

// Being a child of the tree ties the helper's lifetime to it, and is also how of() finds the
// helper again.
QPropertyViewKeys::QPropertyViewKeys(QPropertyViewTree* tree)
    : QObject(tree)
    , tree(tree)
{
}

// Read afresh at each call, so switching the feature takes effect with the next key. A null tree
// counts as off.
bool QPropertyViewKeys::isOn(const QPropertyViewTree* tree)
{
    return tree && tree->editingFeatures().testFlag(QPropertyViewModel::KeyboardEditing);
}

// One helper per tree, made on first use; the tree must not be null. Only direct children are
// searched, so the helper of a tree nested deeper is not taken for this one's.
QPropertyViewKeys* QPropertyViewKeys::of(QPropertyViewTree* tree)
{
    if (auto* keys = tree->findChild<QPropertyViewKeys*>(QString(), Qt::FindDirectChildrenOnly))
        return keys;
    return new QPropertyViewKeys(tree);
}

// With the feature off the test stops at isOn(), so no helper is made and the key is reported as
// not taken.
bool QPropertyViewKeys::keyPress(QPropertyViewTree* tree, QKeyEvent* event)
{
    return isOn(tree) && of(tree)->treeKey(event);
}

void QPropertyViewKeys::editorOpened(QPropertyViewTree* tree, QPropertyViewItem* item, QWidget* editor)
{
    if (!isOn(tree) || !item || !editor)
        return;
    QPropertyViewKeys* keys = of(tree);
    keys->editor = editor;
    // Noted as the editor opens, because most editors write each change at once: on Cancel the
    // objects no longer hold the old values, and restore() needs them from here. Opening another
    // editor replaces the note.
    keys->opened = valuesOf(item);
    pliv::EditingKeys::watchEditor(editor, keys);
}

QModelIndex QPropertyViewKeys::currentValue(const QPropertyViewTree* tree)
{
    return isOn(tree) ? valueCell(tree->currentIndex()) : QModelIndex();
}

void QPropertyViewKeys::addMenuItems(QPropertyViewTree* tree, QMenu* menu)
{
    if (!isOn(tree))
        return;
    auto* paste = new QAction(PlivUiFoundation::translate(L"粘贴"), menu);
    paste->setShortcut(QKeySequence::Paste);
    menu->addAction(paste);
    connect(paste, &QAction::triggered, of(tree), &QPropertyViewKeys::paste);
}

// Notes the state that restore() writes back and changedSince() compares with. The lists of
// objects and values run in parallel.
QPropertyViewKeys::Values QPropertyViewKeys::valuesOf(QPropertyViewItem* item)
{
    // A field's edit writes its parent's whole value: that is what is given back.
    QPropertyViewItem* subject = item->isFieldRow() && item->parent() ? item->parent() : item;
    Values result;
    result.item = subject;
    result.dirty = subject->isDirty();
    result.held = subject->dirtyValue();
    for (QObject* object : subject->objects()) {
        QVariant value;
        QUtil::getProperty(object, subject->name(), value);
        result.objects << object;
        // Added even when the property could not be read, so that entry i of the values still
        // belongs to entry i of the objects.
        result.values << value;
    }
    return result;
}

// Compares the objects with their noted values. With 5, 5 and 7 noted and 5 in all of them now,
// only the third is returned. Objects deleted meanwhile or no longer readable are left out, and
// the list is empty once the row is gone.
QList<QPointer<QObject>> QPropertyViewKeys::changedSince(const Values& before)
{
    QList<QPointer<QObject>> changed;
    if (!before.item)
        return changed;
    for (int i = 0; i < before.objects.size(); ++i) {
        QVariant now;
        if (QObject* object = before.objects.at(i); object && QUtil::getProperty(object, before.item->name(), now)
                                                    && !QPropertyUndoCommand::sameValue(now, before.values.at(i)))
            changed << object;
    }
    return changed;
}

// Emits the row's signal once per written object. Both the row and the object are tested before
// each signal, since the slot of the one before may have deleted either.
void QPropertyViewKeys::announce(QPropertyViewItem* item, const QList<QPointer<QObject>>& written)
{
    // A host reacting to a signal may delete the row.
    const QPointer<QPropertyViewItem> guard(item);
    const QString name = item->name();
    for (const QPointer<QObject>& object : written) {
        if (guard && object)
            emit guard->valueChanged(object, name);
    }
}

void QPropertyViewKeys::repaint(QPropertyViewItem* item)
{
    // Not while the item's editor is open: the view would load it again, which writes.
    if (item)
        QPropertyViewModelPrivate::valueChanged(tree->propertyModel(), item);
}

// Returns true when the key was taken here. The order of the tests matters: an open editor's keys
// come first, then paste, then the keys of the current row.
bool QPropertyViewKeys::treeKey(QKeyEvent* event)
{
    if (tree->delegate->isEditing()) {
        // An editor is open, and the keys came to the tree all the same.
        const EditorKey key = pliv::EditingKeys::editorKey(event);
        if (key != EditorKey::None) {
            act(key);
            return true;
        }
    }
    // Tested before the command modifiers, as the paste shortcut usually carries one and would be
    // turned away there.
    if (event->matches(QKeySequence::Paste)) {
        paste();
        return true;
    }
    const QModelIndex current = tree->currentIndex();
    if (!current.isValid() || (event->modifiers() & CommandModifiers))
        return false;
    // The keypad modifier is allowed so that Enter on the number pad works as Return does;
    // Shift+Return is not plain and goes back to the caller.
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return: return plain && open(valueCell(current), nullptr);
    case Qt::Key_Space: return plain && toggle(current);
    case Qt::Key_Left: return plain && expand(current, false);
    case Qt::Key_Right: return plain && expand(current, true);
    default: break;
    }
    // The event goes along so that the character that opened the editor is also its first input.
    // Space never gets here: its case above has returned already.
    return pliv::EditingKeys::isTypedText(event) && open(valueCell(current), event);
}

bool QPropertyViewKeys::editsValue(const QModelIndex& index) const
{
    QPropertyViewItem* item = tree->getModelItem(index, true);
    return item && index.column() == ValueColumn && (index.flags() & Qt::ItemIsEditable)
           && !QPropertyViewFields::editsInRows(item);
}

// Makes the cell current, opens its editor and then hands over the typed key, if there is one.
// False means that no editor was opened.
bool QPropertyViewKeys::open(const QModelIndex& index, const QKeyEvent* typed)
{
    if (!editsValue(index))
        return false;
    // The row stays selected as it was; only the cell edited becomes current.
    tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    // AllEditTriggers opens the editor whatever triggers the tree itself is set to.
    if (!tree->edit(index, QAbstractItemView::AllEditTriggers, nullptr))
        return false;
    if (typed && tree->delegate->isEditing())
        pliv::EditingKeys::typeInto(tree->delegate->getEditor(), typed);
    return true;
}

// Clicks the row's value without an editor. The recorder's scope is opened before the click, so
// that the write falls inside it, and closed before the cell is repainted.
bool QPropertyViewKeys::toggle(const QModelIndex& index)
{
    const QPointer<QPropertyViewItem> item = tree->getModelItem(index, true);
    if (!item || !item->isEditable())
        return false;
    bool toggled = false;
    {
        const QPropertyUndoRecorder::Change change(tree->undoRecorder(), item);
        toggled = item->click();
    }
    if (toggled)
        tree->update(valueCell(index));
    return toggled;
}

// As the tree column does it, also from the value column, where the tree view would move to
// the name cell instead.
bool QPropertyViewKeys::expand(const QModelIndex& index, bool expand)
{
    if (index.column() == 0)
        return false;
    const QModelIndex name = index.sibling(index.row(), 0);
    const QAbstractItemModel* model = tree->model();
    const bool expanded = tree->isExpanded(name);
    QModelIndex next;
    if (expand) {
        if (!expanded && model->hasChildren(name)) {
            tree->expand(name);
            return true;
        }
        // An open row's Right goes to its first child in the same column, so that the walk stays
        // among the values; a row without children has no target.
        next = expanded ? model->index(0, index.column(), name) : QModelIndex();
    } else {
        if (expanded) {
            tree->collapse(name);
            return true;
        }
        next = name.parent().isValid() ? name.parent().sibling(name.parent().row(), index.column()) : QModelIndex();
    }
    if (next.isValid())
        tree->setCurrentIndex(next);
    // Taken even when there is nowhere to go, as with Left on a collapsed top-level row; otherwise
    // the tree view would act on the key and move to the name cell.
    return true;
}

void QPropertyViewKeys::end(bool keep)
{
    // Persistent, because the commit may add or remove rows: it follows its row, or turns invalid
    // when the row goes, and the current cell is then left alone.
    const QPersistentModelIndex index(tree->delegate->getEditorIndex());
    finish(keep);
    tree->setFocus();
    if (index.isValid())
        tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

// Commits, then opens the next or previous row whose value can be edited. Rows that cannot be
// edited are skipped; when none is left, the focus stays in the tree with no editor open.
void QPropertyViewKeys::move(bool forward)
{
    const QPersistentModelIndex from(tree->delegate->getEditorIndex());
    finish(true);
    tree->setFocus();
    // A host may have rebuilt the view on the commit: the walk then starts at the top.
    const QModelIndex start = from.isValid() ? QModelIndex(from) : tree->currentIndex();
    const QModelIndex next = pliv::EditingKeys::nextRow(tree, start, forward, [this](const QModelIndex& row) {
        return editsValue(valueCell(row));
    });
    if (!next.isValid())
        return;
    tree->setCurrentIndex(valueCell(next));
    open(valueCell(next), nullptr);
}

// Closes the open editor, keeping its edit or taking it back. The steps depend on their order: the
// last write, the disconnect, the restore, the close, and the repaint only when the delegate no
// longer counts as editing.
void QPropertyViewKeys::finish(bool keep)
{
    QPropertyViewDelegate* delegate = tree->delegate;
    // Guarded, since a host reacting to the final write may close the editor; each later step
    // tests it again.
    const QPointer<QWidget> open = delegate->getEditor();
    if (!open || !delegate->isEditing())
        return;
    const QPersistentModelIndex index(delegate->getEditorIndex());
    // A line edit writes when it is done with, as Return tells it; the other editors wrote
    // each change as it came.
    if (keep)
        pliv::EditingKeys::finishTyping(open);
    // From now on the editor writes nothing, not even when it loses the focus as it closes.
    if (QPropertyViewItem* item = open ? tree->getModelItem(index, true) : nullptr)
        disconnect(open, nullptr, item, nullptr);
    // A copy, so that an editor opened during the steps below cannot replace the values being
    // restored.
    const Values before = opened;
    // Only the editor noted by editorOpened() has values to go back to. The null test matters: two
    // null pointers would compare equal.
    const bool mine = open && open == editor;
    if (mine && !keep)
        restore(before);
    if (open && index.isValid()) {
        const QAbstractItemView::EditTriggers triggers = tree->editTriggers();
        // With the triggers off, nothing that happens during the close can open an editor by
        // itself; the tree's own setting is put back right after.
        tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tree->closeEditor(open, QAbstractItemDelegate::NoHint);
        tree->setEditTriggers(triggers);
    }
    delegate->setEditing(false);
    if (mine && !keep)
        repaint(before.item);
}

void QPropertyViewKeys::restore(const Values& before)
{
    QPropertyViewItem* item = before.item;
    if (!item)
        return;
    QList<QPointer<QObject>> written;
    {
        // Recorded in the editor's session, whose command this takes back to no change at all:
        // the stack then drops it.
        const QPropertyUndoRecorder::Change change(tree->undoRecorder(), item);
        // Listed before anything is written, as afterwards nothing would differ. If 3 and 8 were
        // noted and the edit put 8 into both, only the first object is written and announced.
        written = changedSince(before);
        for (int i = 0; i < before.objects.size(); ++i) {
            if (written.contains(before.objects.at(i)))
                QUtil::setProperty(before.objects.at(i).data(), item->name(), before.values.at(i));
        }
        // The values went straight to the objects, not through the row, so a row of several
        // objects has to be told to read them again.
        QPropertyViewItemPrivate::objectsWritten(item);
        // The held value and its flag are touched only if the edit changed them.
        if (item->isDirty() != before.dirty || !QPropertyUndoCommand::sameValue(item->dirtyValue(), before.held)) {
            item->setDirtyValue(before.held);
            item->setDirty(before.dirty);
        }
        announce(item, written);
    }
}

// The selected rows, or the current one when nothing is selected. A row selected across both
// columns yields two cells but is listed once; rows that are not editable are dropped.
QList<QPropertyViewItem*> QPropertyViewKeys::pasteRows() const
{
    QList<QPropertyViewItem*> rows;
    QSet<QPropertyViewItem*> seen;
    QModelIndexList cells = tree->selectionModel()->selectedIndexes();
    if (cells.isEmpty() && tree->currentIndex().isValid())
        cells << tree->currentIndex();
    for (const QModelIndex& cell : cells) {
        QPropertyViewItem* item = tree->getModelItem(cell, true);
        if (item && item->isEditable() && !seen.contains(item)) {
            seen.insert(item);
            rows << item;
        }
    }
    return rows;
}

void QPropertyViewKeys::paste()
{
    if (!tree->propertyModel())
        return;
    // Closed before the rows are collected and written, so that no editor stays open over a value
    // the paste replaces.
    if (tree->delegate->isEditing())
        tree->closeCurrentEditor();
    const QString text = pastedText();
    const QList<QPropertyViewItem*> rows = pasteRows();
    if (rows.isEmpty())
        return;
    // All the rows together are undone together, as held values written in one go are.
    const QPropertyUndoRecorder::Change change(tree->undoRecorder(), rows);
    // A host reacting to one write may delete rows.
    const std::vector<QPointer<QPropertyViewItem>> guarded(rows.begin(), rows.end());
    for (const QPointer<QPropertyViewItem>& item : guarded) {
        if (item)
            pasteInto(item, text);
    }
}

// Turns the text into a value of the row's type. The result is assigned only on success, so a text
// that cannot be read leaves the caller's value as it was.
bool QPropertyViewKeys::readText(const QPropertyViewItem* item, const QString& text, QVariant& value) const
{
    const QString typeName = item->typeName();
    if (typeName.isEmpty())
        return false;
    const int type = pliv::QtCompat::typeOfName(typeName.toLatin1());
    // A row of several differing objects shows no value: the first object's serves as the
    // present one (a relative font size, the model of a user type's value).
    QVariant current = item->data();
    if (!current.isValid() && !item->isFieldRow() && item->object())
        QUtil::getProperty(item->object(), item->name(), current);
    // Reading starts from the present value if it has the wanted type, and otherwise from a null
    // value of that type.
    QVariant read = current.userType() == type ? current : pliv::QtCompat::nullValue(type);
    if (tree->editingFeatures().testFlag(QPropertyViewModel::CheckedText) && QPropertyViewTextCheck::isChecked(type)) {
        if (!QPropertyViewTextCheck::read(text, type, current, read))
            return false;
        value = read;
        return true;
    }
    if (item->isEnum()) {
        QMetaProperty property;
        int number = 0;
        // A field of an enumeration type is read by its row, as the text its editor gives.
        if (item->isFieldRow() || !QUtil::Private::findProperty(item->object(), item->name(), property)) {
            value = text;
            return true;
        }
        // The text is looked up in the property's enumeration and passed on as its number; an
        // unknown text fails the paste for this row.
        if (!QUtil::stringToEnumValue(text, property, number))
            return false;
        value = number;
        return true;
    }
    if (!QUtil::stringToVariant(text, QUtil::VariantType(type), typeName.toLatin1().constData(), read, current))
        return false;
    value = read;
    return true;
}

bool QPropertyViewKeys::pasteInto(QPropertyViewItem* item, const QString& text)
{
    QVariant value;
    if (!readText(item, text, value))
        return false;
    // Has to be noted before the write, for changedSince() to tell which objects it reached.
    const Values before = valuesOf(item);
    bool stored = false;
    // A handler registered for the type stores the value its own way; without one the row stores
    // it directly.
    if (QPropertyViewType* type = QPropertyViewMgr::instance()->getType(item->typeName()))
        stored = type->setEditorData(item, value);
    else
        stored = item->setData(value);
    if (before.item) {
        // Pasting the value an object already has emits nothing for it, though the row is
        // repainted all the same.
        announce(before.item, changedSince(before));
        repaint(before.item);
    }
    return stored;
}

// Takes the editing keys while the noted editor is the one open; other events pass through
// untouched.
bool QPropertyViewKeys::eventFilter(QObject* watched, QEvent* event)
{
    const EditorKey key = pliv::EditingKeys::editorKey(event);
    if (key == EditorKey::None || !editor || !isOn(tree) || !tree->delegate->isEditing()
        || tree->delegate->getEditor() != editor || !pliv::EditingKeys::inWindowOf(watched, tree))
        return false;
    // The keys are the editor's to take, not a shortcut's of the window.
    event->accept();
    // Qt sends this event ahead of the key press. Accepting it makes the key arrive as a press,
    // and acting here too would handle one key twice.
    if (event->type() == QEvent::ShortcutOverride)
        return true;
    act(key);
    return true;
}

// Shared by the event filter and treeKey(), so a key does the same wherever the focus is. Next and
// Previous commit as well before they move; only Cancel gives the old values back.
void QPropertyViewKeys::act(EditorKey key)
{
    switch (key) {
    case EditorKey::Commit: end(true); break;
    case EditorKey::Next: move(true); break;
    case EditorKey::Previous: move(false); break;
    case EditorKey::Cancel: end(false); break;
    case EditorKey::None: break;
    }
}
