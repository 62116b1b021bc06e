// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "LiveObjects.h"
#include "PropertyViewFixture.h"

#include <PlivUiFoundation/PropertyView/QPropertyViewDelegate.h>

#include <QtCore/QTranslator>
#include <QtGui/QClipboard>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <memory>

// Values without a one-line text form: lists of several entries and, under Qt 6, flags.
class Tagged : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList tags MEMBER tags)
    Q_PROPERTY(Qt::Alignment alignment MEMBER alignment)

public:
    // MEMBER lets the property system read and write these fields directly. Without a NOTIFY
    // signal a row can't hear of later changes, so tests set the values before adding the objects.
    QStringList tags;
    Qt::Alignment alignment;
};

// Rows that show one property of several objects (a selection).
class tst_PropertyViewSelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerSampleTypes(); }
    // Runs before each test function and each of its data rows, as cleanup() runs after them, so
    // every row starts with an empty tree.
    void init();
    void cleanup();

    void commonRows_data();
    void commonRows();
    void commonAndMixedValues();
    void valuesWithoutText_data();
    void valuesWithoutText();
    void severalValuesInEnglish();
    void editsWriteEveryObject();
    void editorOfMixedRowWritesOnlyTypedText();
    void heldBackForAll();
    void boolClick_data();
    void boolClick();
    void objectsDropOut();
    void rowsFollowTheirObjects();
    void refreshReadsAgain();
    void foundThroughAnyObject();
    void changedValues();
    void mixedCellsLookDifferent();
    void printCopyFilterSearch();
    void hostTypeEditor();
    void hostDeletesRowsWhileWriting_data();
    void hostDeletesRowsWhileWriting();
    void connectionsGoWithTheRows();

private:
    QPropertyViewModel* model() const { return shown->tree.propertyModel(); }
    // Looks the row up through the first shape, so shapes must not be empty and its first entry
    // must still be alive. Tests that destroy that shape fetch their rows beforehand.
    QPropertyViewItem* row(const QString& name) const
    {
        return model()->propertyItem(static_cast<QObject*>(shapes.front().get()), "Sel." + name, true);
    }
    // Keeps the order of shapes, which is also the order in which the tests expect a row to list
    // and report its objects.
    QList<QObject*> selection() const
    {
        QList<QObject*> objects;
        for (const auto& s : shapes)
            objects << s.get();
        return objects;
    }
    // Two shapes, a and b, with equal weights and different labels, shown under "Sel".
    void showTwo();
    QImage cellImage(QPropertyViewItem* item);

    // Declared before shown, so the tree is destroyed first and the shapes after it, the same
    // order cleanup() follows.
    std::vector<std::unique_ptr<Shape>> shapes;
    std::unique_ptr<ShownTree> shown;
};

void tst_PropertyViewSelection::init()
{
    shown.reset(new ShownTree);
}

void tst_PropertyViewSelection::cleanup()
{
    // The tree goes first, so its rows are gone before the objects they show. The opposite order
    // is tested on purpose in objectsDropOut().
    shown.reset();
    shapes.clear();
}

void tst_PropertyViewSelection::showTwo()
{
    shapes.emplace_back(new Shape);
    shapes.emplace_back(new Shape);
    shapes[0]->setLabel("a");
    shapes[1]->setLabel("b");
    // 8 is the number of properties Shape itself declares, one row each. A failing QCOMPARE leaves
    // only this helper, not the test that called it.
    QCOMPARE(shown->tree.addObjects("Sel", selection()), 8);
    shown->tree.expandAll();
}

