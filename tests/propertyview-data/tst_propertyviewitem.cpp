// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "testobjects.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewEditorFactory.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>

#include <memory>

// Items under test are created through add() on a fresh model and a fresh Gadget, and their
// editors are parented to a host widget. Most checks compare what the item reports with what the
// gadget really holds, since the two differ while an edit is held back.
class tst_PropertyViewItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all tests, whereas init() and cleanup() run around each test and each of
    // its data rows.
    void initTestCase() { registerTestTypes(); }
    void init();
    void cleanup();

    void construction_data();
    void construction();
    void valueText_data();
    void valueText();
    void setDataAndDirty();
    void click_data();
    void click();
    void destroyedObject();
    void childOutOfRange_data();
    void childOutOfRange();
    void visibility();
    void pathAndAlias();
    void relinking();
    void itemNeverAddedOutlivesParent();
    void tips();
    void userTypeName_data();
    void userTypeName();
    void defaultEditors_data();
    void defaultEditors();
    void editingStoresAtOnce();
    void enumEditorData();
    void nullFactoryEditorFallsBack();

private:
    // Groups named in the path are created on demand and shared: two calls with "A" end up in the
    // same group, and "C/D" nests one group in another.
    QPropertyViewItem* add(const QString& name, const QString& path = QString())
    {
        return model->addProperty(path, gadget.get(), name, QString());
    }

    std::unique_ptr<QPropertyViewModel> model;
    std::unique_ptr<Gadget> gadget;
    std::unique_ptr<QWidget> host;
};

// Every data row starts with the gadget's start values and an empty model.
void tst_PropertyViewItem::init()
{
    model.reset(new QPropertyViewModel);
    gadget.reset(new Gadget);
    host.reset(new QWidget);
}

// Goes from the outside in: editors first, then the items they report to, then the object the
// items read. In destroyedObject() the gadget is already gone, and resetting an empty pointer does
// nothing.
void tst_PropertyViewItem::cleanup()
{
    host.reset();
    model.reset();
    gadget.reset();
}

// A missing property still yields an item, but one that is not editable and has no start value.
void tst_PropertyViewItem::construction_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QVariant>("init");
    QTest::newRow("writable") << "width" << true << QVariant(10);
    QTest::newRow("read-only") << "locked" << false << QVariant(true);
    QTest::newRow("no such property") << "bogus" << false << QVariant();
}

void tst_PropertyViewItem::construction()
{
    QFETCH(QString, name);
    QPropertyViewItem* item = add(name, QStringLiteral("G"));
    QCOMPARE(item->isEditable(), QTest::currentDataTag() == QByteArray("writable"));
    QFETCH(bool, editable);
    QCOMPARE(item->isEditable(), editable);
    QFETCH(QVariant, init);
    QCOMPARE(item->initValue(), init);
    QCOMPARE(item->objectName(), name);
    QCOMPARE(item->object(), gadget.get());
    // Holds for the missing property as well, so isValid() does not tell whether the property
    // exists.
    QVERIFY(item->isValid());
    // The group made from the path has no object and is not editable.
    QPropertyViewItem* group = item->parent();
    QCOMPARE(group->name(), QStringLiteral("G"));
    QVERIFY(!group->object());
    QVERIFY(!group->isEditable());
    QCOMPARE(group->parent(), model->root());
}

// The plain text of an enum or a flag set is its number: Circle and Left both read "1". The names
// appear in the value tips instead, as tips() checks.
void tst_PropertyViewItem::valueText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("bool") << "enabled"
                          << "false";
    QTest::newRow("int") << "width"
                         << "10";
    QTest::newRow("double") << "ratio"
                            << "0.5";
    QTest::newRow("string") << "label"
                            << "hello";
    QTest::newRow("colour") << "color"
                            << "#ff0000";
    QTest::newRow("user type") << "tag"
                               << "first";
    QTest::newRow("enum") << "shape"
                          << "1";
    QTest::newRow("flags") << "sides"
                           << "1";
}

