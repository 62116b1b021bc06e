// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "propertyobjects.h"

#include "common/QtFlavour.h"

#include <PlivUiFoundation/PropertyView/QUtil.h>

#include <QtCore/QRandomGenerator>
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QtCore/QRegularExpression>
#else
#include <QtCore/QRegExp>
#endif
#include <QtGui/QFontInfo>
#include <QtGui/QRegion>
#include <QtTest/QtTest>

#include <climits>

// Covers both directions between values and text: variants alone first, then user types through
// their stream operators, and last properties written from text or from variants. Objects that are
// written to are local to each test.
class tst_QUtilText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void variantToString_data();
    void variantToString();
    void roundTrip_data();
    void roundTrip();
    void stringToVariant_data();
    void stringToVariant();
    void failureLeavesResult_data();
    void failureLeavesResult();
    void componentsFollowPatterns();
    void policyToString_data();
    void policyToString();
    void relativeFontSize_data();
    void relativeFontSize();

    void userTypes();
    void userTypeFailureLeavesValue();

    void setPropertyFromText_data();
    void setPropertyFromText();
    void setPropertyFromVariant_data();
    void setPropertyFromVariant();
    void setPropertyFailures();
};

void tst_QUtilText::initTestCase()
{
    // Makes Tag known by name, which the tests that pass "Tag" as a type name depend on.
    registerTestTypes();
}

void tst_QUtilText::variantToString_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");

    QTest::newRow("point") << QVariant(QPoint(3, -4)) << true << "3 -4";
    QTest::newRow("pointF") << QVariant(QPointF(1.5, 0.1)) << true << "1.5 0.1";
    QTest::newRow("size") << QVariant(QSize(640, 480)) << true << "640 480";
    QTest::newRow("sizeF") << QVariant(QSizeF(2.25, 3)) << true << "2.25 3";
    // The order is left, bottom, right, top. Right and bottom are 9, the last pixel inside the
    // QRect, while the QRectF of the next row ends at 10.
    QTest::newRow("rect as left bottom right top") << QVariant(QRect(0, 0, 10, 10)) << true << "{0 9} {9 0}";
    QTest::newRow("rectF") << QVariant(QRectF(0, 0, 10, 10)) << true << "{0 10} {10 0}";
    // The width of this rectangle does not fit an int, so the text has to come from the edges and
    // not from position plus size.
    QTest::newRow("rect extremes") << QVariant(QRect(QPoint(INT_MIN, -1), QPoint(INT_MAX, 0))) << true
                                   << "{-2147483648 0} {2147483647 -1}";
    // A region is expected as a rectangle: left 1, bottom 2 + 4 - 1 = 5, right 1 + 3 - 1 = 3, top
    // 2.
    QTest::newRow("region") << QVariant(QRegion(1, 2, 3, 4)) << true << "{1 5} {3 2}";
    QTest::newRow("size policy") << QVariant(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed)) << true
                                 << "Preferred Fixed 0 0";
    QSizePolicy stretched(QSizePolicy::Ignored, QSizePolicy::MinimumExpanding);
    stretched.setHorizontalStretch(3);
    // 255 is the largest stretch a QSizePolicy can hold.
    stretched.setVerticalStretch(255);
    QTest::newRow("size policy stretched") << QVariant(stretched) << true << "Ignored MinimumExpanding 3 255";
    QTest::newRow("true") << QVariant(true) << true << "true";
    QTest::newRow("false") << QVariant(false) << true << "false";
    QTest::newRow("locale") << QVariant(QLocale(QLocale::German, QLocale::Germany)) << true << "de_DE";
    QTest::newRow("int") << QVariant(-12) << true << "-12";
    // The expected text comes from QVariant itself, so the row asks for the same digits without
    // fixing their number.
    QTest::newRow("double") << QVariant(0.1 + 0.2) << true << QVariant(0.1 + 0.2).toString();
    QTest::newRow("string") << QVariant(QStringLiteral("a b")) << true << "a b";
    QTest::newRow("colour") << QVariant(QColor(255, 0, 16)) << true << "#ff0010";
    QTest::newRow("invalid") << QVariant() << false << "";
    // A list and a user type are refused, although a list with one entry could be turned into a
    // string.
    QTest::newRow("no text form") << QVariant(QStringList{"a", "b"}) << false << "";
    QTest::newRow("user type") << QVariant::fromValue(Tag{QStringLiteral("t")}) << false << "";
    // The general conversion as Qt 5 has it, in both flavours.
    QTest::newRow("long") << QVariant::fromValue(12L) << false << "";
    // The weight is on the Qt 5 scale, where Bold is 75, although Qt 6 itself counts Bold as 700.
    // Point size 11 goes with pixel size -1, for not set.
    QTest::newRow("font") << QVariant(QFont(QStringLiteral("Arial"), 11, QFont::Bold)) << true
                          << "Arial,11,-1,5,75,0,0,0,0,0";
    QFont styled(QStringLiteral("Courier"));
    // Setting a pixel size unsets the point size, so the second field becomes -1 and the third 13.
    styled.setPixelSize(13);
    styled.setWeight(QFont::Light);
    // A style name adds an eleventh field; the font in the row above ends after ten.
    styled.setStyleName(QStringLiteral("Light Oblique"));
    QTest::newRow("font with pixel size and style name") << QVariant(styled) << true
                                                         << "Courier,-1,13,5,25,0,0,0,0,0,Light Oblique";
}

