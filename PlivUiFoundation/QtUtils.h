// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_QTUTILS_H
#define PLIVUIFOUNDATION_QTUTILS_H

#include "PlivUiFoundation/ColorInfo.h"
#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtGui/QColor>
#include <QtGui/QIcon>

#include <string>
#include <vector>

class QAction;
class QMenu;
class QObject;
class QPainter;

/// \brief The maker's namespace for platform types and utilities.
namespace pliv {
/**
 * \ingroup pickers
 * \brief Colour utilities: the colour text form, the built-in colours and swatches, and
 * small helpers for menus and objects made by type name.
 */
namespace QtUtils {

/// The text form of a colour: red, green and blue as decimal integers joined by commas
/// ("255,128,0"); alpha is never written.
PLIVUIFOUNDATION_EXPORT QString ColorToString(const QColor& color);

/// Reads the text form back. The first three comma-separated fields must be integers from 0
/// to 255; further fields are ignored. Sets red, green and blue of `color` (alpha and the rest
/// are kept) and returns true; on malformed text returns false and leaves `color` untouched.
PLIVUIFOUNDATION_EXPORT bool ColorFromString(const QString& text, QColor& color);

/// The seven built-in colours in display order: red, yellow, green, cyan, blue, magenta, white.
/// Created on first use (thread-safe), never changed afterwards.
PLIVUIFOUNDATION_EXPORT const std::vector<ColorInfo>& GetBuiltInColors();

/// The untranslated built-in name of `color` (QColor equality, alpha included), else its text form.
PLIVUIFOUNDATION_EXPORT QString GetColorName(const QColor& color);

/// A `size` swatch: a black one-pixel frame around `color` (a translucent colour shows over
/// white, so no pixel is transparent). A null icon for an empty size.
PLIVUIFOUNDATION_EXPORT QIcon CreateColorIcon(QColor color, QSize size);

/// Paints a square swatch (3 pixels in from the top-left of `rect`, outlined with the painter's
/// current pen) followed by the colour's name, starting rect.height() pixels from the left.
/// The painter's state is used as it is and not restored.
PLIVUIFOUNDATION_EXPORT void PaintColor(QPainter* painter, const QRect& rect, const QColor& color);

/// Adds a new action with `text` and `data` to `menu`; `parent` owns it (with a null parent,
/// the caller does). Returns null, creating nothing, for a null menu.
PLIVUIFOUNDATION_EXPORT QAction* AddAction(QMenu* menu, const std::wstring& text, const QVariant& data,
                                           QObject* parent);

/// The first action of `menu` whose data, read as int, is `id` (actions without data read as 0).
PLIVUIFOUNDATION_EXPORT QAction* FindAction(QMenu* menu, int id);

/// A new parentless instance of the QObject class registered with the meta-type system under
/// `typeName` (for example "MyClass*"), made through its invokable default constructor.
/// Null when the name is unknown, not a QObject pointer type, or not constructible.
PLIVUIFOUNDATION_EXPORT QObject* CreateObject(const QString& typeName);

} // namespace QtUtils
} // namespace pliv

#endif // PLIVUIFOUNDATION_QTUTILS_H
