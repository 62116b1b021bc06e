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

// The parts of an input before and after its first NUL byte (text formats never hold one).
inline QByteArray part(const std::uint8_t* data, std::size_t size, int which)
{
    const QByteArray all = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    const int nul = all.indexOf('\0');
    if (which == 0)
        return nul < 0 ? QByteArray(all.constData(), all.size()) : all.left(nul);
    return nul < 0 ? QByteArray() : all.mid(nul + 1);
}

} // namespace fuzz

#endif // FUZZ_FUZZINPUT_H
