// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "LiveObjects.h"
#include "PropertyViewFixture.h"

#include <PlivUiFoundation/PropertyView/QPropertyViewBatch.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewDelegate.h>

#include <QtTest/QSignalSpy>

#include <functional>
#include <stdexcept>

// Counts the reset signals of a property model while lambdas or direct calls change it inside and
// outside batches, and compares the rows of the model with those of the filter in front of it. A
// fresh tree and two signal spies are built before each test, so the counts start at zero. Batches
// nest: the outermost end announces the reset, while the "about to" signal goes out with the first
// change. Guards close their batch when their scope ends, which is why checks after a batch stand
// behind a closing brace.
class tst_PropertyViewBatch;
using BatchSteps = std::function<void(tst_PropertyViewBatch*)>;
// The steps travel through test data columns as QVariant values, so the type must be known to the
// meta-type system before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(BatchSteps)

// Batches of changes: one reset for the whole batch, and views that never disagree with
// the model on the way.
class tst_PropertyViewBatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerSampleTypes();
        // QSignalSpy stores signal arguments as QVariant values. These two are the argument types
        // of layoutChanged, which viewLeftAloneInsideBatch() spies on.
        qRegisterMetaType<QList<QPersistentModelIndex>>();
        qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
    }
    void init();
    void cleanup();

    void oneResetPerBatch_data();
    void oneResetPerBatch();
    void oneResetPerAdditionOutsideBatches();
    void guardFromTreeOrModel();
    void guardEndsBatchOnException();
    void guardOutlivesModel();
    void endWithoutBegin();
    void valueChangesInBatch();
    void filteredViewFollowsBatch();
    void viewLeftAloneInsideBatch();
    void showHiddenResetsOnce();
    void itemPropertiesByName();
    void addObject_data();
    void addObject();
    void addObjectWithoutProperties();

private:
    QPropertyViewModel* model() const { return shown->tree.propertyModel(); }
    // Binds to the one shared sample and gives no alias, so rows added here show the property
    // name.
    void add(const QString& path, const QString& name) { shown->tree.addProperty(path, &sample, name); }

    // Declared before the tree, so it is destroyed after the tree whose rows point at it. It is
    // not rebuilt between tests: a width of 8 written by valueChangesInBatch() is still there for
    // the next test, so tests must not count on initial values.
    Sample sample;
    std::unique_ptr<ShownTree> shown;
    std::unique_ptr<QSignalSpy> aboutToReset;
    std::unique_ptr<QSignalSpy> resets;
};

// The spies attach to the new tree's model, so the tree has to be made first. Signals sent while
// it is being built are not counted.
void tst_PropertyViewBatch::init()
{
    shown.reset(new ShownTree);
    aboutToReset.reset(new QSignalSpy(model(), &QAbstractItemModel::modelAboutToBeReset));
    resets.reset(new QSignalSpy(model(), &QAbstractItemModel::modelReset));
}

// Takes things down in the reverse order of init(), so the spies are gone before the model they
// watch.
void tst_PropertyViewBatch::cleanup()
{
    resets.reset();
    aboutToReset.reset();
    shown.reset();
}

