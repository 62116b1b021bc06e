// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "MemoryArchive.h"

#include "PlivUiFoundation/PropertyWidget/ClassFactory.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidget.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItemBool.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItemColor.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItemDouble.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItemEnum.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItemConstraints.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetView.h"
#include "PlivUiFoundation/QWidget/QColorComboBox.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QStyleOptionViewItem>

#include <memory>

// Opens the protected conversions and the click hook of an item class to the tests.
template <typename Item>
class Exposed : public Item
{
public:
    using Item::Item;
    using Item::leftButtonDown;
    using Item::valueFromDisplayText;
    using Item::valueToDisplayText;
};

// Drives the bool, double, enum, colour and base items through the stages a value passes:
// setValue, conversion to and from display text, the editor widget, painting and the archive.
// Items are built directly, or by class name through the factory where one test covers several
// classes. MemoryArchive stands in for storage: built with false it records what an item writes,
// and with true it hands back what put placed under a key. Functions ending in _data supply rows
// for the test of the same name, which builds its objects afresh for each row.
class tst_PropertyWidgetItems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boolDefaults();
    void setValueRules_data();
    void setValueRules();
    void doubleDisplayText();
    void doubleFromDisplayText_data();
    void doubleFromDisplayText();
    void doubleEditor();
    void enumChoiceSticksOnlyForIntData_data();
    void enumChoiceSticksOnlyForIntData();
    void colourItem();
    void boolCheckBoxStyleClickTogglesEvenReadOnly();
    void boolCheckBoxEditorToggleIsSilent();
    void boolPaintsBothStyles();
    void boolTrueFalseTexts();
    void boolTrueFalseTextsSwapped();
    void boolTrueFalseTextFromDefinition_data();
    void boolTrueFalseTextFromDefinition();
    void valueRoundTrip_data();
    void valueRoundTrip();
    void loadingPassesOverRules();
    void unmatchedArchiveLeavesValues_data();
    void unmatchedArchiveLeavesValues();
};

// Pins the order of the two built-in constraints: index 0 carries true and index 1 carries false.
// The tests that rename these texts address them by the same indexes.
void tst_PropertyWidgetItems::boolDefaults()
{
    Exposed<PropertyWidgetItemBool> item;
    QCOMPARE(item.value(), QVariant(false));
    QCOMPARE(item.valueToDisplayText(item.value()), QStringLiteral("否"));
    QCOMPARE(item.editorType(), EditorType_ComboBox);
    QVERIFY(!item.isCheckBoxStyle());
    QCOMPARE(item.constraints()->count(), 2);
    QCOMPARE(item.constraints()->constraintText(0), QStringLiteral("是"));
    QCOMPARE(item.constraints()->constraintData(0), QVariant(true));
    QCOMPARE(item.constraints()->constraintText(1), QStringLiteral("否"));
    QCOMPARE(item.constraints()->constraintData(1), QVariant(false));
    QCOMPARE(item.valueFromDisplayText(QStringLiteral("是")), QVariant(true));
    // Text that matches neither constraint comes back as the string itself, not as false, so a
    // caller cannot assume that the result holds a bool.
    QCOMPARE(item.valueFromDisplayText(QStringLiteral("vielleicht")), QVariant(QStringLiteral("vielleicht")));
}

