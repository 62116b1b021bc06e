// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

// Every committed fuzz input, seeds and past findings alike, through its target's body.
#include "FuzzCheck.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QtTest>

#include <functional>
#include <map>

namespace fuzz {

namespace {
// Message of the first failed check for the current input. replay() clears it before each target
// runs and reads it afterwards; empty means that nothing failed.
QString firstFailure;
}

void check(bool condition, const char* what)
{
    // Later failures are dropped, so the report names the earliest broken condition. The text must
    // not be empty, as an empty message would read as no failure.
    if (!condition && firstFailure.isEmpty())
        firstFailure = QString::fromUtf8(what);
}

} // namespace fuzz

using Target = std::function<void(const std::uint8_t*, std::size_t)>;
// Lets a std::function be stored in a test column and fetched again with QFETCH.
Q_DECLARE_METATYPE(Target)

class FuzzCorpusTest : public QObject
{
    Q_OBJECT

private slots:
    void replay_data();
    void replay();
};

void FuzzCorpusTest::replay_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("path");
    // The keys must equal the folder names under the corpus directory, since each folder picks its
    // target by name.
    const std::map<QString, Target> targets = {
        {QStringLiteral("qutilText"), fuzz::qutilText}, {QStringLiteral("enumText"), fuzz::enumText}, {QStringLiteral("colorText"), fuzz::colorText}, {QStringLiteral("xmlArchive"), fuzz::xmlArchive}, {QStringLiteral("sheet"), fuzz::sheet}, {QStringLiteral("viewPattern"), fuzz::viewPattern}};
    const QDir corpus(QStringLiteral(PLIV_FUZZ_CORPUS));
    const QStringList folders = corpus.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // A missing or empty corpus fails here instead of passing with no rows.
    QVERIFY(!folders.isEmpty());
    for (const QString& folder : folders) {
        const auto target = targets.find(folder);
        QVERIFY2(target != targets.end(), qPrintable(QStringLiteral("no target for %1").arg(folder)));
        const QDir inputs(corpus.filePath(folder));
        for (const QString& file : inputs.entryList(QDir::Files, QDir::Name)) {
            // Folder and file together keep row names distinct when two targets have an input of
            // the same file name.
            const QString row = folder + QLatin1Char('/') + file;
            QTest::newRow(qPrintable(row)) << target->second << inputs.filePath(file);
        }
    }
}

void FuzzCorpusTest::replay()
{
    QFETCH(Target, target);
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray input = file.readAll();
    fuzz::firstFailure.clear();
    // The pointer goes into the buffer of input, which lives until the end of this row.
    target(reinterpret_cast<const std::uint8_t*>(input.constData()), std::size_t(input.size()));
    QVERIFY2(fuzz::firstFailure.isEmpty(), qPrintable(fuzz::firstFailure));
}

QTEST_MAIN(FuzzCorpusTest)
#include "tst_fuzzcorpus.moc"