void tst_PropertyViewItem::valueText()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QPropertyViewItem* item = add(name);
    QCOMPARE(item->dataStr(), text);
    // Nothing has been written yet, so the start value and the current value read the same.
    QCOMPARE(item->initStr(), text);
}

// Traces one property through both modes. With auto update on, 20 goes straight to the gadget.
// With it off, 30 stays in the item until applyDirty() writes it.
void tst_PropertyViewItem::setDataAndDirty()
{
    QPropertyViewItem* width = add(QStringLiteral("width"));
    QPropertyViewItem* locked = add(QStringLiteral("locked"));

    // A read-only property refuses the write and keeps its value.
    QVERIFY(!locked->setData(false));
    QCOMPARE(locked->data(), QVariant(true));

    QVERIFY(width->setData(20));
    QCOMPARE(gadget->width(), 20);
    QVERIFY(!width->isDirty());

    model->setAutoUpdate(false);
    QVERIFY(width->setData(30));
    QVERIFY(width->isDirty());
    // A held value takes precedence: the item answers 30 while the gadget still has 20.
    QCOMPARE(width->data(), QVariant(30));
    QCOMPARE(width->dataStr(), QStringLiteral("30"));
    QCOMPARE(gadget->width(), 20);

    QVERIFY(width->applyDirty());
    QVERIFY(!width->isDirty());
    QCOMPARE(gadget->width(), 30);
    // The last held value stays readable after it was applied, so pending edits have to be
    // detected with isDirty() and not by looking at this value.
    QCOMPARE(width->dirtyValue(), QVariant(30));
}

// Each row starts from enabled being false, so a click that takes effect turns it to true.
void tst_PropertyViewItem::click_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("autoUpdate");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("enabledAfter");
    QTest::addColumn<bool>("dirtyAfter");
    QTest::newRow("writable bool") << "enabled" << true << true << true << true << false;
    // The click succeeds, but the new value waits in the item: the gadget stays false and the item
    // becomes dirty.
    QTest::newRow("held back") << "enabled" << true << false << true << false << true;
    // Taking away the item's editable flag does not block a click, since the property itself can
    // still be written.
    QTest::newRow("item not editable") << "enabled" << false << true << true << false << false;
    // Here the property has no setter, so the click fails.
    QTest::newRow("read-only bool") << "locked" << false << true << false << false << false;
    QTest::newRow("not a bool") << "width" << true << true << false << false << false;
}

void tst_PropertyViewItem::click()
{
    QFETCH(QString, name);
    QFETCH(bool, editable);
    QFETCH(bool, autoUpdate);
    QPropertyViewItem* item = add(name);
    // Applied after construction, so it overrides the flag that the item derived from the
    // property.
    item->setEditable(editable);
    model->setAutoUpdate(autoUpdate);
    QSignalSpy spy(item, SIGNAL(valueChanged(QObject*, QString)));

    QFETCH(bool, result);
    QCOMPARE(item->click(), result);
    QFETCH(bool, enabledAfter);
    QCOMPARE(gadget->enabled(), enabledAfter);
    QFETCH(bool, dirtyAfter);
    QCOMPARE(item->isDirty(), dirtyAfter);
    if (dirtyAfter)
        QCOMPARE(item->data(), QVariant(true));
    // A click that takes effect is announced once, even when the value is only held back; a failed
    // one is silent.
    QCOMPARE(spy.count(), result ? 1 : 0);
    if (result) {
        QCOMPARE(spy.at(0).at(0).value<QObject*>(), gadget.get());
        QCOMPARE(spy.at(0).at(1).toString(), name);
    }
}

