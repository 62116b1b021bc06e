// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "MemoryArchive.h"

#include "PlivUiFoundation/Platform/StringUtils.h"
#include "PlivUiFoundation/Platform/XmlPropExchange.h"
#include "PlivUiFoundation/PropertyWidget/PropExchangeWidgetUtils.h"
#include "PlivUiFoundation/QWidget/QColorComboBox.h"

#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

using pliv::PropExchangeUtils::PX_Value;
using pliv::PropExchangeUtils::PX_Widget;

// Checks the helpers that move strings, colours, variants and widget states between a program and
// an archive. One call serves both directions: the archive's loading flag decides whether PX_Value
// and PX_Widget write the argument out or fill it in. Most tests therefore store, flip the flag
// and load into a fresh object. MemoryArchive shows exactly what was stored, while XmlPropExchange
// is used where the encoding of wide strings matters.
class tst_PropExchangeWidgetUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stringRoundTrip();
    void stringLoadsAsQtConverts_data();
    void stringLoadsAsQtConverts();
    void leadingByteOrderMarkKept_data();
    void leadingByteOrderMarkKept();
    void colourStoresRgbText();
    void colourLoad_data();
    void colourLoad();
    void variantByType_data();
    void variantByType();
    void variantLoadsStoredType();
    void textWidgets();
    void nonEditableComboKeepsEntryForUnknownText();
    void checkBox();
    void colourComboBox();
    void buttonGroupStore_data();
    void buttonGroupStore();
    void buttonGroupLoad_data();
    void buttonGroupLoad();
    void nullArgumentsExchangeNothing();
};

// The text mixes Chinese, accented letters and a character beyond U+FFFF, which QString holds as
// two units, so a conversion working unit by unit would damage it. A key that is absent leaves the
// variable as it was, which lets callers preset a default.
void tst_PropExchangeWidgetUtils::stringRoundTrip()
{
    MemoryArchive archive(false);
    QString text = QStringLiteral("线宽 Ünïcødé \U0001F58C");
    PX_Value(&archive, L"Text", text);
    QCOMPARE(archive.stored(L"Text"), QVariant(text));

    archive.setLoading(true);
    QString loaded;
    PX_Value(&archive, L"Text", loaded);
    QCOMPARE(loaded, text);

    QString untouched = QStringLiteral("kept");
    PX_Value(&archive, L"Missing", untouched);
    QCOMPARE(untouched, QStringLiteral("kept"));
}

// Lets std::wstring travel through QVariant, which the test columns and QFETCH below depend on. It
// has to stand outside any function and ahead of the first use.
Q_DECLARE_METATYPE(std::wstring)

void tst_PropExchangeWidgetUtils::stringLoadsAsQtConverts_data()
{
    QTest::addColumn<std::wstring>("stored");
    QTest::newRow("latin") << std::wstring(L"Line width");
    QTest::newRow("chinese") << std::wstring(L"线宽");
    QTest::newRow("outside the BMP") << std::wstring(L"a\U0001F58Cb");
    // The surrogate is appended as a separate wchar_t because a hex escape runs on as long as hex
    // digits follow: written in one literal, the b after D800 would be swallowed by it.
    QTest::newRow("lone surrogate") << std::wstring(L"a") + wchar_t(0xD800) + L"b";
    // One past U+10FFFF, the last code point there is; wchar_t must be wider than 16 bits to hold
    // it.
    QTest::newRow("beyond unicode") << std::wstring(L"a") + wchar_t(0x110000);
    QTest::newRow("inner byte order mark") << std::wstring(L"te\xFEFFxt");
    QTest::newRow("non-characters") << std::wstring(L"\xFFFE\xFFFF");
}

// A wide string read into a QString comes out as QString::fromStdWString makes it, whatever it holds.
void tst_PropExchangeWidgetUtils::stringLoadsAsQtConverts()
{
    QFETCH(std::wstring, stored);
    pliv::XmlPropExchange archive;
    // The exchange gets a copy, so stored still holds the original text for the comparison at the
    // end.
    std::wstring value = stored;
    archive.ExchangeString(L"Text", value);
    // Up to here the archive was storing; from now on the same call pattern reads.
    archive.setLoading(true);
    // The preset would remain if the load did nothing, so the test cannot pass by accident, not
    // even with an empty result.
    QString loaded = QStringLiteral("preset");
    PX_Value(&archive, L"Text", loaded);
    QCOMPARE(loaded, QString::fromStdWString(stored));
}

void tst_PropExchangeWidgetUtils::leadingByteOrderMarkKept_data()
{
    QTest::addColumn<std::wstring>("stored");
    QTest::newRow("plain") << std::wstring(L"\xFEFF\xFEFFtext");
    // Held escaped in the archive's tree, so it is decoded on the way out.
    QTest::newRow("escaped") << std::wstring(L"\xFEFF_x0041_\x01");
}

