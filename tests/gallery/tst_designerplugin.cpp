// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QtCore/QPluginLoader>
#include <QtCore/QXmlStreamReader>
#include <QtTest/QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <QtWidgets/QWidget>

// Loads the Designer plugin the way Qt Designer does and creates every widget it offers.
class tst_DesignerPlugin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void offersTheStandaloneWidgets();
    void createsWidget_data();
    void createsWidget();

private:
    QDesignerCustomWidgetInterface* find(const QString& name) const;

    // Construction only records the path; the plugin is loaded in initTestCase.
    QPluginLoader m_loader{QStringLiteral(PLIV_DESIGNER_PLUGIN_FILE)};
    // Points into the plugin's root object, which belongs to the loader, so it must not be used
    // after unload() nor deleted here.
    QDesignerCustomWidgetCollectionInterface* m_collection = nullptr;
};

// Serves both as the expected list and as the source of the createsWidget rows. The order counts,
// because offersTheStandaloneWidgets compares whole lists.
static const QStringList offeredWidgets = {
    "QColorEdit", "QColorComboBox", "QLineTypeComboBox", "QLineWeightComboBox", "QLineWidthComboBox",
    "QRealSpin", "QLineEditWithButton", "QTitleBar", "QPropertyViewTree", "QPropertyWidget"};

// A failure here stops the run before any test uses m_collection, which find() and the tests
// dereference without a check.
void tst_DesignerPlugin::initTestCase()
{
    QVERIFY2(m_loader.load(), qPrintable(m_loader.errorString()));
    // The cast goes by the interface id known to Qt's meta-object system and yields null if the
    // plugin's root object does not declare it.
    m_collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(m_loader.instance());
    QVERIFY(m_collection);
}

// By now the widgets are gone, as each was a child of a form local to its test, so no object still
// needs the plugin's code.
void tst_DesignerPlugin::cleanupTestCase()
{
    m_loader.unload();
}

// Compares the exact class name and returns null if the collection has no such entry. The result
// remains the plugin's property.
QDesignerCustomWidgetInterface* tst_DesignerPlugin::find(const QString& name) const
{
    const QList<QDesignerCustomWidgetInterface*> widgets = m_collection->customWidgets();
    for (QDesignerCustomWidgetInterface* widget : widgets) {
        if (widget->name() == name)
            return widget;
    }
    return nullptr;
}

void tst_DesignerPlugin::offersTheStandaloneWidgets()
{
    QStringList names;
    const QList<QDesignerCustomWidgetInterface*> widgets = m_collection->customWidgets();
    for (const QDesignerCustomWidgetInterface* widget : widgets) {
        names << widget->name();
        QCOMPARE(widget->group(), QStringLiteral("PlivUiFoundation"));
        QVERIFY(!widget->isContainer());
    }
    // Comparing the whole lists catches missing, additional, repeated and reordered widgets alike.
    QCOMPARE(names, offeredWidgets);
}

void tst_DesignerPlugin::createsWidget_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : offeredWidgets)
        QTest::newRow(qPrintable(name)) << name;
}

void tst_DesignerPlugin::createsWidget()
{
    QFETCH(QString, name);
    QDesignerCustomWidgetInterface* plugin = find(name);
    QVERIFY(plugin);

    // uic writes #include "<includeFile>": it must name the installed public header.
    QVERIFY2(QFile::exists(QStringLiteral(PLIV_SOURCE_DIR "/") + plugin->includeFile()), qPrintable(plugin->includeFile()));

    // Skips to the first <widget> element, whether it is the root or wrapped in a <ui> element.
    // atEnd() also becomes true on a parse error, so malformed XML ends the loop. If the XML is
    // well formed but has no such element, the attributes are empty and the class comparison
    // fails.
    QXmlStreamReader xml(plugin->domXml());
    while (!xml.atEnd() && !(xml.isStartElement() && xml.name() == QLatin1String("widget")))
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(xml.attributes().value(QLatin1String("class")).toString(), name);
    QVERIFY(!xml.attributes().value(QLatin1String("name")).isEmpty());

    // The form is on the stack and owns the created widget, so both go when the function returns,
    // also after a failed check.
    QWidget form;
    QWidget* widget = plugin->createWidget(&form);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), &form);
    // Asks the meta-object by name, so the test can check the real class while knowing only
    // QWidget.
    QVERIFY(widget->inherits(qPrintable(name)));
    form.resize(400, 300);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A null pixmap would mean that the widget has an empty size or could not be rendered.
    QVERIFY(!widget->grab().isNull());
}

// Creating and showing widgets needs a full QApplication.
QTEST_MAIN(tst_DesignerPlugin)
#include "tst_designerplugin.moc"
