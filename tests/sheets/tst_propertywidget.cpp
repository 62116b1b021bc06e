// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/Platform/PropExchangeSection.h"
#include "PlivUiFoundation/Platform/XmlPropExchange.h"
#include "PlivUiFoundation/PropertyWidget/ClassFactory.h"
#include "PlivUiFoundation/PropertyWidget/PropExchangeWidgetUtils.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidget.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItemBool.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItemDouble.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItemConstraints.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetView.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>

#include <functional>

namespace {

// The macro is supplied by the build and must expand to a string literal for QStringLiteral to
// accept it.
const QString ExamplesDir = QStringLiteral(PLIV_EXAMPLES_DIR);

// Gives the run-time class, so a factory that made a plain base item shows up in the descriptions
// below. The object must not be null.
QString className(const QObject* object)
{
    return QString::fromLatin1(object->metaObject()->className());
}

// "Class Caption{child; child}" for every category, joined by " | ".
QString describe(const QPropertyWidgetItem* item)
{
    // Recurses depth first in child order. An item without children gets no braces, so
    // "PropertyWidgetItem B" stands for an empty category.
    QString text = className(item) + QLatin1Char(' ') + item->caption();
    if (item->children().isEmpty())
        return text;
    QStringList children;
    for (const QPropertyWidgetItem* child : item->children())
        children << describe(child);
    return text + QLatin1Char('{') + children.join(QStringLiteral("; ")) + QLatin1Char('}');
}

// A sheet without categories gives an empty string, which is what the rows for empty definitions
// expect.
QString describe(const PropertyWidget& sheet)
{
    QStringList categories;
    for (const QPropertyWidgetItem* category : sheet.categories())
        categories << describe(category);
    return categories.join(QStringLiteral(" | "));
}

// "text=data:type" for every constraint.
QString describeConstraints(const QPropertyWidgetItem* item)
{
    QStringList entries;
    const QPropertyWidgetItemConstraints* constraints = item->constraints();
    for (int i = 0; i < constraints->count(); ++i) {
        const QVariant data = constraints->constraintData(i);
        // The three-argument arg() fills the places in one pass, so a percent sign inside a
        // constraint text is not taken for another place marker. The type name is included because
        // 3 as int and "3" as string would otherwise look alike.
        entries << QStringLiteral("%1=%2:%3").arg(constraints->constraintText(i), data.toString(), QString::fromLatin1(data.typeName()));
    }
    return entries.join(QStringLiteral(", "));
}

QByteArray sheetXml(const QByteArray& body)
{
    return "<PropExchange>" + body + "</PropExchange>";
}

// Returns false only when the text cannot be parsed. Unknown classes and unreadable attributes
// still give true, since the sheet handles them by skipping or by keeping defaults. A successful
// loadData also leaves the archive loading, which DoPropExchange needs in order to build.
bool build(PropertyWidget& sheet, const QByteArray& xml)
{
    pliv::XmlPropExchange definition;
    QString error;
    if (!definition.loadData(xml, &error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    sheet.DoPropExchange(&definition);
    return true;
}

// Asks the view and not the item, so it checks what the user would see. The row counts top-level
// rows, which are the categories.
bool isShownExpanded(const PropertyWidget& sheet, int row)
{
    const QAbstractItemModel* model = sheet.view()->model();
    return sheet.view()->isExpanded(model->index(row, 0));
}

// Gives null for a plain grid item as well, so callers that need a certain subclass cast the
// result again and verify it.
PropertyWidgetItem* findItem(const PropertyWidget& sheet, unsigned int id)
{
    return qobject_cast<PropertyWidgetItem*>(sheet.view()->findItem(id));
}

// The archive must be loading; a storing one would write the marker instead of reading. An entry
// that is not there leaves the value alone, so "<absent>" coming back means missing, as opposed to
// stored but empty. An empty section name reads from the root.
QString loadedString(pliv::IPropExchange* archive, const std::wstring& section, const std::wstring& name)
{
    QString value = QStringLiteral("<absent>");
    if (section.empty()) {
        pliv::PropExchangeUtils::PX_Value(archive, name, value);
    } else {
        pliv::PropExchangeSection opened(archive->OpenSection(section));
        pliv::PropExchangeUtils::PX_Value(&opened, name, value);
    }
    return value;
}

} // namespace

// Checks sheets in two stages that share one walk over an archive: DoPropExchange builds
// categories and items from a definition, then DoValueExchange stores or loads their values, the
// direction being set by the archive. The structure tests compare a text form of the whole tree,
// the value tests store and read back, and the tests named "WhileLoading" change the grid or the
// archive from inside valueChanged, in the middle of the walk.
class tst_PropertyWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildsTheExampleSheet();
    void exampleValuesRoundTripThroughFiles();
    void definitionStructure_data();
    void definitionStructure();
    void constraintsFromDefinition_data();
    void constraintsFromDefinition();
    void malformedEntriesKeepDefaults();
    void buildingTwiceAppends();
    void whereValuesAreKept();
    void mismatchedValueArchiveChangesNothing();
    void gridEmptiedWhileLoading();
    void itemDeletedWhileLoading_data();
    void itemDeletedWhileLoading();
    void itemsOfOneSectionShareIt();
    void archiveReloadedWhileLoading();
    void clickOnCheckBoxCellTogglesOnce();
    void largeSheetRoundTrip();
};

void tst_PropertyWidget::buildsTheExampleSheet()
{
    pliv::XmlPropExchange definition;
    QString error;
    QVERIFY2(definition.loadFile(ExamplesDir + QStringLiteral("/entity-attributes.sheet.xml"), &error), qPrintable(error));
    PropertyWidget sheet;
    sheet.DoPropExchange(&definition);

    // One string covers the classes, captions, nesting and order of the complete sheet, so a
    // dropped or swapped entry fails here before the details are looked at.
    QCOMPARE(describe(sheet),
             QStringLiteral("PropertyWidgetItem 线条{PropertyWidgetItemColor 颜色; PropertyWidgetItemEnum 线型; "
                            "PropertyWidgetItemDouble 线宽; PropertyWidgetItemDouble 线型比例} | "
                            "PropertyWidgetItem 填充{PropertyWidgetItemBool 填充; PropertyWidgetItemColor 填充颜色; "
                            "PropertyWidgetItemEnum 图案; PropertyWidgetItemDouble 透明度} | "
                            "PropertyWidgetItem 常规{PropertyWidgetItem 图层; PropertyWidgetItemBool 锁定}"));
    for (QPropertyWidgetItem* category : sheet.categories())
        QVERIFY(category->isCategory());
    // Rows 0 to 2 are the three categories in definition order; only the second starts closed.
    QVERIFY(isShownExpanded(sheet, 0));
    QVERIFY(!isShownExpanded(sheet, 1));
    QVERIFY(isShownExpanded(sheet, 2)); // no "Expanded" entry: open
    QCOMPARE(sheet.categories().at(0)->description(), QStringLiteral("How the outline of the entity is drawn"));

    // Items are looked up by the Id in the example definition, so renumbering that file breaks
    // these lookups.
    PropertyWidgetItem* lineType = findItem(sheet, 102);
    QVERIFY(lineType);
    QCOMPARE(lineType->section(), std::wstring(L"Line"));
    QCOMPARE(lineType->propName(), std::wstring(L"Type"));
    QCOMPARE(lineType->editorType(), EditorType_ComboBox);
    QCOMPARE(describeConstraints(lineType), QStringLiteral("Continuous=0:int, Dashed=1:int, Dotted=2:int, Dash dot=3:int"));

    auto* width = qobject_cast<PropertyWidgetItemDouble*>(findItem(sheet, 103));
    QVERIFY(width);
    QVERIFY(!width->isAllowZero());
    QVERIFY(!width->isAllowNegative());
    QCOMPARE(width->minimum(), 0.05);
    QCOMPARE(width->maximum(), 10.0);
    QCOMPARE(width->singleStep(), 0.05);
    QCOMPARE(width->decimals(), 2);

    auto* filled = qobject_cast<PropertyWidgetItemBool*>(findItem(sheet, 201));
    QVERIFY(filled);
    QVERIFY(filled->isCheckBoxStyle());
    // The pair of texts becomes two constraints with bool data, the text for true first.
    QCOMPARE(describeConstraints(filled), QStringLiteral("Filled=true:bool, Hollow=false:bool"));
    QCOMPARE(findItem(sheet, 301)->editorType(), EditorType_LineEdit);
}

void tst_PropertyWidget::exampleValuesRoundTripThroughFiles()
{
    pliv::XmlPropExchange definition;
    QVERIFY(definition.loadFile(ExamplesDir + QStringLiteral("/entity-attributes.sheet.xml")));
    PropertyWidget sheet;
    sheet.DoPropExchange(&definition);

    pliv::XmlPropExchange values;
    QString error;
    QVERIFY2(values.loadFile(ExamplesDir + QStringLiteral("/entity-attributes.values.xml"), &error), qPrintable(error));
    // This archive was filled by loadFile and is therefore loading, so the values flow from it
    // into the sheet.
    sheet.DoValueExchange(&values);

    const QList<QPair<unsigned int, QVariant>> expected = {
        {101, QVariant(QColor(0, 0, 255))}, {102, QVariant(1)}, {103, QVariant(0.35)}, {104, QVariant(2.5)}, {201, QVariant(true)}, {202, QVariant(QColor(255, 255, 0))}, {203, QVariant(2)}, {204, QVariant(25.0)}, {301, QVariant(QStringLiteral("Outline"))}, {302, QVariant(false)}, // not in the archive: as it was
    };
    for (const auto& entry : expected)
        QCOMPARE(findItem(sheet, entry.first)->value(), entry.second);

    // Edit, store to a file, and load into a second sheet of the same definition.
    findItem(sheet, 103)->setValue(QVariant(0.5));
    // Item 302 had no entry in the loaded archive; giving it a value here checks that storing does
    // not depend on what was loaded before.
    findItem(sheet, 302)->setValue(QVariant(true));
    findItem(sheet, 301)->setValue(QVariant(QStringLiteral("图层 2")));
    // A new archive starts out storing, so the same DoValueExchange call now writes.
    pliv::XmlPropExchange stored;
    sheet.DoValueExchange(&stored);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("values.xml"));
    QVERIFY2(stored.saveFile(path, &error), qPrintable(error));

