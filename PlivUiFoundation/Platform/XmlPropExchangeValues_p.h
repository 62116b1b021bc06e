#ifndef PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGEVALUES_P_H
#define PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGEVALUES_P_H

#include <string>

namespace pliv {
namespace XmlPropExchangeValues {

// The texts values are stored as, and their reading: each read function returns false, and
// leaves *value alone, when the text does not hold a value of that type (out of range included).
std::wstring text(bool value);
std::wstring text(int value);
std::wstring text(unsigned int value);
std::wstring text(double value); // the shortest text that reads back exactly
std::wstring text(float value);  // the shortest text that reads back exactly as a float
inline const std::wstring& text(const std::wstring& value) { return value; }

bool read(const std::wstring& text, bool* value);
bool read(const std::wstring& text, int* value);
bool read(const std::wstring& text, unsigned int* value);
bool read(const std::wstring& text, double* value);
bool read(const std::wstring& text, float* value);
bool read(const std::wstring& text, std::wstring* value);

} // namespace XmlPropExchangeValues
} // namespace pliv

#endif // PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGEVALUES_P_H
