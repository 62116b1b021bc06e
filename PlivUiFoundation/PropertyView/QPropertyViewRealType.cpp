// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewRealType.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewBuiltInType_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewNumberEdit_p.h"

#include <QtWidgets/QDoubleSpinBox>

namespace {

using RealType = QPropertyViewBuiltInType<QPropertyViewNumberEdit::SpinBoxEdit<QDoubleSpinBox>>;

const int Decimals = 6;

// The decimals attribute of the item whose editor is being made, else the stated six.
int editorDecimals()
{
    int decimals = Decimals;
    // attributeNumber() writes to decimals only when the attribute exists and converts to a
    // number, so the default survives a missing or unreadable one.
    if (const QPropertyViewItem* item = QPropertyViewMgr::instance()->editItem())
        QPropertyViewNumberEdit::attributeNumber(item, QPropertyViewModel::DecimalsAttribute, decimals);
    // An attribute of -2 gives 0 decimals and one of 400 gives 323.
    return qBound(0, decimals, QPropertyViewNumberEdit::MaximumDecimals);
}

} // namespace

QPropertyViewEditorFactory* QPropertyViewRealType::getEditor() const
{
    // The constructor's default arguments apply: -1e50 to 1e50 in steps of 1.
    return new QPropertyViewRealEditor;
}

bool QPropertyViewRealType::setEditorData(QPropertyViewItem* item, const QVariant& value)
{
    return RealType::store(item, value);
}

void QPropertyViewRealType::draw(QPropertyViewItem* item, const QPropertyViewDelegate* delegate,
                                 QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index, const QVariant& value,
                                 const QPropertyViewDelegate::ItemState& state)
{
    // The closing true marks the value as real, which lets shownText() apply the decimals
    // attribute: 2.5 with decimals 2 and the suffix " mm" is painted as "2.50 mm".
    QPropertyViewNumberEdit::drawAsText(item, delegate, painter, option, index, value, state, true);
}

QPropertyViewRealEditor::QPropertyViewRealEditor(double minimum, double maximum,
                                                 double singleStep)
    : minimum(minimum)
    , maximum(maximum)
    , singleStep(singleStep)
{
}

void QPropertyViewRealEditor::setType(const Type& type)
{
    realType = type;
}

const QPropertyViewRealEditor::Type& QPropertyViewRealEditor::type() const
{
    return realType;
}

QWidget* QPropertyViewRealEditor::createEdit(QWidget* parent)
{
    // The bounds go in by value, so an item changes copies and not these members. With the default
    // range, a minValue of 0 and a minimum attribute of 5, the spin box starts at 5.
    auto* spinBox = QPropertyViewNumberEdit::createSpinBox<QDoubleSpinBox>(parent, minimum,
                                                                           maximum, singleStep);
    spinBox->setDecimals(editorDecimals());
    return spinBox;
}

void QPropertyViewRealEditor::connect(QWidget* editor, QObject* receiver, const char* member)
{
    // The spin box's value() is a double here, so SpinBoxEdit::changed() picks the
    // valueChanged(double) signal.
    RealType::connect(editor, receiver, member);
}

QVariant QPropertyViewRealEditor::getValue(QWidget* editor)
{
    return RealType::value(editor);
}

void QPropertyViewRealEditor::setValue(QWidget* editor, const QVariant& value)
{
    // SpinBoxEdit::write() turns a value that is no number into 0, which the spin box then clamps
    // to its range.
    RealType::setValue(editor, value);
}
