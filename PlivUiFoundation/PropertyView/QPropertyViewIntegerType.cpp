// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewIntegerType.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewNumberEdit_p.h"

#include <QtWidgets/QSpinBox>

QPropertyViewEditorFactory* QPropertyViewIntegerType::getEditor() const
{
    return new QPropertyViewIntegerEditor;
}

bool QPropertyViewIntegerType::setEditorData(QPropertyViewItem* item, const QVariant& value)
{
    return QPropertyViewNumberEdit::store(item, value);
}

void QPropertyViewIntegerType::draw(QPropertyViewItem* item, const QPropertyViewDelegate* delegate,
                                    QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index, const QVariant& value,
                                    const QPropertyViewDelegate::ItemState& state)
{
    QPropertyViewNumberEdit::drawAsText(item, delegate, painter, option, index, value, state, false);
}

QPropertyViewIntegerEditor::QPropertyViewIntegerEditor(int minimum, int maximum, int singleStep)
    : minimum(minimum)
    , maximum(maximum)
    , singleStep(singleStep)
{
}

QWidget* QPropertyViewIntegerEditor::createEdit(QWidget* parent)
{
    return QPropertyViewNumberEdit::createSpinBox<QSpinBox>(parent, minimum, maximum, singleStep);
}

void QPropertyViewIntegerEditor::connect(QWidget* editor, QObject* receiver, const char* member)
{
    if (auto* spinBox = qobject_cast<QSpinBox*>(editor))
        QObject::connect(spinBox, SIGNAL(valueChanged(int)), receiver, member);
}

QVariant QPropertyViewIntegerEditor::getValue(QWidget* editor)
{
    auto* spinBox = qobject_cast<QSpinBox*>(editor);
    return spinBox ? QVariant(spinBox->value()) : QVariant();
}

void QPropertyViewIntegerEditor::setValue(QWidget* editor, const QVariant& value)
{
    if (auto* spinBox = qobject_cast<QSpinBox*>(editor))
        spinBox->setValue(value.toInt());
}
