// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "probeitem.h"

#include <PlivUiFoundation/PropertyWidget/QPropertyWidgetItemConstraints.h>

#include <QtGui/QPixmap>
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

// Checks grid items outside any view: the choice list an item carries, the translation between
// values and display text, the comparison that decides whether valueChanged is sent, the editors,
// and the tree of parents and children. Qt Test runs each private slot by itself; a slot whose
// name ends in _data fills a table, and the slot named without that suffix runs once per row. The
// QFETCH variables must match the column names and types. The class holds no state, since each
// test builds its own items, so the tests do not depend on their order. Where the protected text
// conversions are called, a probe class takes the item's place.
class tst_PropertyGridItem : public QObject
{
    Q_OBJECT

private slots:
    void constraintsOutOfRange_data();
    void constraintsOutOfRange();
    void constraintsLookup();
    void constraintsRemoveAndCurrent();
    void displayText_data();
    void displayText();
    void fromDisplayText_data();
    void fromDisplayText();
    void equalValueChangesNothing_data();
    void equalValueChangesNothing();
    void colorSetValueTakesColoursOnly();
    void editors_data();
    void editors();
    void comboEditorRoundTrip();
    void comboEditorUnknownValue();
    void detachedTree();
};

// Two named choices with icons, and current index set as given.
static void fillConstraints(QPropertyWidgetItemConstraints* constraints, int current)
{
    // A null pixmap would give a null icon, so the pixmap has a size and a colour; isNull() can
    // then tell a kept icon from a missing one.
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::red);
    constraints->addConstraint(QIcon(pixmap), QStringLiteral("A"), 1);
    constraints->addConstraint(QIcon(pixmap), QStringLiteral("B"), 2);
    // The index may lie outside the two choices, such as -1 or 1000, and constraintsOutOfRange
    // relies on it being stored as given.
    constraints->setCurrentIndex(current);
}

// With two choices the valid indexes are 0 and 1, so 2 is the first one past the end. The smallest
// int and 1000 cover the far sides.
void tst_PropertyGridItem::constraintsOutOfRange_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("negative") << -1;
    QTest::newRow("count") << 2;
    QTest::newRow("far beyond") << 1000;
    QTest::newRow("minimum int") << std::numeric_limits<int>::min();
}

// One bad index serves both as the current index and as the argument of each call. Reads must give
// empty results, and writes must leave the two choices as they were.
void tst_PropertyGridItem::constraintsOutOfRange()
{
    QFETCH(int, index);
    QPropertyWidgetItem item(QStringLiteral("x"));
    QPropertyWidgetItemConstraints* constraints = item.constraints();
    fillConstraints(constraints, index);

    QCOMPARE(constraints->constraintText(index), QString());
    QVERIFY(constraints->constraintIcon(index).isNull());
    QVERIFY(!constraints->constraintData(index).isValid());
    QCOMPARE(constraints->currentText(), QString());

    constraints->setConstraintText(index, QStringLiteral("Z"));
    constraints->setConstraintIcon(index, QIcon());
    constraints->setConstraintData(index, 9);
    // This writes the text of the current choice. No choice is current here, so "Z" must neither
    // replace a text nor be appended.
    constraints->setCurrentText(QStringLiteral("Z"));
    constraints->removeConstraint(index);

    QCOMPARE(constraints->count(), 2);
    // The current index is neither clamped nor reset: 1000 is still 1000 after all the refused
    // calls.
    QCOMPARE(constraints->currentIndex(), index);
    for (int i = 0; i < 2; ++i) {
        // For i = 0 this expects "A" with data 1, for i = 1 "B" with data 2, as fillConstraints
        // added them.
        QCOMPARE(constraints->constraintText(i), QString(QChar('A' + i)));
        QCOMPARE(constraints->constraintData(i), QVariant(i + 1));
        QVERIFY(!constraints->constraintIcon(i).isNull());
    }
}

void tst_PropertyGridItem::constraintsLookup()
{
    QPropertyWidgetItem item(QStringLiteral("x"));
    QPropertyWidgetItemConstraints* constraints = item.constraints();
    // A choice added with an invalid variant takes its own text as data, so it can be found by
    // findData("A") as well.
    constraints->addConstraint(QStringLiteral("A"), QVariant());
    constraints->addConstraint(QStringLiteral("Yes"), true);

    QCOMPARE(constraints->constraintData(0), QVariant(QStringLiteral("A")));
    QCOMPARE(constraints->findData(QStringLiteral("A")), 0);
    QVERIFY(constraints->constraintIcon(0).isNull());
    QCOMPARE(constraints->findText(QStringLiteral("Yes")), 1);
    QCOMPARE(constraints->findText(QStringLiteral("yes")), -1);
    QCOMPARE(constraints->findData(true), 1);
    // Neither the text "A" nor true counts as a match for false, and -1 reports that nothing was
    // found.
    QCOMPARE(constraints->findData(false), -1);
}