void tst_PropertyViewSelection::commonRows_data()
{
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<bool>("inherited");
    QTest::addColumn<QStringList>("expected");
    // In the order of declaration, which is the order the rows must have.
    const QStringList shape{"bounds", "weight", "color", "label", "filled", "kind", "scale", "area"};
    QTest::newRow("one class") << QStringList{"shape", "shape", "shape"} << false << shape;
    // Without inherited properties each object offers only what its own class declares, and weight
    // is the one name both lists share. With the whole chain, objectName comes first and the eight
    // of Shape follow.
    QTest::newRow("subclass, declared") << QStringList{"shape", "circle"} << false << QStringList{"weight"};
    QTest::newRow("subclass, whole chain") << QStringList{"shape", "circle"} << true
                                           << QStringList("objectName") + shape;
    // Note's color is a text, not a colour.
    QTest::newRow("other class") << QStringList{"shape", "note"} << true
                                 << QStringList{"objectName", "weight", "label"};
    QTest::newRow("nothing in common") << QStringList{"note", "bare"} << false << QStringList();
    // A null is skipped and an object given twice counts once, so the result is that of a single
    // shape.
    QTest::newRow("nulls and repeats") << QStringList{"shape", "null", "first"} << false << shape;
    QTest::newRow("none") << QStringList{"null"} << false << QStringList();
}

void tst_PropertyViewSelection::commonRows()
{
    QFETCH(QStringList, kinds);
    QFETCH(bool, inherited);
    QFETCH(QStringList, expected);
    // Owns the created objects; objects holds plain pointers, among them nulls and repeats that
    // must not be owned a second time.
    std::vector<std::unique_ptr<QObject>> owned;
    QList<QObject*> objects;
    for (const QString& kind : kinds) {
        if (kind == "null") {
            objects << nullptr;
            continue;
        }
        if (kind == "first") {
            objects << objects.front();
            continue;
        }
        // The casts give the branches of the conditional a common type; pointers to unrelated
        // classes have none.
        QObject* obj = kind == "circle" ? new Circle : kind == "note" ? static_cast<QObject*>(new Note)
                                                   : kind == "bare"   ? static_cast<QObject*>(new Bare)
                                                                      : new Shape;
        owned.emplace_back(obj);
        objects << obj;
    }
    QSignalSpy resets(model(), &QAbstractItemModel::modelReset);
    QCOMPARE(shown->tree.addObjects("Sel", objects, inherited), expected.size());
    // All rows of one call arrive in a single model reset, and a call that adds no rows leaves the
    // model alone.
    QCOMPARE(resets.count(), expected.isEmpty() ? 0 : 1);
    QStringList names;
    // With nothing added there is no group row, so child(0) must not be asked for.
    if (!expected.isEmpty()) {
        for (const QPropertyViewItem* item : model()->root()->child(0)->children())
            names << item->name();
    }
    QCOMPARE(names, expected);
}

void tst_PropertyViewSelection::commonAndMixedValues()
{
    showTwo();
    QPropertyViewItem* weight = row("weight");
    QPropertyViewItem* label = row("label");
    QVERIFY(weight && label);
    // The row is one and the same whichever of its objects is used for the lookup.
    QCOMPARE(row("label"), model()->propertyItem(shapes[1].get(), "Sel.label", true));
    QVERIFY(!weight->isMixed());
    QCOMPARE(weight->data().toInt(), 25);
    QCOMPARE(weight->objects(), selection());
    QVERIFY(label->isMixed());
    // A mixed row gives an invalid QVariant and an empty text rather than the first object's
    // value; that there are several values is told by the tooltip.
    QCOMPARE(label->data(), QVariant());
    QCOMPARE(label->dataStr(), QString());
    QCOMPARE(label->object(), shapes[0].get());
    const QModelIndex cell = shown->proxyIndex(label, 1);
    QCOMPARE(cell.data().toString(), QString());
    QVERIFY(cell.data(Qt::ToolTipRole).toString().contains(QStringLiteral("多个值")));
    QVERIFY(!shown->proxyIndex(weight, 1).data(Qt::ToolTipRole).toString().contains(QStringLiteral("多个值")));
    QVERIFY(label->nameTip(true).contains("Sel.label"));
    std::map<QString, QVariant> changed;
    // The values are still as they were when the row was built, so being mixed doesn't count as a
    // change.
    model()->getChangedNameValues(changed, false);
    QVERIFY(changed.empty());
}

