// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETMARKS_P_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETMARKS_P_H

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QVariant>
#include <QtWidgets/QStyleOptionViewItem>

#include <vector>

class QPropertyWidgetItem;
class QPropertyWidgetModel;

// Which items of a grid the user changed: the value an item was given (by the host, while it
// builds or loads the sheet, or at any time) is kept aside when the user first changes it,
// and the item is modified while its value differs from that one. A value the host gives
// later is the new given value. Items the user never changed cost nothing.
class QPropertyWidgetMarks
{
public:
    // Marks a change of item's value that the user makes through the grid (an editor, a click,
    // an undo or redo): the values it writes are not given ones.
    class UserChange
    {
    public:
        explicit UserChange(QPropertyWidgetItem* item);
        ~UserChange();
        UserChange(const UserChange&) = delete;
        UserChange& operator=(const UserChange&) = delete;

    private:
        QPointer<QPropertyWidgetModel> m_model;
        const QPropertyWidgetItem* m_item = nullptr;
    };

    // An editor opened on item may write to it while the user works in it: until it closes,
    // what item is set to is the user's.
    void editorOpened(QPropertyWidgetItem* item);
    void editorClosed();

    bool isModified(const QPropertyWidgetItem* item) const;
    // item's value changed: unless the user changes it, the new value is a given one.
    void valueChanged(const QPropertyWidgetItem* item);
    // The sheet is emptied.
    void clear();

    // option, with a bold font when the grid marks modified items and item is one.
    static QStyleOptionViewItem captionOption(const QPropertyWidgetModel* model, const QPropertyWidgetItem* item,
                                              const QStyleOptionViewItem& option);

private:
    struct Given
    {
        QPointer<QPropertyWidgetItem> item; // tells a deleted item from a new one at its address
        QVariant value;
    };
    // Keeps item's given value aside unless it is kept already.
    void keepGiven(QPropertyWidgetItem* item);

    QHash<const QPropertyWidgetItem*, Given> m_given;
    QPointer<QPropertyWidgetItem> m_editing;
    std::vector<const QPropertyWidgetItem*> m_changing;
};

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETMARKS_P_H