// Each row sets start, then next, and says whether next replaces it. The start value has to pass
// the item's own rules, because the test checks that it was accepted before it tries the second
// one.
void tst_PropertyWidgetItems::setValueRules_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QVariant>("start");
    QTest::addColumn<QVariant>("next");
    QTest::addColumn<bool>("taken");

    // QVariant(1) could be converted to true, so a refusal here shows that the item looks at the
    // type of the value and not at whether it can be converted.
    QTest::newRow("bool: int refused") << "PropertyWidgetItemBool" << QVariant(false) << QVariant(1) << false;
    QTest::newRow("bool: true taken") << "PropertyWidgetItemBool" << QVariant(false) << QVariant(true) << true;
    QTest::newRow("bool: same refused") << "PropertyWidgetItemBool" << QVariant(true) << QVariant(true) << false;
    // A change of 0.004 is dropped and leaves 1.0 in place, while the change of 0.01 in the next
    // row goes through.
    QTest::newRow("double: below tolerance") << "PropertyWidgetItemDouble" << QVariant(1.0) << QVariant(1.004) << false;
    QTest::newRow("double: at tolerance") << "PropertyWidgetItemDouble" << QVariant(1.0) << QVariant(1.01) << true;
    QTest::newRow("double: string refused") << "PropertyWidgetItemDouble" << QVariant(1.0) << QVariant(QStringLiteral("2")) << false;
    // Zero lies inside the range 0 to 10 that the test sets, so it is setAllowZero(false) that
    // turns it away.
    QTest::newRow("double: zero refused") << "PropertyWidgetItemDouble" << QVariant(1.0) << QVariant(0.0) << false;
    QTest::newRow("double: negative refused") << "PropertyWidgetItemDouble" << QVariant(1.0) << QVariant(-0.5) << false;
    // 500 is far beyond the maximum of 10 and is still taken: setValue does not apply the range.
    // That also means -0.5 in the row above is refused for its sign and not for being under the
    // minimum.
    QTest::newRow("double: bounds not enforced") << "PropertyWidgetItemDouble" << QVariant(1.0) << QVariant(500.0) << true;
    // The value 2.0 is a whole number, but its type is double, and the enum item wants an int.
    QTest::newRow("enum: double refused") << "PropertyWidgetItemEnum" << QVariant(1) << QVariant(2.0) << false;
    QTest::newRow("enum: int taken") << "PropertyWidgetItemEnum" << QVariant(1) << QVariant(2) << true;
    QTest::newRow("colour: name refused") << "PropertyWidgetItemColor" << QVariant(QColor(1, 2, 3)) << QVariant(QStringLiteral("red")) << false;
    QTest::newRow("colour: colour taken") << "PropertyWidgetItemColor" << QVariant(QColor(1, 2, 3)) << QVariant(QColor(10, 20, 30)) << true;
    QTest::newRow("colour: same refused") << "PropertyWidgetItemColor" << QVariant(QColor(1, 2, 3)) << QVariant(QColor(1, 2, 3)) << false;
}

void tst_PropertyWidgetItems::setValueRules()
{
    QFETCH(QString, className);
    QFETCH(QVariant, start);
    QFETCH(QVariant, next);
    QFETCH(bool, taken);

    // The factory returns a bare pointer and the unique_ptr takes it over, so the item is freed
    // even when a failing check leaves the function early.
    std::unique_ptr<PropertyWidgetItem> item(pliv::ClassFactory<PropertyWidgetItem>::Get()->Create(className.toStdString()));
    QVERIFY(item);
    // The cast gives null for the other classes, so these settings reach only the double item.
    // They are made before the start value goes in, so 1.0 is judged by the same rules as the
    // value that follows.
    if (auto* number = qobject_cast<PropertyWidgetItemDouble*>(item.get())) {
        number->setDecimals(2);
        number->setRange(0.0, 10.0);
        number->setAllowZero(false);
        number->setAllowNegative(false);
    }
    item->setValue(start);
    // Without this check a refused start value could make the later comparison pass or fail for
    // the wrong reason.
    QCOMPARE(item->value(), start);

    // The spy is attached after the start value is in, so it counts only the signal from the
    // second setValue. A refused value must give none.
    QSignalSpy changed(item.get(), &QPropertyWidgetItem::valueChanged);
    item->setValue(next);
    QCOMPARE(changed.count(), taken ? 1 : 0);
    QCOMPARE(item->value(), taken ? next : start);
}

// The display text has three decimals whatever setDecimals says: with 5 set, 1.23457 still shows
// as 1.235. The decimals setting shows up in the spin box instead, as doubleEditor checks. A value
// that is no number is shown as zero.
void tst_PropertyWidgetItems::doubleDisplayText()
{
    Exposed<PropertyWidgetItemDouble> item;
    item.setDecimals(5);
    QCOMPARE(item.valueToDisplayText(QVariant(1.23457)), QStringLiteral("1.235"));
    QCOMPARE(item.valueToDisplayText(QVariant(QStringLiteral("junk"))), QStringLiteral("0.000"));
}

