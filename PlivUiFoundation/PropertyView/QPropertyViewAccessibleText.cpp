// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewAccessibleText_p.h"

#include "PlivUiFoundation/LibraryTranslate_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewDelegate.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"

#include <QtCore/QModelIndex>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOptionViewItem>
#include <QtWidgets/QWidget>

namespace {

// Supplies the texts a screen reader gets for a property row and its editor. Names come straight
// from the item, while a value is collected by painting its cell into a dummy device: valueText()
// points the shared variable taken at a list, and take() appends to that list each text it is
// handed during the paint. The variable is a plain global without locking, so this belongs on the
// GUI thread, where widgets are painted.
const int NameColumn = 0;
const int ValueColumn = 1;

// The texts of the cell being taken; null while none is.
QStringList* taken = nullptr;

QString valueText(const QPropertyViewItem* item)
{
    if (!item->object())
        return QString();
    // Answered before any painting, so a mixed row reads as this one phrase and not as a value.
    if (item->isMixed())
        return PlivUiFoundation::translate(L"多个值");
    QStringList texts;
    // Must be set before paint(), since take() answers false while it is null and the text would
    // be drawn instead of collected.
    taken = &texts;
    {
        // Wide enough that nothing is elided; the image only gives the painting a device.
        QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&device);
        QStyleOptionViewItem option;
        // The rectangle is 65536 pixels wide and one text line high, far larger than the 1x1
        // image, which does not limit the layout.
        option.rect = QRect(0, 0, 1 << 16, option.fontMetrics.height());
        option.palette = QApplication::palette();
        QPropertyViewDelegate delegate(nullptr);
        // Painting changes nothing of the item; it is only not declared const.
        const_cast<QPropertyViewItem*>(item)->paint(&delegate, &painter, option, QModelIndex());
    }
    // The list is local, so the pointer has to be cleared before returning; a later take() would
    // otherwise write to a dead object.
    taken = nullptr;
    return texts.join(QLatin1Char(' '));
}

} // namespace

QString QPropertyViewAccessibleText::cellText(const QPropertyViewItem* item, int column)
{
    if (!item)
        return QString();
    if (column == NameColumn)
        return item->aliasName();
    if (column == ValueColumn)
        return valueText(item);
    return QString();
}

QString QPropertyViewAccessibleText::description(const QPropertyViewItem* item, int column)
{
    if (!item)
        return QString();
    // The item's own description wins for whatever column is asked; the tips below are only the
    // fallback.
    if (!item->desc().isEmpty())
        return item->desc();
    if (column == NameColumn)
        return item->nameTip(false);
    if (column == ValueColumn)
        return item->valueTip(false);
    return QString();
}

void QPropertyViewAccessibleText::nameEditor(const QPropertyViewItem* item, QWidget* editor)
{
    if (item && editor)
        editor->setAccessibleName(item->path(QStringLiteral("."), true, nullptr));
}

bool QPropertyViewAccessibleText::take(const QString& text)
{
    if (!taken)
        return false;
    // An empty text is skipped but still answered with true: nothing is drawn, and the join gets
    // no doubled spaces.
    if (!text.isEmpty())
        taken->append(text);
    return true;
}
