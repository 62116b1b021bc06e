// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewColorType.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewNumberEdit_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewTree.h"
#include "PlivUiFoundation/QWidget/QColorEdit.h"

#include <QtGui/QColor>

// Connects QColor values to the property view: the type class hands out the editor factory, stores
// through the item and paints through the delegate, while the editor class wraps a QColorEdit. The
// editor exchanges colours as name text; painting converts the variant to a QColor instead. The
// editor methods receive a plain QWidget and cast it back, so another kind of widget is ignored or
// yields an invalid variant.
QPropertyViewEditorFactory* QPropertyViewColorType::getEditor() const
{
    return new QPropertyViewColorEditor;
}

bool QPropertyViewColorType::setEditorData(QPropertyViewItem* item, const QVariant& value)
{
    return QPropertyViewNumberEdit::store(item, value);
}

void QPropertyViewColorType::draw(QPropertyViewItem*, const QPropertyViewDelegate* delegate,
                                  QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index, const QVariant& value,
                                  const QPropertyViewDelegate::ItemState& state)
{
    if (delegate)
        delegate->drawColor(painter, option, value.value<QColor>(), index, state);
}

QWidget* QPropertyViewColorEditor::createEdit(QWidget* parent)
{
    // The parent is expected to be the tree's viewport, one level below the tree; under any other
    // parent the cast gives null and the menu connection is left out.
    QPropertyViewTree* tree =
        parent ? qobject_cast<QPropertyViewTree*>(parent->parentWidget()) : nullptr;
    auto* edit = new QColorEdit(parent);
    edit->setAutoFillBackground(true);
    if (tree)
        QObject::connect(edit, SIGNAL(menuHidden()), tree, SLOT(closeEditorSlot()));
    return edit;
}

void QPropertyViewColorEditor::connect(QWidget* editor, QObject* receiver, const char* member)
{
    // The member arrives as a SLOT() or SIGNAL() string, which only the string-based connect
    // accepts.
    if (auto* edit = qobject_cast<QColorEdit*>(editor))
        QObject::connect(edit, SIGNAL(colorChanged(const QColor&)), receiver, member);
}

QVariant QPropertyViewColorEditor::getValue(QWidget* editor)
{
    auto* edit = qobject_cast<QColorEdit*>(editor);
    return edit ? QVariant(edit->colorName()) : QVariant();
}

void QPropertyViewColorEditor::setValue(QWidget* editor, const QVariant& value)
{
    if (auto* edit = qobject_cast<QColorEdit*>(editor))
        edit->setColorName(value.toString());
}