// Parsing is lenient: it skips blanks, reads the leading number and stops at the first character
// that does not fit. "3,5" therefore gives 3 because the comma ends the number, and "12abc" gives
// 12. Text with no leading number gives 0, with no sign that anything went wrong.
void tst_PropertyWidgetItems::doubleFromDisplayText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("blanks around") << "  3.5 \t" << 3.5;
    QTest::newRow("comma") << "3,5" << 3.0;
    QTest::newRow("trailing text") << "12abc" << 12.0;
    QTest::newRow("garbage") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
}

void tst_PropertyWidgetItems::doubleFromDisplayText()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    Exposed<PropertyWidgetItemDouble> item;
    const QVariant result = item.valueFromDisplayText(text);
    QCOMPARE(result.userType(), int(QMetaType::Double));
    QCOMPARE(result.toDouble(), expected);
}

// Follows a value through the spin box: the item's range, step and decimals are copied to the new
// editor, setEditorData puts 1.5 in, and editorData reads 2.75 back as a double. Both numbers fit
// in four decimals, so the spin box does not round them.
void tst_PropertyWidgetItems::doubleEditor()
{
    PropertyWidgetItemDouble item(QStringLiteral("Width"));
    item.setRange(-2.0, 8.0);
    item.setSingleStep(0.25);
    item.setDecimals(4);
    QWidget parent;
    QWidget* editor = item.createEditor(&parent);
    auto* spin = qobject_cast<QDoubleSpinBox*>(editor);
    QVERIFY(spin);
    // The editor must be a child of the widget passed in, since that parent is what deletes it;
    // the test never does so itself.
    QCOMPARE(spin->parent(), &parent);
    QCOMPARE(spin->minimum(), -2.0);
    QCOMPARE(spin->maximum(), 8.0);
    QCOMPARE(spin->singleStep(), 0.25);
    QCOMPARE(spin->decimals(), 4);
    QCOMPARE(spin->buttonSymbols(), QAbstractSpinBox::UpDownArrows);

    item.setEditorData(spin, QVariant(1.5));
    QCOMPARE(spin->value(), 1.5);
    spin->setValue(2.75);
    const QVariant data = item.editorData(spin);
    QCOMPARE(data.userType(), int(QMetaType::Double));
    QCOMPARE(data.toDouble(), 2.75);
}

// The data attached to the constraints decides whether a choice can be kept. The texts "3" and "4"
// look like numbers but are strings, and the enum item takes only an int.
void tst_PropertyWidgetItems::enumChoiceSticksOnlyForIntData_data()
{
    QTest::addColumn<QVariant>("firstData");
    QTest::addColumn<QVariant>("secondData");
    QTest::addColumn<bool>("sticks");
    QTest::newRow("int data") << QVariant(3) << QVariant(4) << true;
    QTest::newRow("string data") << QVariant(QStringLiteral("3")) << QVariant(QStringLiteral("4")) << false;
}

void tst_PropertyWidgetItems::enumChoiceSticksOnlyForIntData()
{
    QFETCH(QVariant, firstData);
    QFETCH(QVariant, secondData);
    QFETCH(bool, sticks);

    Exposed<PropertyWidgetItemEnum> item;
    QCOMPARE(item.editorType(), EditorType_ComboBox);
    // An enum item built with a name starts with a line edit, while the default-built one above
    // starts with a combo box. The rest of the test depends on the combo box, so it uses the
    // default-built item.
    QCOMPARE(PropertyWidgetItemEnum(QStringLiteral("Units")).editorType(), EditorType_LineEdit);
    item.constraints()->addConstraint(QStringLiteral("Metric"), firstData);
    item.constraints()->addConstraint(QStringLiteral("Imperial"), secondData);

    QWidget parent;
    auto* combo = qobject_cast<QComboBox*>(item.createEditor(&parent));
    QVERIFY(combo);
    QCOMPARE(combo->count(), 2);
    // Picking the second entry makes editorData return that entry's data. With int data this is 4,
    // setValue keeps it, and the display text finds "Imperial" again through the same constraint.
    combo->setCurrentIndex(1);
    item.setValue(item.editorData(combo));
    // The item has no value to begin with, so a refused choice leaves it invalid instead of
    // falling back to the first entry.
    QCOMPARE(item.value().isValid(), sticks);
    if (sticks)
        QCOMPARE(item.valueToDisplayText(item.value()), QStringLiteral("Imperial"));
}

