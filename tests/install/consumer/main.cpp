#include <PlivUiFoundation/PlivUiFoundation.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QPoint>

#include <cstdio>

namespace {

int failures = 0;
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

void useArchive()
{
    pliv::XmlPropExchange storing;
    {
        pliv::PropExchangeSection section(storing.OpenSection(L"Geometry"));
        double width = 0.35;
        pliv::PropExchangeUtils::PX_Value(&section, L"Width", width);
    }
    pliv::XmlPropExchange loading;
    check(loading.loadData(storing.data()), "loadData");
    pliv::PropExchangeSection section(loading.OpenSection(L"Geometry"));
    double width = 0;
    pliv::PropExchangeUtils::PX_Value(&section, L"Width", width);
    check(width == 0.35, "archive round trip");
}

void useDevService()
{
    check(sevo::StringUtil::FormatWString(L"%d,%d,%d", 1, 2, 3) == L"1,2,3", "FormatWString");
    check(sevo::TranslatorManager::Get()->Translate(L"PlivUiFoundation", L"红色") == L"红色", "Translate");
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
#if __has_include(<PlivUiFoundation/PropertyView/QUtil.h>)
    check(QUtil::getPropertyList(&app, true).contains(QStringLiteral("objectName")), "QUtil::getPropertyList");
    check(QUtil::variantToString(QVariant(QPoint(1, 2))) == QStringLiteral("1 2"), "QUtil::variantToString");
#endif
    UnInitializeAddin();
    if (failures == 0)
        std::printf("consumer: all checks passed\n");
    return failures == 0 ? 0 : 1;
}
