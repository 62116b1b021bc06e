// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PropertyWidgetItemColor.h"

#include "PlivUiFoundation/PropertyWidget/ItemEditor_p.h"
#include "PlivUiFoundation/PropertyWidget/ItemPainting_p.h"
#include "PlivUiFoundation/PropertyWidget/PropExchangeHelpers_p.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItemAccess_p.h"
#include "PlivUiFoundation/QWidget/QColorComboBox.h"
#include "PlivUiFoundation/QtUtils.h"

namespace {
using ColorEditor = pliv::ItemEditor<QColorComboBox, &QColorComboBox::currentColor, &QColorComboBox::setCurrentColor>;
} // namespace

// Ties a QColor value to the grid: it is painted as a swatch, edited through a QColorComboBox,
// turned to and from text, and exchanged with value archives. New values pass the checks in
// setValue(), except a loaded colour, which DoValueExchange() gives straight to
// QPropertyWidgetItem::setValue(). Editors that ColorEditor does not handle are left to the base
// item.
PropertyWidgetItemColor::PropertyWidgetItemColor() = default;

PropertyWidgetItemColor::PropertyWidgetItemColor(const QString& caption)
    : PropertyWidgetItem(caption)
{
}

void PropertyWidgetItemColor::setValue(const QVariant& value)
{
    // Text is dropped here even when it spells a colour, such as "255,0,0"; it has to go through
    // valueFromDisplayText() first.
    if (value.userType() != QMetaType::QColor || value.value<QColor>() == this->value().value<QColor>())
        return;
    QPropertyWidgetItem::setValue(value);
}

void PropertyWidgetItemColor::paint(QPainter* painter, const QStyleOptionViewItem& option) const
{
    // The selection background goes first, or it would cover the swatch.
    pliv::fillSelectedCell(painter, option);
    pliv::QtUtils::PaintColor(painter, option.rect, value().value<QColor>());
}

QWidget* PropertyWidgetItemColor::createEditor(QWidget* parent)
{
    return ColorEditor::create(parent, [](QColorComboBox& comboBox) {
        comboBox.setEditable(false);
        // The editor lies over the painted cell, so it fills its own background to keep the cell
        // from showing through.
        comboBox.setAutoFillBackground(true);
    });
}

QVariant PropertyWidgetItemColor::editorData(QWidget* editor)
{
    if (const std::optional<QVariant> value = ColorEditor::read(editor))
        return *value;
    return PropertyWidgetItem::editorData(editor);
}

void PropertyWidgetItemColor::setEditorData(QWidget* editor, const QVariant& value) const
{
    if (!ColorEditor::write(editor, value))
        PropertyWidgetItem::setEditorData(editor, value);
}

QString PropertyWidgetItemColor::valueToDisplayText(const QVariant& value) const
{
    return pliv::QtUtils::ColorToString(value.value<QColor>());
}

QVariant PropertyWidgetItemColor::valueFromDisplayText(const QString& text) const
{
    // Starts out invalid; whatever the text, the result is a variant of type QColor, the type
    // setValue() insists on.
    QColor colour;
    pliv::QtUtils::ColorFromString(text, colour);
    return QVariant(colour);
}

void PropertyWidgetItemColor::DoPropExchange(pliv::IPropExchange* exchange)
{
    PropertyWidgetItem::DoPropExchange(exchange);
}

void PropertyWidgetItemColor::DoValueExchange(pliv::IPropExchange* exchange)
{
    // The inherited version would pass setValue() a QString, which this class drops.
    QColor colour = value().value<QColor>();
    if (pliv::PropExchangeHelpers::exchangeValue(exchange, PropertyWidgetItemAccess::propName(*this), colour, QColor(0, 0, 0), QColor(1, 1, 1)))
        QPropertyWidgetItem::setValue(QVariant(colour));
}
