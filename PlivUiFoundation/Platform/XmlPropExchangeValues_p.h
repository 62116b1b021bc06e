// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGEVALUES_P_H
#define PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGEVALUES_P_H

#include "XmlPropExchangeNode_p.h"

#include <string>

namespace pliv {
namespace XmlPropExchangeValues {

// The texts values are stored as, and their reading: each read function returns false, and
// leaves *value alone, when the text does not hold a value of that type (out of range included).
XmlPropExchangeText text(bool value);
XmlPropExchangeText text(int value);
XmlPropExchangeText text(unsigned int value);
XmlPropExchangeText text(double value); // the shortest text that reads back exactly
XmlPropExchangeText text(float value);  // the shortest text that reads back exactly as a float
XmlPropExchangeText text(const std::wstring& value);

bool read(const XmlPropExchangeText& text, bool* value);
bool read(const XmlPropExchangeText& text, int* value);
bool read(const XmlPropExchangeText& text, unsigned int* value);
bool read(const XmlPropExchangeText& text, double* value);
bool read(const XmlPropExchangeText& text, float* value);
bool read(const XmlPropExchangeText& text, std::wstring* value);

} // namespace XmlPropExchangeValues
} // namespace pliv

#endif // PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGEVALUES_P_H
