// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

// Saving archives where the disk refuses: the file saved before stays as it was and the
// caller is told why.
#include "PlivUiFoundation/Platform/PropExchangeSection.h"
#include "PlivUiFoundation/Platform/XmlPropExchange.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// An archive of about size bytes, every value made of one letter.
void fill(pliv::XmlPropExchange& archive, char letter, int size)
{
    pliv::PropExchangeSection section(archive.OpenSection(L"Sheet"));
    std::wstring value(static_cast<size_t>(size), static_cast<wchar_t>(letter));
    section->ExchangeString(L"Value", value);
}

QByteArray archiveOf(char letter, int size)
{
    pliv::XmlPropExchange archive;
    fill(archive, letter, size);
    return archive.data();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so comparing it with a saved archive fails
    // instead of passing unnoticed.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Saves archives of alternating letters into path until killed.
int keepSaving(const QString& path, int size)
{
    // Even rounds write 'a' and odd rounds 'b', matching the two archives interruptedSave()
    // accepts. A failed save returns 1, which the parent sees as a normal exit and not as its own
    // kill.
    for (int round = 0;; ++round) {
        pliv::XmlPropExchange archive;
        fill(archive, round % 2 ? 'b' : 'a', size);
        if (!archive.saveFile(path))
            return 1;
    }
}

const int InterruptedSize = 4 << 20;

} // namespace

class ArchiveFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void refusedPath_data();
    void refusedPath();
    void unreadableNameIsNotSaved();
    void readOnlyFolder();
    void fullDisk();
    void interruptedSave();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_path;
    QByteArray m_previous;
};

// Runs before each test function and each data row, so every case starts with a new folder holding
// a whole archive. The letter 'p' is used by no test, which makes an overwritten file show up in
// the comparison with m_previous.
void ArchiveFaultsTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_path = m_folder->filePath(QStringLiteral("archive.xml"));
    m_previous = archiveOf('p', 64);
    QVERIFY(writeFile(m_path, m_previous));
}

// Paths that fail for root as well: tests run as root, where permissions do not bite.
void ArchiveFaultsTest::refusedPath_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("absolute");
    // init() has put a regular file at archive.xml, so it cannot serve as a folder.
    QTest::newRow("parent is a file") << QStringLiteral("archive.xml/inside.xml") << QString();
    QTest::newRow("missing folders") << QStringLiteral("missing/deeper/archive.xml") << QString();
    QTest::newRow("kernel folder") << QString() << QStringLiteral("/proc/self/archive.xml");
    QTest::newRow("empty path") << QString() << QStringLiteral("");
}

void ArchiveFaultsTest::refusedPath()
{
    QFETCH(QString, relative);
    QFETCH(QString, absolute);
    // The rows are built before init() creates the folder, so they hold only the relative part and
    // the full path is joined here.
    const QString path = relative.isEmpty() ? absolute : m_folder->filePath(relative);
    pliv::XmlPropExchange archive;
    fill(archive, 'n', 64);
    QString error;
    QVERIFY(!archive.saveFile(path, &error));
    // The message must name the path and add more than 16 characters to it, so a bare path does
    // not count as a reason.
    QVERIFY2(error.contains(path) && error.size() > path.size() + 16, qPrintable(error));
    QCOMPARE(readFile(m_path), m_previous);
}

// A name Qt's XML reader would refuse makes a file that could never be loaded again.
void ArchiveFaultsTest::unreadableNameIsNotSaved()
{
    pliv::XmlPropExchange archive;
    {
        pliv::PropExchangeSection section(archive.OpenSection(L"Sheet"));
        std::wstring value = L"v";
        // 5000 characters is over the 4096 limit that the error has to mention.
        section->ExchangeString(std::wstring(5000, L'n'), value);
    }
    QString error;
    QVERIFY(!archive.saveFile(m_path, &error));
    QVERIFY2(error.contains(QLatin1String("4096")), qPrintable(error));
    QCOMPARE(readFile(m_path), m_previous);

    pliv::XmlPropExchange readable;
    {
        // Exactly 4096 characters is still accepted, and loading the file back shows that the
        // limit is not set too high for the reader.
        pliv::PropExchangeSection section(readable.OpenSection(std::wstring(4096, L'n')));
    }
    QVERIFY(readable.saveFile(m_path, &error));
    pliv::XmlPropExchange back;
    QVERIFY2(back.loadFile(m_path, &error), qPrintable(error));
}

