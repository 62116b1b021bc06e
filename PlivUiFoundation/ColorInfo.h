#ifndef PLIVUIFOUNDATION_COLORINFO_H
#define PLIVUIFOUNDATION_COLORINFO_H

#include <QtGui/QColor>

namespace pliv {

// One built-in colour: its value and its untranslated display name.
struct ColorInfo
{
    QColor color;
    // Static text, owned by nobody; valid for the library's lifetime.
    const wchar_t* name;
};

} // namespace pliv

#endif // PLIVUIFOUNDATION_COLORINFO_H
