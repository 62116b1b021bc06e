#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItemColor.h"

#include <QtWidgets/QLineEdit>

#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <QtWidgets/QStyleOptionViewItem>

namespace {

// The colour a value holds or converts to; an invalid colour when it does not convert.
QColor toColor(const QVariant& value)
{
    return value.canConvert<QColor>() ? value.value<QColor>() : QColor();
}

}

QPropertyWidgetItemColor::QPropertyWidgetItemColor(const QString& caption)
    : QPropertyWidgetItem(caption)
{
}

QPropertyWidgetItemColor::~QPropertyWidgetItemColor() = default;

void QPropertyWidgetItemColor::setValue(const QVariant& value)
{
    if (value.userType() == QMetaType::QColor)
        QPropertyWidgetItem::setValue(value);
}

void QPropertyWidgetItemColor::paint(QPainter* painter, const QStyleOptionViewItem& option) const
{
    painter->drawText(option.rect, 0, valueToDisplayText(value()));
}

QWidget* QPropertyWidgetItemColor::createEditor(QWidget* parent)
{
    return new QLineEdit(parent); // the colour editor follows
}

QVariant QPropertyWidgetItemColor::editorData(QWidget* editor)
{
    Q_UNUSED(editor)
    return QVariant();
}

void QPropertyWidgetItemColor::setEditorData(QWidget* editor, const QVariant& value) const
{
    Q_UNUSED(editor)
    Q_UNUSED(value)
}

QString QPropertyWidgetItemColor::valueToDisplayText(const QVariant& value) const
{
    const QColor color = toColor(value);
    return QStringLiteral("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
}

QVariant QPropertyWidgetItemColor::valueFromDisplayText(const QString& text) const
{
    Q_UNUSED(text)
    return QVariant(QColor(0, 0, 0, 255));
}
