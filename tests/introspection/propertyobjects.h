// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef TESTS_INTROSPECTION_PROPERTYOBJECTS_H
#define TESTS_INTROSPECTION_PROPERTYOBJECTS_H

#include <QtCore/QDataStream>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QSizePolicy>

// A user type whose stream operators exchange exactly one string.
struct Tag
{
    QString text;
    // QCOMPARE and the comparison of two QVariants holding a Tag both rest on this operator.
    bool operator==(const Tag& other) const { return text == other.text; }
    bool operator!=(const Tag& other) const { return text != other.text; }
};
Q_DECLARE_METATYPE(Tag)

inline QDataStream& operator<<(QDataStream& out, const Tag& tag) { return out << tag.text; }
inline QDataStream& operator>>(QDataStream& in, Tag& tag)
{
    QString text;
    in >> text;
    // An empty tag is not a tag: report it as corrupt data, after having stored what was read.
    tag.text = text;
    // A read past the end also arrives here with an empty text. QDataStream keeps the first error
    // it was given, so this call does not replace that status.
    if (text.isEmpty())
        in.setStatus(QDataStream::ReadCorruptData);
    return in;
}

// A user type written as two strings: it has no one-line text.
struct TagPair
{
    // The type has no operator==, so tests compare the two strings one by one.
    QString first;
    QString second;
};
Q_DECLARE_METATYPE(TagPair)

inline QDataStream& operator<<(QDataStream& out, const TagPair& pair) { return out << pair.first << pair.second; }
inline QDataStream& operator>>(QDataStream& in, TagPair& pair) { return in >> pair.first >> pair.second; }

// Both test programs call this from initTestCase, before a row or a test refers to these types by
// name.
inline void registerTestTypes()
{
    qRegisterMetaType<Tag>("Tag");
    qRegisterMetaType<TagPair>("TagPair");
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 finds the stream operators and operator== by itself.
    qRegisterMetaTypeStreamOperators<Tag>("Tag");
    // Without a comparator, Qt 5 does not compare two QVariants of a user type by their contents,
    // and equal tags would count as different.
    QMetaType::registerEqualsComparator<Tag>();
    qRegisterMetaTypeStreamOperators<TagPair>("TagPair");
#endif
}

// QObject's objectName has absolute index 0, so locked is 1 and count is 2. Derived classes start
// at 3, and the index tests rely on these numbers.
class BaseObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool locked READ isLocked)
    Q_PROPERTY(int count READ count WRITE setCount)

public:
    // The property has no WRITE function, which makes it the read-only case of the tests.
    bool isLocked() const { return true; }
    int count() const { return m_count; }
    void setCount(int count) { m_count = count; }

private:
    // The tests expect 7 from an untouched object.
    int m_count = 7;
};

// Declares no properties of its own.
class PlainObject : public BaseObject
{
    Q_OBJECT
};

// The order of the declarations is part of the tests: own index i is absolute index i + 3, from
// enabledFlag at 0 (3) to tag at 13 (16). A property inserted in the middle shifts the numbers
// written in the test tables.
class SampleObject : public BaseObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabledFlag MEMBER m_enabled)
    Q_PROPERTY(double ratio MEMBER m_ratio)
    Q_PROPERTY(QString label MEMBER m_label)
    Q_PROPERTY(QColor colour MEMBER m_colour)
    Q_PROPERTY(QPoint point MEMBER m_point)
    Q_PROPERTY(QPointF pointF MEMBER m_pointF)
    Q_PROPERTY(QSize size MEMBER m_size)
    Q_PROPERTY(QRect rect MEMBER m_rect)
    Q_PROPERTY(QRectF rectF MEMBER m_rectF)
    Q_PROPERTY(QSizePolicy policy MEMBER m_policy)
    Q_PROPERTY(QFont font MEMBER m_font)
    Q_PROPERTY(Mode mode MEMBER m_mode)
    Q_PROPERTY(Options options READ options WRITE setOptions)
    Q_PROPERTY(Tag tag MEMBER m_tag)

public:
    // Zero and Nought share a value.
    enum Mode {
        Zero = 0,
        // Makes the way back from 0 to a key ambiguous; look-ups by value are expected to answer
        // Zero.
        Nought = 0,
        Two = 2,
        Three = 3
    };
    Q_ENUM(Mode)
    enum Option {
        // One bit per key, so a combination such as 5 splits into OptA and OptC in one way only.
        OptA = 1,
        OptB = 2,
        OptC = 4
    };
    Q_DECLARE_FLAGS(Options, Option)
    Q_FLAG(Options)

    Options options() const { return m_options; }
    void setOptions(Options options) { m_options = options; }

    bool m_enabled = false;
    double m_ratio = 0.5;
    QString m_label = QStringLiteral("label");
    QColor m_colour = QColor(10, 20, 30);
    QPoint m_point = QPoint(1, 2);
    QPointF m_pointF = QPointF(1.5, 2.5);
    QSize m_size = QSize(3, 4);
    // A QRect of width 10 from 0 has its right edge at 9, whereas the QRectF below ends at 10. The
    // text forms show this difference.
    QRect m_rect = QRect(0, 0, 10, 10);
    QRectF m_rectF = QRectF(0, 0, 10, 10);
    QSizePolicy m_policy = QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QFont m_font;
    Mode m_mode = Two;
    // 1 | 4 = 5, read back as "OptA|OptC".
    Options m_options = Options(OptA) | OptC;
    Tag m_tag{QStringLiteral("first")};
};

#endif // TESTS_INTROSPECTION_PROPERTYOBJECTS_H