// Takes one colour item through text, painting and editor. The text form is red, green and blue
// joined by commas, and text that cannot be read that way yields an invalid colour.
void tst_PropertyWidgetItems::colourItem()
{
    Exposed<PropertyWidgetItemColor> item;
    item.setValue(QVariant(QColor(10, 20, 30)));
    QCOMPARE(item.valueToDisplayText(item.value()), QStringLiteral("10,20,30"));
    QCOMPARE(item.valueFromDisplayText(QStringLiteral("1,2,3")), QVariant(QColor(1, 2, 3)));
    QVERIFY(!item.valueFromDisplayText(QStringLiteral("abc")).value<QColor>().isValid());

    QImage image(60, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixel is read.
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        item.paint(&painter, option);
    }
    QCOMPARE(image.pixelColor(9, 9), QColor(10, 20, 30)); // inside the swatch

    QWidget parent;
    auto* combo = qobject_cast<QColorComboBox*>(item.createEditor(&parent));
    QVERIFY(combo);
    QVERIFY(!combo->isEditable());
    QVERIFY(combo->autoFillBackground());
    // Blue is written to the combo box and read back from it; the item's own value of 10,20,30
    // plays no part in this step.
    item.setEditorData(combo, QVariant(QColor(0, 0, 255)));
    QCOMPARE(item.editorData(combo), QVariant(QColor(0, 0, 255)));
}

// A click acts only in check box style. There each one flips the value and signals once, false to
// true to false, and the read-only flag does not hold it back. Code that relies on read-only to
// protect a bool item has to allow for this.
void tst_PropertyWidgetItems::boolCheckBoxStyleClickTogglesEvenReadOnly()
{
    Exposed<PropertyWidgetItemBool> item;
    QSignalSpy changed(&item, &QPropertyWidgetItem::valueChanged);
    item.leftButtonDown(QPoint());
    QCOMPARE(changed.count(), 0); // a choice, not a check box

    item.setCheckBoxStyle(true);
    item.setReadOnly(true);
    item.leftButtonDown(QPoint());
    QCOMPARE(item.value(), QVariant(true));
    QCOMPARE(changed.count(), 1);
    item.leftButtonDown(QPoint());
    QCOMPARE(item.value(), QVariant(false));
    QCOMPARE(changed.count(), 2);
}

// Toggling the check box editor writes straight into the item without emitting valueChanged. The
// value is therefore already true when the editor's data is committed, and setValue drops it as
// equal, so no signal comes from the commit either.
void tst_PropertyWidgetItems::boolCheckBoxEditorToggleIsSilent()
{
    PropertyWidgetItemBool item;
    item.setCheckBoxStyle(true);
    // Declared after the item, so it is destroyed first and takes the check box with it while the
    // item still exists.
    QWidget parent;
    parent.resize(200, 40);
    auto* box = qobject_cast<QCheckBox*>(item.createEditor(&parent));
    QVERIFY(box);
    QCOMPARE(box->styleSheet(), QStringLiteral("QCheckBox { padding-left: 3px; } "));
    QVERIFY(box->autoFillBackground());
    QVERIFY(!box->isChecked());
    QCOMPARE(box->text(), QStringLiteral("否"));
    box->resize(200, 30);
    parent.show();
    // The click is sent only after the window is really on screen, with the box at its final size,
    // so the point below lands where it is meant to.
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    QSignalSpy changed(&item, &QPropertyWidgetItem::valueChanged);
    // The box is 200 wide and 30 high. The point (8, 15) is close to the left edge and halfway
    // down, where the indicator sits; a click far to the right could miss the part that reacts.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, 15));
    QVERIFY(box->isChecked());
    QVERIFY(!box->isDown());
    QCOMPARE(box->text(), QStringLiteral("是"));
    QCOMPARE(item.value(), QVariant(true));
    QCOMPARE(item.editorData(box), QVariant(true));
    item.setValue(item.editorData(box)); // the delegate's commit finds no change
    QCOMPARE(changed.count(), 0);

    // The other direction: data set on the editor changes the box, here from checked back to
    // unchecked.
    item.setEditorData(box, QVariant(false));
    QCOMPARE(box->checkState(), Qt::Unchecked);
}