void tst_PropertyViewBatch::oneResetPerBatch_data()
{
    using Steps = BatchSteps;
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<int>("expectedResets");
    QTest::addColumn<int>("expectedTopRows");
    QTest::newRow("nothing") << Steps([](tst_PropertyViewBatch*) {}) << 0 << 0;
    // Three additions under two groups: one reset in place of three, and two top rows.
    QTest::newRow("additions") << Steps([](tst_PropertyViewBatch* t) {
        t->add("A", "width");
        t->add("A", "label");
        t->add("B", "ratio");
    }) << 1 << 2;
    // Three levels are open at the deepest point: the caller's guard, the inner guard and the
    // explicit pair. Two of them close before the steps return, and the caller still expects a
    // reset count of 0 there.
    QTest::newRow("nested batches") << Steps([](tst_PropertyViewBatch* t) {
        t->add("A", "width");
        QPropertyViewBatch inner(t->model());
        t->add("B", "label");
        t->model()->beginBatch();
        t->add("C", "ratio");
        t->model()->endBatch();
    }) << 1 << 3;
    // Outside a batch the same call does reset, as oneResetPerAdditionOutsideBatches() shows.
    // Inside one, a call that changes nothing must leave no reset pending.
    QTest::newRow("removing a missing path") << Steps([](tst_PropertyViewBatch* t) {
        t->model()->removeProperties("Missing", nullptr);
    }) << 0 << 0;
    QTest::newRow("clearing an empty model") << Steps([](tst_PropertyViewBatch* t) {
        t->model()->clear();
    }) << 0 << 0;
    // Once A is gone, child 0 of the root is B, so its label is what gets hidden. Hidden rows are
    // then switched on, which keeps B in view: one top row from four changes and one reset.
    QTest::newRow("additions and removals") << Steps([](tst_PropertyViewBatch* t) {
        t->add("A", "width");
        t->add("B", "label");
        t->model()->removeProperties("A", nullptr);
        t->model()->root()->child(0)->child(0)->setHidden(true);
        t->model()->setShowHidden(true);
    }) << 1 << 1;
    // An explicit reset counts as a change even on an empty model, and two of them still merge
    // into one.
    QTest::newRow("explicit reset") << Steps([](tst_PropertyViewBatch* t) {
        t->model()->reset();
        t->model()->reset();
    }) << 1 << 0;
}

// The inner scope decides the timing: the checks within it see the open batch, and those after it
// see the model once the guard has ended the batch.
void tst_PropertyViewBatch::oneResetPerBatch()
{
    QFETCH(BatchSteps, steps);
    QFETCH(int, expectedResets);
    QFETCH(int, expectedTopRows);
    {
        QPropertyViewBatch batch(&shown->tree);
        steps(this);
        QCOMPARE(resets->count(), 0);
        // Told before the first change, so that nothing trusts the old rows meanwhile.
        QCOMPARE(aboutToReset->count(), expectedResets);
    }
    QCOMPARE(resets->count(), expectedResets);
    QCOMPARE(aboutToReset->count(), expectedResets);
    // The source model and the filter model must agree on the rows after the reset, not just on
    // the number of signals.
    QCOMPARE(model()->rowCount(), expectedTopRows);
    QCOMPARE(shown->tree.model()->rowCount(), expectedTopRows);
}

// Two additions and one removal give three resets, the cost that a batch avoids. Each of them is a
// complete pair of signals.
void tst_PropertyViewBatch::oneResetPerAdditionOutsideBatches()
{
    add("A", "width");
    add("A", "label");
    model()->removeProperties("Missing", nullptr); // resets even when nothing goes
    QCOMPARE(resets->count(), 3);
    QCOMPARE(aboutToReset->count(), 3);
}

// Guards made from the tree and from its model, and the tree's own begin and end calls, must share
// one nesting depth. Separate depths would let the endBatch() call announce a reset while both
// guards are still open.
void tst_PropertyViewBatch::guardFromTreeOrModel()
{
    {
        QPropertyViewBatch fromTree(&shown->tree);
        QPropertyViewBatch fromModel(model());
        add("A", "width");
        shown->tree.beginBatch();
        add("A", "label");
        shown->tree.endBatch();
    }
    QCOMPARE(resets->count(), 1);
    // The casts pick the constructor, since a bare nullptr fits both. These guards live to the end
    // of the function, so the addition below shows that they hold nothing back: the count goes
    // from 1 to 2 at once.
    QPropertyViewBatch none(static_cast<QPropertyViewTree*>(nullptr));
    QPropertyViewBatch noModel(static_cast<QPropertyViewModel*>(nullptr));
    add("B", "ratio");
    QCOMPARE(resets->count(), 2);
}

void tst_PropertyViewBatch::guardEndsBatchOnException()
{
    // Stack unwinding destroys the guard before the handler runs, so the reset has already been
    // sent when the count is checked.
    try {
        QPropertyViewBatch batch(&shown->tree);
        add("A", "width");
        throw std::runtime_error("host failure");
    } catch (const std::runtime_error&) {
    }
    QCOMPARE(resets->count(), 1);
    add("A", "label"); // no batch is left open
    QCOMPARE(resets->count(), 2);
}

