// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetView.h"

#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetDelegate_p.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItem.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetMarks_p.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetModel_p.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetUndoRecorder_p.h"

#include <QtCore/QMetaMethod>
#include <QtGui/QMouseEvent>

// Shows a property tree in two columns and opens a value's editor on a single left click. Tree
// operations and the keyboard and marks switches are forwarded to the model, which holds that
// state, while the undo recorder is held here and is null while no stack is set. A press on a
// value cell goes through QTreeView's handling first, then the item's own, and then opens the
// editor.
QPropertyWidgetView::QPropertyWidgetView(QWidget* parent)
    : QTreeView(parent)
    , m_model(new QPropertyWidgetModel(this))
{
    setModel(m_model);
    setHeaderHidden(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_delegate = new QPropertyWidgetDelegate(this);
    setItemDelegate(m_delegate);
    // Lets hosts queue and spy on the view's signals.
    qRegisterMetaType<QPropertyWidgetItem*>();
}

QPropertyWidgetView::~QPropertyWidgetView()
{
    // The model was given no QObject parent, so it is deleted by hand; m_undo, being a member, is
    // destroyed only after this body.
    delete m_model;
}

void QPropertyWidgetView::setUndoStack(QUndoStack* stack)
{
    QPropertyUndoRecorder::setStack(m_undo, stack);
}

QUndoStack* QPropertyWidgetView::undoStack() const
{
    return QPropertyUndoRecorder::stackOf(m_undo.get());
}

void QPropertyWidgetView::setKeyboardEditing(bool on)
{
    m_model->keyboardEditing = on;
}

bool QPropertyWidgetView::isKeyboardEditing() const
{
    return m_model->keyboardEditing;
}

void QPropertyWidgetView::setModifiedMarks(bool on)
{
    m_model->modifiedMarks = on;
}

bool QPropertyWidgetView::hasModifiedMarks() const
{
    return m_model->modifiedMarks;
}

QPropertyWidgetItem* QPropertyWidgetView::addCategory(const QString& caption, QPropertyWidgetItem* item)
{
    return m_model->addCategory(caption, item);
}

QList<QPropertyWidgetItem*> QPropertyWidgetView::categories() const
{
    return m_model->categories();
}

QList<QPropertyWidgetItem*> QPropertyWidgetView::items() const
{
    return m_model->items();
}

QPropertyWidgetItem* QPropertyWidgetView::findItem(unsigned int id) const
{
    return m_model->findItem(id);
}

void QPropertyWidgetView::resetContent()
{
    m_model->resetContent();
}

QPropertyWidgetItem* QPropertyWidgetView::getModelItem(const QModelIndex& index) const
{
    return m_model->itemFromIndex(index);
}

void QPropertyWidgetView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QTreeView::mousePressEvent(event);
        return;
    }
    const QModelIndex index = indexAt(event->pos());
    QPropertyWidgetItem* item = getModelItem(index);
    // Read before QTreeView handles the press, which can itself change the state.
    const bool idle = state() != QAbstractItemView::DragSelectingState
                      && state() != QAbstractItemView::EditingState;
    // A press beside the rows gives an invalid index with column -1, so the first test already
    // hands it to QTreeView.
    if (index.column() != 1 || item->isCategory() || !idle) {
        QTreeView::mousePressEvent(event);
        return;
    }
    // The handlers below may change the tree; keep the row only as a persistent index.
    const QPersistentModelIndex target(index);
    QTreeView::mousePressEvent(event);
    if (!target.isValid())
        return;
    QPropertyWidgetItem* pressed = getModelItem(target);
    {
        // The scope ends both guards before the editor opens, which keeps the click's change apart
        // from the editor's commits.
        const QPropertyUndoRecorder::Change change(undoRecorder(), pressed);
        const QPropertyWidgetMarks::UserChange mark(pressed);
        pressed->leftButtonDown(event->pos());
    }
    // The item's click handling may have removed the row, so the index is checked again.
    // AllEditTriggers forces the editor open although a single click is not among the view's edit
    // triggers.
    if (target.isValid())
        edit(target, QAbstractItemView::AllEditTriggers, nullptr);
}

bool QPropertyWidgetView::hasInplaceButtonReceivers() const
{
    // isSignalConnected() is protected in QObject, so other classes have to ask through this
    // method.
    return isSignalConnected(QMetaMethod::fromSignal(&QPropertyWidgetView::inplaceButtonClicked));
}