void tst_PropertyViewSelection::valuesWithoutText_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("first");
    QTest::addColumn<QVariant>("second");
    QTest::addColumn<bool>("mixed");
    const QStringList ab{"a", "b"};
    const Qt::Alignment topLeft = Qt::AlignTop | Qt::AlignLeft;
    // Both lists start with "a" and have two entries, so only a comparison of the whole contents
    // tells them apart.
    QTest::newRow("lists differ") << "tags" << QVariant(ab) << QVariant(QStringList{"a", "c"}) << true;
    QTest::newRow("lists equal") << "tags" << QVariant(ab) << QVariant(ab) << false;
    QTest::newRow("flags differ") << "alignment" << QVariant::fromValue(topLeft)
                                  << QVariant::fromValue(Qt::Alignment(Qt::AlignRight)) << true;
    QTest::newRow("flags equal") << "alignment" << QVariant::fromValue(topLeft) << QVariant::fromValue(topLeft)
                                 << false;
}

// Values that have no text are compared as values: taken for equal, an untouched editor of the
// row would write the first object's value to all of them.
void tst_PropertyViewSelection::valuesWithoutText()
{
    QFETCH(QString, property);
    QFETCH(QVariant, first);
    QFETCH(QVariant, second);
    QFETCH(bool, mixed);
    Tagged a, b;
    QVERIFY(a.setProperty(property.toLatin1(), first));
    QVERIFY(b.setProperty(property.toLatin1(), second));
    // One row for each of the two properties. Adding the objects must write to neither, which the
    // last two checks confirm.
    QCOMPARE(shown->tree.addObjects("Sel", {&a, &b}), 2);
    QPropertyViewItem* item = model()->propertyItem(static_cast<QObject*>(&a), "Sel." + property, true);
    QVERIFY(item);
    QCOMPARE(item->isMixed(), mixed);
    if (mixed)
        QCOMPARE(item->data(), QVariant());
    QCOMPARE(a.property(property.toLatin1()), first);
    QCOMPARE(b.property(property.toLatin1()), second);
}

void tst_PropertyViewSelection::severalValuesInEnglish()
{
    QTranslator english;
    QVERIFY(english.load(QLocale(QLocale::English), "PlivUiFoundation", "_", ":/i18n"));
    QCoreApplication::installTranslator(&english);
    showTwo();
    // The tooltip is fetched while the translator is installed and checked after its removal, so a
    // failure can't leave the next tests in English.
    const QString tip = shown->proxyIndex(row("label"), 1).data(Qt::ToolTipRole).toString();
    QCoreApplication::removeTranslator(&english);
    QVERIFY2(tip.contains("Several values"), qPrintable(tip));
}

void tst_PropertyViewSelection::editsWriteEveryObject()
{
    showTwo();
    QSignalSpy modelEdits(model(), &QPropertyViewModel::valueChanged);
    QSignalSpy treeEdits(&shown->tree, &QPropertyViewTree::valueChanged);
    // The edit names the second object but has to reach both, since the row stands for the whole
    // selection.
    QVERIFY(shown->tree.setProperty(shapes[1].get(), "Sel.label", "both"));
    QCOMPARE(shapes[0]->label(), QStringLiteral("both"));
    QCOMPARE(shapes[1]->label(), QStringLiteral("both"));
    QVERIFY(!row("label")->isMixed());

    QPropertyViewItem* weight = row("weight");
    weight->setEditorData(40); // what an editor reports
    QCOMPARE(shapes[0]->weight(), 40);
    QCOMPARE(shapes[1]->weight(), 40);
    // The spies were running during setProperty() above too. The count of 2 comes from the weight
    // edit alone, one signal per object, so values set by program aren't reported as user edits.
    QCOMPARE(modelEdits.count(), 2);
    QCOMPARE(treeEdits.count(), 2);
    QCOMPARE(modelEdits.at(0).at(0).value<QObject*>(), shapes[0].get());
    QCOMPARE(modelEdits.at(1).at(0).value<QObject*>(), shapes[1].get());
    // The signal carries the property's bare name, without the "Sel." path.
    QCOMPARE(modelEdits.at(1).at(1).toString(), QStringLiteral("weight"));
}

