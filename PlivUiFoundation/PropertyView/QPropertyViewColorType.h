// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWCOLORTYPE_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWCOLORTYPE_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewMgr.h"

/**
 * \ingroup propertyview
 * The value type registered for "QColor": paints a swatch and the colour's \#rrggbb name and
 * edits it with a QPropertyViewColorEditor.
 */
class PLIVUIFOUNDATION_EXPORT QPropertyViewColorType : public QPropertyViewType
{
public:
    QPropertyViewColorType() = default;

    /** A new QPropertyViewColorEditor; the caller owns it. */
    QPropertyViewEditorFactory* getEditor() const override;
    /** Stores through the item and passes on its answer. */
    bool setEditorData(QPropertyViewItem* item, const QVariant& value) override;
    /** Paints value.value<QColor>(): invalid when the value does not convert. */
    void draw(QPropertyViewItem* item, const QPropertyViewDelegate* delegate, QPainter* painter,
              const QStyleOptionViewItem& option, const QModelIndex& index, const QVariant& value,
              const QPropertyViewDelegate::ItemState& state) override;
};

/**
 * \ingroup propertyview
 * A QColorEdit editor. Its value is the colour's name text. Created on the viewport of a
 * QPropertyViewTree, closing the colour edit's drop-down closes the editor.
 */
class PLIVUIFOUNDATION_EXPORT QPropertyViewColorEditor : public QPropertyViewEditorFactory
{
public:
    QPropertyViewColorEditor() = default;

    QWidget* createEdit(QWidget* parent) override;
    /** Connects the colour edit's colorChanged(const QColor&) to member of receiver. */
    void connect(QWidget* editor, QObject* receiver, const char* member) override;
    /** The colour edit's colorName() as a QString variant. */
    QVariant getValue(QWidget* editor) override;
    void setValue(QWidget* editor, const QVariant& value) override;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWCOLORTYPE_H
