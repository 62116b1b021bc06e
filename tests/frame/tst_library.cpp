// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QtCore/QProcess>
#include <QtTest/QtTest>

// The library is loaded and unloaded in a child process that does not link it, so what the
// loading does can be seen appear and disappear.
class tst_Library : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadAndUnload_data();
    void loadAndUnload();

private:
    // Probe output keyed by "stage.key", filled once by initTestCase; the test rows read it and
    // don't change it.
    QMap<QString, QString> m_report;
};

// Qt Test runs this once before the rows, so one child process serves all of them. If a check here
// fails, the rows are skipped instead of being compared with an empty report.
void tst_Library::initTestCase()
{
    QProcess probe;
    // The probe's error messages go straight to the test's own stderr, which keeps stdout purely
    // for the report lines parsed below.
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral(PLIV_PROBE_PATH), {QStringLiteral(PLIV_LIBRARY_PATH)});
    // Also returns false when the probe could not be started, so a wrong path fails here too.
    QVERIFY(probe.waitForFinished(60000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    // The probe exits with 2 for a wrong argument count and 1 when dlopen or dlclose fails, so 0
    // means it got as far as the "unloaded" stage.
    QCOMPARE(probe.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Splits at the first '=': "unloaded.mapped=no" gives the key "unloaded.mapped" and the value
    // "no". A later '=' would stay in the value.
    for (const QString& line : lines)
        m_report.insert(line.section('=', 0, 0), line.section('=', 1));
}

void tst_Library::loadAndUnload_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // Must match the text that reportImage() builds, character for character; "stored" is its word
    // for a resource that rcc left uncompressed.
    const QString selectColor = QStringLiteral("18x18 depth 8 colour-type 2 stored"); // 8-bit RGB
    const QString zoomAll = QStringLiteral("16x16 depth 8 colour-type 6 stored");     // 8-bit RGBA
    QTest::newRow("swatch absent before") << "before.SelectColor.png"
                                          << "absent";
    QTest::newRow("glass absent before") << "before.ZoomAll.png"
                                         << "absent";
    QTest::newRow("swatch while loaded") << "loaded.SelectColor.png" << selectColor;
    QTest::newRow("glass while loaded") << "loaded.ZoomAll.png" << zoomAll;
    QTest::newRow("initialize exported plainly") << "loaded.InitializeAddin"
                                                 << "found";
    QTest::newRow("uninitialize exported plainly") << "loaded.UnInitializeAddin"
                                                   << "found";
    // The "called" stage is reported only if both entry points were found, so without them these
    // two rows fail for a missing key.
    QTest::newRow("swatch after entry calls") << "called.SelectColor.png" << selectColor;
    QTest::newRow("glass after entry calls") << "called.ZoomAll.png" << zoomAll;
    QTest::newRow("unloaded for real") << "unloaded.mapped"
                                       << "no";
    QTest::newRow("swatch gone after unload") << "unloaded.SelectColor.png"
                                              << "absent";
    QTest::newRow("glass gone after unload") << "unloaded.ZoomAll.png"
                                             << "absent";
}

void tst_Library::loadAndUnload()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // Tells a line that was not reported from one with an empty value, since value() gives an
    // empty string for both.
    QVERIFY2(m_report.contains(key), qPrintable("the probe did not report " + key));
    QCOMPARE(m_report.value(key), expected);
}

// No GUI application is needed here, because the images are decoded in the child process.
QTEST_GUILESS_MAIN(tst_Library)
#include "tst_library.moc"