    pliv::XmlPropExchange reread;
    QVERIFY2(reread.loadFile(path, &error), qPrintable(error));
    // These check the text in the file itself: a double in its short form and a color as red,
    // green and blue separated by commas. A round trip alone would also pass with a wrong format
    // that is read back the same way.
    QCOMPARE(loadedString(&reread, L"Line", L"Width"), QStringLiteral("0.5"));
    QCOMPARE(loadedString(&reread, L"Line", L"Color"), QStringLiteral("0,0,255"));
    // This item has a property name but no section, so its value lies at the root.
    QCOMPARE(loadedString(&reread, L"", L"Layer"), QStringLiteral("图层 2"));

    PropertyWidget copy;
    QVERIFY(definition.loadFile(ExamplesDir + QStringLiteral("/entity-attributes.sheet.xml")));
    copy.DoPropExchange(&definition);
    copy.DoValueExchange(&reread);
    // Both sheets come from the same definition, so equal positions in the two lists mean the same
    // item. The sizes are compared first because the loop indexes both lists.
    const QList<QPropertyWidgetItem*> items = sheet.view()->items();
    const QList<QPropertyWidgetItem*> copied = copy.view()->items();
    QCOMPARE(copied.size(), items.size());
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(copied.at(i)->value(), items.at(i)->value());
        // QVariant equality can hold across types, for example between an int and a double, so the
        // type is compared on its own.
        QCOMPARE(copied.at(i)->value().userType(), items.at(i)->value().userType());
    }
}

