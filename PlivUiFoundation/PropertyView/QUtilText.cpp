// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QUtil.h"
#include "PlivUiFoundation/PropertyView/QUtil_p.h"
#include "PlivUiFoundation/QtCompat_p.h"

#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtCore/QIODevice>
#include <QtCore/QLocale>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QStringBuilder>
#include <QtGui/QFont>
#include <QtGui/QFontInfo>
#include <QtGui/QGuiApplication>
#include <QtGui/QRegion>

#include <array>
#include <climits>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

namespace QUtil {

namespace {

// The stream format of Qt 5.0, in which user types exchange their text.
constexpr int UserTypeStreamVersion = QDataStream::Qt_5_0;

// --- Writing --------------------------------------------------------------------------------

// Writes a short text straight into the string it returns: one allocation per value text.
class TextBuilder
{
public:
    TextBuilder()
        : m_text(Capacity, Qt::Uninitialized)
        , m_begin(m_text.data())
        , m_pos(m_begin)
    {
    }
    Q_DISABLE_COPY_MOVE(TextBuilder)
    TextBuilder& add(char c)
    {
        if (m_pos != m_begin + Capacity)
            *m_pos++ = QLatin1Char(c);
        return *this;
    }
    TextBuilder& add(QStringView text)
    {
        const int size = qMin(int(text.size()), int(m_begin + Capacity - m_pos));
        std::memcpy(static_cast<void*>(m_pos), text.data(), size_t(size) * sizeof(QChar));
        m_pos += size;
        return *this;
    }
    TextBuilder& add(int value)
    {
        // Computed unsigned so that INT_MIN needs no special case; written from the last digit.
        unsigned int magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
        int digits = 1;
        for (unsigned int rest = magnitude; rest >= 10; rest /= 10)
            ++digits;
        const int size = digits + (value < 0 ? 1 : 0);
        if (m_begin + Capacity - m_pos < size)
            return *this;
        if (value < 0)
            *m_pos = QLatin1Char('-');
        QChar* digit = m_pos + size;
        do {
            *--digit = QLatin1Char(char('0' + magnitude % 10));
            magnitude /= 10;
        } while (magnitude);
        m_pos += size;
        return *this;
    }
    QString take()
    {
        m_text.resize(int(m_pos - m_begin));
        return std::move(m_text);
    }

private:
    // The longest text, a rectangle of four ten-digit negative numbers, has 51 characters.
    static constexpr int Capacity = 56;
    QString m_text;
    QChar* const m_begin;
    QChar* m_pos;
};

QString realText(qreal value)
{
    // The shortest text that reads back as the same number, so that edits and comparisons of
    // unchanged values never lose digits.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Empty for a value that has no word.
QStringView policyWord(int policy)
{
    switch (policy) {
    case QSizePolicy::Fixed: return u"Fixed";
    case QSizePolicy::Minimum: return u"Minimum";
    case QSizePolicy::MinimumExpanding: return u"MinimumExpanding";
    case QSizePolicy::Maximum: return u"Maximum";
    case QSizePolicy::Preferred: return u"Preferred";
    case QSizePolicy::Expanding: return u"Expanding";
    case QSizePolicy::Ignored: return u"Ignored";
    default: return QStringView();
    }
}

void addPolicy(TextBuilder& builder, int policy)
{
    const QStringView word = policyWord(policy);
    if (!word.isEmpty())
        builder.add(word);
    else
        builder.add(policy);
}

QString pairText(int first, int second)
{
    return TextBuilder().add(first).add(' ').add(second).take();
}

QString pairText(qreal first, qreal second)
{
    return realText(first) % QLatin1Char(' ') % realText(second);
}

// A rectangle is written as its left-bottom and right-top corners.
QString rectText(const QRect& rect)
{
    return TextBuilder()
        .add('{')
        .add(rect.left())
        .add(' ')
        .add(rect.bottom())
        .add(u"} {")
        .add(rect.right())
        .add(' ')
        .add(rect.top())
        .add('}')
        .take();
}

QString rectText(const QRectF& rect)
{
    return QLatin1Char('{') % realText(rect.left()) % QLatin1Char(' ') % realText(rect.bottom())
           % QLatin1String("} {") % realText(rect.right()) % QLatin1Char(' ') % realText(rect.top())
           % QLatin1Char('}');
}

QString unstretchedPolicyText(int horizontal, int vertical)
{
    TextBuilder builder;
    addPolicy(builder, horizontal);
    builder.add(' ');
    addPolicy(builder, vertical);
    return builder.add(u" 0 0").take();
}

QString sizePolicyText(const QSizePolicy& policy)
{
    // A policy is four bits per direction. The texts without stretch, nearly every policy a
    // view shows, are made once and then shared.
    constexpr int policies = 16;
    const int horizontal = policy.horizontalPolicy();
    const int vertical = policy.verticalPolicy();
    if (policy.horizontalStretch() == 0 && policy.verticalStretch() == 0) {
        static const std::array<QString, policies* policies> texts = [] {
            std::array<QString, policies * policies> made;
            for (int i = 0; i < policies * policies; ++i)
                made[size_t(i)] = unstretchedPolicyText(i / policies, i % policies);
            return made;
        }();
        return texts[size_t(horizontal * policies + vertical)];
    }
    TextBuilder builder;
    addPolicy(builder, horizontal);
    builder.add(' ');
    addPolicy(builder, vertical);
    return builder.add(' ').add(policy.horizontalStretch()).add(' ').add(policy.verticalStretch()).take();
}

// The value of a variant whose type is known to be T, read without QVariant's conversion machinery.
template <typename T>
const T& held(const QVariant& value)
{
    return *static_cast<const T*>(value.constData());
}

// Types whose QVariant text conversion always exists; the rest ask QVariant::canConvert.
bool alwaysHasText(int type)
{
    switch (type) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar:
        return true;
    default:
        return false;
    }
}

// --- Reading --------------------------------------------------------------------------------

// Equality of text with a lower-case ASCII word after lower-casing text. Of all characters
// outside ASCII only the Kelvin sign lower-cases into ASCII, to "k", which none of the words
// passed here contains; so comparing ASCII letters alone is exact.
bool equalsLowerWord(QStringView text, QLatin1String word)
{
    if (text.size() != word.size())
        return false;
    const char* letter = word.data();
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u >= 0x80)
            return false;
        const char lower = (u >= 'A' && u <= 'Z') ? char(u + ('a' - 'A')) : char(u);
        if (lower != *letter++)
            return false;
    }
    return true;
}