void tst_PropertyViewSelection::editorOfMixedRowWritesOnlyTypedText()
{
    showTwo();
    QPropertyViewItem* label = row("label");
    QSignalSpy edits(model(), &QPropertyViewModel::valueChanged);
    shown->tree.editItem(label);
    auto* delegate = qobject_cast<QPropertyViewDelegate*>(shown->tree.itemDelegate());
    auto* edit = qobject_cast<QLineEdit*>(delegate->getEditor());
    QVERIFY(edit);
    QCOMPARE(edit->text(), QString()); // starts from the shown value: none
    // Enter without typing, then Escape (which commits): nothing to write.
    QMetaObject::invokeMethod(edit, "editingFinished");
    shown->tree.closeCurrentEditor();
    QCOMPARE(shapes[0]->label(), QStringLiteral("a"));
    QCOMPARE(shapes[1]->label(), QStringLiteral("b"));
    QCOMPARE(edits.count(), 0);

    shown->tree.editItem(label);
    // Fetched again because the first editor was closed; the old pointer must not be used any
    // more.
    edit = qobject_cast<QLineEdit*>(delegate->getEditor());
    QVERIFY(edit);
    edit->setFocus();
    QTest::keyClicks(edit, "typed");
    // Return and the closing of the editor both commit, so the text passes through the commit path
    // twice and has to come out the same.
    QTest::keyClick(edit, Qt::Key_Return);
    shown->tree.closeCurrentEditor();
    QCOMPARE(shapes[0]->label(), QStringLiteral("typed"));
    QCOMPARE(shapes[1]->label(), QStringLiteral("typed"));
}

void tst_PropertyViewSelection::heldBackForAll()
{
    showTwo();
    model()->setAutoUpdate(false);
    // With auto update off the value stays in the row. One held value stands for all objects, so
    // the row is no longer mixed although the labels are still "a" and "b".
    QVERIFY(model()->setProperty(shapes[0].get(), "Sel.label", "held"));
    QPropertyViewItem* label = row("label");
    QVERIFY(label->isDirty());
    QVERIFY(!label->isMixed());
    QCOMPARE(label->data().toString(), QStringLiteral("held"));
    QCOMPARE(shapes[0]->label(), QStringLiteral("a"));
    QVERIFY(!label->setData(QVariant())); // nothing to hold for a selection
    // Writes the held value to both objects, not just to the one named in setProperty().
    model()->updateDirty();
    QCOMPARE(shapes[0]->label(), QStringLiteral("held"));
    QCOMPARE(shapes[1]->label(), QStringLiteral("held"));
}

void tst_PropertyViewSelection::boolClick_data()
{
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::addColumn<bool>("expected");
    QTest::newRow("both off") << false << false << true;
    QTest::newRow("both on") << true << true << false;
    // There is no value to invert in a mixed row, so a click turns everything on; a second one
    // would turn it off.
    QTest::newRow("mixed") << true << false << true;
}

void tst_PropertyViewSelection::boolClick()
{
    QFETCH(bool, first);
    QFETCH(bool, second);
    QFETCH(bool, expected);
    showTwo();
    shapes[0]->setFilled(first);
    shapes[1]->setFilled(second);
    // Rows take up change signals only when events are processed; without this the row would still
    // show the state from before the two setters.
    QCoreApplication::processEvents();
    QPropertyViewItem* filled = row("filled");
    QCOMPARE(filled->isMixed(), first != second);
    QSignalSpy clicks(&shown->tree, &QPropertyViewTree::itemClicked);
    QSignalSpy edits(model(), &QPropertyViewModel::valueChanged);
    QTest::mouseClick(shown->tree.viewport(), Qt::LeftButton, {}, shown->cellCenter(filled, 1));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(shapes[0]->isFilled(), expected);
    QCOMPARE(shapes[1]->isFilled(), expected);
    // One report for each object, including one whose value was already the new one, as the true
    // and false case shows.
    QCOMPARE(edits.count(), 2);
    QVERIFY(!filled->isMixed());
}

