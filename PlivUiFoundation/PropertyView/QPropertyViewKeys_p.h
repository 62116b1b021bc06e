// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWKEYS_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWKEYS_P_H

#include "PlivUiFoundation/EditingKeys_p.h"

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVariant>

#include <vector>

class QKeyEvent;
class QMenu;
class QPropertyViewItem;
class QPropertyViewTree;
class QWidget;

// The keyboard editing of a property view (QPropertyViewModel::KeyboardEditing): opening the
// current value's editor from the keyboard, ending an editor with Enter, Tab, Backtab or
// Escape, toggling with Space and pasting into the selected rows. A child of its tree, made on
// first use; it watches the keys of the editors the tree opens while the feature is on.
class QPropertyViewKeys : public QObject
{
    Q_OBJECT

public:
    // Whether the tree's model has KeyboardEditing on.
    static bool isOn(const QPropertyViewTree* tree);
    // A key that reached the tree; true when it was handled here (the feature is on).
    static bool keyPress(QPropertyViewTree* tree, QKeyEvent* event);
    // The tree opened \a editor on \a item's value: remembers what Escape gives back.
    static void editorOpened(QPropertyViewTree* tree, QPropertyViewItem* item, QWidget* editor);
    // The value cell of the current row, which Copy takes when the mouse is over no cell;
    // invalid with the feature off.
    static QModelIndex currentValue(const QPropertyViewTree* tree);
    // Appends "Paste" to the tree's context menu while the feature is on.
    static void addMenuItems(QPropertyViewTree* tree, QMenu* menu);

public Q_SLOTS:
    // Writes the clipboard's text into every selected editable row, as one undo command.
    void paste();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The values of a row's objects, and what the row held back, at one moment.
    struct Values
    {
        QPointer<QPropertyViewItem> item; // the row whose property is written (a field's parent)
        QList<QPointer<QObject>> objects;
        QVariantList values;
        bool dirty = false;
        QVariant held;
    };

    explicit QPropertyViewKeys(QPropertyViewTree* tree);
    static QPropertyViewKeys* of(QPropertyViewTree* tree);
    static Values valuesOf(QPropertyViewItem* item);
    // The objects of \a before whose values are no longer the ones it holds.
    static QList<QPointer<QObject>> changedSince(const Values& before);

    bool treeKey(QKeyEvent* event);
    bool editsValue(const QModelIndex& index) const;
    bool open(const QModelIndex& index, const QKeyEvent* typed);
    bool toggle(const QModelIndex& index);
    bool expand(const QModelIndex& index, bool expand);
    // Closes the open editor, keeping what it holds or not, and leaves its row current.
    void end(bool keep);
    void move(bool forward);
    // What an editor key does to the open editor.
    void act(pliv::EditingKeys::EditorKey key);
    // Closes the open editor, after letting it write what it holds (\a keep) or giving back
    // the values from before it opened.
    void finish(bool keep);
    // Writes back the values of \a before that differ now, as one change of the session.
    void restore(const Values& before);
    // valueChanged() for the objects \a written to through \a item.
    void announce(QPropertyViewItem* item, const QList<QPointer<QObject>>& written);
    // Tells the views that \a item's row (and its field rows) show a new value.
    void repaint(QPropertyViewItem* item);
    QList<QPropertyViewItem*> pasteRows() const;
    // \a text read as a value of \a item's type through its text form (checked strictly with
    // CheckedText); false when it does not read.
    bool readText(const QPropertyViewItem* item, const QString& text, QVariant& value) const;
    bool pasteInto(QPropertyViewItem* item, const QString& text);

    QPropertyViewTree* tree; // the parent
    QPointer<QWidget> editor;
    Values opened; // at the opening of editor
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWKEYS_P_H