// Qt's own conversion drops a leading U+FEFF as a byte order mark; a loaded value keeps it,
// whether it was stored in this archive or read from a document.
void tst_PropExchangeWidgetUtils::leadingByteOrderMarkKept()
{
    QFETCH(std::wstring, stored);
    // With an x in front, the mark is no longer leading and the conversion keeps it; mid(1) then
    // removes the x again. The check below makes sure that the expected text really starts with
    // U+FEFF.
    const QString expected = QString::fromStdWString(L"x" + stored).mid(1);
    QCOMPARE(expected.front(), QChar(0xFEFF));
    pliv::XmlPropExchange archive;
    std::wstring value = stored;
    archive.ExchangeString(L"Text", value);
    pliv::XmlPropExchange reloaded;
    // Taken while the first archive still holds only what was stored. The second one is built from
    // that document, so the loop covers both the value kept in memory and the one parsed again.
    QVERIFY(reloaded.loadData(archive.data()));
    archive.setLoading(true);
    for (pliv::XmlPropExchange* source : {&archive, &reloaded}) {
        QString loaded;
        PX_Value(source, L"Text", loaded);
        QCOMPARE(loaded, expected);
    }
    // Compared as bytes: QString::fromUtf8 would drop a leading byte order mark in turn.
    QCOMPARE(QByteArray::fromStdString(pliv::StringUtils::WStringToString(stored)), expected.toUtf8());
}

// The alpha of 40 is lost: only red, green and blue go into the text.
void tst_PropExchangeWidgetUtils::colourStoresRgbText()
{
    MemoryArchive archive(false);
    QColor colour(10, 20, 30, 40);
    PX_Value(&archive, L"Colour", colour);
    QCOMPARE(archive.stored(L"Colour"), QVariant(QStringLiteral("10,20,30")));
}

// The target starts as 50,60,70 with alpha 100. Three numeric fields replace the colour but keep
// the alpha of 100, since the text carries none. Anything else leaves the whole target unchanged;
// "1,2" does not replace just red and green.
void tst_PropExchangeWidgetUtils::colourLoad_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("three fields, alpha kept") << "1,2,3" << QColor(1, 2, 3, 100);
    QTest::newRow("two fields") << "1,2" << QColor(50, 60, 70, 100);
    QTest::newRow("garbage fields") << "a,b,c" << QColor(50, 60, 70, 100);
    QTest::newRow("empty") << "" << QColor(50, 60, 70, 100);
}

void tst_PropExchangeWidgetUtils::colourLoad()
{
    QFETCH(QString, text);
    QFETCH(QColor, expected);
    MemoryArchive archive(true);
    archive.put(L"Colour", text);
    QColor colour(50, 60, 70, 100);
    PX_Value(&archive, L"Colour", colour);
    QCOMPARE(colour, expected);
}

// The type argument, not the type the variant arrives with, decides what is stored: the string "7"
// requested as Int goes in as 7. An invalid expected value marks types that are not exchanged at
// all.
void tst_PropExchangeWidgetUtils::variantByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected"); // stored, and held by value afterwards

    QTest::newRow("bool") << int(QMetaType::Bool) << QVariant(QStringLiteral("true")) << QVariant(true);
    QTest::newRow("int from string") << int(QMetaType::Int) << QVariant(QStringLiteral("7")) << QVariant(7);
    QTest::newRow("uint") << int(QMetaType::UInt) << QVariant(9) << QVariant(9u);
    QTest::newRow("double") << int(QMetaType::Double) << QVariant(QStringLiteral("2.5")) << QVariant(2.5);
    QTest::newRow("string") << int(QMetaType::QString) << QVariant(12) << QVariant(QStringLiteral("12"));
    QTest::newRow("float") << int(QMetaType::Float) << QVariant(1.5) << QVariant(1.5f);
    QTest::newRow("unsupported type") << int(QMetaType::QColor) << QVariant(QStringLiteral("7")) << QVariant();
    QTest::newRow("no type") << 0 << QVariant(QStringLiteral("7")) << QVariant();
}

void tst_PropExchangeWidgetUtils::variantByType()
{
    QFETCH(int, type);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);

    MemoryArchive archive(false);
    const QVariant before = value;
    PX_Value(&archive, L"Data", value, type);
    const QVariant stored = archive.stored(L"Data");
    if (!expected.isValid()) {
        QVERIFY(!stored.isValid());
        // For such a type the variant is not converted either; it keeps both its value and its old
        // type.
        QCOMPARE(value, before);
        return;
    }
    // A string is compared by its text alone, whatever form the archive keeps it in. The other
    // types must be stored exactly as requested.
    const QVariant storedAsVariant = type == QMetaType::QString ? QVariant(stored.toString()) : stored;
    QCOMPARE(storedAsVariant, expected);
    QCOMPARE(storedAsVariant.userType(), expected.userType());
    // Storing also changes the caller's variant: afterwards it holds the converted value. Code
    // that needs the original must keep a copy.
    QCOMPARE(value, expected);
    QCOMPARE(value.userType(), expected.userType());
}

