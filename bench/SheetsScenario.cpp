// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

// Scenario 6: persistent sheets built from an XML definition, their values stored and loaded,
// against parsing the same XML with QXmlStreamReader alone.
#include "BenchObject.h"
#include "Harness.h"
#include "Scenarios.h"

#include "PlivUiFoundation/Platform/XmlPropExchange.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidget.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetView.h"

#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>

#include <memory>

namespace {

// Categories of base, real-number and yes/no items, each storing its value in its category's section.
QByteArray sheetDefinition(int n)
{
    // Picked by item % 3, so items 0, 1 and 2 are a base, a real-number and a yes/no item, and
    // item 3 is a base item again.
    static const char* const classes[] = {"PropertyWidgetItem", "PropertyWidgetItemDouble", "PropertyWidgetItemBool"};
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("PropExchange"));
    int item = 0;
    for (int c = 0; c < GroupCount; ++c) {
        writer.writeStartElement(QStringLiteral("Category"));
        writer.writeAttribute(QStringLiteral("Caption"), QStringLiteral("Category %1").arg(c));
        writer.writeAttribute(QStringLiteral("Expanded"), QStringLiteral("true"));
        // The item index runs on across categories; an item belongs to category item * GroupCount
        // / n, rounded down. With n = 10 and a GroupCount of 5, items 0 and 1 would go to category
        // 0 and items 8 and 9 to category 4. The product is taken in 64 bits so a large n cannot
        // overflow it, and item < n comes first, so n = 0 never reaches the division.
        for (; item < n && qint64(item) * GroupCount / n == c; ++item) {
            writer.writeStartElement(QStringLiteral("PropertyItem"));
            writer.writeAttribute(QStringLiteral("Class"), QLatin1String(classes[item % 3]));
            writer.writeAttribute(QStringLiteral("Id"), QString::number(item + 1));
            writer.writeAttribute(QStringLiteral("EditorType"), QStringLiteral("1"));
            writer.writeAttribute(QStringLiteral("Section"), QStringLiteral("Section %1").arg(c));
            // Unique over the whole sheet, so two items of one section do not share a stored
            // value.
            writer.writeAttribute(QStringLiteral("PropName"), QStringLiteral("Value%1").arg(item));
            writer.writeAttribute(QStringLiteral("Caption"), QStringLiteral("Item %1").arg(item));
            writer.writeAttribute(QStringLiteral("Description"), QStringLiteral("Description of item %1").arg(item));
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

// The XML is built once, before either side runs, so both work on the same bytes and its cost
// falls in neither run.
void sheets(benchmark::State& state)
{
    const int n = int(state.range(0));
    ScenarioResult& result = scenarioResult("sheets", n);
    const QByteArray xml = sheetDefinition(n);
    std::unique_ptr<PropertyWidget> sheet;
    int items = 0;
    int elements = 0;

    Side ours;
    ours.setUp = [&] { sheet = std::make_unique<PropertyWidget>(); };
    ours.run = [&] {
        // The definition goes first because it creates the items whose values are exchanged. The
        // second exchange starts empty and is filled by storing; setLoading(true) then turns the
        // same object round, so the last call reads back what was just written.
        pliv::XmlPropExchange definition;
        definition.loadData(xml);
        sheet->DoPropExchange(&definition);
        pliv::XmlPropExchange values;
        sheet->DoValueExchange(&values);
        values.setLoading(true);
        sheet->DoValueExchange(&values);
    };
    ours.check = [&] {
        // An empty string means passed. The count may or may not include the categories.
        items = sheet->view()->items().size();
        return items == n + GroupCount || items == n ? QString() : QStringLiteral("items: %1").arg(items);
    };
    ours.tearDown = [&] { sheet.reset(); };

    Side baseline;
    baseline.run = [&] {
        // A reader is used up by one pass, so each run makes its own.
        QXmlStreamReader reader(xml);
        elements = 0;
        int attributes = 0;
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement) {
                ++elements;
                attributes += reader.attributes().size();
            }
        }
        // Nothing else reads the sum, and without this the compiler could drop the attribute work.
        benchmark::DoNotOptimize(attributes);
    };
    // The items, the categories and the one PropExchange root.
    baseline.check = [&] { return elements == n + GroupCount + 1 ? QString() : QStringLiteral("elements"); };
    runSides(state, result, ours, &baseline);
}

} // namespace

void registerSheetsScenario(int n, int repetitions)
{
    registerScenario("sheets", sheets, n, repetitions);
}
