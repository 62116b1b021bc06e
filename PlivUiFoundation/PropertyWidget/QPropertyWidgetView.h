// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETVIEW_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETVIEW_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtCore/QList>
#include <QtCore/QVariant>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QTreeView>

#include <memory>

class QUndoStack;
class QPropertyWidgetDelegate;
class QPropertyWidgetItem;
class QPropertyWidgetModel;
class QPropertyWidgetUndoRecorder;

/// \ingroup propertygrid
/// The tree view of a property grid: two columns, Name and Value, over categories and the
/// items beneath them. It owns the grid's model and delegate. A single left click on the value
/// cell of an editable row opens its editor at once.
class PLIVUIFOUNDATION_EXPORT QPropertyWidgetView : public QTreeView
{
    Q_OBJECT

public:
    /// An empty grid: whole rows selected (several with Ctrl or Shift), alternating row colours,
    /// editors opened also by double-click or the edit key.
    explicit QPropertyWidgetView(QWidget* parent = nullptr);
    /// Deletes the model and with it every item.
    ~QPropertyWidgetView() override;

    /// Appends @p item, or a new item with @p caption when @p item is null, as the last
    /// top-level row and marks it a category. Returns it, or null when @p item already has a
    /// parent.
    QPropertyWidgetItem* addCategory(const QString& caption, QPropertyWidgetItem* item = nullptr);
    /// The top-level items in order.
    QList<QPropertyWidgetItem*> categories() const;
    /// The items without children in depth-first order.
    QList<QPropertyWidgetItem*> items() const;
    /// The first item with @p id in depth-first pre-order, or null.
    QPropertyWidgetItem* findItem(unsigned int id) const;
    /// Removes and deletes every item.
    void resetContent();

    /// Puts every value change made through the view onto @p stack as one command: an
    /// editor's commit (all the commits of one editor count as one change, from the value
    /// before the editor opened) and a click on a value cell. A change that leaves the value
    /// as it was pushes nothing; values set by the caller are not recorded. Undo and redo
    /// write the value with the item's setValue(), so valueChanged is emitted as for an edit.
    /// Commands of items since deleted (also by resetContent()) do nothing and go obsolete.
    /// The stack stays the caller's: when it is destroyed, recording stops. Null stops it too.
    void setUndoStack(QUndoStack* stack);
    /// The stack set with setUndoStack(), or null.
    QUndoStack* undoStack() const;

    /// Lets the keyboard edit values, off by default: Enter opens the current value's editor,
    /// typing opens it with the typed text, Space toggles a bool; in an editor Enter commits,
    /// Tab and Backtab commit and move to the next or previous editable value (categories and
    /// read-only items skipped, wrapping at the ends), and Escape gives back the value from
    /// before the editor opened.
    void setKeyboardEditing(bool on);
    /// Whether the keyboard edits values. \sa setKeyboardEditing()
    bool isKeyboardEditing() const;
    /// Paints the captions of items bold whose values differ from the values they were given
    /// when the sheet was built or loaded; off by default. A given value is one the host sets
    /// through QPropertyWidgetItem::setValue(), while building or loading the sheet or later;
    /// the user's changes (editors, clicks, undo and redo) are not. The grid keeps an item's
    /// given value aside at the user's first change of it, whether or not the marks are on,
    /// and forgets all of them in resetContent().
    void setModifiedMarks(bool on);
    /// Whether modified values are marked. \sa setModifiedMarks()
    bool hasModifiedMarks() const;

Q_SIGNALS:
    /// Emitted by an item whose value changed.
    void valueChanged(QPropertyWidgetItem* pItem, const QVariant& value);
    /// Emitted by an item whose in-place button was clicked. While this signal has receivers,
    /// items leave the click to them instead of handling it themselves.
    void inplaceButtonClicked(QPropertyWidgetItem* pItem, QAbstractButton* button);

protected:
    /// The item behind @p index, or the grid's invisible root item for an invalid index.
    QPropertyWidgetItem* getModelItem(const QModelIndex& index) const;
    /// A left click on the value cell of a row that is not a category passes the click to its
    /// item and opens the item's editor; any other press is QTreeView's.
    void mousePressEvent(QMouseEvent* event) override;

private:
    friend class QPropertyWidget;
    friend class QPropertyWidgetDelegate;
    friend class QPropertyWidgetItem;
    friend class QPropertyWidgetKeys;

    bool hasInplaceButtonReceivers() const;
    // Null while no stack is set.
    QPropertyWidgetUndoRecorder* undoRecorder() const { return m_undo.get(); }

    QPropertyWidgetModel* m_model;
    QPropertyWidgetDelegate* m_delegate;
    std::unique_ptr<QPropertyWidgetUndoRecorder> m_undo;
};

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETVIEW_H