bool readBool(QStringView text, bool& value)
{
    for (QLatin1String word : {QLatin1String("1"), QLatin1String("true"), QLatin1String("yes"), QLatin1String("on")}) {
        if (equalsLowerWord(text, word)) {
            value = true;
            return true;
        }
    }
    for (QLatin1String word : {QLatin1String("0"), QLatin1String("false"), QLatin1String("no"), QLatin1String("off")}) {
        if (equalsLowerWord(text, word)) {
            value = false;
            return true;
        }
    }
    return false;
}

QSizePolicy::Policy readPolicy(QStringView word)
{
    static constexpr QSizePolicy::Policy policies[] = {
        QSizePolicy::Fixed, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding, QSizePolicy::Maximum,
        QSizePolicy::Preferred, QSizePolicy::Expanding, QSizePolicy::Ignored};
    static const QLatin1String words[] = {
        QLatin1String("fixed"), QLatin1String("minimum"), QLatin1String("minimumexpanding"),
        QLatin1String("maximum"), QLatin1String("preferred"), QLatin1String("expanding"),
        QLatin1String("ignored")};
    for (size_t i = 0; i < sizeof(words) / sizeof(words[0]); ++i) {
        if (equalsLowerWord(word, words[i]))
            return policies[i];
    }
    return QSizePolicy::Fixed;
}

// QString::toInt of the characters view shows, with plain decimals of up to nine digits
// read directly: they are nearly every component a view shows, and they can neither overflow
// nor be read differently.
int readInt(QStringView view, bool& ok)
{
    const int size = int(view.size());
    const QChar* data = view.data();
    const int start = (size > 0 && (data[0] == QLatin1Char('-') || data[0] == QLatin1Char('+'))) ? 1 : 0;
    if (size > start && size - start <= 9) {
        int value = 0;
        int i = start;
        for (; i < size; ++i) {
            const ushort u = data[i].unicode();
            if (u < '0' || u > '9')
                break;
            value = value * 10 + (u - '0');
        }
        if (i == size) {
            ok = true;
            return data[0] == QLatin1Char('-') ? -value : value;
        }
    }
    return view.toInt(&ok, 10);
}