// Items outlive the object they show. Afterwards they must answer with empty values and refuse
// changes instead of reading freed memory.
void tst_PropertyViewItem::destroyedObject()
{
    QPropertyViewItem* item = add(QStringLiteral("width"), QStringLiteral("G"));
    // Gives the value tip something to show, so that finding it empty later means the tip was
    // suppressed.
    item->setDesc(QStringLiteral("d"));
    QPropertyViewItem* label = add(QStringLiteral("label"), QStringLiteral("G"));
    // Opened while the object is alive, so the editor is already connected when the object dies.
    auto* openEditor = qobject_cast<QLineEdit*>(label->createEditor(host.get()));
    QSignalSpy labelSpy(label, SIGNAL(valueChanged(QObject*, QString)));
    gadget.reset();
    // An editor left open on the dead object keeps reporting without effect.
    openEditor->setText(QStringLiteral("late"));
    // Setting text from code does not emit editingFinished, so the signal is invoked by name.
    QMetaObject::invokeMethod(openEditor, "editingFinished");
    QCOMPARE(labelSpy.count(), 0);
    QVERIFY(!item->object());
    QVERIFY(!item->data().isValid());
    QVERIFY(item->dataStr().isEmpty());
    QVERIFY(item->valueTip(true).isEmpty());
    // Even when the rich form is asked for, the plain path comes back, as there is no property
    // left to describe.
    QCOMPARE(item->nameTip(true), QStringLiteral("G.width"));
    QVERIFY(item->typeName().isEmpty());
    QVERIFY(!item->setData(5));
    QVERIFY(!item->click());
    QVERIFY(item->isEditable()); // fixed at construction
    // Editing a dead object's value must neither crash nor announce anything.
    QSignalSpy spy(item, SIGNAL(valueChanged(QObject*, QString)));
    item->setEditorData(QVariant(7));
    QCOMPARE(spy.count(), 0);
    // Without an object the type is unknown, so a line edit is made where a live width gets a spin
    // box. Deleting the editor here also takes it out of its host, so it is not deleted twice.
    std::unique_ptr<QWidget> editor(item->createEditor(host.get()));
    QVERIFY(qobject_cast<QLineEdit*>(editor.get()));
}

void tst_PropertyViewItem::childOutOfRange_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("negative") << -1;
    // The group has two children, so 2 is the first index past the end.
    QTest::newRow("count") << 2;
    QTest::newRow("far") << 1000;
}

void tst_PropertyViewItem::childOutOfRange()
{
    add(QStringLiteral("width"), QStringLiteral("G"));
    QPropertyViewItem* hidden = add(QStringLiteral("ratio"), QStringLiteral("G"));
    QPropertyViewItem* group = hidden->parent();
    QFETCH(int, index);
    QCOMPARE(group->child(index), nullptr);
    QCOMPARE(group->visibleChild(index), nullptr);
    hidden->setHidden(true);
    // Visible children are numbered without gaps: with "ratio" hidden, only "width" at 0 is left
    // and index 1 is past the end.
    QCOMPARE(group->visibleChild(1), nullptr);
    QVERIFY(group->visibleChild(0));
}