void tst_PropertyGridItem::constraintsRemoveAndCurrent()
{
    QPropertyWidgetItem item(QStringLiteral("x"));
    QPropertyWidgetItemConstraints* constraints = item.constraints();
    fillConstraints(constraints, 0);

    // setCurrentText renames the current choice; it does not select the choice with that text.
    // Index 0 changes from "A" to "B", so two choices now share a text and findText returns the
    // lower index, 0.
    constraints->setCurrentText(QStringLiteral("B"));
    QCOMPARE(constraints->constraintText(0), QStringLiteral("B"));
    QCOMPARE(constraints->currentText(), QStringLiteral("B"));
    QCOMPARE(constraints->findText(QStringLiteral("B")), 0);

    // Removal does not move the current index along. It stays 1 although only index 0 is left, so
    // the current text becomes empty; a caller that wants to keep the same choice current has to
    // set the index again.
    constraints->setCurrentIndex(1);
    constraints->removeConstraint(0);
    QCOMPARE(constraints->count(), 1);
    QCOMPARE(constraints->currentIndex(), 1);
    QCOMPARE(constraints->currentText(), QString());
    QCOMPARE(constraints->constraintData(0), QVariant(2));
}

void tst_PropertyGridItem::displayText_data()
{
    // The enum passes through the table as int and is cast back in the test, so the table does not
    // need it to be a registered metatype.
    QTest::addColumn<int>("editorType");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("choice false") << int(EditorType_ComboBox) << QVariant(false) << "No";
    QTest::newRow("choice true") << int(EditorType_ComboBox) << QVariant(true) << "Yes";
    QTest::newRow("no choice holds it") << int(EditorType_ComboBox) << QVariant(5) << "5";
    QTest::newRow("line edit ignores choices") << int(EditorType_LineEdit) << QVariant(false) << "false";
    QTest::newRow("invalid") << int(EditorType_ComboBox) << QVariant() << "";
    // A string can match a choice whose data is a bool: "true" finds the choice holding true and
    // is shown as "Yes".
    QTest::newRow("choice found by text") << int(EditorType_ComboBox) << QVariant(QStringLiteral("true")) << "Yes";
}

void tst_PropertyGridItem::displayText()
{
    QFETCH(int, editorType);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    ProbeItem item(QStringLiteral("x"));
    item.setEditorType(QPropertyWidgetEditorType(editorType));
    item.constraints()->addConstraint(QStringLiteral("Yes"), true);
    item.constraints()->addConstraint(QStringLiteral("No"), false);
    QCOMPARE(item.valueToDisplayText(value), text);
}

// The reverse of displayText: in a combo box a text that names a choice exactly gives that
// choice's data, and other text comes back as a plain string. With a line edit the choices play no
// part, so "Yes" stays "Yes".
void tst_PropertyGridItem::fromDisplayText_data()
{
    QTest::addColumn<int>("editorType");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("choice") << int(EditorType_ComboBox) << "Yes" << QVariant(true);
    QTest::newRow("not a choice") << int(EditorType_ComboBox) << "Maybe" << QVariant(QStringLiteral("Maybe"));
    QTest::newRow("case matters") << int(EditorType_ComboBox) << "yes" << QVariant(QStringLiteral("yes"));
    QTest::newRow("line edit") << int(EditorType_LineEdit) << "Yes" << QVariant(QStringLiteral("Yes"));
}

void tst_PropertyGridItem::fromDisplayText()
{
    QFETCH(int, editorType);
    QFETCH(QString, text);
    QFETCH(QVariant, value);
    ProbeItem item(QStringLiteral("x"));
    item.setEditorType(QPropertyWidgetEditorType(editorType));
    item.constraints()->addConstraint(QStringLiteral("Yes"), true);
    item.constraints()->addConstraint(QStringLiteral("No"), false);
    const QVariant result = item.valueFromDisplayText(text);
    // Variants of different types can compare equal after conversion, as 5 and "5" do, so the type
    // is checked apart from the value.
    QCOMPARE(result.userType(), value.userType());
    QCOMPARE(result, value);
}

