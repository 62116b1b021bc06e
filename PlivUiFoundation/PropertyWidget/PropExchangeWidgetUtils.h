// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_PROPEXCHANGEWIDGETUTILS_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_PROPEXCHANGEWIDGETUTILS_H

#include "PlivUiFoundation/Platform/PropExchangeUtils.h"
#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtGui/QColor>

class QButtonGroup;
class QCheckBox;
class QColorComboBox;
class QComboBox;
class QLineEdit;

namespace pliv {
namespace PropExchangeUtils {

/** \name Qt values and widgets
 * Each helper exchanges one named value in whichever direction the archive runs: while
 * storing it writes the current value; while loading it replaces it with the value read,
 * and a key the archive lacks leaves it as it was. A null archive or widget exchanges nothing.
 */
//@{

/// The text as a wide string.
PLIVUIFOUNDATION_EXPORT void PX_Value(IPropExchange* exchange, const std::wstring& name, QString& value);
/// The colour in the text form of pliv::QtUtils::ColorToString (red,green,blue; alpha is not
/// stored, and loading keeps it). A loaded text with fewer than three fields changes nothing.
PLIVUIFOUNDATION_EXPORT void PX_Value(IPropExchange* exchange, const std::wstring& name, QColor& value);
/**
 * The value as the plain type chosen by the QVariant type number type: 1 bool, 2 int,
 * 3 unsigned int, 6 double, 10 QString, 38 float. In both directions value then holds that
 * type. Any other type exchanges nothing and leaves value unchanged.
 */
PLIVUIFOUNDATION_EXPORT void PX_Value(IPropExchange* exchange, const std::wstring& name, QVariant& value, int type);

/// The line edit's text.
PLIVUIFOUNDATION_EXPORT void PX_Widget(IPropExchange* exchange, const std::wstring& name, QLineEdit* edit);
/// The combo box's current text (a non-editable box keeps its entry for a text it lacks).
PLIVUIFOUNDATION_EXPORT void PX_Widget(IPropExchange* exchange, const std::wstring& name, QComboBox* comboBox);
/// The check box's checked state.
PLIVUIFOUNDATION_EXPORT void PX_Widget(IPropExchange* exchange, const std::wstring& name, QCheckBox* checkBox);
/// The combo box's current colour, stored as by PX_Value for QColor.
PLIVUIFOUNDATION_EXPORT void PX_Widget(IPropExchange* exchange, const std::wstring& name, QColorComboBox* comboBox);
/**
 * The number of the group's checked radio button, as an int; other buttons are not counted.
 * A radio button's number is its dynamic property "UserData" (as int) when set, else its
 * position among the group's radio buttons. -1 when none is checked. Loading checks each
 * radio button exactly when the number is its own.
 */
PLIVUIFOUNDATION_EXPORT void PX_Widget(IPropExchange* exchange, const std::wstring& name, QButtonGroup* group);

//@}

} // namespace PropExchangeUtils
} // namespace pliv

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_PROPEXCHANGEWIDGETUTILS_H