void tst_PropertyWidget::definitionStructure_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("expected");

    QTest::newRow("two categories, three entries in order")
        << sheetXml(R"(<Category Caption="A"><PropertyItem Caption="a1"/><PropertyItem Class="PropertyWidgetItemBool" Caption="a2"/>
                       <PropertyItem Class="PropertyWidgetItemDouble" Caption="a3"/></Category><Category Caption="B"/>)")
        << "PropertyWidgetItem A{PropertyWidgetItem a1; PropertyWidgetItemBool a2; PropertyWidgetItemDouble a3} | PropertyWidgetItem B";
    // A category can be of any registered class; its entries still become its children.
    QTest::newRow("category of a typed class")
        << sheetXml(R"(<Category Class="PropertyWidgetItemEnum" Caption="E"><PropertyItem Caption="e"/></Category>)")
        << "PropertyWidgetItemEnum E{PropertyWidgetItem e}";
    // The entries go with their category and are not moved to the next one: x appears nowhere,
    // while B is still built.
    QTest::newRow("unknown category class drops its entries")
        << sheetXml(R"(<Category Class="NoSuchItem" Caption="X"><PropertyItem Caption="x"/></Category><Category Caption="B"/>)")
        << "PropertyWidgetItem B";
    // Class names are case sensitive here too, so the lower-case name counts as unknown; the entry
    // after it is unaffected.
    QTest::newRow("unknown entry class drops the entry")
        << sheetXml(R"(<Category Caption="A"><PropertyItem Class="propertywidgetitembool" Caption="x"/><PropertyItem Caption="a"/></Category>)")
        << "PropertyWidgetItem A{PropertyWidgetItem a}";
    // The name is registered by the test function with a creator that has nothing to call.
    QTest::newRow("empty creator is skipped like an unknown class")
        << sheetXml(R"(<Category Class="EmptyCreator" Caption="X"/><Category Caption="A"><PropertyItem Class="EmptyCreator"/><PropertyItem Caption="a"/></Category>)")
        << "PropertyWidgetItem A{PropertyWidgetItem a}";
    // Only categories directly under the root and entries directly under a category are read, so
    // both the stray entry and the nested category vanish.
    QTest::newRow("entries outside categories are not rows")
        << sheetXml(R"(<PropertyItem Caption="stray"/><Category Caption="A"><Category Caption="nested"/></Category>)")
        << "PropertyWidgetItem A";
    QTest::newRow("empty definition") << sheetXml("") << "";
    QTest::newRow("other root sections") << sheetXml(R"(<Categories><Category Caption="deep"/></Categories>)") << "";
}