// Values compare as QVariant compares them in Qt 5: real numbers fuzzily, other types after
// conversion to the present value's type.
void tst_PropertyGridItem::equalValueChangesNothing_data()
{
    QTest::addColumn<QVariant>("present");
    QTest::addColumn<QVariant>("next");
    QTest::addColumn<bool>("changes");

    // In doubles 0.1 + 0.2 is 0.30000000000000004, not the same bits as 0.3, but near enough for
    // the fuzzy comparison.
    QTest::newRow("same real") << QVariant(0.3) << QVariant(0.1 + 0.2) << false;
    QTest::newRow("other real") << QVariant(0.3) << QVariant(0.31) << true;
    QTest::newRow("whole and real") << QVariant(2) << QVariant(2.0) << false;
    QTest::newRow("number as text") << QVariant(5) << QVariant(QStringLiteral("5")) << false;
    QTest::newRow("other text") << QVariant(5) << QVariant(QStringLiteral("five")) << true;
}

void tst_PropertyGridItem::equalValueChangesNothing()
{
    QFETCH(QVariant, present);
    QFETCH(QVariant, next);
    QFETCH(bool, changes);

    QPropertyWidgetItem item(QStringLiteral("x"));
    item.setValue(present);
    // The spy is attached after the first setValue, so it counts only what the second one
    // announces.
    QSignalSpy changed(&item, &QPropertyWidgetItem::valueChanged);
    item.setValue(next);
    QCOMPARE(changed.count(), changes ? 1 : 0);
}

void tst_PropertyGridItem::colorSetValueTakesColoursOnly()
{
    ProbeColorItem item(QStringLiteral("Colour"));
    QSignalSpy changed(&item, &QPropertyWidgetItem::valueChanged);

    // QColor itself could be built from either of these, but the item takes only a variant that
    // holds a QColor. Refusal is silent: the value stays invalid and no signal is sent.
    item.setValue(QStringLiteral("red"));
    item.setValue(0xff0000);
    QVERIFY(!item.value().isValid());
    QCOMPARE(changed.count(), 0);

    item.setValue(QColor(10, 20, 30));
    QCOMPARE(item.value(), QVariant(QColor(10, 20, 30)));
    QCOMPARE(item.valueToDisplayText(item.value()), QStringLiteral("10,20,30"));
    QCOMPARE(changed.count(), 1);
    item.setValue(QColor(10, 20, 30));
    QCOMPARE(changed.count(), 1);

    // The text form has no way to show a missing colour or transparency: an invalid value reads as
    // black, and alpha 0 gives the same text as an opaque colour.
    QCOMPARE(item.valueToDisplayText(QVariant()), QStringLiteral("0,0,0"));
    QCOMPARE(item.valueToDisplayText(QColor(10, 20, 30, 0)), QStringLiteral("10,20,30"));
    // Text that cannot be read as a colour gives opaque black instead of an invalid value.
    QCOMPARE(item.valueFromDisplayText(QStringLiteral("abc")), QVariant(QColor(0, 0, 0, 255)));
    // rgb() reports the colour as opaque whatever its alpha, so this compares red, green and blue
    // only.
    QCOMPARE(item.valueFromDisplayText(QStringLiteral("1,2,3")).value<QColor>().rgb(), QColor(1, 2, 3).rgb());
}

void tst_PropertyGridItem::editors_data()
{
    QTest::addColumn<int>("editorType");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("objectName");
    QTest::newRow("line edit") << int(EditorType_LineEdit) << QByteArray("QLineEdit") << "edit";
    QTest::newRow("line edit with button") << int(EditorType_LineEditWithButton)
                                           << QByteArray("QLineEditWithButton") << "edit";
    QTest::newRow("combo box") << int(EditorType_ComboBox) << QByteArray("QComboBox") << "comboBox";
    // An empty class name marks the rows where no editor is expected; 0 and 4 are cast to the enum
    // as they are.
    QTest::newRow("none") << 0 << QByteArray() << QString();
    QTest::newRow("beyond") << 4 << QByteArray() << QString();
}