// Paints the same item as a choice and as a check box. It is placed in a real sheet first, under a
// category, so that painting happens with a view around it.
void tst_PropertyWidgetItems::boolPaintsBothStyles()
{
    PropertyWidget sheet;
    auto* item = new PropertyWidgetItemBool(QStringLiteral("Visible"));
    sheet.addCategory(QStringLiteral("Display"))->addChildItem(item);

    QImage image(120, 20, QImage::Format_ARGB32);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    // The selected state with a green highlight gives the painting something to fill the
    // background with, so even the far corner at (119, 19), away from any text, must stop being
    // white.
    option.state = QStyle::State_Selected;
    option.palette.setColor(QPalette::Highlight, QColor(0, 200, 0));
    for (bool checkBoxStyle : {false, true}) {
        item->setCheckBoxStyle(checkBoxStyle);
        // The image is wiped for each style; otherwise the pixels of the first pass would let the
        // second one succeed without painting anything.
        image.fill(Qt::white);
        QPainter painter(&image);
        item->paint(&painter, option);
        // The painter is ended by hand because it would otherwise still be active on the image
        // when the pixel is read.
        painter.end();
        QVERIFY2(image.pixelColor(119, 19) != QColor(Qt::white), checkBoxStyle ? "check box" : "choice");
    }
    // The painting check box stays hidden wherever it lives.
    const QList<QCheckBox*> boxes = sheet.view()->findChildren<QCheckBox*>();
    for (const QCheckBox* box : boxes)
        QVERIFY(!box->isVisible());
}

void tst_PropertyWidgetItems::boolTrueFalseTexts()
{
    Exposed<PropertyWidgetItemBool> item;
    QVERIFY(item.setTrueFalseText(QStringLiteral("Ja"), QStringLiteral("Nein")));
    QCOMPARE(item.constraints()->constraintText(0), QStringLiteral("Ja"));
    QCOMPARE(item.constraints()->constraintText(1), QStringLiteral("Nein"));
    QCOMPARE(item.valueToDisplayText(QVariant(true)), QStringLiteral("Ja"));

    // Once a constraint text has been changed directly, past setTrueFalseText, a later call to it
    // returns false. Callers should check the result and not assume that the new texts are in
    // place.
    item.constraints()->setConstraintText(0, QStringLiteral("Oui"));
    QVERIFY(!item.setTrueFalseText(QStringLiteral("Si"), QStringLiteral("No")));
}

// The new true text equals the old false text, and the reverse. If the entries were renamed one
// after the other by looking up their texts, both would read 否 after the first step and the second
// could hit the wrong one. The data must stay put: index 0 is still true, index 1 still false.
void tst_PropertyWidgetItems::boolTrueFalseTextsSwapped()
{
    PropertyWidgetItemBool item;
    QVERIFY(item.setTrueFalseText(QStringLiteral("否"), QStringLiteral("是")));
    QCOMPARE(item.constraints()->constraintText(0), QStringLiteral("否"));
    QCOMPARE(item.constraints()->constraintData(0), QVariant(true));
    QCOMPARE(item.constraints()->constraintText(1), QStringLiteral("是"));
    QCOMPARE(item.constraints()->constraintData(1), QVariant(false));
}

