// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETKEYS_P_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETKEYS_P_H

#include <QtCore/QModelIndex>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVariant>

class QKeyEvent;
class QWidget;
class QPropertyWidgetDelegate;
class QPropertyWidgetItem;
class QPropertyWidgetView;

// The keyboard editing of a property grid (QPropertyWidgetView::setKeyboardEditing): opening
// the current value's editor from the keyboard, ending an editor with Enter, Tab, Backtab or
// Escape, and toggling a bool with Space. Watches the view's keys and those of the editors it
// opens; with the switch off it lets every key through.
class QPropertyWidgetKeys : public QObject
{
    Q_OBJECT

public:
    QPropertyWidgetKeys(QPropertyWidgetView* view, QPropertyWidgetDelegate* delegate);

    // The delegate made \a editor for \a item: remembers what Escape gives back.
    void editorOpened(QPropertyWidgetItem* item, QWidget* editor);
    // A key of an open editor; true when it was handled here.
    bool editorEvent(QObject* watched, QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isOn() const;
    bool viewKey(QKeyEvent* event);
    bool editsValue(const QModelIndex& index) const;
    bool open(const QModelIndex& index, const QKeyEvent* typed);
    bool toggle(const QModelIndex& index);
    // Closes the open editor, committing it (\a keep) or giving back the value from before it
    // opened; the row it edited stays current.
    void finish(bool keep);
    void move(bool forward);

    QPropertyWidgetView* view;
    QPropertyWidgetDelegate* delegate;
    QPointer<QWidget> editor;
    QPointer<QPropertyWidgetItem> item; // what editor edits
    QPersistentModelIndex index;        // where
    QVariant opened;                    // the item's value when editor opened
};

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETKEYS_P_H
