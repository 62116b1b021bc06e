// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef FUZZ_FUZZINPUT_H
#define FUZZ_FUZZINPUT_H

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Splits an input into a leading selector byte and the rest as text.
struct SelectorAndText
{
    SelectorAndText(const std::uint8_t* data, std::size_t size)
        : selector(size > 0 ? data[0] : 0)
        , text(size > 1 ? QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, int(size - 1)) : QString())
    {
    }
    std::uint8_t selector;
    QString text;
};

// The parts of an input between NUL bytes (the text formats never hold one): part 0 up to the
// first NUL, part 1 up to the second, and so on; empty when the input has fewer.
inline QByteArray part(const std::uint8_t* data, std::size_t size, int which)
{
    const QByteArray all = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    int begin = 0;
    for (int i = 0; i < which; ++i) {
        const int nul = all.indexOf('\0', begin);
        if (nul < 0)
            return QByteArray();
        begin = nul + 1;
    }
    const int end = all.indexOf('\0', begin);
    return QByteArray(all.constData() + begin, (end < 0 ? all.size() : end) - begin);
}

} // namespace fuzz

#endif // FUZZ_FUZZINPUT_H