// The variant is converted to the requested type even when the load finds nothing, so the string
// "7" becomes the int 7 under a missing key. When the key exists, the stored 5 replaces it.
void tst_PropExchangeWidgetUtils::variantLoadsStoredType()
{
    MemoryArchive archive(true);
    archive.put(L"Data", 5);
    QVariant value(QStringLiteral("7"));
    PX_Value(&archive, L"Data", value, QMetaType::Int);
    QCOMPARE(value, QVariant(5));

    // An absent key leaves the converted value.
    QVariant absent(QStringLiteral("7"));
    PX_Value(&archive, L"Missing", absent, QMetaType::Int);
    QCOMPARE(absent, QVariant(7));
}

// A combo box is stored by its current text, "B", not by its index. The new combo box starts on
// its first entry, so index 1 after loading shows that the text was looked up.
void tst_PropExchangeWidgetUtils::textWidgets()
{
    MemoryArchive archive(false);
    QLineEdit edit(QStringLiteral("宽度 12"));
    QComboBox combo;
    combo.addItems({QStringLiteral("A"), QStringLiteral("B")});
    combo.setCurrentIndex(1);
    PX_Widget(&archive, L"Edit", &edit);
    PX_Widget(&archive, L"Combo", &combo);
    QCOMPARE(archive.stored(L"Edit").toString(), edit.text());
    QCOMPARE(archive.stored(L"Combo").toString(), QStringLiteral("B"));

    archive.setLoading(true);
    QLineEdit loadedEdit;
    QComboBox loadedCombo;
    loadedCombo.addItems({QStringLiteral("A"), QStringLiteral("B")});
    PX_Widget(&archive, L"Edit", &loadedEdit);
    PX_Widget(&archive, L"Combo", &loadedCombo);
    QCOMPARE(loadedEdit.text(), edit.text());
    QCOMPARE(loadedCombo.currentIndex(), 1);
}

void tst_PropExchangeWidgetUtils::nonEditableComboKeepsEntryForUnknownText()
{
    MemoryArchive archive(true);
    archive.put(L"Combo", QStringLiteral("Z"));
    QComboBox combo;
    combo.addItems({QStringLiteral("A"), QStringLiteral("B")});
    // The second entry is selected so that keeping the selection can be told apart from falling
    // back to the first entry.
    combo.setCurrentIndex(1);
    PX_Widget(&archive, L"Combo", &combo);
    QCOMPARE(combo.currentIndex(), 1);
}

void tst_PropExchangeWidgetUtils::checkBox()
{
    MemoryArchive archive(false);
    QCheckBox box;
    box.setChecked(true);
    PX_Widget(&archive, L"Check", &box);
    QCOMPARE(archive.stored(L"Check"), QVariant(true));

    archive.setLoading(true);
    QCheckBox loaded;
    PX_Widget(&archive, L"Check", &loaded);
    QVERIFY(loaded.isChecked());
    // The box is checked by now, so a missing key that was read as false would show.
    PX_Widget(&archive, L"Missing", &loaded);
    QVERIFY(loaded.isChecked());
}

void tst_PropExchangeWidgetUtils::colourComboBox()
{
    MemoryArchive archive(false);
    QColorComboBox combo;
    combo.setCurrentColor(QColor(10, 20, 30));
    PX_Widget(&archive, L"Colour", &combo);
    QCOMPARE(archive.stored(L"Colour").toString(), QStringLiteral("10,20,30"));

    archive.setLoading(true);
    // Replaces the stored colour with a different one; loading back 10,20,30 would prove nothing,
    // as the combo box already shows it.
    archive.put(L"Colour", QStringLiteral("0,0,255"));
    PX_Widget(&archive, L"Colour", &combo);
    QCOMPARE(combo.currentColor(), QColor(0, 0, 255));

    // Text with too few fields is ignored, and blue from the step before stays selected.
    archive.put(L"Colour", QStringLiteral("1,2"));
    PX_Widget(&archive, L"Colour", &combo);
    QCOMPARE(combo.currentColor(), QColor(0, 0, 255));
}