void tst_QUtilText::variantToString()
{
    QFETCH(QVariant, value);
    QFETCH(bool, ok);
    QFETCH(QString, text);

    // Old text that must be gone even when the conversion fails, as the failing rows expect an
    // empty string.
    QString result = QStringLiteral("stale");
    QCOMPARE(QUtil::variantToString(value, result), ok);
    QCOMPARE(result, text);
    // The form that returns the text has no success flag; its failures show as an empty string.
    QCOMPARE(QUtil::variantToString(value), text);
}

// Values that would suffer from a lossy text: many digits, very small and very large numbers,
// limits of integer types, blanks and an empty rectangle.
void tst_QUtilText::roundTrip_data()
{
    QTest::addColumn<QVariant>("value");

    QTest::newRow("point") << QVariant(QPoint(-7, 8));
    // 0.1 + 0.2 differs from 0.3 in the last bits of a double, so a text shortened to a few digits
    // would not give this value back.
    QTest::newRow("pointF with many digits") << QVariant(QPointF(1234567.125, 0.1 + 0.2));
    QTest::newRow("size") << QVariant(QSize(0, 1));
    QTest::newRow("sizeF") << QVariant(QSizeF(1e-7, 3e20));
    QTest::newRow("rect") << QVariant(QRect(5, 6, 70, 80));
    // A default QRect has right and bottom at -1, giving "{0 -1} {-1 0}". Negative edges have to
    // come back as they are and not be normalized.
    QTest::newRow("empty rect") << QVariant(QRect());
    QTest::newRow("rectF") << QVariant(QRectF(0.1, -0.2, 3.3333333333, 4));
    QTest::newRow("size policy") << QVariant(QSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding));
    QTest::newRow("size policy minimum expanding")
        << QVariant(QSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored));
    QTest::newRow("size policy minimum") << QVariant(QSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred));
    QTest::newRow("bool") << QVariant(true);
    QTest::newRow("font") << QVariant(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    QTest::newRow("int") << QVariant(INT_MIN);
    // Does not fit an int, so reading it must not pass through one.
    QTest::newRow("uint") << QVariant(UINT_MAX);
    QTest::newRow("double") << QVariant(2.0 / 3.0);
    // Strings are taken as they stand, with blanks at the ends and in the middle.
    QTest::newRow("string") << QVariant(QStringLiteral(" kept  as is "));
    QTest::newRow("colour") << QVariant(QColor(1, 2, 3));
}

void tst_QUtilText::roundTrip()
{
    QFETCH(QVariant, value);

    QString text;
    QVERIFY(QUtil::variantToString(value, text));
    QVariant result;
    // The last argument is the present value, which matters for relative font sizes; an invalid
    // variant means there is none.
    QVERIFY(QUtil::stringToVariant(text, variantType(value), value.typeName(), result, QVariant()));
    QCOMPARE(result.userType(), value.userType());
    QCOMPARE(result, value);
}

