// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWTEXTCHECK_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWTEXTCHECK_P_H

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtGui/QFont>
#include <QtWidgets/QSizePolicy>

// Strict readings of the value texts: a text is read only when all of it has the form that the
// text conversions write (blanks around the parts aside), every number parses and fits, and
// nothing is left over. QUtil's lenient readings give the same value for every text read here.
// Only exported functions of the library are used, so that the fuzz targets can build this in.
namespace QPropertyViewTextCheck {

/** Whether values of the meta type \a type have a strict reading. */
bool isChecked(int type);

/**
 * Reads \a text strictly as a value of the meta type \a type into \a value. For a user type
 * \a value must hold a value of that type, whose stream operator reads the text; for a font,
 * \a current is the present font that "+n" and "-n" change. False (\a value untouched) when
 * the text does not read, and for types without a strict reading.
 */
bool read(const QString& text, int type, const QVariant& current, QVariant& value);

/** Two whole numbers: "x y". */
bool readPoint(const QString& text, QPoint& point);
/** Two finite numbers: "x y". */
bool readPointF(const QString& text, QPointF& point);
/** Two whole numbers: "width height". */
bool readSize(const QString& text, QSize& size);
/** Two finite numbers: "width height". */
bool readSizeF(const QString& text, QSizeF& size);
/** Four whole numbers: "{left bottom} {right top}" or the four bare. */
bool readRect(const QString& text, QRect& rect);
/** Four finite numbers: "{left bottom} {right top}" or the four bare. */
bool readRectF(const QString& text, QRectF& rect);
/**
 * Two policy words (any letter case) and optionally the two stretches from 0 to 255, parted
 * by spaces: "Preferred Fixed 0 0".
 */
bool readSizePolicy(const QString& text, QSizePolicy& policy);
/**
 * A font description of one, two, ten or eleven fields (family, point size, pixel size, style
 * hint, weight, style, underline, strike out, fixed pitch, raw mode, style name) with a family
 * and numbers where they belong; or, with a font in \a current, "+n" or "-n".
 */
bool readFont(const QString& text, const QVariant& current, QFont& font);
/** A number of the meta type \a type (integer types in range, real types finite). */
bool readNumber(const QString& text, int type, QVariant& value);

} // namespace QPropertyViewTextCheck

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWTEXTCHECK_P_H
