// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYPALETTE_P_H
#define PLIVUIFOUNDATION_PROPERTYPALETTE_P_H

#include <QtGui/QColor>
#include <QtGui/QPalette>

class QPainter;
class QStyleOptionViewItem;

namespace pliv {

// The colours both property views paint rows with beyond the palette's own roles. Under a
// light palette each is the view's long-standing fixed colour; under a dark one it is moved,
// in small steps, until text on it (or it as text) keeps the contrast that WCAG asks of text.
namespace PropertyPalette {

/** WCAG relative luminance, 0 for black to 1 for white. */
double luminance(const QColor& color);
/** WCAG contrast ratio of two opaque colours, 1 to 21. */
double contrast(const QColor& a, const QColor& b);
/** Text lighter than its base: the fixed colours would be unreadable. */
bool isDark(const QPalette& palette);

/** The background of a row whose value is held back (the view's model paints it). */
QColor dirtyTint(const QPalette& palette);
/** The text of the row under the mouse. */
QColor hoverText(const QPalette& palette);
/** The outline of a colour sample. */
QColor outline(const QPalette& palette);
/**
 * Under a dark palette, sets the pen that value cells which draw their text themselves then
 * draw with: the highlighted text on a selected row, the text colour on any other. Under a
 * light palette the painter keeps its pen.
 */
void setCellPen(QPainter* painter, const QStyleOptionViewItem& option);

} // namespace PropertyPalette
} // namespace pliv

#endif // PLIVUIFOUNDATION_PROPERTYPALETTE_P_H
