// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <PlivUiFoundation/Platform/PropExchangeSection.h>
#include <PlivUiFoundation/Platform/PropExchangeUtils.h>
#include <PlivUiFoundation/Platform/XmlPropExchange.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <sys/resource.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <limits>

// Checks pliv::XmlPropExchange, an archive that keeps named values and nested sections as XML. The
// helpers route a QVariant to the archive call for its type and supply presets that differ from
// the stored value, because a load that finds nothing leaves its argument alone. The same Exchange
// calls store or load depending on the archive's mode: a fresh archive stores, a successful
// loadData() switches it to loading, and setLoading() switches by hand. The tests build archives
// in memory or in temporary folders, then compare values, the written bytes and the error texts.
// The metatype declaration lets std::wstring travel inside QVariant and through test columns.
Q_DECLARE_METATYPE(std::wstring)

namespace {

using pliv::PropExchangeEnumeratorPtr;
using pliv::PropExchangeSection;

// T is deduced from the member pointer, so passing ExchangeInt makes the variant be unpacked as
// int. One call serves both directions: when storing, typed is the source, and when loading, it is
// the target.
template <typename T>
void exchangeAs(pliv::IPropExchange* archive, void (pliv::IPropExchange::*exchange)(const std::wstring&, T&),
                const std::wstring& name, QVariant& value)
{
    // The archive needs a T&, which a QVariant cannot give, so the value is copied out and put
    // back afterwards. If loading finds nothing usable, typed still holds the preset and the
    // variant ends up unchanged.
    T typed = value.value<T>();
    (archive->*exchange)(name, typed);
    // Repacking from T keeps the variant's type, which sameValue() compares before it looks at the
    // value.
    value = QVariant::fromValue(typed);
}

// Exchanges value through the Exchange* call of its type.
void exchangeVariant(pliv::IPropExchange* archive, const std::wstring& name, QVariant& value)
{
    using X = pliv::IPropExchange;
    // The type of the variant alone picks the call, so QVariant(1) goes through ExchangeInt and
    // QVariant(1u) through ExchangeUInt. A test row selects the conversion it exercises by how its
    // literal is typed.
    const int type = value.userType();
    // std::wstring is a user type whose id is handed out at run time, so it cannot be a case
    // label; hence a chain of ifs instead of a switch.
    if (type == qMetaTypeId<std::wstring>())
        exchangeAs(archive, &X::ExchangeString, name, value);
    else if (type == QMetaType::Bool)
        exchangeAs(archive, &X::ExchangeBool, name, value);
    else if (type == QMetaType::Int)
        exchangeAs(archive, &X::ExchangeInt, name, value);
    else if (type == QMetaType::UInt)
        exchangeAs(archive, &X::ExchangeUInt, name, value);
    else if (type == QMetaType::Double)
        exchangeAs(archive, &X::ExchangeDouble, name, value);
    else if (type == QMetaType::Float)
        exchangeAs(archive, &X::ExchangeFloat, name, value);
    else
        QFAIL("unexpected type");
}

// A value of the same type that differs from value, to see that loading replaced it.
QVariant otherValue(const QVariant& value)
{
    // Appending a character gives a different string for every input, the empty one included.
    if (value.userType() == qMetaTypeId<std::wstring>())
        return QVariant::fromValue(value.value<std::wstring>() + L"?");
    switch (value.userType()) {
    case QMetaType::Bool: return !value.toBool();
    // 7 is the usual substitute and 8 is used when the value is 7 itself, so the result differs in
    // each case.
    case QMetaType::Int: return value.toInt() == 7 ? 8 : 7;
    case QMetaType::UInt: return value.toUInt() == 7u ? 8u : 7u;
    // A nan compares unequal to 7.0 and so yields 7.0, which differs from it bitwise.
    case QMetaType::Double: return value.toDouble() == 7.0 ? 8.0 : 7.0;
    case QMetaType::Float: return value.toFloat() == 7.0f ? 8.0f : 7.0f;
    }
    // Reached only for types that exchangeVariant() does not handle either.
    return QVariant();
}

// Bitwise for reals, so that -0 and nan count.
bool sameValue(const QVariant& a, const QVariant& b)
{
    // Checked first because QVariant's own comparison may convert between types, by which int 1
    // and double 1.0 could count as equal.
    if (a.userType() != b.userType())
        return false;
    if (a.userType() == QMetaType::Double) {
        const double x = a.toDouble(), y = b.toDouble();
        // With ==, 0.0 would equal -0.0 and nan would differ from itself; comparing the bytes gets
        // both right for the round trip.
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    if (a.userType() == QMetaType::Float) {
        const float x = a.toFloat(), y = b.toFloat();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    // Unpacked before comparing, so that the result does not depend on how QVariant compares user
    // types.
    if (a.userType() == qMetaTypeId<std::wstring>())
        return a.value<std::wstring>() == b.value<std::wstring>();
    return a == b;
}

// QVariant has no constructor for std::wstring, so string rows are wrapped here to fit beside the
// numbers in a QVariant column.
QVariant wide(const std::wstring& text)
{
    return QVariant::fromValue(text);
}

// The two items differ on purpose: the first has attributes and no children, the second holds a
// constraint two levels down. The indentation matters too, since sheetDefinition() checks that it
// is not taken for text.
const QByteArray sheetExample = R"(<PropExchange>
  <Category Class="PropertyWidgetItem" Caption="Line" Expanded="false">
    <PropertyItem Class="PropertyWidgetItemDouble" Caption="Width" Section="Geometry" PropName="Width" Minimum="0"/>
    <PropertyItem Class="PropertyWidgetItemEnum" Caption="Units" PropName="Units">
      <Constraints><Constraint Type="2" UserData="3">Metric</Constraint></Constraints>
    </PropertyItem>
  </Category>
</PropExchange>
)";

// Builds a document with depth levels of elements, the root being the first. The loops therefore
// start at 1: nested(3) is the root with two S elements inside it, and nested(1) is the root
// alone.
QByteArray nested(int depth)
{
    QByteArray xml = "<PropExchange>";
    for (int i = 1; i < depth; ++i)
        xml += "<S>";
    for (int i = 1; i < depth; ++i)
        xml += "</S>";
    return xml + "</PropExchange>";
}

// Loading leaves the argument untouched when there is no such value, so the preset tells an absent
// value from an empty one. The archive must be in loading mode, or the preset would be stored.
std::wstring stringOf(pliv::IPropExchange* archive, const std::wstring& name)
{
    std::wstring value = L"<absent>";
    archive->ExchangeString(name, value);
    return value;
}

// Collects the text of each section that path matches, in archive order. A matched section without
// text contributes "<absent>", so the list length is the number of matches.
QStringList sectionTexts(pliv::IPropExchange* archive, const std::wstring& path)
{
    QStringList texts;
    PropExchangeEnumeratorPtr sections(archive->EnumerateSections(path));
    // There is no increment because NextSection() takes position by reference and moves it on,
    // setting it to 0 after the last section. With no match StartPosition() returns 0 and the body
    // is skipped.
    for (int position = sections->StartPosition(0, true); position != 0;) {
        PropExchangeSection section(sections->NextSection(position));
        texts << QString::fromStdWString(stringOf(&section, L""));
    }
    return texts;
}

// A small storing archive used to show that failed loads change nothing.
void fillSample(pliv::XmlPropExchange& archive)
{
    int count = 3;
    archive.ExchangeInt(L"Count", count);
    PropExchangeSection section(archive.OpenSection(L"Geometry"));
    std::wstring caption = L"Width";
    section->ExchangeString(L"", caption);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with the same name plus _data supplies the
// rows it is run with. There is no init or cleanup slot: each test creates its own archives, so
// tests can be added or reordered freely.
class tst_XmlPropExchange : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void readByType_data();
    void readByType();
    void sheetDefinition();
    void writtenForm();
    void storingSections();
    void storingIntoLoadedSections();
    void loadingAbsentSection();
    void enumeratePaths_data();
    void enumeratePaths();
    void enumerateBackward();
    void largeSections_data();
    void largeSections();
    void repeatedAttributes();
    void handlesOutliveArchive();
    void malformed_data();
    void malformed();
    void depthLimit();
    void files();
    void failedSaveKeepsOldFile();
};

void tst_XmlPropExchange::roundTrip_data()
{
    QTest::addColumn<std::wstring>("name");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("bool true") << std::wstring(L"B") << QVariant(true);
    QTest::newRow("bool false") << std::wstring(L"B") << QVariant(false);
    // The two ends of the int range catch a conversion that goes through a narrower type or loses
    // the sign.
    QTest::newRow("int min") << std::wstring(L"I") << QVariant(INT_MIN);
    QTest::newRow("int max") << std::wstring(L"I") << QVariant(INT_MAX);
    QTest::newRow("uint max") << std::wstring(L"U") << QVariant(UINT_MAX);
    // 0.1 and 1/3 have no exact binary form, so too few written digits would read back as a
    // neighbouring double and fail the bitwise comparison.
    QTest::newRow("double 0.1") << std::wstring(L"D") << QVariant(0.1);
    QTest::newRow("double third") << std::wstring(L"D") << QVariant(1.0 / 3.0);
    QTest::newRow("double -0") << std::wstring(L"D") << QVariant(-0.0);
    QTest::newRow("double max") << std::wstring(L"D") << QVariant(DBL_MAX);
    // The smallest denormal has a single bit set, so a reader that flushes tiny numbers to zero
    // loses it.
    QTest::newRow("double denormal") << std::wstring(L"D") << QVariant(std::numeric_limits<double>::denorm_min());
    QTest::newRow("double -inf") << std::wstring(L"D") << QVariant(-std::numeric_limits<double>::infinity());
    QTest::newRow("double nan") << std::wstring(L"D") << QVariant(std::numeric_limits<double>::quiet_NaN());
    // Held as a float, so it goes through ExchangeFloat and need only return to the same float,
    // not to the double 0.1.
    QTest::newRow("float 0.1") << std::wstring(L"F") << QVariant(0.1f);
    QTest::newRow("float max") << std::wstring(L"F") << QVariant(FLT_MAX);
    QTest::newRow("float denormal") << std::wstring(L"F") << QVariant(std::numeric_limits<float>::denorm_min());
    QTest::newRow("float -0") << std::wstring(L"F") << QVariant(-0.0f);
    QTest::newRow("float inf") << std::wstring(L"F") << QVariant(std::numeric_limits<float>::infinity());
    QTest::newRow("empty string") << std::wstring(L"S") << wide(L"");
    // An XML reader turns a raw tab in an attribute into a space, so the tab has to be written in
    // some escaped form.
    QTest::newRow("blank string") << std::wstring(L"S") << wide(L" \t ");
    // XML readers turn a raw "\r\n" or a lone "\r" into "\n", so the carriage returns survive only
    // if they are escaped.
    QTest::newRow("line ends") << std::wstring(L"S") << wide(L"\r\n a\rb\n\r");
    // Includes "]]>", which XML does not allow as it stands in element text, besides the usual
    // markup characters and both kinds of quote.
    QTest::newRow("markup") << std::wstring(L"S") << wide(L"<a href=\"x\">&amp;</a> ]]> '");
    QTest::newRow("chinese") << std::wstring(L"S") << wide(L"公制 毫米");
    QTest::newRow("outside the BMP") << std::wstring(L"S") << wide(L"\U0001F600 \U00010400");
    // The length of 5 is given because the second character is a null, at which the plain
    // constructor would stop after "a".
    QTest::newRow("control characters") << std::wstring(L"S") << wide(std::wstring(L"a\0b\x1b\x7f", 5));
    // U+FFFE and U+FFFF are outside the characters XML 1.0 permits, even as character references.
    QTest::newRow("non-characters") << std::wstring(L"S") << wide(L"\xFFFE\xFFFF");
    // Half of a surrogate pair has no valid UTF-8 form, so it cannot be written as a plain
    // character.
    QTest::newRow("lone surrogate") << std::wstring(L"S") << wide(std::wstring(1, wchar_t(0xD800)));
    // One past U+10FFFF, the last Unicode code point; a 32-bit wchar_t can hold it although no XML
    // character can.
    QTest::newRow("beyond unicode") << std::wstring(L"S") << wide(std::wstring(1, wchar_t(0x110000)));
    // Text that already looks like the archive's own escape must come back literally, not as "A".
    QTest::newRow("escape lookalike") << std::wstring(L"S") << wide(L"_x0041_ _x00000041_");
    // If \x01 is written as an escape that opens with an underscore, that underscore would
    // complete "_x0041" into a whole escape and the text would read back starting with "A".
    QTest::newRow("escape closed by escape") << std::wstring(L"S") << wide(L"_x0041\x01");

    QTest::newRow("empty name") << std::wstring() << QVariant(1);
    QTest::newRow("name with space") << std::wstring(L"two words") << QVariant(1);
    // From here on the names hold characters that XML does not allow in that place, or gives a
    // meaning of its own, as it does the colon that separates a namespace prefix.
    QTest::newRow("name with digit first") << std::wstring(L"1st") << QVariant(1);
    QTest::newRow("name with colon") << std::wstring(L"a:b") << QVariant(1);
    QTest::newRow("name with markup") << std::wstring(L"<a&\"b\">") << QVariant(1);
    QTest::newRow("chinese name") << std::wstring(L"线宽") << QVariant(1);
    QTest::newRow("name outside the BMP") << std::wstring(L"\U0001F600") << QVariant(1);
    // "_x_" is how the archive spells the empty name, as a row of malformed_data() shows, so a
    // value really called that has to be written differently.
    QTest::newRow("name like empty marker") << std::wstring(L"_x_") << QVariant(1);
    QTest::newRow("name like escape") << std::wstring(L"_x0041_") << QVariant(1);
    QTest::newRow("name with control character") << std::wstring(L"a\nb\x01") << QVariant(1);
    QTest::newRow("name with slash") << std::wstring(L"a/b") << QVariant(1);
}

// Every value is stored as an attribute (under name) and as element text (the empty name),
// in sections named name, once alone and once beside a child section.
void tst_XmlPropExchange::roundTrip()
{
    QFETCH(std::wstring, name);
    QFETCH(QVariant, value);

    pliv::XmlPropExchange storing;
    for (const bool withChild : {false, true}) {
        // Both variants go into one archive under separate parents, so the equally named sections
        // inside them do not meet.
        PropExchangeSection outer(storing.OpenSection(withChild ? L"Mixed" : L"Plain"));
        PropExchangeSection section(outer->OpenSection(name));
        // The exchange calls take a non-const reference, so a copy is stored and value stays
        // intact for the later comparison.
        QVariant stored = value;
        exchangeVariant(&section, name, stored);
        exchangeVariant(&section, L"", stored);
        // Opening a section while storing is enough to create it, so the handle is dropped at
        // once. The child makes the blank text row harder, because white space around child
        // sections is otherwise treated as layout.
        if (withChild)
            PropExchangeSection(section->OpenSection(L"Child"));
    }
    const QByteArray xml = storing.data();

    pliv::XmlPropExchange loading;
    QString error;
    QVERIFY2(loading.loadData(xml, &error), qPrintable(error + "\n" + xml));
    // loadData() itself switches a new archive from storing to loading; without that, the calls
    // below would write the presets into it.
    QVERIFY(loading.IsLoading());
    for (const wchar_t* outerName : {L"Plain", L"Mixed"}) {
        PropExchangeSection outer(loading.OpenSection(outerName));
        PropExchangeSection section(outer->OpenSection(name));
        for (const std::wstring& key : {name, std::wstring()}) {
            // Starting from a different value means that a load which finds nothing fails the
            // comparison instead of passing by luck.
            QVariant loaded = otherValue(value);
            exchangeVariant(&section, key, loaded);
            QVERIFY2(sameValue(loaded, value), qPrintable(QString::fromStdWString(outerName) + "\n" + xml));
        }
    }
    // Writing what was read gives the same document again.
    QCOMPARE(loading.data(), xml);
}

void tst_XmlPropExchange::readByType_data()
{
    QTest::addColumn<QByteArray>("text");
    // The preset does two jobs: its type picks the Exchange call, and its value is what must
    // remain when the text cannot be read as that type.
    QTest::addColumn<QVariant>("preset");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("bool true") << QByteArray("true") << QVariant(false) << QVariant(true);
    QTest::newRow("bool TRUE") << QByteArray("TRUE") << QVariant(false) << QVariant(true);
    QTest::newRow("bool 0") << QByteArray("0") << QVariant(true) << QVariant(false);
    QTest::newRow("bool yes") << QByteArray("yes") << QVariant(true) << QVariant(true);
    QTest::newRow("int") << QByteArray("-42") << QVariant(10) << QVariant(-42);
    // White space around a number is accepted, while a fraction or a hexadecimal prefix, as in the
    // next rows, makes the text unreadable as an int.
    QTest::newRow("int padded") << QByteArray(" 42 ") << QVariant(10) << QVariant(42);
    QTest::newRow("int real") << QByteArray("4.5") << QVariant(10) << QVariant(10);
    QTest::newRow("int hex") << QByteArray("0x10") << QVariant(10) << QVariant(10);
    // One more than INT_MAX. The preset 10 stays; the number is neither wrapped nor clamped.
    QTest::newRow("int too big") << QByteArray("2147483648") << QVariant(10) << QVariant(10);
    QTest::newRow("int empty") << QByteArray("") << QVariant(10) << QVariant(10);
    QTest::newRow("uint") << QByteArray("4294967295") << QVariant(1u) << QVariant(UINT_MAX);
    QTest::newRow("uint negative") << QByteArray("-1") << QVariant(1u) << QVariant(1u);
    QTest::newRow("double") << QByteArray("2.5e3") << QVariant(1.0) << QVariant(2500.0);
    QTest::newRow("double comma") << QByteArray("2,5") << QVariant(1.0) << QVariant(1.0);
    // Beyond the largest double, about 1.8e308. It counts as unreadable, so the preset is kept and
    // no infinity appears.
    QTest::newRow("double overflow") << QByteArray("1e400") << QVariant(1.0) << QVariant(1.0);
    QTest::newRow("double text") << QByteArray("wide") << QVariant(1.0) << QVariant(1.0);
    QTest::newRow("float") << QByteArray("0.5") << QVariant(1.0f) << QVariant(0.5f);
    // 1e39 fits a double but not a float, whose limit is about 3.4e38, so the range has to be
    // checked for float itself.
    QTest::newRow("float overflow") << QByteArray("1e39") << QVariant(1.0f) << QVariant(1.0f);
    // Mixes both kinds of escape: "_x0009_" is decoded by the archive into a tab, "&#13;" by the
    // XML reader into a carriage return.
    QTest::newRow("string escapes") << QByteArray("a_x0009_b&#13;") << wide(L"") << wide(L"a\tb\r");
}

void tst_XmlPropExchange::readByType()
{
    QFETCH(QByteArray, text);
    QFETCH(QVariant, preset);
    QFETCH(QVariant, expected);

    pliv::XmlPropExchange archive;
    QString error;
    // The text is pasted into the XML as it stands, so rows must escape markup themselves. The
    // value sits on the root element and is read through the archive object without opening a
    // section.
    QVERIFY2(archive.loadData("<PropExchange V=\"" + text + "\"/>", &error), qPrintable(error));
    QVariant value = preset;
    exchangeVariant(&archive, L"V", value);
    QVERIFY(sameValue(value, expected));

    QVariant absent = preset;
    exchangeVariant(&archive, L"Missing", absent);
    QVERIFY(sameValue(absent, preset));
}

void tst_XmlPropExchange::sheetDefinition()
{
    pliv::XmlPropExchange archive;
    QString error;
    QVERIFY2(archive.loadData(sheetExample, &error), qPrintable(error));

    PropExchangeEnumeratorPtr categories(archive.EnumerateSections(L"Category"));
    int position = categories->StartPosition(0, true);
    // Positions count from 1, which leaves 0 free to mean that there is nothing more.
    QCOMPARE(position, 1);
    PropExchangeSection category(categories->NextSection(position));
    // The document has a single Category, so taking it already moves the position to the end.
    QCOMPARE(position, 0);
    QVERIFY(category->IsLoading());
    QCOMPARE(stringOf(&category, L"Caption"), std::wstring(L"Line"));
    // Preset to the opposite of the stored "false", so the check proves that the value was read.
    bool expanded = true;
    category->ExchangeBool(L"Expanded", expanded);
    QVERIFY(!expanded);

    PropExchangeEnumeratorPtr items(category->EnumerateSections(L"PropertyItem"));
    QStringList classes;
    for (int at = items->StartPosition(0, true); at != 0;) {
        PropExchangeSection item(items->NextSection(at));
        classes << QString::fromStdWString(stringOf(&item, L"Class"));
        if (classes.size() == 1) {
            // The stored minimum is 0, so the preset has to be something else for the read to
            // show.
            double minimum = -1;
            pliv::PropExchangeUtils::PX_Value(&item, L"Minimum", minimum);
            QCOMPARE(minimum, 0.0);
            QCOMPARE(stringOf(&item, L"Section"), std::wstring(L"Geometry"));
            // The first item has no Constraints child; a path whose first step is missing gives an
            // empty list, not an error.
            QCOMPARE(sectionTexts(&item, L"Constraints/Constraint"), QStringList());
            continue;
        }
        PropExchangeEnumeratorPtr constraints(item->EnumerateSections(L"Constraints/Constraint"));
        int c = constraints->StartPosition(0, true);
        // Makes sure there is a constraint before NextSection() is asked for one.
        QVERIFY(c != 0);
        PropExchangeSection constraint(constraints->NextSection(c));
        QCOMPARE(c, 0);
        QCOMPARE(stringOf(&constraint, L""), std::wstring(L"Metric"));
        // Neither preset equals the stored 2 and 3, so both comparisons depend on a real read.
        int type = 10, userData = 0;
        constraint->ExchangeInt(L"Type", type);
        constraint->ExchangeInt(L"UserData", userData);
        QCOMPARE(type, 2);
        QCOMPARE(userData, 3);
        // Layout around child sections is not text.
        QCOMPARE(stringOf(&item, L""), std::wstring(L"<absent>"));
    }
    QCOMPARE(classes, QStringList({"PropertyWidgetItemDouble", "PropertyWidgetItemEnum"}));
}

// Pins the exact output: declaration, two-space indent, attributes in the order they were stored,
// and a final newline. A change of format that still loads correctly fails here, though the round
// trip tests would accept it.
void tst_XmlPropExchange::writtenForm()
{
    pliv::XmlPropExchange archive;
    int version = 2;
    archive.ExchangeInt(L"Version", version);
    {
        PropExchangeSection geometry(archive.OpenSection(L"Geometry"));
        double width = 0.25;
        bool visible = true;
        std::wstring note = L"a \"b\" <c>";
        geometry->ExchangeDouble(L"Width", width);
        geometry->ExchangeBool(L"Visible", visible);
        geometry->ExchangeString(L"", note);
        // Opened from the archive, not from geometry, so it becomes a sibling of Geometry. An XML
        // name cannot hold a space, so each is written as its code, U+0020 giving "_x0020_"; with
        // nothing inside, the element closes itself.
        PropExchangeSection(archive.OpenSection(L"Empty name value"));
    }
    QCOMPARE(QString::fromUtf8(archive.data()),
             QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<PropExchange Version=\"2\">\n"
                            "  <Geometry Width=\"0.25\" Visible=\"true\">a &quot;b&quot; &lt;c&gt;</Geometry>\n"
                            "  <Empty_x0020_name_x0020_value/>\n"
                            "</PropExchange>\n"));
}

void tst_XmlPropExchange::storingSections()
{
    pliv::XmlPropExchange archive;
    QVERIFY(!archive.IsLoading());
    {
        PropExchangeSection first(archive.OpenSection(L"A"));
        QVERIFY(!first->IsLoading());
        int value = 1;
        first->ExchangeInt(L"V", value);
        PropExchangeSection(archive.OpenSection(L"B"));
    }
    {
        // Opening again gives the existing section, not a second one.
        PropExchangeSection again(archive.OpenSection(L"A"));
        int value = 2;
        // Stored through a second handle, W must join V on the same element; a second A element
        // would break the string checked below.
        again->ExchangeInt(L"W", value);
    }
    QVERIFY2(archive.data().contains("<A V=\"1\" W=\"2\"/>\n  <B/>"), archive.data());

    // Storing over a loaded archive keeps repeated sections in archive order.
    QVERIFY(archive.loadData("<PropExchange><C>1</C><C>2</C></PropExchange>"));
    // Switching the mode keeps the loaded content, so what follows edits the document instead of
    // starting a new one.
    archive.setLoading(false);
    {
        PropExchangeSection c(archive.OpenSection(L"C"));
        std::wstring text = L"one";
        c->ExchangeString(L"", text);
    }
    // The edited sections can be read back at once, without writing and parsing them first.
    archive.setLoading(true);
    // OpenSection() took the first C, so "1" became "one" while the second C kept its text and
    // place.
    QCOMPARE(sectionTexts(&archive, L"C"), QStringList({"one", "2"}));
}

// Loaded sections and values live with the document they came from; storing over them, and
// handles that outlive the archive, must still see everything.
void tst_XmlPropExchange::storingIntoLoadedSections()
{
    auto archive = std::make_unique<pliv::XmlPropExchange>();
    QVERIFY(archive->loadData("<PropExchange><S Name=\"old\" Keep=\"k\"><T V=\"7\"/></S></PropExchange>"));
    archive->setLoading(false);
    // This handle, and the two opened from it below, stay in use across the mode switch; t is even
    // read after the archive is gone.
    PropExchangeSection s(archive->OpenSection(L"S"));
    std::wstring text = L"new";
    s->ExchangeString(L"Name", text);
    // Enough values to outgrow the loaded list and have the section indexed.
    for (int i = 0; i < 20; ++i) {
        int value = i;
        s->ExchangeInt(L"N" + std::to_wstring(i), value);
    }
    // A new section is added beside the loaded T, so the written copy must contain children of
    // both origins.
    PropExchangeSection added(s->OpenSection(L"U"));
    int value = 3;
    added->ExchangeInt(L"W", value);
    PropExchangeSection t(s->OpenSection(L"T"));

    // t was opened while storing, yet the read of V at the end must return 7. Handles therefore
    // follow the archive's mode instead of keeping the one they were opened in.
    archive->setLoading(true);
    pliv::XmlPropExchange copy;
    QVERIFY(copy.loadData(archive->data()));
    // From here on the document is held only by the handles; copy was parsed from the written
    // bytes and does not depend on it.
    archive.reset();

    PropExchangeSection copied(copy.OpenSection(L"S"));
    std::wstring name, keep;
    copied->ExchangeString(L"Name", name);
    copied->ExchangeString(L"Keep", keep);
    QCOMPARE(QString::fromStdWString(name), QStringLiteral("new"));
    QCOMPARE(QString::fromStdWString(keep), QStringLiteral("k"));
    // N19 is the last of the twenty values, stored well after the loaded list had to grow.
    int last = -1;
    copied->ExchangeInt(L"N19", last);
    QCOMPARE(last, 19);
    PropExchangeSection u(copied->OpenSection(L"U"));
    int w = 0;
    u->ExchangeInt(L"W", w);
    QCOMPARE(w, 3);
    // The handle opened inside a loaded section keeps that document alive.
    int v = 0;
    t->ExchangeInt(L"V", v);
    QCOMPARE(v, 7);
}

// Opening a missing section while loading gives a handle that can be used like any other: values
// keep their presets and deeper sections open too, so callers need no null check at each level.
void tst_XmlPropExchange::loadingAbsentSection()
{
    pliv::XmlPropExchange archive;
    QVERIFY(archive.loadData("<PropExchange/>"));
    const QByteArray before = archive.data();
    {
        PropExchangeSection section(archive.OpenSection(L"Missing"));
        QVERIFY(&section != nullptr);
        QVERIFY(section->IsLoading());
        int value = 10;
        section->ExchangeInt(L"Type", value);
        QCOMPARE(value, 10);
        PropExchangeSection deeper(section->OpenSection(L"Deeper"));
        QVERIFY(&deeper != nullptr);
        QCOMPARE(sectionTexts(&section, L"Deeper"), QStringList());
    }
    // Looking for sections must not create them, as opening does while storing.
    QCOMPARE(archive.data(), before);
}

void tst_XmlPropExchange::enumeratePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("top level") << "K" << QStringList({"k1", "k2"});
    // Matches come from every Constraints element in turn: a and b from the first, c from the
    // second, with Other passed over.
    QTest::newRow("two steps, every parent") << "Constraints/Constraint" << QStringList({"a", "b", "c"});
    // Empty steps are ignored, so leading, doubled and trailing slashes do not change the result.
    QTest::newRow("extra slashes") << "/Constraints//Constraint/" << QStringList({"a", "b", "c"});
    QTest::newRow("absent step") << "Nothing/Constraint" << QStringList();
    QTest::newRow("empty path") << "" << QStringList();
}