// A group of a push button and three radio buttons; userData gives each radio button's
// "UserData" (an invalid entry leaves it unset).
struct RadioGroup
{
    // The push button joins first, so the radio buttons sit at places 1 to 3 in the group but
    // count as 0 to 2 among themselves, and a helper that counted all buttons would be off by one.
    // The list may be shorter than three, because value(i) gives an invalid variant past its end.
    explicit RadioGroup(const QVariantList& userData)
    {
        group.addButton(&push);
        for (int i = 0; i < 3; ++i) {
            group.addButton(&radios[i]);
            if (userData.value(i).isValid())
                radios[i].setProperty("UserData", userData.value(i));
        }
    }
    QButtonGroup group;
    QPushButton push;
    QRadioButton radios[3];
};

// The stored number is the checked button's place among the radio buttons, unless that button has
// its own "UserData", which then takes over: 42 instead of 1. With none checked, -1 is written and
// the key is not left out.
void tst_PropExchangeWidgetUtils::buttonGroupStore_data()
{
    QTest::addColumn<QVariantList>("userData");
    QTest::addColumn<int>("checked");
    QTest::addColumn<int>("expected");
    QTest::newRow("second radio, no UserData") << QVariantList() << 1 << 1;
    QTest::newRow("UserData 42") << QVariantList{QVariant(), QVariant(42)} << 1 << 42;
    QTest::newRow("none checked") << QVariantList() << -1 << -1;
}

void tst_PropExchangeWidgetUtils::buttonGroupStore()
{
    QFETCH(QVariantList, userData);
    QFETCH(int, checked);
    QFETCH(int, expected);
    RadioGroup radio(userData);
    if (checked >= 0)
        radio.radios[checked].setChecked(true);
    MemoryArchive archive(false);
    PX_Widget(&archive, L"Choice", &radio.group);
    QCOMPARE(archive.stored(L"Choice"), QVariant(expected));
}

// Loading looks for the radio button whose number matches. If none does, as with 7, the outcome
// depends on the group: an exclusive group does not let its checked button be unchecked, so button
// 1 stays on, while a non-exclusive group ends with none checked.
void tst_PropExchangeWidgetUtils::buttonGroupLoad_data()
{
    QTest::addColumn<QVariantList>("userData");
    QTest::addColumn<bool>("exclusive");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("expectedChecked"); // -1: none
    QTest::newRow("position 0") << QVariantList() << true << 0 << 0;
    QTest::newRow("UserData 42 on the last") << QVariantList{QVariant(), QVariant(), QVariant(42)} << true << 42 << 2;
    QTest::newRow("no match, exclusive keeps checked") << QVariantList() << true << 7 << 1;
    QTest::newRow("no match, non-exclusive unchecks") << QVariantList() << false << 7 << -1;
}

void tst_PropExchangeWidgetUtils::buttonGroupLoad()
{
    QFETCH(QVariantList, userData);
    QFETCH(bool, exclusive);
    QFETCH(int, number);
    QFETCH(int, expectedChecked);
    RadioGroup radio(userData);
    radio.group.setExclusive(exclusive);
    // Radio buttons are auto-exclusive by default. Switching that off leaves the group's own
    // setting as the one thing that decides between the last two rows.
    for (QRadioButton& button : radio.radios)
        button.setAutoExclusive(false);
    radio.radios[1].setChecked(true);

    MemoryArchive archive(true);
    archive.put(L"Choice", number);
    PX_Widget(&archive, L"Choice", &radio.group);
    // All three buttons are compared, so a second one left checked would be caught; -1 equals no
    // index and demands that none is.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(radio.radios[i].isChecked(), i == expectedChecked);
}

// With no archive the variant stays the int 5 although a string was requested, unlike a missing
// key, where the conversion still happens.
void tst_PropExchangeWidgetUtils::nullArgumentsExchangeNothing()
{
    QString text = QStringLiteral("x");
    QColor colour(1, 2, 3);
    QVariant value(5);
    PX_Value(nullptr, L"a", text);
    PX_Value(nullptr, L"a", colour);
    PX_Value(nullptr, L"a", value, QMetaType::QString);
    QCOMPARE(text, QStringLiteral("x"));
    QCOMPARE(colour, QColor(1, 2, 3));
    QCOMPARE(value, QVariant(5));

    MemoryArchive archive(false);
    // The casts choose the overload, since a bare nullptr would fit several of them. All the calls
    // share one key, so a single check at the end shows that none of them stored anything.
    PX_Widget(&archive, L"a", static_cast<QLineEdit*>(nullptr));
    PX_Widget(&archive, L"a", static_cast<QComboBox*>(nullptr));
    PX_Widget(&archive, L"a", static_cast<QCheckBox*>(nullptr));
    PX_Widget(&archive, L"a", static_cast<QColorComboBox*>(nullptr));
    PX_Widget(&archive, L"a", static_cast<QButtonGroup*>(nullptr));
    QVERIFY(!archive.stored(L"a").isValid());
}

QTEST_MAIN(tst_PropExchangeWidgetUtils)
#include "tst_propexchangewidgetutils.moc"