// A group counts as visible only while it has a visible child. The visible list is a separate
// filtered one just while something is hidden, and it must follow each change of flags or
// children.
void tst_PropertyViewItem::visibility()
{
    QPropertyViewItem* root = model->root();
    QPropertyViewItem* only = add(QStringLiteral("width"), QStringLiteral("A"));
    QPropertyViewItem* groupA = only->parent();
    QPropertyViewItem* other = add(QStringLiteral("ratio"), QStringLiteral("B"));

    // Nothing hidden: the visible list is the children list itself.
    QCOMPARE(&root->visibleChildren(), &root->children());

    // An empty group is hierarchically hidden.
    auto* empty = new QPropertyViewItem(model.get(), root, nullptr, QStringLiteral("Empty"));
    // Naming root as the parent in the constructor does not link the item; this call does.
    root->addChild(empty);
    QCOMPARE(root->numChildren(), 3);
    // Groups keep the order in which they were created. The extra parentheses stop the macro from
    // splitting its arguments at the comma inside the braces.
    QCOMPARE(root->visibleChildren(), (std::vector<QPropertyViewItem*>{groupA, other->parent()}));

    // Hiding the only child of a group hides the group.
    only->setHidden(true);
    QCOMPARE(root->visibleChildren(), std::vector<QPropertyViewItem*>{other->parent()});
    QCOMPARE(groupA->numVisibleChildren(), 0);

    only->setHidden(false);
    root->removeChild(empty);
    QCOMPARE(root->numChildren(), 2);
    // Compares addresses: with nothing hidden any more, the filtered list is given up and the
    // children list itself is returned again.
    QCOMPARE(&root->visibleChildren(), &root->children());

    // Children appended to a group someone already looked at keep the cache right.
    QCOMPARE(groupA->numVisibleChildren(), 1);
    // Added after the visible count was read, so a list remembered from that moment would miss it.
    QPropertyViewItem* second = add(QStringLiteral("label"), QStringLiteral("A"));
    QCOMPARE(groupA->visibleChildren(), (std::vector<QPropertyViewItem*>{only, second}));
    QPropertyViewItem* fresh = add(QStringLiteral("label"), QStringLiteral("C/D"));
    QCOMPARE(root->numVisibleChildren(), 3);
    // C is the third top-level group, at index 2. The new item sits in D, so C is two parents up.
    QCOMPARE(root->visibleChild(2), fresh->parent()->parent());
}

// Covers what addChild() does with an item that already has a place in the tree. An item has one
// parent, and no call may create a cycle.
void tst_PropertyViewItem::relinking()
{
    QPropertyViewItem* width = add(QStringLiteral("width"), QStringLiteral("A"));
    QPropertyViewItem* groupA = width->parent();
    QPropertyViewItem* groupB = add(QStringLiteral("ratio"), QStringLiteral("B"))->parent();
    // Adding twice, adding an ancestor and adding oneself are refused.
    groupA->addChild(width);
    // Accepting either of these two calls would make a loop, and walking up the parents would
    // never end.
    groupA->addChild(groupA);
    width->addChild(groupA);
    QCOMPARE(groupA->numChildren(), 1);
    QCOMPARE(width->numChildren(), 0);
    // A child of another item moves.
    groupB->addChild(width);
    // Moving takes the item out of its old group and appends it to the new one, after "ratio".
    QCOMPARE(groupA->numChildren(), 0);
    QCOMPARE(groupB->children().back(), width);
    QCOMPARE(width->parent(), groupB);
    // The path is built from the current parents, so it follows the move.
    QCOMPARE(width->path(QStringLiteral("."), true, nullptr), QStringLiteral("B.width"));
}

// An item made for a parent but never added must not reach that parent once it is gone.
void tst_PropertyViewItem::itemNeverAddedOutlivesParent()
{
    // Has no parent and is never added to the model's tree, so it is deleted by hand below.
    auto* first = new QPropertyViewItem(model.get(), nullptr, nullptr, QStringLiteral("First"));
    auto* moved = new QPropertyViewItem(model.get(), first, nullptr, QStringLiteral("moved"));
    auto* orphan = new QPropertyViewItem(model.get(), first, nullptr, QStringLiteral("orphan"));
    QCOMPARE(first->numChildren(), 0);
    // Both other items were made with this parent but are not its children, so they survive and
    // must forget it.
    delete first;
    QPropertyViewItem* group = add(QStringLiteral("width"), QStringLiteral("G"))->parent();
    // Adding normally unlinks an item from its previous parent, which here no longer exists.
    group->addChild(moved);
    QCOMPARE(moved->parent(), group);
    // The width item and the one just added.
    QCOMPARE(group->numChildren(), 2);
    delete orphan;
    // Taken out again, the moved item is no longer linked: deleting it leaves the group alone.
    group->removeChild(moved);
    QCOMPARE(group->numChildren(), 1);
}