void tst_QUtilText::stringToVariant_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("expected"); // invalid: reading fails

    // The parameters stand in the order of the text, while setCoords takes left, top, right,
    // bottom. The text "{1 2} {3 4}" therefore means left 1, bottom 2, right 3, top 4.
    const auto rect = [](int left, int bottom, int right, int top) {
        QRect r;
        r.setCoords(left, top, right, bottom);
        return QVariant(r);
    };
    QTest::newRow("rect two pairs") << "{1 2} {3 4}" << int(QMetaType::QRect) << rect(1, 2, 3, 4);
    QTest::newRow("rect written form") << "{0 9} {9 0}" << int(QMetaType::QRect) << QVariant(QRect(0, 0, 10, 10));
    // One pair of braces, or none at all as in the next row, is accepted with the same meaning.
    QTest::newRow("rect one pair") << "{1 2 3 4}" << int(QMetaType::QRect) << rect(1, 2, 3, 4);
    QTest::newRow("rect bare") << "1 2 3 4" << int(QMetaType::QRect) << rect(1, 2, 3, 4);
    QTest::newRow("rect pairs without blank") << "{1 2}{3 4}" << int(QMetaType::QRect) << rect(1, 2, 3, 4);
    QTest::newRow("rect padded") << "  { 1  2 }\t{ 3 4 }  " << int(QMetaType::QRect) << rect(1, 2, 3, 4);
    // Four components are needed, and single characters cannot be split to make up the missing
    // one.
    QTest::newRow("rect three numbers") << "1 2 3" << int(QMetaType::QRect) << QVariant();
    // The blank between the second and third component is optional, so 23 is split into 2 and 3
    // when that is the only way to get four.
    QTest::newRow("rect middle split") << "1 23 4" << int(QMetaType::QRect) << rect(1, 2, 3, 4);
    // A component that is no number counts as 0, and one number is enough for success: left 0,
    // bottom 0, right 5, top 0.
    QTest::newRow("rect one number parses") << "x y 5 z" << int(QMetaType::QRect) << rect(0, 0, 5, 0);
    // The shape is right, but without a single number the reading fails.
    QTest::newRow("rect nothing parses") << "{a b} {c d}" << int(QMetaType::QRect) << QVariant();
    QTest::newRow("rect empty") << "" << int(QMetaType::QRect) << QVariant();
    QRectF rectF;
    rectF.setCoords(0.5, 4, 2.5, -1);
    QTest::newRow("rectF") << "{0.5 -1} {2.5 4}" << int(QMetaType::QRectF) << QVariant(rectF);

    QTest::newRow("point") << "3 4" << int(QMetaType::QPoint) << QVariant(QPoint(3, 4));
    // As with rectangles, the unreadable half becomes 0.
    QTest::newRow("point one number") << "3 x" << int(QMetaType::QPoint) << QVariant(QPoint(3, 0));
    QTest::newRow("point no number") << "x y" << int(QMetaType::QPoint) << QVariant();
    // A comma is no separator: the text is one word, and a point needs two.
    QTest::newRow("point comma") << "3,4" << int(QMetaType::QPoint) << QVariant();
    // Only the first two words count.
    QTest::newRow("point extra ignored") << "1 2 3" << int(QMetaType::QPoint) << QVariant(QPoint(1, 2));
    QTest::newRow("point padded") << "\t 1 2  " << int(QMetaType::QPoint) << QVariant(QPoint(1, 2));
    // The first two words are x and 3. The reader does not move on to a better pair, so the result
    // is (0, 3) and not (3, 4).
    QTest::newRow("point leading word") << "x 3 4" << int(QMetaType::QPoint) << QVariant(QPoint(0, 3));
    // 3000000000 exceeds an int and counts as unreadable, which gives 0 and not a wrapped number.
    // The 4 is enough for success.
    QTest::newRow("point out of range") << "3000000000 4" << int(QMetaType::QPoint) << QVariant(QPoint(0, 4));
    QTest::newRow("point signs") << "+5 -0" << int(QMetaType::QPoint) << QVariant(QPoint(5, 0));
    QTest::newRow("pointF") << "1e3 -.5" << int(QMetaType::QPointF) << QVariant(QPointF(1000, -0.5));
    QTest::newRow("size") << "10 20" << int(QMetaType::QSize) << QVariant(QSize(10, 20));
    QTest::newRow("sizeF") << "1.5 x" << int(QMetaType::QSizeF) << QVariant(QSizeF(1.5, 0));

    QTest::newRow("bool yes") << "Yes" << int(QMetaType::Bool) << QVariant(true);
    QTest::newRow("bool ON") << "ON" << int(QMetaType::Bool) << QVariant(true);
    QTest::newRow("bool 1") << "1" << int(QMetaType::Bool) << QVariant(true);
    QTest::newRow("bool off") << "oFf" << int(QMetaType::Bool) << QVariant(false);
    QTest::newRow("bool 0") << "0" << int(QMetaType::Bool) << QVariant(false);
    // Words for a bool are not trimmed, whereas the int row further down accepts blanks on both
    // sides.
    QTest::newRow("bool leading blank") << " true" << int(QMetaType::Bool) << QVariant();
    QTest::newRow("bool 2") << "2" << int(QMetaType::Bool) << QVariant();
    QTest::newRow("bool empty") << "" << int(QMetaType::Bool) << QVariant();

    // Builds the expected policy in the order of the text: horizontal, vertical, then the two
    // stretches.
    const auto policy = [](QSizePolicy::Policy h, QSizePolicy::Policy v, int hs, int vs) {
        QSizePolicy p(h, v);
        p.setHorizontalStretch(hs);
        p.setVerticalStretch(vs);
        return QVariant(p);
    };
    QTest::newRow("policy full") << "Preferred Fixed 1 2" << int(QMetaType::QSizePolicy)
                                 << policy(QSizePolicy::Preferred, QSizePolicy::Fixed, 1, 2);
    // Missing words stand for Fixed and missing stretches for 0, so the shortest text, the empty
    // one, is valid as well.
    QTest::newRow("policy one word") << "expanding" << int(QMetaType::QSizePolicy)
                                     << policy(QSizePolicy::Expanding, QSizePolicy::Fixed, 0, 0);
    QTest::newRow("policy empty") << "" << int(QMetaType::QSizePolicy)
                                  << policy(QSizePolicy::Fixed, QSizePolicy::Fixed, 0, 0);
    // Shows how each part copes with bad input: 5 is no policy word and gives Fixed, two blanks
    // separate like one, x gives stretch 0, 300 is limited to 255, and the fifth word is ignored.
    QTest::newRow("policy number word") << "5  ignored x 300 9" << int(QMetaType::QSizePolicy)
                                        << policy(QSizePolicy::Fixed, QSizePolicy::Ignored, 0, 255);

    QTest::newRow("int") << " 42 " << int(QMetaType::Int) << QVariant(42);
    QTest::newRow("int abc") << "abc" << int(QMetaType::Int) << QVariant();
    // 2^32 + 1 would become 1 if cut to 32 bits; it must fail instead. The same number is tried
    // for uint below.
    QTest::newRow("int beyond range") << "4294967297" << int(QMetaType::Int) << QVariant();
    // Must not wrap round to the largest uint.
    QTest::newRow("uint negative") << "-1" << int(QMetaType::UInt) << QVariant();
    QTest::newRow("uint beyond range") << "4294967297" << int(QMetaType::UInt) << QVariant();
    QTest::newRow("long long") << "-9000000000" << int(QMetaType::LongLong) << QVariant(Q_INT64_C(-9000000000));
    QTest::newRow("double") << "2.5e-3" << int(QMetaType::Double) << QVariant(0.0025);
    // Numbers use a point whatever the locale, so a comma makes the text invalid.
    QTest::newRow("double bad") << "2,5" << int(QMetaType::Double) << QVariant();
    QTest::newRow("colour") << "#102030" << int(QMetaType::QColor) << QVariant(QColor(16, 32, 48));
    QTest::newRow("string") << " any " << int(QMetaType::QString) << QVariant(QStringLiteral(" any "));
    // Types without a reader of their own go through QVariant's conversion, which makes a list of
    // one string here.
    QTest::newRow("no conversion") << "a" << int(QMetaType::QStringList) << QVariant(QStringList{"a"});
    QTest::newRow("impossible conversion") << "a" << int(QMetaType::QCursor) << QVariant();
    QTest::newRow("time") << "12:30" << int(QMetaType::QTime) << QVariant(QTime(12, 30));
    QTest::newRow("time without minutes") << "12" << int(QMetaType::QTime) << QVariant();
    // Fits a double but lies beyond the largest float, about 3.4e38.
    QTest::newRow("float beyond range") << "1e39" << int(QMetaType::Float) << QVariant();
    QTest::newRow("list") << "a" << int(QMetaType::QVariantList) << QVariant();
}