// Character classes of the component scanners: blank as QRegExp's \s (QChar::isSpace), and
// the two braces. ASCII, nearly every character they see, is looked up in a table.
enum CharClass : unsigned char {
    Other,
    Blank,
    Brace
};

inline CharClass charClass(QChar c)
{
    static constexpr auto ascii = [] {
        std::array<CharClass, 128> table{};
        for (int u = 0; u < 128; ++u)
            table[size_t(u)] = QChar::isSpace(uint(u)) ? Blank : ((u == '{' || u == '}') ? Brace : Other);
        return table;
    }();
    const ushort u = c.unicode();
    return u < 128 ? ascii[u] : (QChar::isSpace(uint(u)) ? Blank : Other);
}

inline bool isBlank(QChar c)
{
    return charClass(c) == Blank;
}

// The first count runs of non-blank characters (blank as QRegExp's \s: QChar::isSpace).
int splitTokens(const QString& text, QStringView* tokens, int count)
{
    const int size = text.size();
    const QChar* data = text.constData();
    int found = 0;
    int i = 0;
    while (found < count) {
        while (i < size && isBlank(data[i]))
            ++i;
        if (i == size)
            break;
        const int start = i;
        while (i < size && !isBlank(data[i]))
            ++i;
        tokens[found++] = QStringView(data + start, i - start);
    }
    return found;
}

// Pattern "\s*(\S+)\s+(\S+)\s*" searched in text: the first two blank-separated runs.
bool matchPair(const QString& text, QStringView* captures)
{
    return splitTokens(text, captures, 2) == 2;
}

// Pattern "\s*(\S+)\s+(\S+)\s*(\S+)\s+(\S+)\s*" searched in text. Four runs give themselves;
// with three, the middle run is split before its last character, as backtracking does.
bool matchBareQuad(const QString& text, QStringView* captures)
{
    const int found = splitTokens(text, captures, 4);
    if (found == 4)
        return true;
    if (found != 3 || captures[1].size() < 2)
        return false;
    const QStringView middle = captures[1];
    captures[3] = captures[2];
    captures[1] = middle.chopped(1);
    captures[2] = middle.right(1);
    return true;
}

enum class BracedMatch {
    NoBrace,
    Canonical,
    Other
};

// The canonical "{a b} {c d}", with blanks wherever the braced pattern allows them and no other
// brace in the whole text: then "\{\s*(\S+)\s+(\S+)\s*\}\s*\{\s*(\S+)\s+(\S+)\s*\}" matches at
// the first brace with these four runs (a longer run would need a further brace to succeed).
// Other texts with a brace are left to the regular expressions; without one, neither braced
// pattern can match. One pass, since this reads every rectangle a view edits.
BracedMatch matchCanonicalBracedQuad(const QString& text, QStringView* captures)
{
    const int size = text.size();
    const QChar* data = text.constData();
    int i = 0;
    while (i < size && charClass(data[i]) != Brace)
        ++i;
    if (i == size)
        return BracedMatch::NoBrace;

    const auto skipBlanks = [&] {
        const int start = i;
        while (i < size && isBlank(data[i]))
            ++i;
        return i - start;
    };
    const auto expect = [&](char c) {
        if (i < size && data[i] == QLatin1Char(c)) {
            ++i;
            return true;
        }
        return false;
    };
    const auto run = [&](QStringView& capture) {
        const int start = i;
        while (i < size && charClass(data[i]) == Other)
            ++i;
        capture = QStringView(data + start, i - start);
        return i > start;
    };
    for (int pair = 0; pair < 2; ++pair) {
        if (pair == 1)
            skipBlanks();
        if (!expect('{'))
            return BracedMatch::Other;
        skipBlanks();
        if (!run(captures[2 * pair]) || skipBlanks() == 0 || !run(captures[2 * pair + 1]))
            return BracedMatch::Other;
        skipBlanks();
        if (!expect('}'))
            return BracedMatch::Other;
    }
    for (; i < size; ++i) {
        if (charClass(data[i]) == Brace)
            return BracedMatch::Other;
    }
    return BracedMatch::Canonical;
}

