// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetDelegate_p.h"

#include "PlivUiFoundation/PropertyPalette_p.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetAccessibleText_p.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItem.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetKeys_p.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetModel_p.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetUndoRecorder_p.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetView.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLayout>

namespace {
// Routes the view's painting and editing calls to the item behind each index: captions go through
// QItemDelegate, value cells are painted by the item itself. An editor's life runs from
// createEditor() through setEditorData() and setModelData() to destroyEditor(). Opening and
// closing are reported to the model's marks and, when there is one, the undo recorder, so the two
// ends must stay paired.
constexpr int ValueColumn = 1;
constexpr int ExtraRowHeight = 4;
} // namespace

QPropertyWidgetDelegate::QPropertyWidgetDelegate(QPropertyWidgetView* view)
    : QItemDelegate(view)
    , view(view)
    , keys(new QPropertyWidgetKeys(view, this))
{
}

QPropertyWidgetDelegate::~QPropertyWidgetDelegate() = default;

// Null tells the editing methods that the index has no value to edit, so they do nothing.
QPropertyWidgetItem* QPropertyWidgetDelegate::valueItem(const QModelIndex& index) const
{
    if (!index.isValid() || index.column() != ValueColumn)
        return nullptr;
    return view->getModelItem(index);
}

void QPropertyWidgetDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    if (index.column() == 0) {
        QItemDelegate::paint(painter, QPropertyWidgetMarks::captionOption(view->m_model, view->getModelItem(index), option), index);
        return;
    }
    // Items paint with whatever pen they set; keep that from leaking into the next cell.
    painter->save();
    // Set inside the save/restore pair and before the item paints, so an item may still choose its
    // own pen.
    pliv::PropertyPalette::setCellPen(painter, option);
    view->getModelItem(index)->paint(painter, option);
    painter->restore();
}

QSize QPropertyWidgetDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Only the height grows: a hint of 80 by 17 becomes 80 by 21.
    return QItemDelegate::sizeHint(option, index) + QSize(0, ExtraRowHeight);
}

QWidget* QPropertyWidgetDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                               const QModelIndex& index) const
{
    QPropertyWidgetItem* item = valueItem(index);
    if (!item || item->isCategory() || item->isReadOnly())
        return nullptr;
    QWidget* editor = item->createEditor(parent);
    // An item may decline to make an editor, for instance for an unlisted editor type. Returning
    // here keeps the marks, the recorder and the key handler from being told of an editor that
    // does not exist.
    if (!editor)
        return nullptr;
    editor->updateGeometry();
    if (QLayout* layout = editor->layout())
        layout->invalidate();
    QPropertyWidgetAccessibleText::nameEditor(item, editor);
    view->m_model->marks.editorOpened(item);
    if (QPropertyWidgetUndoRecorder* undo = view->undoRecorder())
        undo->editorOpened(item, editor);
    keys->editorOpened(item, editor);
    return editor;
}

void QPropertyWidgetDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The value comes from the item, not from the model's data for the index.
    if (QPropertyWidgetItem* item = valueItem(index))
        item->setEditorData(editor, item->value());
}

void QPropertyWidgetDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                           const QModelIndex& index) const
{
    QPropertyWidgetItem* item = valueItem(index);
    if (!item)
        return;
    const QPropertyUndoRecorder::Change change(view->undoRecorder(), item);
    // The item turns the editor's content into a value, so a subclass decides its type.
    model->setData(index, item->editorData(editor), Qt::EditRole);
}

void QPropertyWidgetDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                   const QModelIndex& index) const
{
    if (index.column() == ValueColumn)
        editor->setGeometry(option.rect);
}

void QPropertyWidgetDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // The recorder is told before the base class disposes of the editor, while the pointer is
    // still good.
    if (QPropertyWidgetUndoRecorder* undo = view->undoRecorder())
        undo->editorClosed(editor);
    view->m_model->marks.editorClosed();
    QItemDelegate::destroyEditor(editor, index);
}

bool QPropertyWidgetDelegate::eventFilter(QObject* object, QEvent* event)
{
    // When the key handler returns true, the event stops here and QItemDelegate does not see it.
    return keys->editorEvent(object, event) || QItemDelegate::eventFilter(object, event);
}
