// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGECODEC_P_H
#define PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGECODEC_P_H

#include <QtCore/QString>

#include <string>

namespace pliv {
namespace XmlPropExchangeCodec {

// Wide strings hold any 32-bit code unit; XML carries only some characters, and names only a
// few of those. Everything else travels as _xHHHH_ (up to U+FFFF) or _xHHHHHHHH_, and an
// underscore that would start such an escape is itself escaped, so every string round-trips.

// An XML name for name; the empty name becomes "_x_".
QString encodeName(const std::wstring& name);
// Text holding only characters XML can carry.
QString encodeText(const std::wstring& text);

// True when data holds no escape's underscore, no surrogate and only characters XML carries:
// then every QChar is one wide character as it stands, and the text is its own text form,
// which is what nearly every name and value looks like.
bool isPlain(const QChar* data, int size);

std::wstring decodeName(const QChar* data, int size);
std::wstring decodeText(const QChar* data, int size);

inline std::wstring decodeName(QStringView name) { return decodeName(name.data(), name.size()); }
inline std::wstring decodeText(const QString& text) { return decodeText(text.data(), text.size()); }
inline std::wstring decodeText(QStringView text) { return decodeText(text.data(), text.size()); }

} // namespace XmlPropExchangeCodec
} // namespace pliv

#endif // PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGECODEC_P_H