void tst_QUtilText::stringToVariant()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    QFETCH(QVariant, expected);

    // Begins invalid, so a success that stores nothing would fail the type check below.
    QVariant result;
    QCOMPARE(QUtil::stringToVariant(text, QUtil::VariantType(type), typeNameOf(type), result, QVariant()),
             expected.isValid());
    if (expected.isValid()) {
        // Checked before the value, since two variants of different types can compare equal in Qt
        // 5.
        QCOMPARE(result.userType(), type);
        QCOMPARE(result, expected);
    }
}

void tst_QUtilText::failureLeavesResult_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");

    QTest::newRow("bool") << "maybe" << int(QMetaType::Bool);
    QTest::newRow("point") << "x y" << int(QMetaType::QPoint);
    QTest::newRow("rect") << "1 2 3" << int(QMetaType::QRect);
    QTest::newRow("int") << "abc" << int(QMetaType::Int);
    QTest::newRow("double") << "abc" << int(QMetaType::Double);
    QTest::newRow("colour") << "no colour" << int(QMetaType::QColor);
    // A user type is found by its name, so without one there is nothing to read the text with.
    QTest::newRow("user type without name") << "t" << int(QMetaType::User);
}

void tst_QUtilText::failureLeavesResult()
{
    QFETCH(QString, text);
    QFETCH(int, type);

    // The rows give texts that cannot be read as their type. No row can produce the point (9, 9),
    // so a changed result would show.
    const QVariant before(QPoint(9, 9));
    QVariant result(before);
    // A null name goes with the user type, the case that the last row describes.
    const char* typeName = type == QMetaType::User ? nullptr : typeNameOf(type);
    QVERIFY(!QUtil::stringToVariant(text, QUtil::VariantType(type), typeName, result, QVariant()));
    QCOMPARE(result, before);
}

namespace {

// Qt's own regular expressions, compiled once.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
using Expression = QRegularExpression;
// Unicode properties make \s what it is for QRegExp: QChar::isSpace.
Expression expression(const char* pattern)
{
    return QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::UseUnicodePropertiesOption);
}
#else
using Expression = QRegExp;
Expression expression(const char* pattern)
{
    return QRegExp(QString::fromLatin1(pattern));
}
#endif

// The captures of the first match of pattern in text.
bool referenceMatch(const Expression& pattern, const QString& text, QStringList& captures)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    // Entry 0 is the whole match; dropping it puts the first capture at index 0 for both Qt
    // versions.
    captures = match.capturedTexts().mid(1);
