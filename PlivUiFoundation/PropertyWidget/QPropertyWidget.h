// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGET_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGET_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtCore/QList>
#include <QtCore/QVariant>
#include <QtWidgets/QFrame>

class QModelIndex;
class QTextEdit;
class QUndoStack;
class QVBoxLayout;
class QPropertyWidgetItem;
class QPropertyWidgetView;

/// \ingroup propertygrid
/// A property grid in a frame, with a 65-pixel description pane below it that shows the
/// caption (in bold) and the description of the current row as rich text.
class PLIVUIFOUNDATION_EXPORT QPropertyWidget : public QFrame
{
    Q_OBJECT

public:
    /// An empty grid above an empty, read-only description pane.
    explicit QPropertyWidget(QWidget* parent = nullptr);
    ~QPropertyWidget() override; ///< Destroys the grid and every item in it.

    /// See QPropertyWidgetView::addCategory().
    QPropertyWidgetItem* addCategory(const QString& caption, QPropertyWidgetItem* item = nullptr);
    /// See QPropertyWidgetView::categories().
    QList<QPropertyWidgetItem*> categories() const;
    /// See QPropertyWidgetView::resetContent().
    void resetContent();
    /// The grid, for everything else (items, findItem, its signals).
    QPropertyWidgetView* view() const;
    /// See QPropertyWidgetView::setUndoStack().
    void setUndoStack(QUndoStack* stack);
    /// See QPropertyWidgetView::undoStack().
    QUndoStack* undoStack() const;
    /// See QPropertyWidgetView::setKeyboardEditing().
    void setKeyboardEditing(bool on);
    /// See QPropertyWidgetView::isKeyboardEditing().
    bool isKeyboardEditing() const;
    /// See QPropertyWidgetView::setModifiedMarks().
    void setModifiedMarks(bool on);
    /// See QPropertyWidgetView::hasModifiedMarks().
    bool hasModifiedMarks() const;

Q_SIGNALS:
    /// Re-emits the view's valueChanged.
    void valueChanged(QPropertyWidgetItem* pItem, const QVariant& value);

private Q_SLOTS:
    void onCurrentRowChanged(const QModelIndex& current, const QModelIndex& previous);

private:
    QVBoxLayout* m_layout;
    QPropertyWidgetView* m_view;
    QTextEdit* m_descriptionPane;
};

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGET_H