// One step of the braced patterns: a brace, or a run of blanks (\s* or \s+) or of other
// characters (\S+, always captured).
struct BracedStep
{
    char brace; // 0 for a run
    bool blank;
    int minimum; // 0 or 1
    int capture; // -1 for none
};

constexpr BracedStep brace(char c) { return {c, false, 0, -1}; }
constexpr BracedStep blanks(int minimum) { return {0, true, minimum, -1}; }
constexpr BracedStep component(int capture) { return {0, false, 1, capture}; }

// "\{\s*(\S+)\s+(\S+)\s*\}\s*\{\s*(\S+)\s+(\S+)\s*\}"
constexpr BracedStep TwoPairs[] = {brace('{'), blanks(0), component(0), blanks(1), component(1), blanks(0),
                                   brace('}'), blanks(0), brace('{'), blanks(0), component(2), blanks(1),
                                   component(3), blanks(0), brace('}')};
// "\{\s*(\S+)\s+(\S+)\s*(\S+)\s+(\S+)\s*\}"
constexpr BracedStep OnePair[] = {brace('{'), blanks(0), component(0), blanks(1), component(1), blanks(0),
                                  component(2), blanks(1), component(3), blanks(0), brace('}')};

// Odd braced texts are searched for a pattern the way a backtracking regular expression
// engine searches, so that they read as the expressions themselves read them: the first
// opening brace where the pattern matches, each run as long as the rest allows. A step
// that failed at a position fails there for every start, which keeps the search polynomial.
class BracedSearch
{
public:
    template <size_t Count>
    BracedSearch(const BracedStep (&steps)[Count], const QString& text)
        : m_steps(steps)
        , m_count(int(Count))
        , m_text(text.constData())
        , m_size(text.size())
        , m_failed(size_t(Count) * size_t(m_size + 1), false)
    {
    }

    bool find(QStringView* captures)
    {
        m_captures = captures;
        for (int start = 0; start < m_size; ++start) {
            if (m_text[start] == QLatin1Char('{') && match(0, start))
                return true;
        }
        return false;
    }

private:
    bool match(int step, int pos)
    {
        if (step == m_count)
            return true;
        const size_t state = size_t(step) * size_t(m_size + 1) + size_t(pos);
        if (m_failed[state])
            return false;
        if (tryStep(m_steps[step], step, pos))
            return true;
        m_failed[state] = true;
        return false;
    }

    bool tryStep(const BracedStep& current, int step, int pos)
    {
        if (current.brace)
            return pos < m_size && m_text[pos] == QLatin1Char(current.brace) && match(step + 1, pos + 1);
        int end = pos;
        while (end < m_size && isBlank(m_text[end]) == current.blank)
            ++end;
        for (int length = end - pos; length >= current.minimum; --length) {
            if (match(step + 1, pos + length)) {
                if (current.capture >= 0)
                    m_captures[current.capture] = QStringView(m_text + pos, length);
                return true;
            }
        }
        return false;
    }

    const BracedStep* m_steps;
    int m_count;
    const QChar* m_text;
    int m_size;
    std::vector<bool> m_failed;
    QStringView* m_captures = nullptr;
};

bool matchQuad(const QString& text, QStringView* captures)
{
    const BracedMatch braced = matchCanonicalBracedQuad(text, captures);
    if (braced == BracedMatch::Canonical)
        return true;
    if (braced == BracedMatch::Other) {
        if (BracedSearch(TwoPairs, text).find(captures) || BracedSearch(OnePair, text).find(captures))
            return true;
    }
    return matchBareQuad(text, captures);
}

// Reads the captures as numbers; true when at least one of them parsed (the rest count as 0).
template <typename Number>
bool readComponents(const QStringView* captures, int count, Number* numbers)
{
    bool any = false;
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        if constexpr (std::is_same<Number, int>::value)
            numbers[i] = readInt(captures[i], ok);
        else
            numbers[i] = captures[i].toDouble(&ok);
        if (!ok)
            numbers[i] = 0;
        any = any || ok;
    }
    return any;
}

template <typename Pair, typename Number>
bool readPair(const QString& text, QVariant& result)
{
    QStringView captures[2];
    Number numbers[2];
    if (!matchPair(text, captures) || !readComponents(captures, 2, numbers))
        return false;
    result.setValue(Pair(numbers[0], numbers[1]));
    return true;
}