void tst_PropertyViewSelection::objectsDropOut()
{
    showTwo();
    shapes.emplace_back(new Shape);
    shapes[2]->setLabel("a");
    // Drops the rows for two shapes, so that the row below is built over three, with the labels
    // "a", "a" and "c".
    model()->clear();
    shapes[1]->setLabel("a");
    shapes[2]->setLabel("c");
    QCOMPARE(shown->tree.addObjects("Sel", selection()), 8);
    QPropertyViewItem* label = row("label");
    QVERIFY(label->isMixed());
    // Destroying the odd one out leaves "a" and "a". The row must follow at once, since no events
    // are processed before the checks.
    shapes[2].reset();
    QVERIFY(!label->isMixed());
    QCOMPARE(label->data().toString(), QStringLiteral("a"));
    QCOMPARE(label->objects().size(), 2);

    shapes[0].reset(); // the first one: the row goes on with the others
    QCOMPARE(label->object(), shapes[1].get());
    // Only the second shape is left, and the write goes to it alone.
    QVERIFY(label->setData("b"));
    QCOMPARE(shapes[1]->label(), QStringLiteral("b"));
    shown->tree.setFilter("label");
    QCOMPARE(shown->tree.model()->rowCount(), 1); // still a property row for the filter

    // The row outlives its last object. From here on it has no object, no value and no tip, and it
    // refuses writes and clicks.
    shapes[1].reset();
    QCOMPARE(label->object(), nullptr);
    QVERIFY(label->objects().isEmpty());
    QCOMPARE(label->data(), QVariant());
    QCOMPARE(label->valueTip(true), QString());
    QVERIFY(!label->setData("c"));
    QVERIFY(!label->click());
    // Makes the view filter, lay out and process events with rows that have lost their objects.
    shown->tree.setFilter(QString());
    shown->tree.expandAll();
    QCoreApplication::processEvents();
}

void tst_PropertyViewSelection::rowsFollowTheirObjects()
{
    std::unique_ptr<Shape> shape(new Shape);
    std::unique_ptr<Circle> circle(new Circle);
    circle->setLabel("circle");
    // The whole chain gives nine rows: objectName, then the eight of Shape. Row 0 is objectName, 1
    // bounds, 2 weight, 3 color and 4 label.
    QCOMPARE(shown->tree.addObjects("Sel", {shape.get(), circle.get()}, true), 9);
    QPropertyViewItem* label = model()->propertyItem(shape.get(), "Sel.label", true);
    QVERIFY(label->isMixed());
    QSignalSpy changes(model(), &QAbstractItemModel::dataChanged);
    circle->setLabel("shape"); // now equal
    circle->setWeight(3);      // the subclass's own signal of the same name
    // Two setters have run, but the model waits for the event loop and then announces them
    // together.
    QCOMPARE(changes.count(), 0);
    QCoreApplication::processEvents();
    // weight and color (rows 2 and 3) share their signal, label (row 4) is their neighbour.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toModelIndex().row(), 2);
    QCOMPARE(changes.at(0).at(1).toModelIndex().row(), 4);
    QVERIFY(!label->isMixed());
    QCOMPARE(label->data().toString(), QStringLiteral("shape"));
    QVERIFY(model()->propertyItem(shape.get(), "Sel.weight", true)->isMixed());
}

void tst_PropertyViewSelection::refreshReadsAgain()
{
    showTwo();
    QPropertyViewItem* scale = row("scale"); // no signal
    QVERIFY(!scale->isMixed());
    shapes[1]->setScale(2);
    // scale has no NOTIFY signal, so the row keeps what it read when it was built until refresh()
    // makes it read again.
    QVERIFY(!scale->isMixed()); // kept until told
    model()->refresh();
    QVERIFY(scale->isMixed());
}

void tst_PropertyViewSelection::foundThroughAnyObject()
{
    showTwo();
    for (const auto& s : shapes) {
        QCOMPARE(model()->propertyItem(s.get(), "Sel.label", false), row("label"));
        QStringList names;
        model()->objectNames(s.get(), names, false);
        QCOMPARE(names.size(), 8);
        // Names follow the order of declaration: bounds, weight, color, label, so label has index
        // 3.
        QCOMPARE(names.at(3), QStringLiteral("Sel.label"));
        QString path;
        QVERIFY(model()->nameToPath(s.get(), "weight", path));
        QCOMPARE(path, QStringLiteral("Sel.weight"));
        QVERIFY(row("label")->showsObject(s.get()));
    }
    Shape stranger;
    QVERIFY(!row("label")->showsObject(&stranger));
    QCOMPARE(model()->propertyItem(&stranger, "Sel.label", true), nullptr);
    // Selecting by an object selects the group row that shows it, in one column only, hence the
    // single index.
    shown->tree.selectObject(shapes[1].get());
    const QModelIndexList selected = shown->tree.selectionModel()->selectedIndexes();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.front().data().toString(), QStringLiteral("Sel"));
    std::vector<QObject*> objects;
    shown->tree.getSelectedObjects(objects);
    // Though the selection was made through the second shape, the group answers with its first
    // object that is alive, not with all of them.
    QCOMPARE(objects, std::vector<QObject*>{shapes[0].get()}); // the row's first live object
}

