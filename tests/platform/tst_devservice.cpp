// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <PlivUiFoundation/LibraryTranslate_p.h>
#include <PlivUiFoundation/Platform/DebugMessageMgr.h>
#include <PlivUiFoundation/Platform/TranslatorManager.h>

#include <QtCore/QTranslator>
#include <QtTest/QtTest>

namespace {

// Checks that debug warnings arrive as Qt log messages and that wide-string translation goes
// through the translators installed in the application. A recording handler, swapped in before a
// test function and taken out after it, appends what Qt logs to one shared list, which the warning
// tests then inspect. The translation tests use a small fake translator that wraps the source in
// angle brackets, so a translated string can be told from an untouched one.
struct Message
{
    QtMsgType type;
    QString file;
    int line;
    QString function;
    QString category;
    QString text;
};

QList<Message> messages;

// The context holds raw char pointers that need not outlive the call, so the strings are copied
// into QString here.
void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    messages.append({type, QString::fromUtf8(context.file), context.line, QString::fromUtf8(context.function),
                     QString::fromUtf8(context.category), text});
}

// Answers for the library's context only, as a host's .qm file would.
class HostTranslator : public QTranslator
{
public:
    // A QTranslator that has loaded no file reports itself empty; this override makes Qt treat the
    // fake as having translations.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        // A null QString tells Qt that this translator has no answer, so the lookup moves on and
        // finally falls back to the source text.
        if (qstrcmp(context, "PlivUiFoundation") != 0)
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromUtf8(source));
    }
};

} // namespace

class tst_DevService : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void debugWarningIsOneQtWarning();
    void debugWarningFollowsLoggingRules();
    void translateThroughHostTranslator_data();
    void translateThroughHostTranslator();
    void translateWithoutTranslator();

private:
    QtMessageHandler m_previousHandler = nullptr;
};

void tst_DevService::init()
{
    // The list is global, so it is cleared here to keep the message counts of one test independent
    // of the previous one.
    messages.clear();
    m_previousHandler = qInstallMessageHandler(recordMessage);
}

void tst_DevService::cleanup()
{
    // Runs even when a comparison has failed and left the test early, so neither the recorder nor
    // a filter rule leaks into the next test.
    qInstallMessageHandler(m_previousHandler);
    QLoggingCategory::setFilterRules(QString());
}

void tst_DevService::debugWarningIsOneQtWarning()
{
    // Stored once so that the call and the later comparison use the same number.
    const int line = __LINE__;
    sevo::DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(__FILE__, line, Q_FUNC_INFO,
                                                               L"pParentTreeItem 不能为空", L"pliv", L"2020-03-20");
    QCOMPARE(messages.size(), 1);
    const Message& message = messages.first();
    QCOMPARE(message.type, QtWarningMsg);
    QCOMPARE(message.file, QStringLiteral(__FILE__));
    QCOMPARE(message.line, line);
    QCOMPARE(message.function, QStringLiteral("void tst_DevService::debugWarningIsOneQtWarning()"));
    QCOMPARE(message.category, QStringLiteral("pliv.uifoundation"));
    // Ties the literal to the declared category; the filter rule in the next test depends on that
    // same name.
    QCOMPARE(message.category, QString::fromUtf8(lcPlivUiFoundation().categoryName()));
    QVERIFY2(message.text.contains(QStringLiteral("pParentTreeItem 不能为空")), qPrintable(message.text));
    QVERIFY2(message.text.contains(QStringLiteral("pliv")), qPrintable(message.text));
    QVERIFY2(message.text.contains(QStringLiteral("2020-03-20")), qPrintable(message.text));

    // A message with printf directives is text, not a format.
    sevo::DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn("f.cpp", 1, "f", L"%s %n", L"a", L"d");
    QCOMPARE(messages.size(), 2);
    QVERIFY(messages.last().text.contains(QStringLiteral("%s %n")));
}

void tst_DevService::debugWarningFollowsLoggingRules()
{
    // A disabled category drops the warning before it reaches the installed handler, so the
    // recorded list stays empty.
    QLoggingCategory::setFilterRules(QStringLiteral("pliv.uifoundation.warning=false"));
    sevo::DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(__FILE__, __LINE__, Q_FUNC_INFO,
                                                               L"parent cannot be null", L"pliv", L"2016/09/27");
    QCOMPARE(messages.size(), 0);
}

void tst_DevService::translateThroughHostTranslator_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    QTest::newRow("library context") << "PlivUiFoundation"
                                     << "红色"
                                     << "<红色>";
    QTest::newRow("other context") << "Other"
                                   << "红色"
                                   << "红色";
    // An empty source must still reach the translator: "<%1>" filled with "" gives "<>", whereas
    // returning early would give "".
    QTest::newRow("empty source") << "PlivUiFoundation"
                                  << ""
                                  << "<>";
}

void tst_DevService::translateThroughHostTranslator()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    HostTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const std::wstring result =
        sevo::TranslatorManager::Get()->Translate(context.toStdWString(), source.toStdWString());
    const QString viaModule = PlivUiFoundation::translate(source.toStdWString().c_str());
    // QCOMPARE returns from the function on failure, so the translator is removed before the first
    // comparison.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(QString::fromStdWString(result), expected);
    // The module function takes no context argument, so its result is comparable only in rows that
    // use the library's own context.
    if (context == QLatin1String("PlivUiFoundation"))
        QCOMPARE(viaModule, expected);
}

void tst_DevService::translateWithoutTranslator()
{
    QCOMPARE(sevo::TranslatorManager::Get()->Translate(L"PlivUiFoundation", L"按层"), std::wstring(L"按层"));
    QCOMPARE(PlivUiFoundation::translate(L"按块"), QStringLiteral("按块"));
}

// Creates a QCoreApplication without a GUI, which installing a translator requires.
QTEST_GUILESS_MAIN(tst_DevService)
#include "tst_devservice.moc"