void tst_XmlPropExchange::enumeratePaths()
{
    QFETCH(QString, path);
    QFETCH(QStringList, expected);
    pliv::XmlPropExchange archive;
    QVERIFY(archive.loadData("<PropExchange><K>k1</K>"
                             "<Constraints><Constraint>a</Constraint><Other/><Constraint>b</Constraint></Constraints>"
                             "<K>k2</K><Constraints><Constraint>c</Constraint></Constraints></PropExchange>"));
    QCOMPARE(sectionTexts(&archive, path.toStdWString()), expected);
}

void tst_XmlPropExchange::enumerateBackward()
{
    pliv::XmlPropExchange archive;
    QVERIFY(archive.loadData("<PropExchange><K>1</K><K>2</K><K>3</K></PropExchange>"));
    PropExchangeEnumeratorPtr sections(archive.EnumerateSections(L"K"));
    QStringList texts;
    // With false as the direction, a start of 0 means the last section, and NextSection() then
    // counts down 3, 2, 1 before it gives 0.
    for (int position = sections->StartPosition(0, false); position != 0;) {
        PropExchangeSection section(sections->NextSection(position));
        texts << QString::fromStdWString(stringOf(&section, L""));
    }
    QCOMPARE(texts, QStringList({"3", "2", "1"}));
    // A start inside the range is returned unchanged, and one past the three sections gives 0, so
    // a loop begun there does not run.
    QCOMPARE(sections->StartPosition(2, true), 2);
    QCOMPARE(sections->StartPosition(4, true), 0);
}