void tst_PropertyViewSelection::changedValues()
{
    showTwo();
    std::map<QString, QVariant> changed;
    // Changes are measured against the state at construction. label goes from mixed to the common
    // "a"; weight goes from the common 25 to mixed and is therefore listed with an empty text.
    shapes[1]->setLabel("a"); // mixed at construction, common now
    shapes[1]->setWeight(1);  // common at construction, mixed now
    QCoreApplication::processEvents();
    model()->getChangedNameValues(changed, false);
    QCOMPARE(changed.size(), size_t(2));
    QCOMPARE(changed["Sel.label"].toString(), QStringLiteral("a"));
    QCOMPARE(changed["Sel.weight"].toString(), QString());
    // Emptied so that the next count covers only the call that asks for one object. Using the
    // second shape must find the same two rows.
    changed.clear();
    model()->getChangedNameValues(shapes[1].get(), changed, false);
    QCOMPARE(changed.size(), size_t(2));
    {
        StderrCapture err;
        shown->tree.printChangedSlot();
        // label is printed before weight, in the order of the paths, although weight is declared
        // first.
        QCOMPARE(err.text(), QStringLiteral("Sel.label=a\nSel.weight=\n"));
    }
}

QImage tst_PropertyViewSelection::cellImage(QPropertyViewItem* item)
{
    // Grabs just the value cell. The cell keeps its place and size within a test, so two images of
    // it can be compared directly.
    const QRect rect = shown->tree.visualRect(shown->proxyIndex(item, 1));
    return shown->tree.viewport()->grab(rect).toImage();
}

void tst_PropertyViewSelection::mixedCellsLookDifferent()
{
    showTwo();
    shapes[1]->setFilled(true);
    QCoreApplication::processEvents();
    QPropertyViewItem* label = row("label");
    QPropertyViewItem* filled = row("filled");
    // Both images are taken while the rows are mixed, before the setters below make the values
    // equal.
    const QImage mixedText = cellImage(label);
    const QImage mixedBool = cellImage(filled);
    // A mixed label and two empty labels both have an empty cell text, so a difference between the
    // images can only come from how a mixed cell is painted.
    shapes[0]->setLabel("");
    shapes[1]->setLabel("");
    shapes[1]->setFilled(false);
    QCoreApplication::processEvents();
    QVERIFY(!label->isMixed() && !filled->isMixed());
    QVERIFY(cellImage(label) != mixedText); // empty text, but not mixed
    QVERIFY(cellImage(filled) != mixedBool);
}

