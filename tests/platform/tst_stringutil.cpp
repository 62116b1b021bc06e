// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <PlivUiFoundation/Platform/StringUtil.h>
#include <PlivUiFoundation/Platform/StringUtils.h>

#include <QtTest/QtTest>

// Tests wide-string formatting and whitespace trimming through plain input and output pairs. The
// formatting tests cover ordinary values, very long output and an argument that cannot be
// converted, while one data table drives two separate trimming functions that must agree.
class tst_StringUtil : public QObject
{
    Q_OBJECT

private slots:
    void formatWString();
    void formatLongOutput();
    void formatUnconvertibleArgument();
    void trimSpace_data();
    void trimSpace();
};

void tst_StringUtil::formatWString()
{
    QCOMPARE(sevo::StringUtil::FormatWString(L"%d,%d,%d", 255, 0, 128), std::wstring(L"255,0,128"));
    QCOMPARE(sevo::StringUtil::FormatWString(L"%.3f", 2.5), std::wstring(L"2.500"));
}

void tst_StringUtil::formatLongOutput()
{
    // 1 << 20 gives 1048576 characters, so with the two brackets the result must hold 1048578, and
    // the checks on both ends would reveal truncation.
    const std::wstring longText(1 << 20, L'x');
    const std::wstring result = sevo::StringUtil::FormatWString(L"[%ls]", longText.c_str());
    QCOMPARE(result.size(), longText.size() + 2);
    QCOMPARE(result.front(), L'[');
    QCOMPARE(result.back(), L']');
}

// A narrow argument that is not text in the C locale cannot be formatted: the result is
// empty, without retrying into ever larger buffers.
void tst_StringUtil::formatUnconvertibleArgument()
{
    QCOMPARE(sevo::StringUtil::FormatWString(L"%s", "\xff\xfe"), std::wstring());
    // A convertible narrow string through the same directive shows that the empty result above
    // comes from the bytes, not from %s itself.
    QCOMPARE(sevo::StringUtil::FormatWString(L"[%s]", "ok"), std::wstring(L"[ok]"));
}

void tst_StringUtil::trimSpace_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blanks only") << QStringLiteral(" \t\n ") << QString();
    // Only the outer blanks go; the one between a and b stays.
    QTest::newRow("both ends") << QStringLiteral("  a b \t") << QStringLiteral("a b");
    QTest::newRow("unicode") << QStringLiteral(" 毫米 ") << QStringLiteral("毫米");
}

void tst_StringUtil::trimSpace()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdWString(sevo::StringUtil::TrimSpace(input.toStdWString())), expected);
    // Both functions are held to the same expected value, so a new row in the table must suit
    // both.
    QCOMPARE(QString::fromStdWString(pliv::StringUtils::Trim(input.toStdWString(), nullptr)), expected);
}

QTEST_GUILESS_MAIN(tst_StringUtil)
#include "tst_stringutil.moc"