void tst_XmlPropExchange::largeSections_data()
{
    QTest::addColumn<std::wstring>("name");
    QTest::newRow("plain") << std::wstring(L"Key");
    // With the number appended, these names become for example "two words0", so the index has to
    // match names that are escaped in the XML.
    QTest::newRow("escaped") << std::wstring(L"two words");
    QTest::newRow("outside the BMP") << std::wstring(L"\U0001F600");
    QTest::newRow("escape lookalike") << std::wstring(L"_x0041_");
}

// Sections with many values and children are looked up through an index; names of every
// kind must be found there as they are in small sections, stored and read back from XML.
void tst_XmlPropExchange::largeSections()
{
    QFETCH(std::wstring, name);
    const int count = 40;
    // For the plain row this gives Key0 to Key39. Each name is used for a value and for a child
    // section alike, so the two kinds must be kept apart.
    const auto keyOf = [&name](int i) { return name + std::to_wstring(i); };
    pliv::XmlPropExchange storing;
    {
        PropExchangeSection big(storing.OpenSection(L"Big"));
        for (int i = 0; i < count; ++i) {
            int value = i;
            big->ExchangeInt(keyOf(i), value);
            PropExchangeSection child(big->OpenSection(keyOf(i)));
            child->ExchangeInt(L"N", value);
        }
        // Storing again replaces the value and reopens the first section of the name.
        int value = -1;
        big->ExchangeInt(keyOf(count - 1), value);
        PropExchangeSection again(big->OpenSection(keyOf(count - 1)));
        // Adds M to the reopened child, whose N must stay 39; a second child of that name would
        // instead show up in the count at the end.
        again->ExchangeInt(L"M", value);
    }
    pliv::XmlPropExchange loading;
    QString error;
    QVERIFY2(loading.loadData(storing.data(), &error), qPrintable(error));
    // The same checks run on the archive that was filled by calls and on the one parsed from its
    // XML, so both ways of building the index are covered.
    for (pliv::XmlPropExchange* archive : {&storing, &loading}) {
        archive->setLoading(true);
        PropExchangeSection big(archive->OpenSection(L"Big"));
        for (int i = 0; i < count; ++i) {
            int value = -2;
            big->ExchangeInt(keyOf(i), value);
            // Only the last key was stored twice, so i = 39 reads -1 and the others read their own
            // number.
            QCOMPARE(value, i == count - 1 ? -1 : i);
            PropExchangeSection child(big->OpenSection(keyOf(i)));
            int n = -2;
            child->ExchangeInt(L"N", n);
            QCOMPARE(n, i);
        }
        int absent = -2;
        // keyOf(40) was not stored, so a lookup that lands on a neighbouring entry would change
        // the preset.
        big->ExchangeInt(keyOf(count), absent);
        QCOMPARE(absent, -2);
        QCOMPARE(sectionTexts(&big, keyOf(count - 1)).size(), 1); // reopened, not appended
    }
}

