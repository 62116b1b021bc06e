// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWINTEGERTYPE_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWINTEGERTYPE_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewMgr.h"

#include <climits>

/**
 * \ingroup propertyview
 * The value type registered for "int": paints the number as text and edits it with a
 * QPropertyViewIntegerEditor.
 */
class PLIVUIFOUNDATION_EXPORT QPropertyViewIntegerType : public QPropertyViewType
{
public:
    QPropertyViewIntegerType() = default;

    /** A new QPropertyViewIntegerEditor with the full int range; the caller owns it. */
    QPropertyViewEditorFactory* getEditor() const override;
    /** Stores through the item and passes on its answer. */
    bool setEditorData(QPropertyViewItem* item, const QVariant& value) override;
    /** Paints the value's text, followed by the item's suffix attribute when it has one. */
    void draw(QPropertyViewItem* item, const QPropertyViewDelegate* delegate, QPainter* painter,
              const QStyleOptionViewItem& option, const QModelIndex& index, const QVariant& value,
              const QPropertyViewDelegate::ItemState& state) override;
};

/**
 * \ingroup propertyview
 * A QSpinBox editor. The edited item's valid minValue and maxValue narrow the range of the
 * spin box it creates, and its attributes (QPropertyViewItem::attribute()) win over both: its
 * minimum and maximum, single step and suffix. The factory's own range stays for the next item.
 */
class PLIVUIFOUNDATION_EXPORT QPropertyViewIntegerEditor : public QPropertyViewEditorFactory
{
public:
    /** A factory of spin boxes from `minimum` to `maximum` stepping by `singleStep`. */
    explicit QPropertyViewIntegerEditor(int minimum = INT_MIN, int maximum = INT_MAX,
                                        int singleStep = 1);

    QWidget* createEdit(QWidget* parent) override;
    /** Connects the spin box's valueChanged(int) to member of receiver. */
    void connect(QWidget* editor, QObject* receiver, const char* member) override;
    /** The spin box's value as an int variant. */
    QVariant getValue(QWidget* editor) override;
    void setValue(QWidget* editor, const QVariant& value) override;

private:
    int minimum;
    int maximum;
    int singleStep;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWINTEGERTYPE_H
