// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/QWidget/QLineWidthComboBox.h"

#include "PlivUiFoundation/LineTables_p.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyleOptionComboBox>

#include <algorithm>

// Paints the closed combo box itself: when the current text is a whole number found in the label
// table, it draws a sample bar and that label, otherwise the plain text. The mouse handlers keep
// the hovered flag, from which painting picks the bar's shade.
QLineWidthComboBox::QLineWidthComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void QLineWidthComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));

    QStyleOptionComboBox option;
    initStyleOption(&option);
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);

    const QString text = currentText();
    bool isNumber = false;
    const int weight = text.toInt(&isNumber, 10);
    const auto& labels = PlivUiFoundation::lineWidthLabels();
    // A failed conversion yields 0, so isNumber is checked first to keep such a text from matching
    // a key of 0.
    const auto label = isNumber ? labels.find(weight) : labels.end();

    const QRect& area = option.rect;
    if (label == labels.end()) {
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
        return;
    }

    const int penWidth = PlivUiFoundation::linePenWidth(weight);
    const int height = area.bottom() - area.top();
    const QColor shade = hovered ? QColor(43, 43, 43) : QColor(67, 67, 67);
    // Centres the bar: an area 24 high from top 0 gives height 23, so a pen width of 4 starts at
    // 11 - 2 = 9.
    painter.fillRect(QRect(area.left() + 2, area.top() + height / 2 - penWidth / 2, 25, penWidth), shade);
    // The label gets the rest of the edit field, never less than 60 pixels, so that common
    // fonts do not cut it short.
    const int labelLeft = area.left() + 30;
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // With labelLeft 30, a field ending at 99 gives 70 pixels, one ending at 79 would give 50 and
    // gets 60.
    const int labelWidth = std::max(60, field.right() + 1 - labelLeft);
    painter.drawText(QRect(labelLeft, area.top(), labelWidth, height), Qt::AlignLeft | Qt::AlignVCenter,
                     label->second);
}

void QLineWidthComboBox::mouseMoveEvent(QMouseEvent* event)
{
    // While a button is held, moves outside the widget arrive here too, so the position is
    // checked.
    if (rect().contains(event->pos()))
        hovered = true;
    QComboBox::mouseMoveEvent(event);
}

void QLineWidthComboBox::leaveEvent(QEvent* event)
{
    hovered = false;
    QComboBox::leaveEvent(event);
}
