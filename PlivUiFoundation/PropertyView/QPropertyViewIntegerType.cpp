// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewIntegerType.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewBuiltInType_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewNumberEdit_p.h"

#include <QtWidgets/QSpinBox>

namespace {

using IntegerType = QPropertyViewBuiltInType<QPropertyViewNumberEdit::SpinBoxEdit<QSpinBox>>;

} // namespace

// Serves int properties with the shared number-editing helpers, bound here to QSpinBox through the
// IntegerType alias. The value type creates the editor factory, stores edited values through the
// item and paints them as text. The factory keeps its own range and step, makes the spin box from
// them, and then connects, reads and loads it through the same alias.
QPropertyViewEditorFactory* QPropertyViewIntegerType::getEditor() const
{
    return new QPropertyViewIntegerEditor;
}

bool QPropertyViewIntegerType::setEditorData(QPropertyViewItem* item, const QVariant& value)
{
    return IntegerType::store(item, value);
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
    // The stored range and step go in unchanged for each new spin box, so one factory can make
    // several editors.
    return QPropertyViewNumberEdit::createSpinBox<QSpinBox>(parent, minimum, maximum, singleStep);
}

void QPropertyViewIntegerEditor::connect(QWidget* editor, QObject* receiver, const char* member)
{
    // The widget must be one that createEdit made, since the alias works on the QSpinBox kind of
    // editor; the same holds for getValue and setValue.
    IntegerType::connect(editor, receiver, member);
}

QVariant QPropertyViewIntegerEditor::getValue(QWidget* editor)
{
    return IntegerType::value(editor);
}

void QPropertyViewIntegerEditor::setValue(QWidget* editor, const QVariant& value)
{
    IntegerType::setValue(editor, value);
}