// Deletes the model with a reset still pending and then lets the guard go out of scope. There is
// no explicit comparison: the test passes if the guard's destructor leaves the dead model alone
// and the tester reports nothing.
void tst_PropertyViewBatch::guardOutlivesModel()
{
    auto* own = new QPropertyViewModel;
    QAbstractItemModelTester tester(own);
    {
        QPropertyViewBatch batch(own);
        own->addProperty("A", &sample, "width");
        delete own; // the guard must not end a batch of a deleted model
    }
}

// An unmatched end must not be carried over as a debt. If the depth fell to -1, the next
// beginBatch() would merely bring it back to 0 and the addition after it would reset at once,
// making the count 2 instead of 1.
void tst_PropertyViewBatch::endWithoutBegin()
{
    model()->endBatch();
    add("A", "width");
    QCOMPARE(resets->count(), 1);
    model()->beginBatch();
    add("A", "label");
    QCOMPARE(resets->count(), 1);
    model()->endBatch();
    QCOMPARE(resets->count(), 2);
}

// Follows one value through both states of a batch. Until the first structural change, dataChanged
// is sent as usual; after B is added, neither setProperty() nor refresh() may send it. The value
// still reaches the object at once, so width reads 8 before the batch ends.
void tst_PropertyViewBatch::valueChangesInBatch()
{
    add("A", "width");
    QSignalSpy changes(model(), &QAbstractItemModel::dataChanged);
    QPropertyViewBatch batch(model());
    // The rows are as views know them: a value change is announced at once.
    QVERIFY(model()->setProperty(&sample, "A.width", 7));
    QCOMPARE(changes.count(), 1);
    add("B", "label");
    // Now the reset covers it.
    QVERIFY(model()->setProperty(&sample, "A.width", 8));
    model()->refresh();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(sample.width(), 8);
}

// A is shown and expanded first, so the filter and the view hold rows that the batch then removes.
// Afterwards B, C and D must each show width alone, because label does not match the filter text.
void tst_PropertyViewBatch::filteredViewFollowsBatch()
{
    shown->tree.setFilter("wid");
    add("A", "width");
    shown->tree.expandAll();
    {
        QPropertyViewBatch batch(&shown->tree);
        for (const char* group : {"B", "C", "D"}) {
            add(group, "width");
            add(group, "label");
        }
        model()->removeProperties("A", nullptr);
    }
    QCOMPARE(shown->tree.model()->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        const QModelIndex group = shown->proxyRow(row);
        QCOMPARE(shown->tree.model()->rowCount(group), 1);
        QCOMPARE(shown->proxyRow(0, group).data().toString(), QStringLiteral("width"));
    }
}

void tst_PropertyViewBatch::viewLeftAloneInsideBatch()
{
    add("A", "width");
    shown->tree.expandAll();
    // Fetched before the batch, while the view and the model agree. The batch adds a row
    // elsewhere, so the pointer stays good for the calls below.
    QPropertyViewItem* width = model()->propertyItem(&sample, "A.width", true);
    QSignalSpy changes(model(), &QAbstractItemModel::dataChanged);
    QSignalSpy layouts(shown->tree.filterModel(), &QAbstractItemModel::layoutChanged);
    {
        QPropertyViewBatch batch(&shown->tree);
        add("B", "label");
        // The view knows the rows of before the batch: none of this may reach it now.
        shown->tree.setFilter("wid");
        shown->tree.expandAll();
        shown->tree.selectItem(width, true);
        shown->tree.editItem(width);
        shown->tree.search("label");
        model()->setData(model()->indexFromItem(width, 1), 9);
        QCOMPARE(shown->tree.filterModel()->filter(), QString());
        QCOMPARE(layouts.count(), 0);
        QCOMPARE(changes.count(), 0);
        QVERIFY(!qobject_cast<QPropertyViewDelegate*>(shown->tree.itemDelegate())->isEditing());
    }
    // The write made through setData() was kept although no signal announced it. The next checks
    // cover the view's side: B has just a label and is filtered out, leaving A alone and expanded.
    QCOMPARE(sample.width(), 9);
    QCOMPARE(shown->tree.filterModel()->filter(), QStringLiteral("*wid*")); // applied after the batch
    QCOMPARE(shown->tree.model()->rowCount(), 1);
    QVERIFY(shown->tree.isExpanded(shown->proxyRow(0)));
}