// path() joins the names from the top down. Its second argument lets aliases stand in for names,
// and the third names an ancestor at which the path starts, without including it.
void tst_PropertyViewItem::pathAndAlias()
{
    QPropertyViewItem* item = add(QStringLiteral("width"), QStringLiteral("Geometry/Size"));
    QCOMPARE(item->path(QStringLiteral("."), true, nullptr), QStringLiteral("Geometry.Size.width"));
    // The separator is chosen by the caller and need not be the slash that add() splits on.
    QCOMPARE(item->path(QStringLiteral("/"), false, nullptr), QStringLiteral("Geometry/Size/width"));
    QCOMPARE(item->path(QStringLiteral("."), true, item->parent()), QStringLiteral("width"));
    QCOMPARE(item->path(QStringLiteral("."), true, item->parent()->parent()), QStringLiteral("Size.width"));
    item->setAlias(QStringLiteral("W"));
    item->parent()->setAlias(QStringLiteral("S"));
    // Only Size and width have an alias, so Geometry keeps its name: "Geometry.S.W".
    QCOMPARE(item->path(QStringLiteral("."), true, nullptr), QStringLiteral("Geometry.S.W"));
    QCOMPARE(item->path(QStringLiteral("."), false, nullptr), QStringLiteral("Geometry.Size.width"));
    item->setAlias(QString(""));
    QCOMPARE(item->aliasName(), QStringLiteral("width"));
}

void tst_PropertyViewItem::tips()
{
    QPropertyViewItem* enabled = add(QStringLiteral("enabled"), QStringLiteral("G"));
    // Set on the gadget, not through the item: the tip must read the current value instead of a
    // remembered one.
    gadget->setEnabled(true);
    // Holds characters with a meaning in HTML; the rich tip must escape them.
    enabled->setDesc(QStringLiteral("a < b & \"c\""));
    QCOMPARE(enabled->valueTip(true),
             QStringLiteral("<table>\n"
                            "<tr><th>Value</th><td>&nbsp;</td><td>true</td></tr>\n"
                            "<tr><th>Description</th><td>&nbsp;</td><td>a &lt; b &amp; &quot;c&quot;</td></tr>\n"
                            "<tr><th>Type</th><td>&nbsp;</td><td>bool</td></tr>\n"
                            "</table>\n"));
    QCOMPARE(enabled->valueTip(false), QStringLiteral("true"));
    QCOMPARE(enabled->nameTip(false), QStringLiteral("G.enabled"));

    QPropertyViewItem* width = add(QStringLiteral("width"));
    // The setters return the item, so the calls can be chained. Each limit adds its own row to the
    // rich name tip, and there is no description row as none was set.
    width->setMinValue(0).setMaxValue(100);
    QCOMPARE(width->nameTip(true),
             QStringLiteral("<table>\n"
                            "<tr><th>Property</th><td>&nbsp;</td><td>width</td></tr>\n"
                            "<tr><th>Type</th><td>&nbsp;</td><td>int</td></tr>\n"
                            "<tr><th>Min</th><td>&nbsp;</td><td>0</td></tr>\n"
                            "<tr><th>Max</th><td>&nbsp;</td><td>100</td></tr>\n"
                            "</table>\n"));
    // Tips use the enum's key name, where dataStr() gives "1".
    QCOMPARE(add(QStringLiteral("shape"))->valueTip(false), QStringLiteral("Circle"));
    QCOMPARE(add(QStringLiteral("tag"))->valueTip(false), QStringLiteral("first"));
    gadget->setSides(Gadget::Left | Gadget::Top);
    // Left and Top make 5, which is shown as the two key names joined by a bar.
    QCOMPARE(add(QStringLiteral("sides"))->valueTip(false), QStringLiteral("Left|Top"));
    // A group's name tip stays plain text.
    QCOMPARE(enabled->parent()->nameTip(true), QStringLiteral("G"));
}