#else
    // A QRegExp keeps the captures of its last match, so the match runs on a copy and the shared
    // pattern is left alone.
    QRegExp expression(pattern);
    if (expression.indexIn(text) < 0)
        return false;
    captures = expression.capturedTexts().mid(1);
#endif
    return true;
}

// Reads a rectangle with the expressions themselves, to check the reader against them.
bool referenceRect(const QString& text, QRectF& rect)
{
    // The order decides: two braced pairs, then one braced group, then four bare words. The
    // matches are not anchored, so a fitting form inside a longer text counts. The patterns are
    // static because the random test calls this 20000 times.
    static const Expression patterns[] = {
        expression("\\{\\s*(\\S+)\\s+(\\S+)\\s*\\}\\s*\\{\\s*(\\S+)\\s+(\\S+)\\s*\\}"),
        expression("\\{\\s*(\\S+)\\s+(\\S+)\\s*(\\S+)\\s+(\\S+)\\s*\\}"),
        expression("\\s*(\\S+)\\s+(\\S+)\\s*(\\S+)\\s+(\\S+)\\s*"),
    };
    for (const Expression& pattern : patterns) {
        QStringList captures;
        if (!referenceMatch(pattern, text, captures))
            continue;
        // Becomes true as soon as one of the four captures is a number.
        bool any = false;
        qreal c[4];
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            c[i] = captures.at(i).toDouble(&ok);
            if (!ok)
                c[i] = 0;
            any = any || ok;
        }
        // The captures are left, bottom, right, top, hence the order 0, 3, 2, 1. For "{1 2} {3 4}"
        // this is setCoords(1, 4, 3, 2).
        rect.setCoords(c[0], c[3], c[2], c[1]);
        // The first pattern that matches settles the answer. "{a b} {c d}" fails here and is not
        // tried against the looser patterns.
        return any;
    }
    return false;
}

bool referencePoint(const QString& text, QPointF& point)
{
    // Finds the first two words separated by blanks; what follows them is not looked at, so "1 2
    // 3" gives (1, 2).
    static const Expression pattern = expression("\\s*(\\S+)\\s+(\\S+)\\s*");
    QStringList captures;
    if (!referenceMatch(pattern, text, captures))
        return false;
    bool okX = false;
    bool okY = false;
    const qreal x = captures.at(0).toDouble(&okX);
    const qreal y = captures.at(1).toDouble(&okY);
    // One readable half is enough; the other becomes 0.
    point = QPointF(okX ? x : 0, okY ? y : 0);
    return okX || okY;
}

} // namespace

void tst_QUtilText::componentsFollowPatterns()
{
    // Random texts made of numbers, words, blanks and braces: the reader must find exactly the
    // components that the patterns find.
    const QStringList pieces{"{", "}", "{", "}", " ", " ", "  ", "\t", "\u00a0", "1", "23", "-4", ".5", "a", "} {", "}{"};
    // A fixed seed gives the same texts in every run, so a failure can be repeated.
    QRandomGenerator random(20240601);
    for (int round = 0; round < 20000; ++round) {
        // Half of the texts start out as a written rectangle, to probe the forms near it.
        QString text = round % 2 ? QStringLiteral("{1 -4} {23 .5}") : QString();
        // bounded excludes its limit: the written rectangle receives 1 to 3 pieces and stays close
        // to a valid form, while the empty text is built up from 1 to 12.
        const int insertions = 1 + random.bounded(round % 2 ? 3 : 12);
        // The + 1 makes the end of the text a possible position, and the only one while it is
        // still empty.
        for (int i = 0; i < insertions; ++i)
            text.insert(random.bounded(text.size() + 1), pieces.at(random.bounded(pieces.size())));

        QRectF expectedRect;
        const bool rectOk = referenceRect(text, expectedRect);
        QVariant rect;
        QCOMPARE(QUtil::stringToVariant(text, QUtil::VariantType(QMetaType::QRectF), "QRectF", rect, QVariant()), rectOk);
        // Values are compared only after both sides have agreed on success, as a failed reading
        // leaves nothing to compare.
        if (rectOk && rect.toRectF() != expectedRect)
            QFAIL(qPrintable(QStringLiteral("rectangle read differently from \"%1\"").arg(text)));

        QPointF expectedPoint;
        // The same text is read a second time as a point, so one that is no rectangle still tests
        // something.
        const bool pointOk = referencePoint(text, expectedPoint);
        QVariant point;
        QCOMPARE(QUtil::stringToVariant(text, QUtil::VariantType(QMetaType::QPointF), "QPointF", point, QVariant()), pointOk);
        if (pointOk && point.toPointF() != expectedPoint)
            QFAIL(qPrintable(QStringLiteral("point read differently from \"%1\"").arg(text)));
    }
}