void tst_PropertyViewSelection::printCopyFilterSearch()
{
    showTwo();
    QPropertyViewItem* label = row("label");
    // Both cells of the row are selected, yet it must be printed once.
    shown->tree.selectionModel()->select(shown->proxyIndex(label, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    {
        StderrCapture err;
        shown->tree.printSlot();
        QCOMPARE(err.text(), QStringLiteral("Sel.label=\n"));
    }
    // A known text goes in first, so that the empty clipboard below proves that Copy really wrote
    // an empty text and didn't just do nothing.
    QApplication::clipboard()->setText("before");
    QVERIFY(runMenu(shown->tree, shown->cellCenter(label, 1), "Copy").shown);
    QCOMPARE(QApplication::clipboard()->text(), QString()); // the cell's text: none
    // Over the name column Copy gives the path of the property instead of the value.
    QVERIFY(runMenu(shown->tree, shown->cellCenter(label, 0), "Copy").shown);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Sel.label"));
    shown->tree.setFilter("label");
    // Counts the children of the group: of its eight rows only label passes the filter.
    QCOMPARE(shown->tree.model()->rowCount(shown->proxyRow(0)), 1);
    shown->tree.setFilter(QString());
    shown->tree.search("label");
    const QModelIndexList found = shown->tree.selectionModel()->selectedIndexes();
    QCOMPARE(found.size(), 1);
    QCOMPARE(shown->tree.getModelItem(found.front(), true), label);
}

void tst_PropertyViewSelection::hostTypeEditor()
{
    Sample first;
    Sample second;
    second.setTag(Tag{"other"});
    // Sample gives nine common rows. The tags of the two objects differ, so the tag row is mixed
    // and its editor must open empty.
    QCOMPARE(shown->tree.addObjects("Sel", {&first, &second}), 9);
    shown->tree.expandAll();
    QPropertyViewItem* tag = model()->propertyItem(&first, "Sel.tag", true);
    TagLineEditFactory factory("tagEdit");
    tag->setEditorFactory(&factory);
    QVERIFY(tag->isMixed());
    shown->tree.editItem(tag);
    auto* edit = shown->tree.findChild<QLineEdit*>("tagEdit");
    QVERIFY(edit);
    QCOMPARE(edit->text(), QString()); // the factory was given no value
    QTest::keyClicks(edit, "t2");
    // No Return is sent: closing the editor is what commits the typed text, to both objects.
    shown->tree.closeCurrentEditor();
    QCOMPARE(first.tag().text, QStringLiteral("t2"));
    QCOMPARE(second.tag().text, QStringLiteral("t2"));
}

void tst_PropertyViewSelection::hostDeletesRowsWhileWriting_data()
{
    QTest::addColumn<bool>("several");
    QTest::addColumn<bool>("click");
    QTest::newRow("one object, edited") << false << false;
    QTest::newRow("one object, clicked") << false << true;
    QTest::newRow("selection, edited") << true << false;
    QTest::newRow("selection, clicked") << true << true;
}

void tst_PropertyViewSelection::hostDeletesRowsWhileWriting()
{
    QFETCH(bool, several);
    QFETCH(bool, click);
    showTwo();
    // The single-object cases start over with a plain addObject(). The second shape stays alive
    // but is not shown, so its values must remain untouched.
    if (!several) {
        model()->clear();
        shown->tree.addObject("Sel", shapes[0].get());
    }
    // A host that rebuilds its view at once whenever a shown object changes.
    const auto rebuild = [this] { model()->clear(); };
    connect(shapes[0].get(), &Shape::labelChanged, model(), rebuild);
    connect(shapes[0].get(), &Shape::filledChanged, model(), rebuild);
    QPropertyViewItem* item = row(click ? "filled" : "label");
    QVERIFY(item);
    if (click)
        QVERIFY(item->click());
    else
        item->setEditorData("x");
    QCOMPARE(model()->rowCount(), 0);
    // The other objects of the selection are written all the same.
    QCOMPARE(click ? shapes[1]->isFilled() : shapes[1]->label() == "x", several);
}

void tst_PropertyViewSelection::connectionsGoWithTheRows()
{
    showTwo();
    // One connection for each object and signal is enough, even where several rows depend on the
    // same signal.
    QCOMPARE(shapes[1]->listeners(SIGNAL(labelChanged(QString))), 1);
    QCOMPARE(shapes[1]->listeners(SIGNAL(styleChanged())), 1);
    // Turning live update off must drop the connections rather than ignore their signals; turning
    // it on again must bring back exactly one, not a second.
    shown->tree.setLiveUpdate(false);
    QCOMPARE(shapes[1]->listeners(SIGNAL(labelChanged(QString))), 0);
    shown->tree.setLiveUpdate(true);
    QCOMPARE(shapes[1]->listeners(SIGNAL(labelChanged(QString))), 1);
    // With a null object the rows under "Sel" are removed for the whole selection, and the
    // connections to both shapes have to go with them.
    model()->removeProperties("Sel", nullptr);
    QCOMPARE(shapes[0]->listeners(SIGNAL(labelChanged(QString))), 0);
    QCOMPARE(shapes[1]->listeners(SIGNAL(styleChanged())), 0);
}

// Supplies main(); the .moc file is included because the Q_OBJECT classes are defined in this
// source file and not in a header.
QTEST_MAIN(tst_PropertyViewSelection)
#include "tst_propertyviewselection.moc"