// The first two parts between commas become the true and the false text. "On," has an empty second
// part, which counts as a text, while "On" has no second part at all and leaves both defaults in
// place.
void tst_PropertyWidgetItems::boolTrueFalseTextFromDefinition_data()
{
    QTest::addColumn<QString>("texts");
    QTest::addColumn<QString>("trueText");
    QTest::addColumn<QString>("falseText");
    QTest::newRow("two texts") << "On,Off"
                               << "On"
                               << "Off";
    QTest::newRow("extra parts ignored") << "On,Off,Maybe"
                                         << "On"
                                         << "Off";
    QTest::newRow("empty false text") << "On,"
                                      << "On"
                                      << "";
    QTest::newRow("no comma") << "On"
                              << "是"
                              << "否";
}

void tst_PropertyWidgetItems::boolTrueFalseTextFromDefinition()
{
    QFETCH(QString, texts);
    QFETCH(QString, trueText);
    QFETCH(QString, falseText);
    MemoryArchive definition(true);
    definition.put(L"TrueFalseText", texts);
    // Sent along with every row, so that the row without a comma also shows that unusable texts do
    // not stop the other settings from being read.
    definition.put(L"CheckBoxStyle", true);
    Exposed<PropertyWidgetItemBool> item;
    item.DoPropExchange(&definition);
    QVERIFY(item.isCheckBoxStyle());
    QCOMPARE(item.valueToDisplayText(QVariant(true)), trueText);
    QCOMPARE(item.valueToDisplayText(QVariant(false)), falseText);
    QCOMPARE(item.constraints()->constraintText(0), trueText);
    QCOMPARE(item.constraints()->constraintText(1), falseText);

    // Storing writes the texts in effect, not the string that was loaded: "On,Off,Maybe" comes
    // back as "On,Off", and "On" comes back as the two defaults joined by a comma.
    MemoryArchive stored(false);
    item.DoPropExchange(&stored);
    QCOMPARE(stored.stored(L"TrueFalseText"), QVariant(trueText + QLatin1Char(',') + falseText));
}

// The last column is the form held in the archive. Only the colour differs from its value there:
// it is kept as the text "255,128,0". The bool row uses true because a new item is already false
// and could not show that anything was loaded.
void tst_PropertyWidgetItems::valueRoundTrip_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("archived");
    QTest::newRow("base") << "PropertyWidgetItem" << QVariant(QStringLiteral("线型 A")) << QVariant(QStringLiteral("线型 A"));
    QTest::newRow("bool") << "PropertyWidgetItemBool" << QVariant(true) << QVariant(true);
    QTest::newRow("double") << "PropertyWidgetItemDouble" << QVariant(0.35) << QVariant(0.35);
    QTest::newRow("enum") << "PropertyWidgetItemEnum" << QVariant(4) << QVariant(4);
    QTest::newRow("colour") << "PropertyWidgetItemColor" << QVariant(QColor(255, 128, 0)) << QVariant(QStringLiteral("255,128,0"));
}

void tst_PropertyWidgetItems::valueRoundTrip()
{
    QFETCH(QString, className);
    QFETCH(QVariant, value);
    QFETCH(QVariant, archived);
    auto* factory = pliv::ClassFactory<PropertyWidgetItem>::Get();
    std::unique_ptr<PropertyWidgetItem> item(factory->Create(className.toStdString()));
    // The name is the key under which the value is stored, so the item that loads it must carry
    // the same one.
    item->setPropName(L"Value");
    item->setValue(value);

    MemoryArchive archive(false);
    item->DoValueExchange(&archive);
    QCOMPARE(archive.stored(L"Value"), archived);

    // The same archive is switched to loading and read by a second, new item, so the value found
    // there can only have come from the archive.
    archive.setLoading(true);
    std::unique_ptr<PropertyWidgetItem> loaded(factory->Create(className.toStdString()));
    loaded->setPropName(L"Value");
    QSignalSpy changed(loaded.get(), &QPropertyWidgetItem::valueChanged);
    loaded->DoValueExchange(&archive);
    QCOMPARE(loaded->value(), value);
    QCOMPARE(changed.count(), 1);
}

