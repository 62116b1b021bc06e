// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

// Key texts read into a plain enumeration and a flag type.
#include "FuzzCheck.h"
#include "FuzzInput.h"

#include "PlivUiFoundation/PropertyView/QUtil.h"

#include <QtCore/QMetaProperty>
#include <QtCore/QObject>

namespace fuzz {

// Gives the text functions a real meta-object to work on: one property of a plain enumeration and
// one of a flag type, both writable.
class EnumHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Shape shape READ shape WRITE setShape)
    Q_PROPERTY(Sides sides READ sides WRITE setSides)

public:
    // Two keys share a value, one key is negative: the record and the matching take the first.
    enum Shape {
        Circle,
        Square,
        // Both keys stand for 1, and valueToKey(1) answers "Square". The check in enumText()
        // therefore fails if the text "Box" is ever matched to that value.
        Box = Square,
        Triangle = -7,
        Hexagon = 0x40000000
    };
    Q_ENUM(Shape)
    enum Side {
        NoSide = 0,
        Left = 1,
        Right = 2,
        Top = 4,
        Bottom = 8,
        All = 15,
        High = 0x40000000
    };
    Q_DECLARE_FLAGS(Sides, Side)
    Q_FLAG(Sides)

    Shape shape() const { return m_shape; }
    void setShape(Shape shape) { m_shape = shape; }
    Sides sides() const { return m_sides; }
    void setSides(Sides sides) { m_sides = sides; }

private:
    Shape m_shape = Circle;
    Sides m_sides;
};

namespace {

// The name must be one declared with Q_PROPERTY above; an unknown one gives index -1 and an
// invalid property.
QMetaProperty property(const char* name)
{
    const QMetaObject& meta = EnumHolder::staticMetaObject;
    return meta.property(meta.indexOfProperty(name));
}

} // namespace

void enumText(const std::uint8_t* data, std::size_t size)
{
    const SelectorAndText input(data, size);
    const QMetaProperty shape = property("shape");
    const QMetaProperty sides = property("sides");

    // No key has this value, so a result left untouched can be told from one that was set.
    int value = 12345;
    if (QUtil::stringToEnumValue(input.text, shape, value)) {
        const char* key = shape.enumerator().valueToKey(value);
        check(key && QString::fromLatin1(key).toLower() == input.text.toLower(),
              "a matched enumeration value is the first key with that name");
    } else {
        // No key is -1 either, the only negative one being -7, so this result cannot be mistaken
        // for a match.
        check(value == -1, "an unmatched enumeration text leaves -1");
    }

    // The shift puts the selector into bits 4 to 11: 1 becomes 16 and 255 becomes 4080. No key of
    // Side uses those bits, so the caller's bits and the added ones stay distinguishable.
    const int preset = int(input.selector) << 4; // bits the caller already holds
    value = preset;
    const bool matched = QUtil::stringToEnumValue(input.text, sides, value);
    check((value & preset) == preset, "flag bits the caller held are kept");
    if (!matched)
        check(value == preset, "an unmatched flag text leaves the value alone");
    else
        check((value & ~(preset | EnumHolder::All | EnumHolder::High)) == 0, "only key bits are added");

    // The remaining calls write through the properties of a live object. Their results are not
    // checked; they only have to get through any text. The first call receives value as the flag
    // read left it.
    EnumHolder holder;
    QUtil::enumPropertyStringToValue(&holder, input.selector & 1, false, input.text, value);
    QUtil::setProperty(&holder, QStringLiteral("shape"), input.text);
    QUtil::setProperty(&holder, QStringLiteral("sides"), QVariant(input.text));
}

} // namespace fuzz

#include "EnumTextFuzz.moc"
