// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewColorType.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewBuiltInType_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewTree.h"
#include "PlivUiFoundation/QWidget/QColorEdit.h"

#include <QtGui/QColor>

namespace {

// Connects the colour value type to its QColorEdit editor. ColorEdit states what is particular to
// that widget, and the shared QPropertyViewBuiltInType template supplies the casting and null
// checks that the thin overrides below forward to. Colours leave the editor as name texts and
// become QColor again only when a cell is drawn.
struct ColorEdit
{
    using Widget = QColorEdit;
    static const char* changed() { return SIGNAL(colorChanged(const QColor&)); }
    static QVariant read(const QColorEdit& edit) { return edit.colorName(); }
    // Text is the common form here: a QColor variant converts to its name, so both a colour and a
    // name can be loaded.
    static void write(QColorEdit& edit, const QVariant& value) { edit.setColorName(value.toString()); }
};

using ColorType = QPropertyViewBuiltInType<ColorEdit>;

} // namespace

QPropertyViewEditorFactory* QPropertyViewColorType::getEditor() const
{
    return new QPropertyViewColorEditor;
}

bool QPropertyViewColorType::setEditorData(QPropertyViewItem* item, const QVariant& value)
{
    // A null item gives false, just like a value the item refuses.
    return ColorType::store(item, value);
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
    // An item view's editors are children of its viewport, so the tree is the parent's parent.
    // With another parent the cast gives null and the editor works without the closing connection.
    QPropertyViewTree* tree =
        parent ? qobject_cast<QPropertyViewTree*>(parent->parentWidget()) : nullptr;
    auto* edit = new QColorEdit(parent);
    // Without a filled background the cell painted underneath would show through the editor.
    edit->setAutoFillBackground(true);
    if (tree)
        QObject::connect(edit, SIGNAL(menuHidden()), tree, SLOT(closeEditorSlot()));
    return edit;
}

void QPropertyViewColorEditor::connect(QWidget* editor, QObject* receiver, const char* member)
{
    ColorType::connect(editor, receiver, member);
}

QVariant QPropertyViewColorEditor::getValue(QWidget* editor)
{
    // An editor that is not a QColorEdit gives an invalid QVariant, which differs from an empty
    // name.
    return ColorType::value(editor);
}

void QPropertyViewColorEditor::setValue(QWidget* editor, const QVariant& value)
{
    ColorType::setValue(editor, value);
}