// Root writes anywhere, so the save runs in a child that has given up root.
void ArchiveFaultsTest::readOnlyFolder()
{
    const QString folder = m_folder->path();
    // Only write permission is taken away. Read and execute stay on for others because the child
    // may run as another user and still has to reach the archive inside.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                              | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    int pipeEnds[2];
    QVERIFY(pipe(pipeEnds) == 0);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        close(pipeEnds[0]);
        // The group goes first: once the user id is no longer root, setgid() would be refused. A
        // child not started as root skips this and is stopped by the missing owner write bit.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        pliv::XmlPropExchange archive;
        fill(archive, 'n', 64);
        QString error;
        const bool saved = archive.saveFile(m_path, &error);
        const QByteArray message = error.toUtf8();
        if (write(pipeEnds[1], message.constData(), size_t(message.size())) != message.size())
            _exit(3);
        // Exit codes tell the outcomes apart: 0 save refused, 1 saved after all, 2 root not given
        // up, 3 message not sent. _exit() skips destructors and exit handlers, so the child leaves
        // the parent's temporary folder alone.
        _exit(saved ? 1 : 0);
    }
    // The parent must drop its own write end, or the read loop below would never see the end of
    // the pipe.
    close(pipeEnds[1]);
    QByteArray message;
    char buffer[512];
    for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, int(count));
    close(pipeEnds[0]);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // Write permission comes back before the checks below, which return early on failure, so the
    // temporary folder can still be removed.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QVERIFY2(message.contains(m_path.toUtf8()) && message.size() > m_path.size() + 16, message.constData());
    QCOMPARE(readFile(m_path), m_previous);
}

// A file size limit stands in for a full disk: the write stops short with an error.
void ArchiveFaultsTest::fullDisk()
{
    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    // By default SIGXFSZ kills the process that passes the limit; ignored, it lets the write fail
    // with an error that saveFile() can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so it can be raised again without privileges. The 256 KiB
    // value is far over these 16 KiB.
    small.rlim_cur = 16 * 1024;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);

    pliv::XmlPropExchange archive;
    fill(archive, 'f', 256 * 1024);
    QString error;
    const bool written = archive.saveFile(m_path, &error);

    // Limit and handler belong to the whole process, so both are restored before any check can
    // leave the function.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    QVERIFY(!written);
    QVERIFY2(error.contains(m_path) && error.contains(QLatin1String("large"), Qt::CaseInsensitive),
             qPrintable(error));
    QCOMPARE(readFile(m_path), m_previous);
}

// A process killed while saving leaves either the file it had saved before or the new one,
// whole; never a part of one.
void ArchiveFaultsTest::interruptedSave()
{
    const QByteArray first = archiveOf('a', InterruptedSize);
    const QByteArray second = archiveOf('b', InterruptedSize);
    QVERIFY(writeFile(m_path, first));
    QElapsedTimer timer;
    timer.start();
    pliv::XmlPropExchange probe;
    fill(probe, 'a', InterruptedSize);
    QVERIFY(probe.saveFile(m_path));
    // Measures one fill and save on this machine to scale the delays below. The floor of 5 ms
    // keeps the random range from being empty.
    const qint64 saveTime = qMax<qint64>(timer.elapsed(), 5);

    QRandomGenerator random(20240601);
    for (int round = 0; round < 8; ++round) {
        QProcess saver;
        // Starts this same executable, whose main() turns into the saving loop when it sees these
        // three arguments.
        saver.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--keep-saving"), m_path, QString::number(InterruptedSize)});
        QVERIFY(saver.waitForStarted());
        // The kill lands between one and just under four save times after the start: with 40 ms,
        // from 40 to 159 ms. The fixed seed repeats the same random sequence in each run.
        QTest::qWait(int(saveTime + random.bounded(int(3 * saveTime))));
        ::kill(pid_t(saver.processId()), SIGKILL);
        QVERIFY(saver.waitForFinished());
        // Shows that the kill ended the saver; a save that failed by itself would give NormalExit.
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

        const QByteArray kept = readFile(m_path);
        // Both archives are valid results, since the kill may come after any number of finished
        // saves, or before the first.
        QVERIFY2(kept == first || kept == second, qPrintable(QStringLiteral("round %1: %2 bytes of a save left behind")
                                                                 .arg(round)
                                                                 .arg(kept.size())));
        pliv::XmlPropExchange back;
        QString error;
        QVERIFY2(back.loadFile(m_path, &error), qPrintable(error));
    }
}

int main(int argc, char** argv)
{
    // Checked before QTest::qExec(), which would otherwise try to read these arguments as its own.
    // With the program name they make argc 4.
    if (argc == 4 && std::strcmp(argv[1], "--keep-saving") == 0)
        return keepSaving(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    QCoreApplication application(argc, argv);
    ArchiveFaultsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_archivefaults.moc"