void tst_PropertyWidget::definitionStructure()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, expected);
    auto* factory = pliv::ClassFactory<PropertyWidgetItem>::Get();
    factory->RegisterCreateHelper("EmptyCreator", {});
    PropertyWidget sheet;
    QVERIFY(build(sheet, xml));
    // Comes before the comparison because a failing QCOMPARE returns from the function at once and
    // would leave the name in the shared factory.
    factory->UnRegisterCreateHelper("EmptyCreator");
    QCOMPARE(describe(sheet), expected);
}

// Each constraint has a text, an optional UserData and an optional Type that picks the type of the
// data. The rows pin the type as well as the value, since an item whose value is an int has to
// match int data.
void tst_PropertyWidget::constraintsFromDefinition_data()
{
    QTest::addColumn<QByteArray>("constraints");
    QTest::addColumn<QString>("expected");
    QTest::newRow("int data") << QByteArray(R"(<Constraint Type="2" UserData="3">Metric</Constraint>)") << "Metric=3:int";
    QTest::newRow("no type: string") << QByteArray(R"(<Constraint UserData="3">Metric</Constraint>)") << "Metric=3:QString";
    // With type 0 the UserData is ignored and the text serves as data, giving "Metric" and not
    // "3".
    QTest::newRow("type 0: its text") << QByteArray(R"(<Constraint Type="0" UserData="3">Metric</Constraint>)") << "Metric=Metric:QString";
    QTest::newRow("no data: its text") << QByteArray(R"(<Constraint Type="2">Metric</Constraint>)") << "Metric=Metric:QString";
    QTest::newRow("bool, uint, double, float")
        << QByteArray(R"(<Constraint Type="1" UserData="true">b</Constraint><Constraint Type="3" UserData="7">u</Constraint>
                         <Constraint Type="6" UserData="0.25">d</Constraint><Constraint Type="38" UserData="1.5">f</Constraint>)")
        << "b=true:bool, u=7:uint, d=0.25:double, f=1.5:float";
    // The typed value exists before the text is read, so "abc" leaves an int 0 and does not fall
    // back to a string.
    QTest::newRow("unreadable data keeps the typed preset") << QByteArray(R"(<Constraint Type="2" UserData="abc">x</Constraint>)") << "x=0:int";
    // The two cases differ. -99999 is read as a number but names no type, so the text becomes the
    // data as with type 0. "abc" cannot be read as a number, so the default string type stays and
    // UserData 4 is used.
    QTest::newRow("garbage type") << QByteArray(R"(<Constraint Type="-99999" UserData="3">x</Constraint><Constraint Type="abc" UserData="4">y</Constraint>)")
                                  << "x=x:QString, y=4:QString";
    QTest::newRow("no text") << QByteArray(R"(<Constraint Type="2" UserData="1"/>)") << "=1:int";
    // The order b, a shows that constraints are kept as written and not sorted.
    QTest::newRow("archive order") << QByteArray(R"(<Constraint>b</Constraint><Constraint>a</Constraint>)") << "b=b:QString, a=a:QString";
}