// These are simplified names: a QString property is called "string", and a flag set is called
// "enum" like a plain enum.
void tst_PropertyViewItem::userTypeName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("userName");
    QTest::newRow("string") << "label"
                            << "string";
    QTest::newRow("int") << "width"
                         << "int";
    QTest::newRow("enum") << "shape"
                          << "enum";
    QTest::newRow("flags") << "sides"
                           << "enum";
    QTest::newRow("user type") << "tag"
                               << "Tag";
    QTest::newRow("missing") << "bogus"
                             << "";
}

void tst_PropertyViewItem::userTypeName()
{
    QFETCH(QString, name);
    QFETCH(QString, userName);
    QCOMPARE(add(name)->userTypeName(), userName);
}

// The property's type picks the editor, but a list of allowed values takes precedence and turns a
// text property into a combo box. An int gets a spin box.
void tst_PropertyViewItem::defaultEditors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text");
    QTest::newRow("bool") << "enabled" << QStringList() << "QCheckBox"
                          << "check"
                          << "false";
    QTest::newRow("enum") << "shape" << QStringList() << "QComboBox"
                          << "combo"
                          << "Circle";
    QTest::newRow("text") << "label" << QStringList() << "QLineEdit"
                          << "edit"
                          << "hello";
    // The property's value is the second choice, so the expected text shows that the combo box
    // selects the current value and not simply the first entry.
    QTest::newRow("choices") << "label" << QStringList{"x", "hello"} << "QComboBox"
                             << "combo"
                             << "hello";
    QTest::newRow("registered int") << "width" << QStringList() << "QSpinBox"
                                    << ""
                                    << "10";
}

void tst_PropertyViewItem::defaultEditors()
{
    QFETCH(QString, name);
    QFETCH(QStringList, values);
    QPropertyViewItem* item = add(name);
    // Called for the rows without choices too; an empty list must leave the editor chosen by type.
    item->setValues(values);
    QWidget* editor = item->createEditor(host.get());
    QVERIFY(editor);
    // The host owns the editor, which cleanup() then deletes along with it.
    QCOMPARE(editor->parentWidget(), host.get());
    QFETCH(QString, className);
    QCOMPARE(QString::fromLatin1(editor->metaObject()->className()), className);
    QFETCH(QString, objectName);
    if (!objectName.isEmpty())
        QCOMPARE(editor->objectName(), objectName);
    QFETCH(QString, text);
    if (auto* check = qobject_cast<QCheckBox*>(editor))
        QCOMPARE(check->text(), text);
    else if (auto* combo = qobject_cast<QComboBox*>(editor))
        QCOMPARE(combo->currentText(), text);
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
        QCOMPARE(edit->text(), text);
    else if (auto* spin = qobject_cast<QSpinBox*>(editor))
        QCOMPARE(spin->text(), text);
}