void tst_QUtilText::policyToString_data()
{
    QTest::addColumn<int>("policy");
    QTest::addColumn<QString>("text");

    QTest::newRow("Fixed") << int(QSizePolicy::Fixed) << "Fixed";
    QTest::newRow("Minimum") << int(QSizePolicy::Minimum) << "Minimum";
    QTest::newRow("MinimumExpanding") << int(QSizePolicy::MinimumExpanding) << "MinimumExpanding";
    QTest::newRow("Maximum") << int(QSizePolicy::Maximum) << "Maximum";
    QTest::newRow("Preferred") << int(QSizePolicy::Preferred) << "Preferred";
    QTest::newRow("Expanding") << int(QSizePolicy::Expanding) << "Expanding";
    QTest::newRow("Ignored") << int(QSizePolicy::Ignored) << "Ignored";
    // 2 is not the value of a policy word, so the number itself is written.
    QTest::newRow("undefined") << 2 << "2";
}

void tst_QUtilText::policyToString()
{
    QFETCH(int, policy);
    QFETCH(QString, text);
    QCOMPARE(QUtil::policyToString(QSizePolicy::Policy(policy)), text);
}

// A sign in front of a number asks for a change from the present font, in pixels, and not for a
// size of its own.
void tst_QUtilText::relativeFontSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("withCurrent");
    QTest::addColumn<int>("change"); // INT_MIN: not read as a relative size

    QTest::newRow("grow") << "+2" << true << 2;
    QTest::newRow("shrink") << "-2" << true << -2;
    QTest::newRow("not a number") << "+x" << true << INT_MIN;
    // Without a present font there is nothing to measure, so the text takes the general way.
    QTest::newRow("no present font") << "+2" << false << INT_MIN;
    // 12 - 1000 is negative; the size is expected to stop at 1 pixel.
    QTest::newRow("shrink below one pixel") << "-1000" << true << -1000;
    // 12 + INT_MAX leaves the range of int; the size is expected to stop at INT_MAX.
    QTest::newRow("grow beyond range") << "+2147483647" << true << INT_MAX;
}

void tst_QUtilText::relativeFontSize()
{
    QFETCH(QString, text);
    QFETCH(bool, withCurrent);
    QFETCH(int, change);

    QFont font;
    font.setPixelSize(12);
    // QFontInfo reports the font that is really used on this machine, whose size may differ from
    // the 12 asked for. The change is counted from this number.
    const int pixels = QFontInfo(font).pixelSize();
    const QVariant current = withCurrent ? QVariant(font) : QVariant();

    QVariant result;
    const bool ok = QUtil::stringToVariant(text, QUtil::VariantType(QMetaType::QFont), "QFont", result, current);
    if (change == INT_MIN) {
        // The general conversion: QVariant reads the text as a font description.
        QVariant general(text);
        // Whether Qt reads "+x" as a font depends on its version, so the test asks only for the
        // same answer as the conversion itself.
        QCOMPARE(ok, pliv::QtCompat::convert(general, QMetaType::QFont));
        if (ok)
            QCOMPARE(result, general);
        return;
    }
    QVERIFY(ok);
    const QFont read = qvariant_cast<QFont>(result);
    // Formed in 64 bits, because the sum for "+2147483647" would overflow an int before it could
    // be limited. For "+2" and a real size of 12 it is 14.
    const qint64 wanted = qint64(pixels) + change;
    QCOMPARE(read.pixelSize(), int(qBound(qint64(1), wanted, qint64(INT_MAX))));
    // Only the size changes; the family comes from the present font.
    QCOMPARE(read.family(), font.family());

    // Writing the text to a font property measures the property's present font.
    SampleObject obj;
    // The property's own font takes the place of the current argument above, so the same size must
    // come out.
    obj.m_font = font;
    QVERIFY(QUtil::setProperty(&obj, QStringLiteral("font"), QVariant(text)));
    QCOMPARE(obj.m_font.pixelSize(), read.pixelSize());
}

void tst_QUtilText::userTypes()
{
    const QVariant tag = QVariant::fromValue(Tag{QStringLiteral("名字 with blanks")});
    QString text = QStringLiteral("stale");
    // variantToString refuses user types and clears the text. userVariantToString is the way to
    // their text, read from the one string the type streams.
    QVERIFY(!QUtil::variantToString(tag, text));
    QVERIFY(text.isEmpty());
    QVERIFY(QUtil::userVariantToString(tag, text));
    QCOMPARE(text, QStringLiteral("名字 with blanks"));

    // The variant passed in tells the reader which type to build, so it needs a value of that type
    // even though the value is replaced.
    QVariant value = QVariant::fromValue(Tag{QStringLiteral("old")});
    QVERIFY(QUtil::userVariantFromString(value, QStringLiteral("new")));
    QCOMPARE(value.userType(), qMetaTypeId<Tag>());
    QCOMPARE(value.value<Tag>().text, QStringLiteral("new"));

    QVariant viaText = QVariant::fromValue(Tag{QStringLiteral("old")});
    // Here the type comes from the name "Tag", given together with QMetaType::User.
    QVERIFY(QUtil::stringToVariant(QStringLiteral("read"), QUtil::VariantType(QMetaType::User), "Tag", viaText, QVariant()));
    QCOMPARE(viaText.value<Tag>().text, QStringLiteral("read"));

    // A value written as two strings, an unregistered type and nothing at all have no text.
    text = QStringLiteral("stale");
    QVERIFY(!QUtil::userVariantToString(QVariant::fromValue(TagPair{QStringLiteral("a"), QStringLiteral("b")}), text));
    QVERIFY(!QUtil::userVariantToString(QVariant::fromValue(QObjectList()), text));
    QVERIFY(!QUtil::userVariantToString(QVariant(), text));
    QCOMPARE(text, QStringLiteral("stale"));
    // An invalid variant carries no type to read, and it must not turn into a string instead.
    QVariant invalid;
    QVERIFY(!QUtil::userVariantFromString(invalid, QStringLiteral("x")));
    QVERIFY(!invalid.isValid());
}

