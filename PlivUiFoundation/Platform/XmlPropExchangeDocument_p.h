// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGEDOCUMENT_P_H
#define PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGEDOCUMENT_P_H

#include "PlivUiFoundation/Platform/XmlPropExchangeNode_p.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace pliv {
namespace XmlPropExchangeDocument {

// Sections may nest this deep when read; the root element is the first level.
const int MaxDepth = 256;

// Qt's XML reader refuses element and attribute names longer than this.
const int MaxNameLength = 4096;

// The tree the document describes, or null with *error set to "line L, column C: what".
XmlPropExchangeNode::Ptr read(const QByteArray& xml, QString* error);
// The tree as an indented UTF-8 document, written without recursion.
QByteArray write(const XmlPropExchangeNode& root);
// The first section or value name whose written form is longer than MaxNameLength, so that
// a document holding it could not be read back; false when there is none.
bool findUnreadableName(const XmlPropExchangeNode& root, std::wstring* name);

} // namespace XmlPropExchangeDocument
} // namespace pliv

#endif // PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGEDOCUMENT_P_H