// Each kind of editor stores on its own signal: line edits when editing finishes, the check box
// when toggled, the combo box and the spin box as soon as their value changes.
void tst_PropertyViewItem::editingStoresAtOnce()
{
    QPropertyViewItem* label = add(QStringLiteral("label"));
    QPropertyViewItem* enabled = add(QStringLiteral("enabled"));
    QPropertyViewItem* shape = add(QStringLiteral("shape"));
    QPropertyViewItem* tag = add(QStringLiteral("tag"));
    QPropertyViewItem* width = add(QStringLiteral("width"));
    // Listens to the model, which passes on the changes of all its items.
    QSignalSpy spy(model.get(), SIGNAL(valueChanged(QObject*, QString)));

    auto* edit = qobject_cast<QLineEdit*>(label->createEditor(host.get()));
    edit->setText(QStringLiteral("world"));
    QMetaObject::invokeMethod(edit, "editingFinished");
    QCOMPARE(gadget->label(), QStringLiteral("world"));

    auto* check = qobject_cast<QCheckBox*>(enabled->createEditor(host.get()));
    check->setChecked(true);
    QVERIFY(gadget->enabled());
    // The caption of the check box shows the value and has to follow it.
    QCOMPARE(check->text(), QStringLiteral("true"));

    auto* combo = qobject_cast<QComboBox*>(shape->createEditor(host.get()));
    combo->setCurrentText(QStringLiteral("Triangle"));
    QCOMPARE(gadget->shape(), Gadget::Triangle);

    auto* tagEdit = qobject_cast<QLineEdit*>(tag->createEditor(host.get()));
    // The typed text is converted back to a Tag when it is stored.
    tagEdit->setText(QStringLiteral("second"));
    QMetaObject::invokeMethod(tagEdit, "editingFinished");
    QCOMPARE(gadget->tag().text, QStringLiteral("second"));

    auto* spin = qobject_cast<QSpinBox*>(width->createEditor(host.get()));
    spin->setValue(42);
    QCOMPARE(gadget->width(), 42);

    // One announcement for each of the five edits, in order, so the last one names the width.
    QCOMPARE(spy.count(), 5);
    QCOMPARE(spy.last().at(1).toString(), QStringLiteral("width"));

    // With auto update off the edits are held.
    model->setAutoUpdate(false);
    // The editor opened before the switch follows the new mode: the item holds 43 while the gadget
    // keeps 42.
    spin->setValue(43);
    QCOMPARE(gadget->width(), 42);
    QVERIFY(width->isDirty());
    QCOMPARE(width->data(), QVariant(43));
}

// An enum is edited by key name, and the match is case-sensitive. "triangle" matches no key, so
// the gadget keeps Circle, yet the edit is still announced once.
void tst_PropertyViewItem::enumEditorData()
{
    QPropertyViewItem* shape = add(QStringLiteral("shape"));
    QSignalSpy spy(shape, SIGNAL(valueChanged(QObject*, QString)));
    shape->setEditorData(QStringLiteral("triangle"));
    QCOMPARE(gadget->shape(), Gadget::Circle);
    QCOMPARE(spy.count(), 1);
    shape->setEditorData(QStringLiteral("Square"));
    QCOMPARE(gadget->shape(), Gadget::Square);
    // The editor side receives the key name, not the number 0.
    QCOMPARE(shape->getEditorData(), QVariant(QStringLiteral("Square")));
    // A read-only property takes nothing and announces nothing.
    QPropertyViewItem* locked = add(QStringLiteral("locked"));
    QSignalSpy lockedSpy(locked, SIGNAL(valueChanged(QObject*, QString)));
    locked->setEditorData(false);
    QCOMPARE(lockedSpy.count(), 0);
}

namespace {
// A factory that never makes an editor and counts how often it is asked to connect one.
class NullFactory : public QPropertyViewEditorFactory
{
public:
    QWidget* createEdit(QWidget*) override { return nullptr; }
    void connect(QWidget*, QObject*, const char*) override { ++connects; }
    QVariant getValue(QWidget*) override { return QVariant(); }
    void setValue(QWidget*, const QVariant&) override {}
    int connects = 0;
};
} // namespace

// When the item's own factory returns no widget, the default editor for the type is used and must
// work fully.
void tst_PropertyViewItem::nullFactoryEditorFallsBack()
{
    NullFactory factory;
    QPropertyViewItem* label = add(QStringLiteral("label"));
    label->setEditorFactory(&factory);
    auto* edit = qobject_cast<QLineEdit*>(label->createEditor(host.get()));
    QVERIFY(edit);
    // The factory did not make this editor, so it must not be asked to connect it either.
    QCOMPARE(factory.connects, 0);
    edit->setText(QStringLiteral("fallback"));
    QMetaObject::invokeMethod(edit, "editingFinished");
    // The edit reaches the gadget, so the replacement editor was connected without the factory's
    // help.
    QCOMPARE(gadget->label(), QStringLiteral("fallback"));
}

QTEST_MAIN(tst_PropertyViewItem)
#include "tst_propertyviewitem.moc"
