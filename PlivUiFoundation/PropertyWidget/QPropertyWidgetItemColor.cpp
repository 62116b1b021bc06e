// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItemColor.h"

#include "PlivUiFoundation/QWidget/QColorEdit.h"
#include "PlivUiFoundation/QtUtils.h"

#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <QtWidgets/QStyleOptionViewItem>

namespace {

// The colour a value holds or converts to; an invalid colour when it does not convert.
QColor toColor(const QVariant& value)
{
    // canConvert() looks at the type alone, so any string passes it. "red" gives red, while a
    // string naming no colour still gives an invalid QColor.
    return value.canConvert<QColor>() ? value.value<QColor>() : QColor();
}

} // namespace

QPropertyWidgetItemColor::QPropertyWidgetItemColor(const QString& caption)
    : QPropertyWidgetItem(caption)
{
}

QPropertyWidgetItemColor::~QPropertyWidgetItemColor() = default;

void QPropertyWidgetItemColor::setValue(const QVariant& value)
{
    // The type must match exactly: a string that toColor() could convert is dropped here, with no
    // signal.
    if (value.userType() == QMetaType::QColor)
        QPropertyWidgetItem::setValue(value);
}

void QPropertyWidgetItemColor::paint(QPainter* painter, const QStyleOptionViewItem& option) const
{
    painter->drawText(option.rect, 0, valueToDisplayText(value()));
}

QWidget* QPropertyWidgetItemColor::createEditor(QWidget* parent)
{
    auto* edit = new QColorEdit(parent);
    // The editor lies over the painted cell, and without a filled background the text beneath
    // could show through.
    edit->setAutoFillBackground(true);
    return edit;
}

QVariant QPropertyWidgetItemColor::editorData(QWidget* editor)
{
    if (auto* edit = qobject_cast<QColorEdit*>(editor))
        return QVariant(edit->color());
    // An invalid result fails the type test in setValue(), so a foreign or null editor leaves the
    // value unchanged.
    return QVariant();
}

void QPropertyWidgetItemColor::setEditorData(QWidget* editor, const QVariant& value) const
{
    if (auto* edit = qobject_cast<QColorEdit*>(editor))
        edit->setColor(toColor(value));
}

QString QPropertyWidgetItemColor::valueToDisplayText(const QVariant& value) const
{
    const QColor color = toColor(value);
    // An item without a colour therefore reads as black.
    return pliv::QtUtils::ColorToString(color.isValid() ? color : QColor(0, 0, 0));
}

QVariant QPropertyWidgetItemColor::valueFromDisplayText(const QString& text) const
{
    QColor color;
    // A failed parse is overwritten, so the result holds a QColor either way and passes the type
    // test in setValue().
    if (!pliv::QtUtils::ColorFromString(text, color))
        color = QColor(0, 0, 0, 255);
    return QVariant(color);
}
