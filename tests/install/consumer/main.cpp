// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <PlivUiFoundation/PlivUiFoundation.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QPoint>
#include <QtCore/QTemporaryDir>

#include <cstdio>

#if __has_include(<PlivUiFoundation/PropertyView/QUtil.h>)
#include <PlivUiFoundation/PropertyView/QUtil.h>
// Set when the installed tree carries QUtil.h; main compiles its two QUtil checks on this
// condition, so an install without that header still builds and passes.
#define CONSUMER_HAS_QUTIL 1
#endif

namespace {

int failures = 0;
// Grows only while countWarning is the installed message handler.
int warnings = 0;

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "consumer: %s failed\n", what);
        ++failures;
    }
}

void countWarning(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type == QtWarningMsg)
        ++warnings;
}

// The host example of the README, as it stands there.
bool loadWidth(const QString& path, double& width) // width keeps its value when absent
{
    pliv::XmlPropExchange archive;
    QString error;
    if (!archive.loadFile(path, &error)) {
        qWarning() << error; // names the file, the line and the column
        return false;
    }
    // loadFile has filled the archive, so this exchange runs from the archive into width. In
    // useArchive the same PX_Value call on a fresh archive runs the other way.
    pliv::PropExchangeSection geometry(archive.OpenSection(L"Geometry"));
    pliv::PropExchangeUtils::PX_Value(&geometry, L"Width", width);
    return true;
}

void useArchive()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("values.xml"));
    pliv::XmlPropExchange storing;
    {
        // The inner block ends the section's life before saveFile writes the archive.
        pliv::PropExchangeSection section(storing.OpenSection(L"Geometry"));
        double width = 0.35;
        pliv::PropExchangeUtils::PX_Value(&section, L"Width", width);
    }
    check(storing.saveFile(path), "saveFile");
    // Starts at 0 so that a Width missing from the file would show. The comparison is exact: the
    // text in the file must give back the very same double 0.35.
    double width = 0;
    check(loadWidth(path, width) && width == 0.35, "archive round trip");
}

void useDevService()
{
    check(sevo::StringUtil::FormatWString(L"%d,%d,%d", 1, 2, 3) == L"1,2,3", "FormatWString");
    check(sevo::TranslatorManager::Get()->Translate(L"PlivUiFoundation", L"红色") == L"红色", "Translate");
    // The counting handler is in place for this one call, and the previous one returns before the
    // check, so a count of 1 means the call gave exactly one warning.
    const QtMessageHandler previous = qInstallMessageHandler(countWarning);
    sevo::DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(__FILE__, __LINE__, Q_FUNC_INFO, L"m", L"a", L"d");
    qInstallMessageHandler(previous);
    check(warnings == 1, "ShowDebugWarn");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    InitializeAddin();
    useArchive();
    useDevService();
    check(QFile::exists(QStringLiteral(":/Images/SelectColor.png")), "resources");
#ifdef CONSUMER_HAS_QUTIL
    // The true asks for inherited properties too: objectName comes from QObject, not from the
    // application's own class.
    check(QUtil::getPropertyList(&app, true).contains(QStringLiteral("objectName")), "QUtil::getPropertyList");
    check(QUtil::variantToString(QVariant(QPoint(1, 2))) == QStringLiteral("1 2"), "QUtil::variantToString");
#endif
    UnInitializeAddin();
    if (failures == 0)
        std::printf("consumer: all checks passed\n");
    return failures == 0 ? 0 : 1;
}
