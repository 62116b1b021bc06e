// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <PlivUiFoundation/PlivUiFoundation.h>

#include <QtTest/QtTest>

// The umbrella header alone must bring the version, and the version must be the project's.
class tst_Version : public QObject
{
    Q_OBJECT

private slots:
    void matchesProjectVersion();
    void comparesWithQtVersionCheck();
};

void tst_Version::matchesProjectVersion()
{
    QCOMPARE(QStringLiteral(PLIVUIFOUNDATION_VERSION_STRING), QStringLiteral(PLIV_PROJECT_VERSION));
    // Rebuilds the dotted form from the three numbers, so a number changed without the string
    // fails here: 1, 4 and 2 give "1.4.2".
    const QString parts = QStringLiteral("%1.%2.%3")
                              .arg(PLIVUIFOUNDATION_VERSION_MAJOR)
                              .arg(PLIVUIFOUNDATION_VERSION_MINOR)
                              .arg(PLIVUIFOUNDATION_VERSION_PATCH);
    QCOMPARE(parts, QStringLiteral(PLIV_PROJECT_VERSION));
}

void tst_Version::comparesWithQtVersionCheck()
{
    // QT_VERSION_CHECK packs major, minor and patch into one integer, a byte each for the last
    // two, so 1.4.2 becomes 0x010402 and versions compare as plain numbers.
    QCOMPARE(PLIVUIFOUNDATION_VERSION,
             QT_VERSION_CHECK(PLIVUIFOUNDATION_VERSION_MAJOR, PLIVUIFOUNDATION_VERSION_MINOR,
                              PLIVUIFOUNDATION_VERSION_PATCH));
}

QTEST_APPLESS_MAIN(tst_Version)
#include "tst_version.moc"