// The counts run 1 for the addition, 2 for the switch and 3 for the repeated call, each with its
// matching "about to" signal.
void tst_PropertyViewBatch::showHiddenResetsOnce()
{
    add("A", "width");
    shown->tree.setShowHidden(true);
    QCOMPARE(resets->count(), 2);
    // Unchanged, the view still starts over, once.
    shown->tree.setShowHidden(true);
    QCOMPARE(resets->count(), 3);
    QCOMPARE(aboutToReset->count(), 3);
}

// Reads the item by property name strings, so renaming these properties breaks callers that the
// compiler cannot warn about. Name and alias differ in case, which would reveal a mix-up of the
// two.
void tst_PropertyViewBatch::itemPropertiesByName()
{
    QPropertyViewItem* item = model()->addProperty("A", &sample, "width", "Width");
    QCOMPARE(item->property("name").toString(), QStringLiteral("width"));
    QCOMPARE(item->property("alias").toString(), QStringLiteral("Width"));
    QVERIFY(item->property("editable").toBool());
}

void tst_PropertyViewBatch::addObject_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("inherited");
    QTest::addColumn<QStringList>("expected");
    // The order matters as well as the content, because addObject() compares the names of the rows
    // as a list.
    const QStringList shape{"bounds", "weight", "color", "label", "filled", "kind", "scale", "area"};
    QTest::newRow("declared") << "shape" << false << shape;
    QTest::newRow("whole chain") << "shape" << true << QStringList("objectName") + shape;
    // Without the inherited part, just the two properties declared by the subclass are expected,
    // among them the weight it declares again.
    QTest::newRow("subclass") << "circle" << false << QStringList{"radius", "weight"};
    // The redeclared weight keeps the subclass's place only.
    QTest::newRow("subclass chain") << "circle" << true
                                    << QStringList{"objectName", "bounds", "color", "label", "filled",
                                                   "kind", "scale", "area", "radius", "weight"};
}

// Adding a whole object must cost one reset however many rows it yields, and the returned number
// must equal the rows made, for example 10 for the full circle chain. The object dies at the end
// of this function, before cleanup() destroys the tree that shows it.
void tst_PropertyViewBatch::addObject()
{
    QFETCH(QString, kind);
    QFETCH(bool, inherited);
    QFETCH(QStringList, expected);
    std::unique_ptr<Shape> obj(kind == "circle" ? new Circle : new Shape);
    QCOMPARE(shown->tree.addObject("Entities/One", obj.get(), inherited), expected.size());
    QCOMPARE(resets->count(), 1);
    // Paths are written with slashes when adding and with dots when looking up.
    const QPropertyViewItem* group = model()->propertyItem(obj.get(), "Entities.One", true);
    QVERIFY(group);
    QStringList names;
    for (const QPropertyViewItem* item : group->children())
        names << item->name();
    QCOMPARE(names, expected);
    QVariant value;
    QVERIFY(shown->tree.getProperty(obj.get(), "Entities.One.weight", value));
    QCOMPARE(value.toInt(), 25);
}

// When there is nothing to add, the call returns 0, sends no reset and leaves no empty group
// behind. Asking for inherited properties changes the answer to 1, since every QObject has
// objectName.
void tst_PropertyViewBatch::addObjectWithoutProperties()
{
    QCOMPARE(shown->tree.addObject("A", nullptr), 0);
    Bare bare;
    QCOMPARE(shown->tree.addObject("A", &bare), 0);
    QCOMPARE(resets->count(), 0);
    QCOMPARE(model()->rowCount(), 0);
    QCOMPARE(shown->tree.addObject("A", &bare, true), 1); // objectName
}

QTEST_MAIN(tst_PropertyViewBatch)
#include "tst_propertyviewbatch.moc"