template <typename Rect, typename Number>
bool readRect(const QString& text, QVariant& result)
{
    QStringView captures[4];
    Number numbers[4];
    if (!matchQuad(text, captures) || !readComponents(captures, 4, numbers))
        return false;
    // The text holds left, bottom, right, top: the order in which rectangles are written.
    Rect rect;
    rect.setCoords(numbers[0], numbers[3], numbers[2], numbers[1]);
    result.setValue(rect);
    return true;
}

QSizePolicy readSizePolicy(const QString& text)
{
    QStringView parts[4];
    int found = 0;
    const int size = text.size();
    const QChar* data = text.constData();
    int start = 0;
    while (found < 4 && start < size) {
        int end = start;
        while (end < size && data[end] != QLatin1Char(' '))
            ++end;
        if (end > start)
            parts[found++] = QStringView(data + start, end - start);
        start = end + 1;
    }
    QSizePolicy policy(found > 0 ? readPolicy(parts[0]) : QSizePolicy::Fixed,
                       found > 1 ? readPolicy(parts[1]) : QSizePolicy::Fixed);
    bool ok = false;
    const int horizontalStretch = found > 2 ? readInt(parts[2], ok) : 0;
    const int verticalStretch = found > 3 ? readInt(parts[3], ok) : 0;
    policy.setHorizontalStretch(horizontalStretch);
    policy.setVerticalStretch(verticalStretch);
    return policy;
}

// "+n" or "-n" changes the actual pixel size of the present font by n.
bool readRelativeFont(const QString& text, const QVariant& current, QVariant& result)
{
    if (text.isEmpty() || (text.at(0) != QLatin1Char('+') && text.at(0) != QLatin1Char('-'))
        || current.userType() != QMetaType::QFont)
        return false;
    // Measuring a font needs the GUI application's font database.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    bool ok = false;
    const int step = QStringView(text).mid(1).toInt(&ok, 10);
    if (!ok)
        return false;
    QFont font = qvariant_cast<QFont>(current);
    const qint64 pixels = QFontInfo(font).pixelSize();
    const qint64 wanted = text.at(0) == QLatin1Char('+') ? pixels + step : pixels - step;
    // A font cannot shrink below one pixel; QFont would refuse such a size and keep the old one.
    font.setPixelSize(int(qBound(qint64(1), wanted, qint64(INT_MAX))));
    result = font;
    return true;
}

// QString::toInt and toUInt check the range; QVariant's conversion would wrap around.
bool readWholeNumber(const QString& text, int type, QVariant& result)
{
    bool ok = false;
    if (type == QMetaType::Int) {
        const int value = text.toInt(&ok, 10);
        if (ok)
            result.setValue(value);
    } else {
        const uint value = text.toUInt(&ok, 10);
        if (ok)
            result.setValue(value);
    }
    return ok;
}

bool readGeneral(const QString& text, int type, QVariant& result)
{
    return pliv::QtCompat::fromText(text, type, result);
}

} // namespace

// --- Public functions -----------------------------------------------------------------------

bool variantToString(const QVariant& value, QString& text)
{
    text.clear();
    switch (value.userType()) {
    case QMetaType::QPoint: {
        const QPoint& point = held<QPoint>(value);
        text = pairText(point.x(), point.y());
        return true;
    }
    case QMetaType::QPointF: {
        const QPointF& point = held<QPointF>(value);
        text = pairText(point.x(), point.y());
        return true;
    }
    case QMetaType::QSize: {
        const QSize& size = held<QSize>(value);
        text = pairText(size.width(), size.height());
        return true;
    }
    case QMetaType::QSizeF: {
        const QSizeF& size = held<QSizeF>(value);
        text = pairText(size.width(), size.height());
        return true;
    }
    case QMetaType::QRect:
        text = rectText(held<QRect>(value));
        return true;
    case QMetaType::QRectF:
        text = rectText(held<QRectF>(value));
        return true;
    case QMetaType::QRegion:
        text = rectText(held<QRegion>(value).boundingRect());
        return true;
    case QMetaType::QSizePolicy:
        text = sizePolicyText(held<QSizePolicy>(value));
        return true;
    case QMetaType::Bool:
        text = held<bool>(value) ? QStringLiteral("true") : QStringLiteral("false");
        return true;
    case QMetaType::QLocale:
        text = held<QLocale>(value).name();
        return true;
    default:
        break;
    }
    if (value.userType() >= QMetaType::User)
        return false;
    if (!alwaysHasText(value.userType()) && !pliv::QtCompat::hasText(value))
        return false;
    text = pliv::QtCompat::toString(value);
    return true;
}