// The zero and negative rules guard setValue but not the archive: 0.0 and -0.5 are both loaded
// into an item that forbids them. Code that reads a loaded value cannot count on those settings.
void tst_PropertyWidgetItems::loadingPassesOverRules()
{
    PropertyWidgetItemDouble item;
    item.setPropName(L"Width");
    item.setAllowZero(false);
    item.setAllowNegative(false);
    item.setValue(QVariant(2.0));

    MemoryArchive archive(true);
    archive.put(L"Width", 0.0);
    item.DoValueExchange(&archive);
    QCOMPARE(item.value(), QVariant(0.0));
    archive.put(L"Width", -0.5);
    item.DoValueExchange(&archive);
    QCOMPARE(item.value(), QVariant(-0.5));

    // The base item takes the text whatever type its value had.
    PropertyWidgetItem text;
    text.setPropName(L"Width");
    text.setValue(QVariant(5));
    archive.put(L"Width", QStringLiteral("12"));
    text.DoValueExchange(&archive);
    QCOMPARE(text.value(), QVariant(QStringLiteral("12")));
}

// An invalid value column means the item keeps what it was created with, and an invalid archived
// column means the key is absent. The remaining rows put something unfit under the right key, such
// as 1.5 for an enum or "9,9", which is one field short of a colour.
void tst_PropertyWidgetItems::unmatchedArchiveLeavesValues_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QVariant>("value");    // invalid: the class's initial value
    QTest::addColumn<QVariant>("archived"); // under the item's name, of the wrong type

    QTest::newRow("base, int value") << "PropertyWidgetItem" << QVariant(5) << QVariant();
    QTest::newRow("bool") << "PropertyWidgetItemBool" << QVariant(true) << QVariant(QStringLiteral("yes"));
    QTest::newRow("double, initial") << "PropertyWidgetItemDouble" << QVariant() << QVariant();
    QTest::newRow("double, wrong type") << "PropertyWidgetItemDouble" << QVariant(2.5) << QVariant(QStringLiteral("x"));
    QTest::newRow("enum, initial") << "PropertyWidgetItemEnum" << QVariant() << QVariant(1.5);
    QTest::newRow("colour, initial") << "PropertyWidgetItemColor" << QVariant() << QVariant();
    QTest::newRow("colour, two fields") << "PropertyWidgetItemColor" << QVariant(QColor(1, 2, 3)) << QVariant(QStringLiteral("9,9"));
}

void tst_PropertyWidgetItems::unmatchedArchiveLeavesValues()
{
    QFETCH(QString, className);
    QFETCH(QVariant, value);
    QFETCH(QVariant, archived);
    std::unique_ptr<PropertyWidgetItem> item(pliv::ClassFactory<PropertyWidgetItem>::Get()->Create(className.toStdString()));
    item->setPropName(L"Value");
    if (value.isValid())
        item->setValue(value);
    // Taken after the optional setValue, so one comparison serves both the set and the initial
    // values.
    const QVariant before = item->value();

    MemoryArchive archive(true);
    // The archive always holds an entry under another name, so a missing "Value" is tested against
    // an archive that is not empty.
    archive.put(L"Other", 1);
    if (archived.isValid())
        archive.put(L"Value", archived);
    QSignalSpy changed(item.get(), &QPropertyWidgetItem::valueChanged);
    item->DoValueExchange(&archive);
    QCOMPARE(item->value(), before);
    // Two variants can compare equal although one holds an int and the other a double, so the type
    // is compared separately to catch a silent conversion.
    QCOMPARE(item->value().userType(), before.userType());
    QCOMPARE(changed.count(), 0);
}

// Supplies main with the application object that widgets need before they can be created, then
// runs the slots above.
QTEST_MAIN(tst_PropertyWidgetItems)
#include "tst_propertywidgetitems.moc"
