// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef TESTS_UNDO_UNDOTESTSUPPORT_H
#define TESTS_UNDO_UNDOTESTSUPPORT_H

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>
#include <QtTest/QtTest>

#include <initializer_list>

// Rows "how" the target of a command goes, each once with the command done and once undone
// (waiting for redo).
inline void addGoneRows(std::initializer_list<const char*> ways)
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("undoneFirst");
    for (const char* how : ways) {
        QTest::newRow(how) << how << false;
        QTest::newRow(QByteArray(how) + ", undone first") << how << true;
    }
}

// Installs the English translation the library carries.
inline bool installEnglish(QTranslator& english)
{
    return english.load(QLocale(QLocale::English), QStringLiteral("PlivUiFoundation"), QStringLiteral("_"),
                        QStringLiteral(":/i18n"))
           && QCoreApplication::installTranslator(&english);
}

#endif // TESTS_UNDO_UNDOTESTSUPPORT_H