QString variantToString(const QVariant& value)
{
    QString text;
    variantToString(value, text);
    return text;
}

bool stringToVariant(const QString& text, VariantType type, const char* typeName, QVariant& result,
                     const QVariant& current)
{
    switch (int(type)) {
    case QMetaType::Bool: {
        bool value = false;
        if (!readBool(text, value))
            return false;
        result.setValue(value);
        return true;
    }
    case QMetaType::QPoint:
        return readPair<QPoint, int>(text, result);
    case QMetaType::QPointF:
        return readPair<QPointF, qreal>(text, result);
    case QMetaType::QSize:
        return readPair<QSize, int>(text, result);
    case QMetaType::QSizeF:
        return readPair<QSizeF, qreal>(text, result);
    case QMetaType::QRect:
        return readRect<QRect, int>(text, result);
    case QMetaType::QRectF:
        return readRect<QRectF, qreal>(text, result);
    case QMetaType::QSizePolicy:
        result.setValue(readSizePolicy(text));
        return true;
    case QMetaType::QFont:
        if (readRelativeFont(text, current, result))
            return true;
        break;
    case QMetaType::User:
        if (!typeName)
            return false;
        if (userVariantFromString(result, text))
            return true;
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
        return readWholeNumber(text, type, result);
    default:
        break;
    }
    return readGeneral(text, type, result);
}

bool userVariantToString(const QVariant& value, QString& text)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(UserTypeStreamVersion);
        if (!pliv::QtCompat::save(out, value.userType(), value.constData()) || out.status() != QDataStream::Ok)
            return false;
    }
    QDataStream in(bytes);
    in.setVersion(UserTypeStreamVersion);
    QString read;
    in >> read;
    // Only a value written as exactly one string has a text form.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return false;
    text = std::move(read);
    return true;
}

bool userVariantFromString(QVariant& value, const QString& text)
{
    if (!value.isValid())
        return false;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(UserTypeStreamVersion);
        out << text;
    }
    // Read into a private copy, so that a stream operator failing midway leaves value as it was.
    QVariant read(value);
    QDataStream in(bytes);
    in.setVersion(UserTypeStreamVersion);
    if (!pliv::QtCompat::load(in, read.userType(), read.data()) || in.status() != QDataStream::Ok || !in.atEnd()
        || !read.isValid())
        return false;
    value = std::move(read);
    return true;
}

QString policyToString(QSizePolicy::Policy policy)
{
    TextBuilder builder;
    addPolicy(builder, policy);
    return builder.take();
}

bool setProperty(const QObject* obj, const QString& name, const QString& text)
{
    QMetaProperty property;
    if (!Private::findProperty(obj, name, property) || !property.isWritable())
        return false;
    QVariant value = pliv::QtCompat::readProperty(property, obj);
    if (!stringToVariant(text, pliv::QtCompat::propertyType(property), property.typeName(), value, QVariant()))
        return false;
    return property.write(const_cast<QObject*>(obj), value);
}

bool setProperty(const QObject* obj, const QString& name, const QVariant& value)
{
    QMetaProperty property;
    if (!Private::findProperty(obj, name, property) || !property.isWritable())
        return false;

    QVariant written(value);
    bool isText = written.userType() == QMetaType::QString;
    if (isText && property.isEnumType()) {
        int number = 0;
        if (!stringToEnumValue(written.toString(), property, number))
            return false;
        written = number;
        isText = false;
    }
    const VariantType type = pliv::QtCompat::propertyType(property);
    if (isText) {
        const QVariant current = pliv::QtCompat::readProperty(property, obj);
        if (!stringToVariant(value.toString(), type, property.typeName(), written, current))
            return false;
    }
    if (int(type) == QMetaType::User && qstrcmp(written.typeName(), property.typeName()) != 0) {
        QVariant current = pliv::QtCompat::readProperty(property, obj);
        if (userVariantFromString(current, value.toString()))
            written = std::move(current);
    }
    return property.write(const_cast<QObject*>(obj), written);
}

} // namespace QUtil
