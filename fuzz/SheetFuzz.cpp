// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

// Sheet definitions and value archives from disk, through a whole property sheet, and text
// typed into its editors. Input: definition NUL value archive NUL typed text.
#include "FuzzCheck.h"
#include "FuzzInput.h"

#include "PlivUiFoundation/Platform/XmlPropExchange.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidget.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItem.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetView.h"

#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyleOptionViewItem>

namespace fuzz {

namespace {

void readModel(const QAbstractItemModel& model, const QModelIndex& parent)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        for (int column = 0; column < model.columnCount(parent); ++column) {
            const QModelIndex index = model.index(row, column, parent);
            for (int role : {Qt::DisplayRole, Qt::EditRole, Qt::DecorationRole, Qt::ToolTipRole, Qt::CheckStateRole})
                model.data(index, role);
        }
        readModel(model, model.index(row, 0, parent));
    }
}

// Shows every item, opens its editor, types typed into it and takes what the editor then
// holds, as a user going down the sheet would.
void visitItems(PropertyWidget& sheet, const QString& typed)
{
    QImage image(200, 24, QImage::Format_ARGB32_Premultiplied);
    QWidget host;
    const QList<QPropertyWidgetItem*> items = sheet.view()->items();
    for (QPropertyWidgetItem* item : items) {
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.palette = sheet.palette();
        option.font = sheet.font();
        item->paint(&painter, option);
        painter.end();
        if (QWidget* editor = item->createEditor(&host)) {
            item->setEditorData(editor, item->value());
            auto* edit = qobject_cast<QLineEdit*>(editor);
            if (!edit)
                edit = editor->findChild<QLineEdit*>();
            if (edit && !typed.isEmpty()) {
                edit->selectAll();
                // Key events that carry the text, as an input method sends them: any character.
                for (const QChar c : typed) {
                    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                    QCoreApplication::sendEvent(edit, &press);
                }
                QTest::keyClick(edit, Qt::Key_Return);
            }
            item->setValue(item->editorData(editor));
            delete editor;
        }
    }
}

QByteArray storeValues(PropertyWidget& sheet)
{
    pliv::XmlPropExchange store;
    sheet.DoValueExchange(&store);
    return store.data();
}

} // namespace

void sheet(const std::uint8_t* data, std::size_t size)
{
    pliv::XmlPropExchange definition;
    if (!definition.loadData(part(data, size, 0)))
        return;
    PropertyWidget sheet;
    sheet.resize(300, 200);
    // Fatal: the default mode reports to a running Qt Test, and the fuzzer runs none.
    const QAbstractItemModelTester tester(sheet.view()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    sheet.DoPropExchange(&definition);

    pliv::XmlPropExchange values;
    if (values.loadData(part(data, size, 1)))
        sheet.DoValueExchange(&values);
    visitItems(sheet, QString::fromUtf8(part(data, size, 2)).left(64));
    readModel(*sheet.view()->model(), QModelIndex());
    sheet.grab();

    // Values a sheet stored load back into it unchanged.
    const QByteArray stored = storeValues(sheet);
    pliv::XmlPropExchange reload;
    check(reload.loadData(stored), "values a sheet stored read back");
    sheet.DoValueExchange(&reload);
    check(storeValues(sheet) == stored, "loading the values a sheet stored changes none of them");

    // Building again appends a copy of every category.
    const int categories = sheet.categories().size();
    pliv::XmlPropExchange second;
    second.loadData(part(data, size, 0));
    sheet.DoPropExchange(&second);
    check(sheet.categories().size() <= 2 * categories, "building again adds at most the same categories");
    sheet.resetContent();
    check(sheet.categories().isEmpty(), "a reset sheet is empty");
}

} // namespace fuzz