void tst_PropertyGridItem::editors()
{
    QFETCH(int, editorType);
    QFETCH(QByteArray, className);
    QFETCH(QString, objectName);
    // The parent widget owns the editor created below and deletes it at the end of the test.
    QWidget parent;
    QPropertyWidgetItem item(QStringLiteral("x"));
    item.setEditorType(QPropertyWidgetEditorType(editorType));
    QCOMPARE(item.editorType(), QPropertyWidgetEditorType(editorType));

    QWidget* editor = item.createEditor(&parent);
    if (className.isEmpty()) {
        QVERIFY(!editor);
        // With no editor to pass on, reading from null must give an invalid value, and writing to
        // null must simply return.
        QVERIFY(!item.editorData(nullptr).isValid());
        item.setEditorData(nullptr, 1);
        return;
    }
    QVERIFY(editor);
    QCOMPARE(editor->metaObject()->className(), className.constData());
    QCOMPARE(editor->objectName(), objectName);
    QCOMPARE(editor->parentWidget(), &parent);
    // The rest treats the editor as a QLineEdit, which a combo box is not; the two combo tests
    // below cover that type.
    if (editorType == EditorType_ComboBox)
        return;
    item.setEditorData(editor, 42);
    QCOMPARE(static_cast<QLineEdit*>(editor)->text(), QStringLiteral("42"));
    QCOMPARE(item.editorData(editor), QVariant(QStringLiteral("42")));
}

void tst_PropertyGridItem::comboEditorRoundTrip()
{
    QWidget parent;
    QPropertyWidgetItem item(QStringLiteral("x"));
    item.setEditorType(EditorType_ComboBox);
    fillConstraints(item.constraints(), -1);

    // The cast gives null for another kind of widget, and the check after it ends the test before
    // the pointer is used.
    auto* combo = qobject_cast<QComboBox*>(item.createEditor(&parent));
    QVERIFY(combo);
    QVERIFY(!combo->isEditable());
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(1), QStringLiteral("B"));
    QVERIFY(!combo->itemIcon(1).isNull());

    // The 2 is the data of "B", not an index, so index 1 is selected. The call also moves the
    // current index of the constraints, from -1 to 1, and reading back gives the data 2, not the
    // text "B".
    item.setEditorData(combo, 2);
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(item.constraints()->currentIndex(), 1);
    QCOMPARE(item.editorData(combo), QVariant(2));

    // Data given as text finds its choice.
    item.setEditorData(combo, QStringLiteral("1"));
    QCOMPARE(combo->currentIndex(), 0);
}

void tst_PropertyGridItem::comboEditorUnknownValue()
{
    QWidget parent;
    QPropertyWidgetItem item(QStringLiteral("x"));
    item.setEditorType(EditorType_ComboBox);
    fillConstraints(item.constraints(), 0);

    auto* combo = qobject_cast<QComboBox*>(item.createEditor(&parent));
    QVERIFY(combo);
    // No choice holds 7, so the selection is cleared instead of staying on index 0. The
    // constraints follow to -1, and the editor then reads as an empty string, not as 7.
    item.setEditorData(combo, 7);
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(item.constraints()->currentIndex(), -1);
    QCOMPARE(item.editorData(combo), QVariant(QString()));
}

void tst_PropertyGridItem::detachedTree()
{
    // Items not yet in a grid still keep their own tree and values, with nothing to announce to.
    auto* root = new QPropertyWidgetItem(QStringLiteral("root"));
    QSignalSpy changed(root, &QPropertyWidgetItem::valueChanged);
    root->setValue(3);
    QCOMPARE(changed.count(), 1);
    // There is no view to expand anything in, so the flag stays false.
    root->expand();
    QVERIFY(!root->isExpanded());

    auto* a = root->addChildItem(new QPropertyWidgetItem(QStringLiteral("a")));
    auto* b = root->addChildItem(new QPropertyWidgetItem(QStringLiteral("b")));
    QVERIFY(a && b);
    QCOMPARE(a->parent(), root);
    QVERIFY(!a->view());
    // Four refusals, each answered with null: an item that already has a parent, an ancestor that
    // would close a loop, the item itself, and null.
    QVERIFY(!root->addChildItem(a));
    QVERIFY(!a->addChildItem(root));
    QVERIFY(!a->addChildItem(a));
    QVERIFY(!root->addChildItem(nullptr));

    // Deleting a child directly takes it out of its parent's list, so children() keeps no dangling
    // pointer.
    delete a;
    QCOMPARE(root->children(), QList<QPropertyWidgetItem*>{b});
    root->removeChildItem(b);
    QVERIFY(root->children().isEmpty());
    root->addChildItem(new QPropertyWidgetItem(QStringLiteral("c")));
    root->clear();
    QVERIFY(root->children().isEmpty());
    // The root has no parent or view to own it, so the test has to delete it.
    delete root;
}

// Widgets and pixmaps need an application object, which the main function made here creates. The
// moc include follows because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_PropertyGridItem)
#include "tst_propertygriditem.moc"