// Attributes in changing order, with values that repeat and values that do not, all read as written.
void tst_XmlPropExchange::repeatedAttributes()
{
    QByteArray xml = "<PropExchange>";
    for (int i = 0; i < 50; ++i) {
        const QByteArray same = "A=\"x\" ";
        const QByteArray cycling = "B=\"" + QByteArray::number(i % 5) + "\" ";
        const QByteArray unique = "C=\"" + QByteArray::number(i) + "\" ";
        // Odd elements have the order A, B, C and even ones C, B, A. For example i = 7 gives A="x"
        // B="2" C="7", so a reader that reuses names or values from the previous element by
        // position would mix them up.
        xml += "<E " + (i % 2 ? same + cycling + unique : unique + cycling + same) + "/>";
    }
    xml += "</PropExchange>";
    pliv::XmlPropExchange archive;
    QVERIFY(archive.loadData(xml));
    PropExchangeEnumeratorPtr sections(archive.EnumerateSections(L"E"));
    int i = 0;
    for (int position = sections->StartPosition(0, true); position != 0; ++i) {
        PropExchangeSection section(sections->NextSection(position));
        QCOMPARE(stringOf(&section, L"A"), std::wstring(L"x"));
        QCOMPARE(stringOf(&section, L"B"), std::to_wstring(i % 5));
        QCOMPARE(stringOf(&section, L"C"), std::to_wstring(i));
    }
    // Without this, an enumeration that stopped early would pass, since the checks above run only
    // for the sections it returned.
    QCOMPARE(i, 50);
}