void tst_QUtilText::userTypeFailureLeavesValue()
{
    // The reader rejects an empty tag after storing it; the caller's value must survive.
    const QVariant before = QVariant::fromValue(Tag{QStringLiteral("kept")});
    // Working on a copy keeps before as the reference for the last comparison.
    QVariant value(before);
    // The Tag reader has already overwritten its target when it reports the error. The reading
    // therefore has to go to a separate value that replaces the caller's only on success.
    QVERIFY(!QUtil::userVariantFromString(value, QString()));
    QCOMPARE(value.value<Tag>().text, QStringLiteral("kept"));

    // A type that reads more than one string cannot read a text.
    QVariant pair = QVariant::fromValue(TagPair{QStringLiteral("a"), QStringLiteral("b")});
    // The text supplies the first string and the second is missing. Neither string may be taken
    // over, not even the one that was read.
    QVERIFY(!QUtil::userVariantFromString(pair, QStringLiteral("x")));
    QCOMPARE(pair.value<TagPair>().first, QStringLiteral("a"));
    QCOMPARE(pair.value<TagPair>().second, QStringLiteral("b"));

    // Through stringToVariant the failure falls back to the general conversion, which fails too.
    QVERIFY(!QUtil::stringToVariant(QString(), QUtil::VariantType(QMetaType::User), "Tag", value, QVariant()));
    QCOMPARE(value, before);
}

// Each text differs from the default of its property, so a call that does nothing cannot pass.
void tst_QUtilText::setPropertyFromText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("bool") << "enabledFlag"
                          << "TRUE" << QVariant(true);
    QTest::newRow("base int") << "count"
                              << "-3" << QVariant(-3);
    QTest::newRow("double") << "ratio"
                            << "0.75" << QVariant(0.75);
    QTest::newRow("string") << "label"
                            << "新的" << QVariant(QStringLiteral("新的"));
    QTest::newRow("colour") << "colour"
                            << "#00ff00" << QVariant(QColor(0, 255, 0));
    QTest::newRow("point") << "point"
                           << "5 6" << QVariant(QPoint(5, 6));
    QTest::newRow("pointF") << "pointF"
                            << "0.25 8" << QVariant(QPointF(0.25, 8));
    QTest::newRow("size") << "size"
                          << "7 8" << QVariant(QSize(7, 8));
    // Left 1, bottom 20, right 10, top 2: the corners are (1, 2) and (10, 20).
    QTest::newRow("rect") << "rect"
                          << "{1 20} {10 2}" << QVariant(QRect(QPoint(1, 2), QPoint(10, 20)));
    // Right 4 and bottom 2 are also the width and height, because a QRectF starting at 0 has no
    // last pixel to subtract.
    QTest::newRow("rectF") << "rectF"
                           << "{0 2} {4 0}" << QVariant(QRectF(0, 0, 4, 2));
    QSizePolicy stretched(QSizePolicy::Expanding, QSizePolicy::Maximum);
    stretched.setHorizontalStretch(2);
    QTest::newRow("policy") << "policy"
                            << "Expanding Maximum 2 0" << QVariant(stretched);
    QTest::newRow("user type") << "tag"
                               << "second" << QVariant::fromValue(Tag{QStringLiteral("second")});
}

void tst_QUtilText::setPropertyFromText()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QVariant, expected);

    SampleObject obj;
    QVERIFY(QUtil::setProperty(&obj, name, text));
    const QVariant value = obj.property(name.toLatin1());
    QCOMPARE(value, expected);
    // The value's own text writes it back unchanged (user types have no such text).
    if (value.userType() < QMetaType::User) {
        QString back;
        QVERIFY(QUtil::variantToString(value, back));
        QVERIFY(QUtil::setProperty(&obj, name, back));
        QCOMPARE(obj.property(name.toLatin1()), value);
    }
}

