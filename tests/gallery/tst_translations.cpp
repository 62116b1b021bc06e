// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItemBool.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItemConstraints.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetView.h"
#include "PlivUiFoundation/QWidget/QColorComboBox.h"
#include "PlivUiFoundation/QWidget/QLineWeightComboBox.h"

#include <QtCore/QTranslator>
#include <QtTest/QtTest>

#include <memory>

// The English translation shipped inside the library, loaded the way a host loads it.
class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and each data row, so no
    // translator carries over to the next one.
    void init();
    void cleanup();

    void loadsByLocale_data();
    void loadsByLocale();
    void colorNames();
    void colorNamesFollowLanguageChange();
    void lineWeights();
    void booleanTexts();
    void gridHeader();

private:
    bool installEnglish();
    std::unique_ptr<QTranslator> m_translator;
};

namespace {

// The using-declaration makes valueToDisplayText() public, so that the test can call it directly.
class ShownBool : public PropertyWidgetItemBool
{
public:
    using PropertyWidgetItemBool::valueToDisplayText;
};

QStringList itemTexts(const QComboBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}

// Looks for the CJK Unified Ideographs, U+4E00 to U+9FFF. The 毫 of 毫米 is U+6BEB and is found;
// digits and Latin letters are not.
bool hasChinese(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff)
            return true;
    }
    return false;
}

} // namespace

void tst_Translations::init()
{
    m_translator = std::make_unique<QTranslator>();
}

void tst_Translations::cleanup()
{
    m_translator.reset(); // also removes it from the application
}

// QTranslator builds the resource name from the parts, starting at ":/i18n/PlivUiFoundation_" plus
// the locale, and tries shorter forms such as the bare language when the full one does not exist.
// The translator is installed only if loading succeeded. It must outlive its use by the
// application, hence the member.
bool tst_Translations::installEnglish()
{
    return m_translator->load(QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral("PlivUiFoundation"),
                              QStringLiteral("_"), QStringLiteral(":/i18n"))
           && QCoreApplication::installTranslator(m_translator.get());
}

void tst_Translations::loadsByLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("found");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << true;
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << true;
    // The source texts are Chinese: there is nothing to load for Chinese or other languages.
    QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China) << false;
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << false;
}

void tst_Translations::loadsByLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, found);
    // Only loads and does not install: load() returns false if no file fits the locale, which is
    // the expected result for Chinese and German.
    QCOMPARE(m_translator->load(locale, QStringLiteral("PlivUiFoundation"), QStringLiteral("_"), QStringLiteral(":/i18n")),
             found);
}

void tst_Translations::colorNames()
{
    // Installed before the box is created, so the texts are already English when it fills itself.
    // The next test covers the opposite order.
    QVERIFY(installEnglish());
    const QColorComboBox box;
    QCOMPARE(itemTexts(box), QStringList({"Red", "Yellow", "Green", "Cyan", "Blue", "Magenta", "White",
                                          "Select Color..."}));
}

void tst_Translations::colorNamesFollowLanguageChange()
{
    // Created without a translator, so it starts with the Chinese source texts.
    const QColorComboBox box;
    QCOMPARE(box.itemText(0), QStringLiteral("红"));
    QVERIFY(installEnglish());
    // Installing a translator only posts LanguageChange to the top-level widgets. No event loop
    // runs in this test, so the event is delivered by hand before the texts are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(box.itemText(0), QStringLiteral("Red"));
    QCOMPARE(box.itemText(box.count() - 1), QStringLiteral("Select Color..."));
    // Takes the translator out of use but keeps the object, which cleanup() deletes. The removal
    // posts LanguageChange again, so the events have to be sent once more.
    QCoreApplication::removeTranslator(m_translator.get());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(box.itemText(0), QStringLiteral("红"));
}

void tst_Translations::lineWeights()
{
    QVERIFY(installEnglish());
    const QLineWeightComboBox box;
    const QStringList texts = itemTexts(box);
    QCOMPARE(texts.mid(0, 4), QStringList({"Default", "ByBlock", "ByLayer", "0.00 mm"}));
    // The item data is the weight in hundredths of a millimetre, so 25 is shown as "0.25 mm". If
    // there were no such entry, findData() would give -1 and the text would be empty.
    QCOMPARE(box.itemText(box.findData(25)), QStringLiteral("0.25 mm"));
    QCOMPARE(texts.last(), QStringLiteral("2.11 mm"));
    // Covers the entries not compared one by one above, so a single untranslated weight is
    // reported with its text.
    for (const QString& text : texts)
        QVERIFY2(!hasChinese(text), qPrintable(text));
}

void tst_Translations::booleanTexts()
{
    QVERIFY(installEnglish());
    const ShownBool item;
    // The choices are listed with true first: index 0 is "Yes" and index 1 is "No", the reverse of
    // the numeric values of bool.
    QCOMPARE(item.constraints()->constraintText(0), QStringLiteral("Yes"));
    QCOMPARE(item.constraints()->constraintText(1), QStringLiteral("No"));
    QCOMPARE(item.valueToDisplayText(true), QStringLiteral("Yes"));
    QCOMPARE(item.valueToDisplayText(false), QStringLiteral("No"));
}

void tst_Translations::gridHeader()
{
    QVERIFY(installEnglish());
    const QPropertyWidgetView view;
    // Column 0 holds the captions and column 1 the values.
    QCOMPARE(view.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(view.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
}

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