void tst_XmlPropExchange::handlesOutliveArchive()
{
    auto archive = std::make_unique<pliv::XmlPropExchange>();
    QVERIFY(archive->loadData("<PropExchange><S V=\"1\"><T/></S></PropExchange>"));
    PropExchangeSection section(archive->OpenSection(L"S"));
    PropExchangeEnumeratorPtr children(section->EnumerateSections(L"T"));
    // Replaces the document while section and children still refer to the old one; the reset then
    // removes the archive as well.
    QVERIFY(archive->loadData("<PropExchange/>"));
    archive.reset();

    int value = 0;
    section->ExchangeInt(L"V", value);
    QCOMPARE(value, 1);
    // The enumerator still finds T, although the document loaded last has no sections.
    int position = children->StartPosition(0, true);
    PropExchangeSection child(children->NextSection(position));
    QVERIFY(&child != nullptr);
    QCOMPARE(position, 0);
    // Past the end there is nothing, and no crash.
    QVERIFY(children->NextSection(position) == nullptr);
    QCOMPARE(position, 0);
}

void tst_XmlPropExchange::malformed_data()
{
    QTest::addColumn<QByteArray>("xml");
    // The error must begin with where and contain what. Parser messages are matched loosely or not
    // at all, while the archive's own refusals are matched by a phrase.
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("what");

    QTest::newRow("empty") << QByteArray() << "line 1"
                           << "Premature end";
    QTest::newRow("not xml") << QByteArray("Width=3") << "line 1"
                             << "";
    QTest::newRow("unclosed") << QByteArray("<PropExchange>\n<A>\n</PropExchange>") << "line 3"
                              << "";
    QTest::newRow("mismatched tags") << QByteArray("<PropExchange>\n<A></B></PropExchange>") << "line 2"
                                     << "";
    QTest::newRow("wrong root") << QByteArray("\n<Archive/>") << "line 2"
                                << "root element";
    QTest::newRow("two roots") << QByteArray("<PropExchange/>\n<PropExchange/>") << "line 2"
                               << "Extra content";
    QTest::newRow("internal entities")
        << QByteArray("<!DOCTYPE PropExchange [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>\n"
                      "<PropExchange V=\"&b;\"/>")
        << "line 1"
        << "document type";
    QTest::newRow("external entity")
        << QByteArray("<!DOCTYPE PropExchange [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                      "<PropExchange>&e;</PropExchange>")
        << "line 1"
        << "document type";
    QTest::newRow("external dtd") << QByteArray("<!DOCTYPE PropExchange SYSTEM \"http://example.invalid/x.dtd\"><PropExchange/>")
                                  << "line 1"
                                  << "document type";
    QTest::newRow("undeclared entity") << QByteArray("<PropExchange>\n&e;</PropExchange>") << "line 2"
                                       << "";
    // U+0001 is not a character of XML 1.0, not even by reference; the archive's own escapes are
    // the way to store it.
    QTest::newRow("bad character reference") << QByteArray("<PropExchange>&#1;</PropExchange>") << "line 1"
                                             << "";
    QTest::newRow("repeated attribute") << QByteArray("<PropExchange A=\"1\" A=\"2\"/>") << "line 1"
                                        << "";
    // Every name past the reader's limit is refused, some lengths of them by Qt 6 only because
    // the archive measures them itself.
    for (const int length : {4097, 4098, 4099}) {
        const QByteArray name(length, 'N');
        // The length goes into the row name, so the three lengths give six separate rows.
        QTest::addRow("element name of %d", length)
            << QByteArray("<PropExchange>\n<" + name + "/></PropExchange>") << "line 2"
            << "";
        QTest::addRow("attribute name of %d", length)
            << QByteArray("<PropExchange>\n<A " + name + "=\"1\"/></PropExchange>") << "line 2"
            << "";
    }
    // Two spellings of one name: the escape reads as the plain name.
    QTest::newRow("attribute repeated escaped") << QByteArray("<PropExchange B=\"0\" _x0041_=\"1\" A=\"2\"/>")
                                                << "line 1"
                                                << "given twice";
    // "_x0041_" is U+0041, the letter A. To the XML parser the two names differ, so the clash
    // shows only after the archive has decoded them; this row has the plain spelling first, the
    // one above the escaped one.
    QTest::newRow("attribute repeated plain first") << QByteArray("<PropExchange A=\"1\" _x0041_=\"2\"/>")
                                                    << "line 1"
                                                    << "given twice";
    QTest::newRow("same name twice once escaped")
        << QByteArray("<PropExchange>\n<S A=\"1\" _x0041_=\"2\"/></PropExchange>") << "line 2"
        << "twice";
    // "_x_" spells the empty name, which is also the name of the element's text, so the section
    // would have two values for one key.
    QTest::newRow("text and unnamed attribute")
        << QByteArray("<PropExchange>\n<S _x_=\"1\">2</S></PropExchange>") << "line 2"
        << "unnamed value";
    QTest::newRow("bad utf-8") << QByteArray("<PropExchange A=\"\xff\xfe\"/>") << "line 1"
                               << "";
    QTest::newRow("too deep") << nested(300) << "line 1"
                              << "deeper than 256";
}

void tst_XmlPropExchange::malformed()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, where);
    QFETCH(QString, what);

    pliv::XmlPropExchange archive;
    // Gives the archive content and leaves it storing, so the checks below can see whether a
    // failed load touched either.
    fillSample(archive);
    const QByteArray before = archive.data();

    QString error;
    QVERIFY(!archive.loadData(xml, &error));
    QVERIFY2(error.startsWith(where + ", column "), qPrintable(error));
    QVERIFY2(error.contains(what), qPrintable(error));
    // The switch to loading happens only when a load succeeds.
    QVERIFY(!archive.IsLoading());
    QCOMPARE(archive.data(), before);
    QVERIFY(!archive.loadData(xml)); // no error requested: still just false
}