void tst_PropertyWidget::constraintsFromDefinition()
{
    QFETCH(QByteArray, constraints);
    QFETCH(QString, expected);
    PropertyWidget sheet;
    QVERIFY(build(sheet, sheetXml(R"(<Category Caption="A"><PropertyItem Class="PropertyWidgetItemEnum" EditorType="1"><Constraints>)"
                                  + constraints + "</Constraints></PropertyItem></Category>")));
    const QPropertyWidgetItem* item = sheet.categories().at(0)->children().at(0);
    QCOMPARE(describeConstraints(item), expected);
    QCOMPARE(item->editorType(), EditorType_ComboBox); // whatever the definition says
}

void tst_PropertyWidget::malformedEntriesKeepDefaults()
{
    PropertyWidget sheet;
    // The attributes here either cannot be read as their type or, like EditorType 7, are readable
    // but odd. One bad attribute must not drop its item or disturb the others.
    QVERIFY(build(sheet, sheetXml(R"(<Category Caption="A" Expanded="maybe" Id="-5">
        <PropertyItem Class="PropertyWidgetItemDouble" Id="abc" Decimals="many" Minimum="low" AllowZero="2x"/>
        <PropertyItem EditorType="7" Caption="odd"/>
        <PropertyItem Class="PropertyWidgetItemBool" TrueFalseText="" CheckBoxStyle="perhaps"/></Category>)")));
    QCOMPARE(sheet.categories().size(), 1);
    QPropertyWidgetItem* category = sheet.categories().at(0);
    // -5 does not fit an unsigned id, so the id stays 0 and does not wrap to a huge number.
    QCOMPARE(category->id(), 0u);
    // "maybe" is no bool, so the category stays open, just as when the attribute is missing.
    QVERIFY(isShownExpanded(sheet, 0));
    QCOMPARE(category->children().size(), 3);

    auto* number = qobject_cast<PropertyWidgetItemDouble*>(category->children().at(0));
    QCOMPARE(number->id(), 0u);
    QCOMPARE(number->decimals(), 3);
    QCOMPARE(number->minimum(), -1e50);
    QVERIFY(number->isAllowZero());
    QCOMPARE(int(category->children().at(1)->editorType()), 7); // stored as read: no editor
    auto* flag = qobject_cast<PropertyWidgetItemBool*>(category->children().at(2));
    QVERIFY(!flag->isCheckBoxStyle());
    // An empty text pair keeps the built-in texts and does not blank them.
    QCOMPARE(describeConstraints(flag), QStringLiteral("是=true:bool, 否=false:bool"));

    // Nothing to build from: a storing archive, a null one, text that is not XML.
    PropertyWidget empty;
    pliv::XmlPropExchange storing;
    empty.DoPropExchange(&storing);
    empty.DoPropExchange(nullptr);
    empty.DoValueExchange(nullptr);
    pliv::XmlPropExchange garbage;
    // The root element is never closed, so parsing fails; building from the archive afterwards
    // must add nothing.
    QVERIFY(!garbage.loadData("<PropExchange><Category Caption=\"A\">"));
    empty.DoPropExchange(&garbage);
    QVERIFY(empty.categories().isEmpty());
}

void tst_PropertyWidget::buildingTwiceAppends()
{
    const QByteArray xml = sheetXml(R"(<Category Caption="A"><PropertyItem Caption="a"/></Category><Category Caption="B" Expanded="false"/>)");
    PropertyWidget sheet;
    // A second build adds to what is there, so four categories follow from a definition of two. A
    // caller that wants to replace the content has to call resetContent first.
    QVERIFY(build(sheet, xml));
    QVERIFY(build(sheet, xml));
    QCOMPARE(describe(sheet), QStringLiteral("PropertyWidgetItem A{PropertyWidgetItem a} | PropertyWidgetItem B | "
                                             "PropertyWidgetItem A{PropertyWidgetItem a} | PropertyWidgetItem B"));
}

void tst_PropertyWidget::whereValuesAreKept()
{
    PropertyWidget sheet;
    // Each child covers one storage rule: a named section, a blank section that counts as the
    // root, a property name whose padding is kept, and no name at all. The category has a section
    // and a name too, yet must not be stored.
    QVERIFY(build(sheet, sheetXml(R"(<Category Caption="Geometry" Section="Geometry" PropName="Category">
        <PropertyItem Caption="in section" Section="Geometry" PropName="Width"/>
        <PropertyItem Caption="blank section" Section="  " PropName="Height"/>
        <PropertyItem Caption="padded name" PropName=" Depth "/>
        <PropertyItem Caption="nowhere"/></Category>)")));
    QPropertyWidgetItem* category = sheet.categories().at(0);
    const QList<QPropertyWidgetItem*> children = category->children();
    children.at(0)->setValue(QStringLiteral("10"));
    children.at(1)->setValue(QStringLiteral("20"));
    children.at(2)->setValue(QStringLiteral("30"));
    children.at(3)->setValue(QStringLiteral("40"));
    category->setValue(QStringLiteral("50"));
    // A plain grid item and a persistent child of an ordinary item take no part.
    auto* plain = new QPropertyWidgetItem(QStringLiteral("plain"));
    category->addChildItem(plain);
    plain->setValue(QStringLiteral("60"));
    auto* grandChild = new PropertyWidgetItem(QStringLiteral("grandchild"));
    grandChild->setPropName(L"Grandchild");
    // Values are exchanged only for direct children of a category, so this item is left out
    // although it has a property name.
    children.at(0)->addChildItem(grandChild);
    grandChild->setValue(QStringLiteral("70"));

    pliv::XmlPropExchange archive;
    sheet.DoValueExchange(&archive);
    // Turns the filled archive around so that loadedString reads it; while storing it would write
    // its marker over the data.
    archive.setLoading(true);
    QCOMPARE(loadedString(&archive, L"Geometry", L"Width"), QStringLiteral("10"));
    QCOMPARE(loadedString(&archive, L"", L"Height"), QStringLiteral("20"));
    QCOMPARE(loadedString(&archive, L"", L" Depth "), QStringLiteral("30"));
    // Width went to its section, and no second copy may appear at the root.
    QCOMPARE(loadedString(&archive, L"", L"Width"), QStringLiteral("<absent>"));
    QCOMPARE(loadedString(&archive, L"Geometry", L"Category"), QStringLiteral("<absent>"));
    QCOMPARE(loadedString(&archive, L"", L"Grandchild"), QStringLiteral("<absent>"));

    // Loading goes the other way through the same walk.
    children.at(0)->setValue(QStringLiteral("changed"));
    sheet.DoValueExchange(&archive);
    QCOMPARE(children.at(0)->value(), QVariant(QStringLiteral("10")));
}

void tst_PropertyWidget::mismatchedValueArchiveChangesNothing()
{
    PropertyWidget sheet;
    pliv::XmlPropExchange definition;
    QVERIFY(definition.loadFile(ExamplesDir + QStringLiteral("/entity-attributes.sheet.xml")));
    sheet.DoPropExchange(&definition);
    findItem(sheet, 103)->setValue(QVariant(1.5));
    // An int in an item that has no type of its own: the check at the end would notice if loading
    // turned it into a string.
    findItem(sheet, 301)->setValue(QVariant(42));
    QList<QVariant> before;
    const QList<QPropertyWidgetItem*> items = sheet.view()->items();
    for (const QPropertyWidgetItem* item : items)
        before << item->value();

    pliv::XmlPropExchange other;
    // Every entry misses for a reason: "1,2" lacks a color component, 1.5 is no int, "wide" and
    // "sometimes" do not parse, and the attributes at the root belong to no item of this sheet.
    QVERIFY(other.loadData(R"(<PropExchange Colour="1,2,3" Width="abc"><Line Width="wide" Color="1,2" Type="1.5"/><Fill Enabled="sometimes"/></PropExchange>)"));
    // Created after the values are set, so it counts only what the exchange causes.
    QSignalSpy changed(sheet.view(), &QPropertyWidgetView::valueChanged);
    sheet.DoValueExchange(&other);
    QCOMPARE(changed.count(), 0);
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items.at(i)->value(), before.at(i));
        QCOMPARE(items.at(i)->value().userType(), before.at(i).userType());
    }
}

void tst_PropertyWidget::gridEmptiedWhileLoading()
{
    PropertyWidget sheet;
    QVERIFY(build(sheet, sheetXml(R"(<Category Caption="A"><PropertyItem PropName="a"/><PropertyItem PropName="b"/></Category>)")));
    pliv::XmlPropExchange values;
    QVERIFY(values.loadData(R"(<PropExchange a="1" b="2"/>)"));
    int changes = 0;
    // The slot runs inside the exchange, right after the first item gets its value, and removes
    // the items the exchange is still walking over. The count of 1 shows that the walk stopped
    // there and touched neither item again.
    connect(sheet.view(), &QPropertyWidgetView::valueChanged, &sheet, [&sheet, &changes] {
        ++changes;
        sheet.resetContent();
    });
    sheet.DoValueExchange(&values);
    QCOMPARE(changes, 1);
    QVERIFY(sheet.categories().isEmpty());
}

// Only the deleted item is skipped; the items after it still load.
void tst_PropertyWidget::itemDeletedWhileLoading_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("short sheet") << 3;
    QTest::newRow("long sheet") << 40; // long enough for the guard to index its items
}

void tst_PropertyWidget::itemDeletedWhileLoading()
{
    QFETCH(int, count);
    QString definition = QStringLiteral("<Category Caption=\"A\">");
    QByteArray stored = "<PropExchange";
    for (int i = 0; i < count; ++i) {
        // Item p0 gets the value 1, p1 gets 2 and so on, so a value tells which item it belongs
        // to.
        definition += QStringLiteral("<PropertyItem PropName=\"p%1\"/>").arg(i);
        stored += QStringLiteral(" p%1=\"%2\"").arg(i).arg(i + 1).toUtf8();
    }
    definition += QStringLiteral("</Category>");
    stored += "/>";
    PropertyWidget sheet;
    QVERIFY(build(sheet, sheetXml(definition.toUtf8())));
    // The pointer clears itself when the item is deleted. The slot below runs on each change, and
    // from the second time on it deletes null, which does nothing.
    QPointer<QPropertyWidgetItem> second = sheet.categories().at(0)->children().at(1);
    pliv::XmlPropExchange values;
    QVERIFY(values.loadData(stored));
    int changes = 0;
    connect(sheet.view(), &QPropertyWidgetView::valueChanged, &sheet, [&second, &changes] {
        ++changes;
        delete second.data();
    });
    sheet.DoValueExchange(&values);
    QVERIFY(!second);
    // With 3 items p0 and p2 change and p1 is gone before its turn, which makes 2 changes.
    QCOMPARE(changes, count - 1);
    const QList<QPropertyWidgetItem*> items = sheet.categories().at(0)->children();
    QCOMPARE(items.size(), count - 1);
    // After the deletion position 1 holds the former p2, whose value is 3. The last item keeps the
    // value equal to the original count.
    QCOMPARE(items.at(1)->value().toString(), QStringLiteral("3"));
    QCOMPARE(items.last()->value().toString(), QString::number(count));
}

void tst_PropertyWidget::itemsOfOneSectionShareIt()
{
    PropertyWidget sheet;
    // The third item names its section with a leading blank, which is dropped, so it belongs to S
    // as well. The T item in between makes sure that S is found again after another section was
    // used.
    QVERIFY(build(sheet, sheetXml(R"(<Category Caption="A"><PropertyItem Section="S" PropName="a"/>
        <PropertyItem Section="T" PropName="b"/><PropertyItem Section=" S" PropName="c"/>
        <PropertyItem Section="S" PropName="d"/></Category>)")));
    const QList<QPropertyWidgetItem*> items = sheet.categories().at(0)->children();
    for (int i = 0; i < items.size(); ++i)
        items.at(i)->setValue(QString::number(i + 1));
    pliv::XmlPropExchange values;
    sheet.DoValueExchange(&values);
    // The blank after S matches the start of an element with attributes. One hit means that all
    // three items wrote into the same element.
    QCOMPARE(values.data().count("<S "), 1);
    values.setLoading(true);
    QCOMPARE(loadedString(&values, L"S", L"a"), QStringLiteral("1"));
    QCOMPARE(loadedString(&values, L"T", L"b"), QStringLiteral("2"));
    QCOMPARE(loadedString(&values, L"S", L"c"), QStringLiteral("3"));
    QCOMPARE(loadedString(&values, L"S", L"d"), QStringLiteral("4"));
}

void tst_PropertyWidget::archiveReloadedWhileLoading()
{
    PropertyWidget sheet;
    QVERIFY(build(sheet, sheetXml(R"(<Category Caption="A"><PropertyItem Section="S" PropName="a"/>
        <PropertyItem Section="S" PropName="b"/><PropertyItem Section="S" PropName="c"/></Category>)")));
    pliv::XmlPropExchange values;
    QVERIFY(values.loadData(R"(<PropExchange><S a="1" b="2" c="3"/></PropExchange>)"));
    // Every item reads the tree the archive holds when its turn comes.
    connect(sheet.view(), &QPropertyWidgetView::valueChanged, &sheet, [&values] {
        // This replaces the tree during the walk, so a section kept open from the first item would
        // be out of date for the second. The new tree has two S sections, and only the first of
        // them is used.
        values.loadData(R"(<PropExchange><S b="20"/><S c="wrong"/></PropExchange>)");
    });
    sheet.DoValueExchange(&values);
    const QList<QPropertyWidgetItem*> items = sheet.categories().at(0)->children();
    // The first item was read before the reload and keeps 1. The second gets 20 from the new tree
    // and not 2 from the old one. The third finds no c in the first S section, so it stays without
    // a value.
    QCOMPARE(items.at(0)->value(), QVariant(QStringLiteral("1")));
    QCOMPARE(items.at(1)->value(), QVariant(QStringLiteral("20")));
    QCOMPARE(items.at(2)->value(), QVariant());
}

void tst_PropertyWidget::clickOnCheckBoxCellTogglesOnce()
{
    PropertyWidget sheet;
    QVERIFY(build(sheet, sheetXml(R"(<Category Caption="Fill"><PropertyItem Class="PropertyWidgetItemBool" Caption="Filled"
        CheckBoxStyle="true" TrueFalseText="Filled,Hollow"/></Category>)")));
    sheet.resize(400, 300);
    sheet.show();
    // The cell has no usable place for a click until the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    QPropertyWidgetItem* item = sheet.categories().at(0)->children().at(0);
    QPropertyWidgetView* view = sheet.view();
    // The category is row 0 at the top, its only child is row 0 below it, and column 1 holds the
    // value.
    const QModelIndex valueCell = view->model()->index(0, 1, view->model()->index(0, 0));
    // The rectangle is in viewport coordinates, so the click has to go to the viewport and not to
    // the view.
    const QRect cell = view->visualRect(valueCell);
    QVERIFY(cell.isValid());

    QSignalSpy changed(view, &QPropertyWidgetView::valueChanged);
    // One click both opens the editor and toggles the box. If the view and the new editor each
    // handled it, the value would flip twice and the counter would show 2.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(item->value(), QVariant(true));
    QCOMPARE(changed.count(), 1);
    auto* editor = view->viewport()->findChild<QCheckBox*>();
    QVERIFY(editor);
    QVERIFY(editor->isChecked());
    // The label follows the state: it is the first text of the pair because the box is now
    // checked.
    QCOMPARE(editor->text(), QStringLiteral("Filled"));
}

void tst_PropertyWidget::largeSheetRoundTrip()
{
    // A large sheet: every item built in archive order, and every value stored and loaded
    // back into a second sheet. Its speed is measured by the benchmark, not here.
    constexpr int Count = 10000;
    // The category is closed, which must not keep its items from being built or exchanged.
    QByteArray body = "<Category Caption=\"Big\" Expanded=\"false\">";
    for (int i = 0; i < Count; ++i) {
        // Neighbouring items fall into different sections: item 27 goes to S7 as P27. The walk
        // therefore changes section at each step and returns to ten of them again and again.
        body += "<PropertyItem Class=\"PropertyWidgetItemDouble\" Section=\"S" + QByteArray::number(i % 10)
                + "\" PropName=\"P" + QByteArray::number(i) + "\"/>";
    }
    body += "</Category>";
    pliv::XmlPropExchange definition;
    QVERIFY(definition.loadData(sheetXml(body)));

    PropertyWidget source;
    source.DoPropExchange(&definition);
    QCOMPARE(source.categories().at(0)->children().size(), Count);
    int i = 0;
    // Values start at 1, so row 0 holds 1.0; the comparison at the end uses row + 1 for the same
    // reason.
    for (QPropertyWidgetItem* item : source.categories().at(0)->children())
        item->setValue(QVariant(double(++i)));
    pliv::XmlPropExchange values;
    source.DoValueExchange(&values);

    PropertyWidget target;
    // The definition archive is still loading and is read a second time from its start.
    target.DoPropExchange(&definition);
    values.setLoading(true);
    target.DoValueExchange(&values);
    const QList<QPropertyWidgetItem*> loaded = target.categories().at(0)->children();
    QCOMPARE(loaded.size(), Count);
    // Mismatches are counted and compared once, so a failure reports how many rows are wrong and
    // not just the first. A row that received nothing holds an invalid value and counts as wrong
    // too.
    int wrong = 0;
    for (int row = 0; row < Count; ++row)
        wrong += loaded.at(row)->value() != QVariant(double(row + 1));
    QCOMPARE(wrong, 0);
}

// As the test class is declared in this source file, its moc output has to be included here.
QTEST_MAIN(tst_PropertyWidget)
#include "tst_propertywidget.moc"
