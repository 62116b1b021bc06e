// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWTYPEDEDITORS_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWTYPEDEDITORS_P_H

#include <QtCore/QVariant>

class QObject;
class QWidget;

// The editors of the types that otherwise get the plain line edit, for the model's
// QPropertyViewModel::TypedEditors. Hosts find them by object name: "dateEdit" (a QDateEdit
// with a calendar pop-up), "timeEdit", "dateTimeEdit", "fontEdit" and "stringListEdit" (line
// edits with a button that opens a dialog), "keySequenceEdit", "urlEdit" and "charEdit".
namespace QPropertyViewTypedEditors {

// A new editor as a child of parent for a value of type (a QMetaType type), showing value,
// whose every edit calls member of receiver (a slot in Qt's string form); null for a type
// without one.
QWidget* create(int type, const QVariant& value, QWidget* parent, QObject* receiver, const char* member);

// Whether editor is one create() made whose value is read here; value is then what it holds
// to store, invalid for nothing (a line edit not changed by the user, text that is no URL).
// The font's edit is not read here: its text is read as the plain line edit's, so that a
// relative size ("+2") applies to each object's own font.
bool read(const QWidget* editor, QVariant& value);

} // namespace QPropertyViewTypedEditors

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWTYPEDEDITORS_P_H