void tst_XmlPropExchange::depthLimit()
{
    pliv::XmlPropExchange archive;
    QString error;
    QVERIFY2(archive.loadData(nested(256), &error), qPrintable(error));
    // The root counts as a level: 256 levels are the most that load, and one more is refused.
    QVERIFY(!archive.loadData(nested(257), &error));
    QVERIFY(error.contains("256"));

    // A chain built through the interface far deeper than any stack can still be written
    // and released.
    pliv::XmlPropExchange deep;
    {
        // Holding the sections through pointers keeps current valid, because a growing vector
        // moves only the pointers and not the sections they own.
        std::vector<std::unique_ptr<PropExchangeSection>> chain;
        pliv::IPropExchange* current = &deep;
        for (int i = 0; i < 100000; ++i) {
            // Each section is opened inside the one before it. The limit of 256 applies to
            // loading, so storing may go this deep.
            chain.push_back(std::make_unique<PropExchangeSection>(current->OpenSection(L"S")));
            current = &*chain.back();
        }
    }
    // The handles are gone by now, and deep itself is released when the test returns. Neither
    // writing nor releasing may use one stack frame per level, or 100000 levels would overflow the
    // stack.
    QVERIFY(deep.data().endsWith("</PropExchange>\n"));
}

void tst_XmlPropExchange::files()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("sheet.xml");

    pliv::XmlPropExchange archive;
    fillSample(archive);
    QString error;
    QVERIFY2(archive.saveFile(path, &error), qPrintable(error));

    pliv::XmlPropExchange loaded;
    QVERIFY2(loaded.loadFile(path, &error), qPrintable(error));
    QCOMPARE(loaded.data(), archive.data());

    QVERIFY(!loaded.loadFile(dir.filePath("missing.xml"), &error));
    QVERIFY2(error.contains("missing.xml"), qPrintable(error));

    QFile broken(dir.filePath("broken.xml"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("<PropExchange>\n  <A>\n</PropExchange>\n");
    broken.close();
    // A parse error from a file names the file as well as the line; loadData() has only the line
    // to give.
    QVERIFY(!loaded.loadFile(broken.fileName(), &error));
    QVERIFY2(error.contains("broken.xml") && error.contains("line 3"), qPrintable(error));
    // Neither the missing nor the broken file may have changed what was loaded before.
    QCOMPARE(loaded.data(), archive.data());

    // Missing folders are not created. The error holds the full path and the system's reason.
    QVERIFY(!archive.saveFile(dir.filePath("no/such/folder/sheet.xml"), &error));
    QVERIFY2(error.contains("no/such/folder/sheet.xml") && error.contains("No such file"), qPrintable(error));
    QVERIFY(!archive.saveFile(dir.path(), &error)); // a folder is not a file
    QVERIFY(QFileInfo(dir.path()).isDir());
}

// A write that fails half-way (here: the file size limit) must leave the old file as it was.
void tst_XmlPropExchange::failedSaveKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("values.xml");
    pliv::XmlPropExchange archive;
    fillSample(archive);
    QVERIFY(archive.saveFile(path));
    const QByteArray old = archive.data();

    // Makes the new document far larger than the 4096 bytes allowed below, so the write starts and
    // then fails.
    std::wstring big(100000, L'x');
    archive.ExchangeString(L"Big", big);

    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. While it is ignored, the
    // write fails with an error that saveFile() can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit is lowered; the hard limit stays, so an ordinary process may raise the
    // soft one again afterwards.
    limited.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    QString error;
    // The result is kept and checked later, because a failing QVERIFY returns at once and would
    // leave the limit and the signal handler changed for the tests that follow.
    const bool savedOk = archive.saveFile(path, &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!savedOk);
    QVERIFY2(error.contains(path) && error.contains("too large", Qt::CaseInsensitive), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    // The failed save must not leave a partly written or temporary file beside the old one either.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList("values.xml"));
}

// Generates a main() that needs no display, since only core classes are used. The moc output is
// included below it because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_XmlPropExchange)
#include "tst_xmlpropexchange.moc"