// Key names, text forms, numbers and finished values all arrive as a QVariant, so the property's
// type has to decide how each is read.
void tst_QUtilText::setPropertyFromVariant_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("enum key text") << "mode" << QVariant(QStringLiteral("THREE"))
                                   << QVariant::fromValue(SampleObject::Three);
    // An enumeration takes a number directly when the variant holds an int; the same digits as
    // text are refused in setPropertyFailures.
    QTest::newRow("enum number") << "mode" << QVariant(0) << QVariant::fromValue(SampleObject::Zero);
    // 2 | 4 = 6, with keys in any case.
    QTest::newRow("flag key text") << "options" << QVariant(QStringLiteral("optB|OptC"))
                                   << QVariant(int(SampleObject::OptB | SampleObject::OptC));
    // Left 1, bottom 2, right 3, top 4. The top lies below the bottom, and the rectangle must be
    // stored without swapping them.
    QTest::newRow("text form") << "rect" << QVariant(QStringLiteral("1 2 3 4"))
                               << QVariant(QRect(QPoint(1, 4), QPoint(3, 2)));
    QTest::newRow("typed value") << "point" << QVariant(QPoint(-1, -2)) << QVariant(QPoint(-1, -2));
    // No text is involved: the double goes through QVariant's conversion to the property's int.
    QTest::newRow("converted value") << "count" << QVariant(2.0) << QVariant(2);
    QTest::newRow("user type from text") << "tag" << QVariant(QStringLiteral("typed"))
                                         << QVariant::fromValue(Tag{QStringLiteral("typed")});
    QTest::newRow("user type value") << "tag" << QVariant::fromValue(Tag{QStringLiteral("v")})
                                     << QVariant::fromValue(Tag{QStringLiteral("v")});
}

void tst_QUtilText::setPropertyFromVariant()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);

    SampleObject obj;
    QVERIFY(QUtil::setProperty(&obj, name, value));
    const QVariant read = obj.property(name.toLatin1());
    // In Qt 6 the property reads back as the Options type while the expected value is an int, so
    // the two are compared as numbers.
    if (name == QLatin1String("options"))
        QCOMPARE(read.toInt(), expected.toInt());
    else
        QCOMPARE(read, expected);
}

void tst_QUtilText::setPropertyFailures()
{
    SampleObject obj;
    // Never written to, it supplies the default values for the comparisons at the end.
    const SampleObject pristine;

    // The property exists but is read-only, so the text is refused although "false" is a valid
    // bool.
    QVERIFY(!QUtil::setProperty(&obj, QStringLiteral("locked"), QStringLiteral("false")));
    QVERIFY(!QUtil::setProperty(&obj, QStringLiteral("missing"), QStringLiteral("1")));
    QVERIFY(!QUtil::setProperty(&obj, QString(), QVariant(1)));
    QVERIFY(!QUtil::setProperty(nullptr, QStringLiteral("count"), QVariant(1)));
    QVERIFY(!QUtil::setProperty(nullptr, QStringLiteral("count"), QStringLiteral("1")));
    QVERIFY(!QUtil::setProperty(&obj, QStringLiteral("count"), "many"));
    // A number, but beyond the range of int, so it must fail and not be cut to fit.
    QVERIFY(!QUtil::setProperty(&obj, QStringLiteral("count"), "99999999999"));
    QVERIFY(!QUtil::setProperty(&obj, QStringLiteral("enabledFlag"), QVariant(QStringLiteral("perhaps"))));
    QVERIFY(!QUtil::setProperty(&obj, QStringLiteral("rect"), QStringLiteral("1 2 3")));
    QVERIFY(!QUtil::setProperty(&obj, QStringLiteral("mode"), QVariant(QStringLiteral("Four"))));
    // Text for an enumeration has to be a key; "2" is refused although Two has that value.
    QVERIFY(!QUtil::setProperty(&obj, QStringLiteral("mode"), QVariant(QStringLiteral("2"))));
    // The blanks belong to the parts, so no key matches. A result of 0 must not be stored in place
    // of the flags.
    QVERIFY(!QUtil::setProperty(&obj, QStringLiteral("options"), QVariant(QStringLiteral("OptA | OptB"))));
    // The Tag reader reports an empty string as corrupt data, and the object keeps the tag it had.
    QVERIFY(!QUtil::setProperty(&obj, QStringLiteral("tag"), QStringLiteral("")));

    // All refused writes went to the same object, so one comparison for each property shows
    // whether any of them left a trace.
    QCOMPARE(obj.count(), pristine.count());
    QCOMPARE(obj.m_enabled, pristine.m_enabled);
    QCOMPARE(obj.m_rect, pristine.m_rect);
    QCOMPARE(obj.m_mode, pristine.m_mode);
    QCOMPARE(obj.m_options, pristine.m_options);
    QCOMPARE(obj.m_tag, pristine.m_tag);
}

// QTEST_MAIN creates a GUI application, which QFontInfo and the font tests need.
QTEST_MAIN(tst_QUtilText)
#include "tst_qutiltext.moc"
