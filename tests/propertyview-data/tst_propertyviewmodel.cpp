// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "testobjects.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QSortFilterProxyModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

#include <functional>
#include <memory>

// Exercises QPropertyViewModel both through the calls a host makes and through the indexes a view
// uses. Before each test, init builds an empty model, a new Gadget and a sorting proxy, with a
// model tester on both models, so a wrongly announced change fails even a test that does not look
// for it. Tests that destroy the model or load it in bulk detach the testers first. The random
// test near the end checks the model against slow helper functions that work out rows and bases
// from the item tree without any cache.
class tst_PropertyViewModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { registerTestTypes(); }
    void init();
    void cleanup();

    void buildingPaths_data();
    void buildingPaths();
    void repeatedBuildingPath();
    void propertyPaths_data();
    void propertyPaths();
    void hiddenItems();
    void groupShownAgain();
    void hideProperty();
    void objectRoot();
    void objectBaseSearchOrder();
    void itemDeletedByHost();
    void itemNotYetAdded();
    void modelDeletedOnReset();
    void removeAndClear();
    void changedValues();
    void changedValueTexts_data();
    void changedValueTexts();
    void heldValues();
    void roles();
    void valueColumnHasNoChildren();
    void refreshAnnouncesNoInsertion();
    void staleIndex();
    void liveItemsAfterRemovals();
    void destroyedObjectWhileShown();
    void namesAndPaths();
    void visibilityFollowsMutations();
    void manyProperties();

private:
    QPropertyViewItem* add(const QString& path, const QString& name, QObject* obj = nullptr)
    {
        // A null obj stands for the shared gadget, so items added here start with an object. They
        // get an empty alias, and an empty path puts them directly below the root.
        return model->addProperty(path, obj ? obj : gadget.get(), name, QString());
    }
    QModelIndex indexOf(QPropertyViewItem* item, int column = 0)
    {
        // Column 0 holds the name and column 1 the value. The index is invalid for an item that
        // has no row at the moment.
        return model->indexFromItem(item, column);
    }

    // Declared from the watched object to its watcher, so that even implicit destruction, which
    // runs backwards, removes the watchers first.
    std::unique_ptr<Gadget> gadget;
    std::unique_ptr<QPropertyViewModel> model;
    // Watches every change the model announces; fails the test on the first inconsistency.
    std::unique_ptr<QAbstractItemModelTester> tester;
    // Maps the rows as a view's proxy would, so it depends on the model announcing its changes
    // properly.
    std::unique_ptr<QSortFilterProxyModel> proxy;
    std::unique_ptr<QAbstractItemModelTester> proxyTester;
};

// Qt Test calls this before every test function and again for every data row, so no row sees
// values set by an earlier one.
void tst_PropertyViewModel::init()
{
    gadget.reset(new Gadget);
    model.reset(new QPropertyViewModel);
    tester.reset(new QAbstractItemModelTester(model.get()));
    proxy.reset(new QSortFilterProxyModel);
    proxy->setSourceModel(model.get());
    proxyTester.reset(new QAbstractItemModelTester(proxy.get()));
}

void tst_PropertyViewModel::cleanup()
{
    // Watchers go before what they watch: each tester before its model, the proxy before its
    // source, and the model before the object its items refer to.
    proxyTester.reset();
    proxy.reset();
    tester.reset();
    model.reset();
    gadget.reset();
}

void tst_PropertyViewModel::buildingPaths_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("expected"); // name paths of all items, depth first
    QTest::newRow("shared group") << QStringList{"A/B", "A/C"}
                                  << QStringList{"A", "A/B", "A/B/width", "A/C", "A/C/width"};
    // Splitting "/A//B/" at the slashes gives empty parts around A and B. They are dropped, so
    // both additions land in one group, which then holds two items named width: duplicates are
    // kept.
    QTest::newRow("empty parts dropped") << QStringList{"/A//B/", "A/B"}
                                         << QStringList{"A", "A/B", "A/B/width", "A/B/width"};
    QTest::newRow("top level") << QStringList{""} << QStringList{"width"};
}

// Appends an item's path before the paths of its children, which gives the order of the expected
// lists. The root itself is not listed.
static void collect(const QPropertyViewItem* item, QStringList& out)
{
    for (const QPropertyViewItem* c : item->children()) {
        out << c->path(QStringLiteral("/"), false, nullptr);
        collect(c, out);
    }
}

void tst_PropertyViewModel::buildingPaths()
{
    QFETCH(QStringList, paths);
    for (const QString& path : paths)
        add(path, QStringLiteral("width"));
    QStringList all;
    collect(model->root(), all);
    QFETCH(QStringList, expected);
    QCOMPARE(all, expected);
}

// Hosts add many properties under one path in a row; the group found for it must follow
// every change made between two additions.
void tst_PropertyViewModel::repeatedBuildingPath()
{
    // Held on its own so that it can be destroyed in mid-test while its item stays in the model.
    auto owner = std::make_unique<Gadget>();
    QPropertyViewItem* early = add(QString(), QStringLiteral("A"), owner.get()); // a property item named A
    QPropertyViewItem* group = add(QStringLiteral("A"), QStringLiteral("width"))->parent();
    // An item with a live object is a property and not a group, so the path "A" got a second item
    // of the same name.
    QVERIFY(group != early);
    QCOMPARE(add(QStringLiteral("A"), QStringLiteral("ratio"))->parent(), group);
    // Without its object the earlier item counts as a group, and comes first.
    owner.reset();
    // The group used by the last two additions is therefore no longer the right answer, although
    // it still exists.
    QCOMPARE(add(QStringLiteral("A"), QStringLiteral("label"))->parent(), early);

    QPropertyViewItem* b = add(QStringLiteral("B/C"), QStringLiteral("width"))->parent();
    QCOMPARE(add(QStringLiteral("B/C"), QStringLiteral("ratio"))->parent(), b);
    // After the renaming, "B/C" no longer leads to this item. The next addition makes a new C, but
    // below the B that is already there.
    b->setName(QStringLiteral("D"));
    QPropertyViewItem* renamed = add(QStringLiteral("B/C"), QStringLiteral("width"))->parent();
    QVERIFY(renamed != b);
    QCOMPARE(renamed->parent()->name(), QStringLiteral("B"));

    // This frees the group the last addition used. The next one has to build B and C again instead
    // of reaching for the freed item.
    model->removeProperties(QStringLiteral("B"), nullptr);
    QPropertyViewItem* again = add(QStringLiteral("B/C"), QStringLiteral("width"))->parent();
    QCOMPARE(again->path(QStringLiteral("/"), false, nullptr), QStringLiteral("B/C"));
    QCOMPARE(model->propertyItem(gadget.get(), QStringLiteral("B.C.width"), true)->parent(), again);

    model->clear();
    QPropertyViewItem* fresh = add(QStringLiteral("B/C"), QStringLiteral("width"));
    // Three steps up: from width to C, from C to B, from B to the root.
    QCOMPARE(fresh->parent()->parent()->parent(), model->root());
}

void tst_PropertyViewModel::propertyPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("found");
    QTest::newRow("by names") << "Geometry.Size.width" << true;
    // An item with an alias answers to both its name and its alias.
    QTest::newRow("by alias") << "Geometry.Size.W" << true;
    // Lookup does not drop empty parts, unlike the paths used for adding.
    QTest::newRow("empty middle part") << "Geometry..width" << false;
    QTest::newRow("empty path") << "" << false;
    QTest::newRow("unknown") << "Geometry.Size.height" << false;
}

void tst_PropertyViewModel::propertyPaths()
{
    model->addProperty(QStringLiteral("Geometry/Size"), gadget.get(), QStringLiteral("width"),
                       QStringLiteral("W"));
    QFETCH(QString, path);
    QFETCH(bool, found);
    QVariant value;
    QCOMPARE(model->getProperty(gadget.get(), path, value), found);
    // A failed lookup leaves the variable invalid, as it was before the call. 10 is the width a
    // new Gadget starts with.
    QCOMPARE(value, found ? QVariant(10) : QVariant());
    QCOMPARE(model->propertyItem(gadget.get(), path, false) != nullptr, found);
    // A path that is not found returns false and writes nothing, so the width stays at 10.
    QCOMPARE(model->setProperty(gadget.get(), path, 20), found);
    QCOMPARE(gadget->width(), found ? 20 : 10);
}

void tst_PropertyViewModel::hiddenItems()
{
    QPropertyViewItem* width = add(QStringLiteral("G"), QStringLiteral("width"));
    QPropertyViewItem* ratio = add(QStringLiteral("G"), QStringLiteral("ratio"));
    QPropertyViewItem* alone = add(QStringLiteral("H"), QStringLiteral("label"));
    // Made after the three additions, so their announcements are not counted.
    QSignalSpy resets(model.get(), SIGNAL(modelReset()));
    width->setHidden(true);
    // Hiding a single item is announced as one reset of the whole model.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model->rowCount(indexOf(ratio->parent())), 1);
    QVERIFY(!indexOf(width).isValid());
    // Rows are numbered over the shown children only, so ratio moves from row 1 to row 0 once
    // width is hidden.
    QCOMPARE(indexOf(ratio).row(), 0);
    // The last argument says whether hidden items may be found. With false, a hidden item is
    // treated as absent.
    QVERIFY(!model->propertyItem(gadget.get(), QStringLiteral("G.width"), false));
    QCOMPARE(model->propertyItem(gadget.get(), QStringLiteral("G.width"), true), width);
    QVariant value;
    // Reading and writing by path still reach a hidden item.
    QVERIFY(model->getProperty(gadget.get(), QStringLiteral("G.width"), value));
    QVERIFY(model->setProperty(gadget.get(), QStringLiteral("G.width"), 5));
    QCOMPARE(gadget->width(), 5);

    // A group whose children are all hidden has no row either.
    alone->setHidden(true);
    QVERIFY(!indexOf(alone->parent()).isValid());
    // G still has ratio and keeps its row, while H has lost its only property.
    QCOMPARE(model->rowCount(), 1);

    // Showing hidden items brings every row back, and is announced.
    model->setShowHidden(true);
    // One reset each for hiding width, hiding label and showing hidden items.
    QCOMPARE(resets.count(), 3);
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(indexOf(width).row(), 0);
    QCOMPARE(indexOf(ratio).row(), 1);
    QCOMPARE(model->parent(indexOf(alone)), indexOf(alone->parent()));
    // Hiding while hidden items are shown changes no row: nothing to announce.
    ratio->setHidden(true);
    QCOMPARE(resets.count(), 3);
    model->setShowHidden(false);
    // By now width, ratio and label are all hidden, so neither G nor H has anything left to show.
    QCOMPARE(model->rowCount(), 0);
}

void tst_PropertyViewModel::groupShownAgain()
{
    // H is added first and has no row, so the position among the root's children and the row
    // number differ from here on.
    add(QStringLiteral("H"), QStringLiteral("width"))->setHidden(true);
    add(QStringLiteral("X"), QStringLiteral("width"));
    QPropertyViewItem* g1 = add(QStringLiteral("G"), QStringLiteral("width"));
    g1->setHidden(true);
    QCOMPARE(model->rowCount(), 1);
    // G comes back through a new property while views hold the top-level rows.
    QPropertyViewItem* g2 = add(QStringLiteral("G"), QStringLiteral("ratio"));
    QCOMPARE(model->rowCount(), 2);
    const QModelIndex g = indexOf(g2->parent());
    // The root's children are H, X and G. H has no row, so X is row 0 and G is row 1 although it
    // is the third child.
    QCOMPARE(g.row(), 1);
    QCOMPARE(model->index(1, 0), g);
    QCOMPARE(model->parent(indexOf(g2)), g);
}

void tst_PropertyViewModel::hideProperty()
{
    QPropertyViewItem* width = add(QStringLiteral("A/B"), QStringLiteral("width"));
    add(QStringLiteral("A"), QStringLiteral("ratio"));
    // This path ends in a property, and nothing is hidden. The next call names the group itself
    // and hides that.
    model->hideProperty(QStringLiteral("A/B/width"), gadget.get());
    QVERIFY(!width->isHidden());
    model->hideProperty(QStringLiteral("A/B"), gadget.get());
    QVERIFY(width->parent()->isHidden());
    // A still has two children, B and ratio, but B is hidden.
    QCOMPARE(model->rowCount(indexOf(width->parent()->parent())), 1);
}

void tst_PropertyViewModel::objectRoot()
{
    Gadget other;
    add(QStringLiteral("First"), QStringLiteral("width"), &other);
    QPropertyViewItem* width = add(QStringLiteral("Obj/Geometry"), QStringLiteral("width"));
    // With no base marked, the paths of an object start at the top of the tree.
    QCOMPARE(model->propertyItem(gadget.get(), QStringLiteral("Obj.Geometry.width"), false), width);
    // From now on this object's paths start below Obj, and the full path no longer finds the item.
    model->setObjectRoot(QStringLiteral("Obj"), gadget.get());
    QCOMPARE(model->propertyItem(gadget.get(), QStringLiteral("Geometry.width"), false), width);
    QVERIFY(!model->propertyItem(gadget.get(), QStringLiteral("Obj.Geometry.width"), false));
    // A base that does not exist yet is made (and announced).
    model->setShowHidden(true);
    model->setObjectRoot(QStringLiteral("New/Base"), &other);
    // First, Obj and New. The new base has no property below it, so it gets a row only because
    // hidden items are shown.
    QCOMPARE(model->rowCount(), 3);
}

void tst_PropertyViewModel::objectBaseSearchOrder()
{
    Gadget other;
    // The tree becomes X with the children Y and M2, and M1 below Y. M1 holds ratio of the other
    // object and M2 holds width of the gadget.
    model->addProperty(QStringLiteral("X/Y/M1"), &other, QStringLiteral("ratio"), QString());
    QPropertyViewItem* width = add(QStringLiteral("X/M2"), QStringLiteral("width"));
    // Both M1 and M2 are marked as a base of the same object, so the search order decides which
    // one counts.
    model->setObjectRoot(QStringLiteral("X/Y/M1"), gadget.get());
    model->setObjectRoot(QStringLiteral("X/M2"), gadget.get());
    QVariant value;
    // X's children are looked at before anything below Y, so M2 is the base.
    QVERIFY(model->getProperty(gadget.get(), QStringLiteral("width"), value));
    // The ratio item lies below M1, which is out of reach while M2 is the base.
    QVERIFY(!model->getProperty(gadget.get(), QStringLiteral("ratio"), value));
    // A base without rows is passed over.
    width->setHidden(true);
    // With width hidden, M2 has no row and M1 becomes the base. The object passed in chooses only
    // the base: the ratio item found there belongs to the other object.
    QVERIFY(model->getProperty(gadget.get(), QStringLiteral("ratio"), value));
    QCOMPARE(value, QVariant(0.5));
    width->setHidden(false);
    // A property of the object among the root's children makes the root the base.
    add(QString(), QStringLiteral("label"));
    QVERIFY(model->getProperty(gadget.get(), QStringLiteral("label"), value));
    // The root now comes before both marked bases, so the path has to be given in full.
    QVERIFY(model->getProperty(gadget.get(), QStringLiteral("X.M2.width"), value));
    QCOMPARE(value, QVariant(10));
    // A null object finds nothing, even though a label item exists at the top level and hidden
    // items are allowed.
    QVERIFY(!model->propertyItem(static_cast<const QObject*>(nullptr), QStringLiteral("label"), true));
}

void tst_PropertyViewModel::itemDeletedByHost()
{
    QPropertyViewItem* width = add(QStringLiteral("A"), QStringLiteral("width"));
    QPropertyViewItem* ratio = add(QStringLiteral("A"), QStringLiteral("ratio"));
    // Deleting an item directly has to take it out of its parent and out of the path lookup as
    // well.
    delete width;
    QCOMPARE(ratio->parent()->numChildren(), 1);
    QCOMPARE(indexOf(ratio).row(), 0);
    QVariant value;
    QVERIFY(!model->getProperty(gadget.get(), QStringLiteral("A.width"), value));
    ratio->deleteLater();
    // No event loop runs here, so the deferred deletion has to be delivered by hand. Group A is
    // then left without children and loses its row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(model->rowCount(), 0);
}

void tst_PropertyViewModel::itemNotYetAdded()
{
    // Made for a parent but not added to it: no child yet, so paths and bases pass it by.
    QPropertyViewItem* group = add(QStringLiteral("G"), QStringLiteral("width"))->parent();
    Gadget other;
    // The constructor records the parent, but only addChild makes the item one of the parent's
    // children.
    auto* pending = new QPropertyViewItem(model.get(), group, &other, QStringLiteral("ratio"));
    pending->setAlias(QStringLiteral("R"));
    auto* base = new QPropertyViewItem(model.get(), group, nullptr, QStringLiteral("Base"));
    base->addChild(new QPropertyViewItem(model.get(), base, gadget.get(), QStringLiteral("ratio")));
    // If this unlisted base counted, the gadget's paths would start below it and "G.width" would
    // not be found.
    base->setRoot(gadget.get());
    QVERIFY(!model->propertyItem(&other, QStringLiteral("G.R"), true));
    QVariant value;
    QVERIFY(model->getProperty(gadget.get(), QStringLiteral("G.width"), value));
    delete base;
    group->addChild(pending);
    // The alias was set before the item was added and has to work from the moment it is added.
    QCOMPARE(model->propertyItem(&other, QStringLiteral("G.R"), true), pending);
    // Renamed and deleted without ever being added: nothing of it stays behind.
    auto* dropped = new QPropertyViewItem(model.get(), group, gadget.get(), QStringLiteral("label"));
    dropped->setName(QStringLiteral("text"));
    dropped->setAlias(QStringLiteral("T"));
    delete dropped;
    QVERIFY(!model->propertyItem(gadget.get(), QStringLiteral("G.text"), true));
    QVERIFY(!model->propertyItem(gadget.get(), QStringLiteral("G.T"), true));

    // One that outlives its model stays usable, and deleting it later touches nothing freed.
    auto* stray = new QPropertyViewItem(model.get(), nullptr, gadget.get(), QStringLiteral("width"));
    // The watchers refer to the model, so they are dropped in the same order as in cleanup.
    proxyTester.reset();
    proxy.reset();
    tester.reset();
    model.reset();
    // Without a model the item still reads and writes its object directly.
    QCOMPARE(stray->data(), QVariant(10));
    QVERIFY(stray->setData(12));
    QCOMPARE(gadget->width(), 12);
    // Hiding is normally announced through the model, so this must work when there is no model to
    // tell.
    stray->setHidden(true);
    delete stray;
}

// A host may delete the model from a slot on its reset signal; the change that announced
// the reset must not touch it afterwards.
void tst_PropertyViewModel::modelDeletedOnReset()
{
    auto* doomed = new QPropertyViewModel;
    // Becomes null when the model is destroyed, so the test can ask without touching freed memory.
    QPointer<QPropertyViewModel> guard(doomed);
    doomed->addProperty(QStringLiteral("A"), gadget.get(), QStringLiteral("width"));
    // Connected after the first addition, so the deletion happens inside the second one, while
    // addProperty is still on the stack.
    connect(doomed, &QAbstractItemModel::modelReset, doomed, [doomed] { delete doomed; });
    doomed->addProperty(QStringLiteral("A/B"), gadget.get(), QStringLiteral("ratio"));
    // Also proves that the reset signal was sent at all. Without it the slot would not have run
    // and the test would show nothing.
    QVERIFY(guard.isNull());
}

void tst_PropertyViewModel::removeAndClear()
{
    QPropertyViewItem* width = add(QStringLiteral("A/B"), QStringLiteral("width"));
    add(QStringLiteral("A/C"), QStringLiteral("ratio"));
    add(QStringLiteral("D"), QStringLiteral("label"));
    // An empty path stands for the root, which cannot be removed this way, so A and D both remain.
    model->removeProperties(QString(), nullptr); // the root stays
    QCOMPARE(model->rowCount(), 2);
    QPointer<QPropertyViewItem> watch(width);
    // Not a child of the root: nothing happens, and views are not reset for it.
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    // The width item is a grandchild's child of the root, and removeChild deals with direct
    // children only.
    model->root()->removeChild(width);
    QVERIFY(watch);
    QCOMPARE(resets.count(), 0);
    // Removes B with everything below it, so width is deleted along with its group.
    model->removeProperties(QStringLiteral("A/B"), nullptr);
    QVERIFY(!watch);
    QModelIndex a = model->index(0, 0);
    QCOMPARE(model->rowCount(a), 1);
    // C was the second child of A and moves up to row 0.
    QCOMPARE(model->item(model->index(0, 0, a))->name(), QStringLiteral("C"));
    model->clear();
    QCOMPARE(model->rowCount(), 0);
    // A root is there after clearing too, so new properties can be added at once.
    QVERIFY(model->root());
    add(QString(), QStringLiteral("width"));
    QCOMPARE(model->rowCount(), 1);
}

void tst_PropertyViewModel::changedValues()
{
    // The alias matters here, because the reported names use it: "G.W" and not "G.width".
    model->addProperty(QStringLiteral("G"), gadget.get(), QStringLiteral("width"), QStringLiteral("W"));
    add(QStringLiteral("G"), QStringLiteral("shape"));
    add(QStringLiteral("G"), QStringLiteral("locked"));
    std::map<QString, QVariant> values;
    model->getChangedNameValues(values, false);
    // Values are compared with those the object had when its property was added, so nothing has
    // changed yet.
    QVERIFY(values.empty());

    gadget->setWidth(42);
    gadget->setShape(Gadget::Triangle);
    model->getChangedNameValues(values, false);
    QCOMPARE(values.size(), size_t(2));
    // Changed values are reported as text, so the width comes back as "42" and not as a number.
    QCOMPARE(values[QStringLiteral("G.W")], QVariant(QStringLiteral("42")));

    std::map<QString, QVariant> script;
    model->getChangedNameValues(script, true);
    // In the form for scripts, an enumeration value is given by its name.
    QCOMPARE(script[QStringLiteral("G.shape")], QVariant(QStringLiteral("Triangle")));

    // Relative to the object's base and filtered by object.
    Gadget other;
    add(QStringLiteral("Other"), QStringLiteral("width"), &other);
    other.setWidth(1);
    model->setObjectRoot(QStringLiteral("Other"), &other);
    std::map<QString, QVariant> mine;
    model->getChangedNameValues(&other, mine, false);
    // The gadget's width and shape still differ from their first values, but they belong to
    // another object and are left out.
    QCOMPARE(mine.size(), size_t(1));
    // The key is relative to the base "Other", so it is just the property name.
    QCOMPARE(mine[QStringLiteral("width")], QVariant(QStringLiteral("1")));

    // Setting the first values again removes them from the result: the values themselves are
    // compared, so no record of having been changed remains.
    gadget->setWidth(10);
    gadget->setShape(Gadget::Circle);
    std::map<QString, QVariant> none;
    model->getChangedNameValues(gadget.get(), none, false);
    QVERIFY(none.empty());
}

// A value counts as changed exactly when its text does, whatever the walk compares first.
void tst_PropertyViewModel::changedValueTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("start");
    QTest::addColumn<QVariant>("end");
    QTest::addColumn<bool>("changed");
    QTest::newRow("zero to minus zero") << "ratio" << QVariant(0.0) << QVariant(-0.0) << false; // both "0"
    QTest::newRow("same real") << "ratio" << QVariant(1.5) << QVariant(1.5) << false;
    QTest::newRow("other real") << "ratio" << QVariant(1.5) << QVariant(1.25) << true;
    QTest::newRow("same text") << "label" << QVariant("a") << QVariant("a") << false;
    QTest::newRow("other text") << "label" << QVariant("a") << QVariant("b") << true;
    QTest::newRow("same colour") << "color" << QVariant(QColor(Qt::red)) << QVariant(QColor(Qt::red)) << false;
    QTest::newRow("other colour") << "color" << QVariant(QColor(Qt::red)) << QVariant(QColor(Qt::blue)) << true;
    // Invalid start and end values mean that the property is not touched at all.
    QTest::newRow("same user value") << "tag" << QVariant() << QVariant() << false;
}

void tst_PropertyViewModel::changedValueTexts()
{
    QFETCH(QString, name);
    QFETCH(QVariant, start);
    QFETCH(QVariant, end);
    QFETCH(bool, changed);
    const QByteArray property = name.toLatin1();
    // The start value is set before the item is added, since the text at that moment is what later
    // values are compared with. The end value is set only afterwards.
    if (start.isValid())
        QVERIFY(gadget->setProperty(property, start));
    add(QStringLiteral("G"), name);
    if (end.isValid())
        QVERIFY(gadget->setProperty(property, end));
    std::map<QString, QVariant> values;
    model->getChangedNameValues(values, false);
    // Only the presence of the entry is checked, not its value.
    QCOMPARE(values.count(QStringLiteral("G.") + name), size_t(changed ? 1 : 0));
}

void tst_PropertyViewModel::heldValues()
{
    QPropertyViewItem* width = add(QStringLiteral("G"), QStringLiteral("width"));
    QPropertyViewItem* ratio = add(QStringLiteral("G"), QStringLiteral("ratio"));
    // From here on, edits are kept in the items and reach the object only through updateDirty.
    model->setAutoUpdate(false);
    QSignalSpy changes(model.get(), SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)));
    QVERIFY(model->setData(indexOf(width, 1), 50, Qt::EditRole));
    QVERIFY(model->setData(indexOf(ratio, 1), 2.5, Qt::EditRole));
    // Each held edit is announced at once, so views can show it before the object changes.
    QCOMPARE(changes.count(), 2);
    QCOMPARE(gadget->width(), 10);
    // The model shows the held value 50 while the object still has 10.
    QCOMPARE(model->data(indexOf(width, 1)), QVariant(50));
    // An item with a held value is marked by the background of its name cell.
    QCOMPARE(model->data(indexOf(width, 0), Qt::BackgroundRole), QVariant(QColor(240, 100, 100)));

    std::vector<QPropertyViewItem*> dirty;
    model->getDirtyItems(model->root(), dirty);
    // Dirty items come in tree order, so width stands before ratio.
    QCOMPARE(dirty, (std::vector<QPropertyViewItem*>{width, ratio}));

    model->updateDirty();
    QCOMPARE(gadget->width(), 50);
    QCOMPARE(gadget->ratio(), 2.5);
    QVERIFY(!width->isDirty());
    QVERIFY(!model->data(indexOf(width, 0), Qt::BackgroundRole).isValid());
    // Two announcements for the edits and two more for writing them to the object.
    QCOMPARE(changes.count(), 4);
    // A click that toggles a value is announced for the whole row.
    QPropertyViewItem* enabled = add(QStringLiteral("G"), QStringLiteral("enabled"));
    changes.clear();
    QVERIFY(enabled->click());
    QCOMPARE(changes.count(), 1);
    // The announced range runs from the name cell to the value cell of the same row.
    QCOMPARE(changes.last().at(0).toModelIndex(), indexOf(enabled, 0));
    QCOMPARE(changes.last().at(1).toModelIndex(), indexOf(enabled, 1));

    // A value the item refuses still reports success through the model.
    QPropertyViewItem* locked = add(QStringLiteral("G"), QStringLiteral("locked"));
    // The result true therefore does not mean that the value was stored. A caller who needs to
    // know has to look at the item.
    QVERIFY(model->setData(indexOf(locked, 1), false, Qt::EditRole));
    QVERIFY(!locked->isDirty());
    // The name column cannot be edited, and here the refusal is reported.
    QVERIFY(!model->setData(indexOf(width, 0), 1, Qt::EditRole));
}

void tst_PropertyViewModel::roles()
{
    QPropertyViewItem* width = model->addProperty(QStringLiteral("G"), gadget.get(), QStringLiteral("width"),
                                                  QStringLiteral("W"));
    // The name column shows the name even when an alias is set.
    QCOMPARE(model->data(indexOf(width, 0)), QVariant(QStringLiteral("width")));
    QCOMPARE(model->data(indexOf(width, 1), Qt::EditRole), QVariant(10));
    QCOMPARE(model->data(indexOf(width, 1), Qt::ToolTipRole), QVariant(width->valueTip(true)));
    QVERIFY(!model->data(indexOf(width, 1), Qt::BackgroundRole).isValid());
    QCOMPARE(model->headerData(0, Qt::Horizontal), QVariant(QStringLiteral("Name")));
    QCOMPARE(model->headerData(1, Qt::Horizontal), QVariant(QStringLiteral("Value")));
    QVERIFY(!model->headerData(0, Qt::Vertical).isValid());
    QCOMPARE(model->flags(indexOf(width, 1)), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
    // A group has no value to edit, so its value cell lacks the editable flag.
    QCOMPARE(model->flags(indexOf(width->parent(), 1)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(model->flags(QModelIndex()), Qt::NoItemFlags);
    // The invalid index stands for the root, as is usual for Qt item models.
    QCOMPARE(model->item(QModelIndex()), model->root());
}

void tst_PropertyViewModel::valueColumnHasNoChildren()
{
    QPropertyViewItem* width = add(QStringLiteral("G"), QStringLiteral("width"));
    // Children hang below column 0 only. Offering them below the value cell as well would list the
    // same rows twice.
    const QModelIndex group1 = indexOf(width->parent(), 1);
    QCOMPARE(model->rowCount(group1), 0);
    QVERIFY(!model->hasChildren(group1));
    QVERIFY(!model->index(0, 0, group1).isValid());
    QVERIFY(model->hasChildren(indexOf(width->parent(), 0)));
    // There are two columns and one top-level row, so column 2 and row 1 are both out of range.
    QVERIFY(!model->index(0, 2).isValid());
    QVERIFY(!model->index(1, 0).isValid());
}

void tst_PropertyViewModel::refreshAnnouncesNoInsertion()
{
    add(QStringLiteral("A"), QStringLiteral("width"));
    add(QStringLiteral("B"), QStringLiteral("width"));
    QSignalSpy inserted(model.get(), SIGNAL(rowsInserted(QModelIndex, int, int)));
    QSignalSpy changed(model.get(), SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)));
    // Announced as changed data and not as new rows, because the rows already exist and a view
    // would otherwise count them twice.
    model->refresh();
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model->index(0, 0));
    // The range ends at the value cell of the last top-level row, here row 1 for B.
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model->index(1, 1));
    QCOMPARE(model->rowCount(), 2);
    model->clear();
    model->refresh();
    // An empty model has no cell to name in a range, so refreshing it announces nothing and the
    // count stays at 1.
    QCOMPARE(changed.count(), 1);
}

void tst_PropertyViewModel::staleIndex()
{
    QPropertyViewItem* width = add(QStringLiteral("A"), QStringLiteral("width"));
    const QModelIndex index = indexOf(width);
    bool valid = false;
    QCOMPARE(model->item(index, valid), width);
    QVERIFY(valid);
    // Here the invalid index gives null and still counts as valid, while the form of item with one
    // argument returns the root for it. Null alone therefore does not mean a stale index.
    QCOMPARE(model->item(QModelIndex(), valid), nullptr);
    QVERIFY(valid);
    model->clear();
    // The index now points to freed memory: it must be recognised without being read.
    valid = true;
    // The flag was set to true just before, so false can only come from this call.
    QCOMPARE(model->item(index, valid), nullptr);
    QVERIFY(!valid);
}

// Items are told from stale pointers by a table of addresses: every item left after many
// scattered removals must still be recognised.
void tst_PropertyViewModel::liveItemsAfterRemovals()
{
    // The testers would check the model again on every change, which is too slow for this many
    // additions and removals.
    proxyTester.reset();
    tester.reset();
    for (int g = 0; g < 300; ++g) {
        // Of the five values of i, 0, 2 and 4 go to S0 and 1 and 3 go to S1, so the subgroups hold
        // three and two properties.
        for (int i = 0; i < 5; ++i)
            add(QStringLiteral("G%1/S%2").arg(g).arg(i % 2), QStringLiteral("width"));
    }
    // Drops 100 whole groups: 0, 3 and so on up to 297.
    for (int g = 0; g < 300; g += 3)
        model->removeProperties(QStringLiteral("G%1").arg(g), nullptr);
    // Takes S1 out of another 100 groups: 1, 4 and so on up to 298. The remaining 100 stay
    // complete.
    for (int g = 1; g < 300; g += 3)
        model->removeProperties(QStringLiteral("G%1/S1").arg(g), nullptr);
    int checked = 0;
    // Held in a std::function so that the lambda can call itself by name.
    std::function<void(const QModelIndex&)> visit = [&](const QModelIndex& parent) {
        for (int r = 0; r < model->rowCount(parent); ++r) {
            const QModelIndex index = model->index(r, 0, parent);
            bool valid = false;
            QVERIFY(model->item(index, valid) != nullptr);
            QVERIFY(valid);
            ++checked;
            visit(index);
        }
    };
    visit(QModelIndex());
    // A group without S1 counts itself, S0 and three properties, which makes 5. A complete one
    // adds S1 and two properties, which makes 8. In all, 500 + 800 = 1300 items.
    QCOMPARE(checked, 100 * (1 + 1 + 3) + 100 * (1 + 1 + 3 + 1 + 2));
}

void tst_PropertyViewModel::destroyedObjectWhileShown()
{
    // Held on its own so that it can be destroyed while the views still have its row.
    auto doomed = std::make_unique<Gadget>();
    QPropertyViewItem* width = add(QStringLiteral("A"), QStringLiteral("width"), doomed.get());
    add(QStringLiteral("A"), QStringLiteral("ratio"));
    doomed.reset();
    // The row stays (nothing announced its removal) and shows an empty value.
    QCOMPARE(model->rowCount(indexOf(width->parent())), 2);
    QVERIFY(!model->data(indexOf(width, 1)).isValid());
    QVERIFY(model->data(indexOf(width, 1), Qt::ToolTipRole).toString().isEmpty());
    // The model reports success even with no object left to write to, just as it does for a value
    // the item refuses.
    QVERIFY(model->setData(indexOf(width, 1), 3, Qt::EditRole));
    std::map<QString, QVariant> values;
    model->getChangedNameValues(values, false);
    QCOMPARE(values.size(), size_t(1)); // the dead value text differs from the initial one
    // Rows do not vanish behind the views' backs when other parts of the tree change.
    add(QStringLiteral("A"), QStringLiteral("label"));
    // The dead width item, ratio and the new label. An item with neither object nor children would
    // not earn a row by itself, but this one keeps the row it had.
    QCOMPARE(model->rowCount(indexOf(width->parent())), 3);
}

void tst_PropertyViewModel::namesAndPaths()
{
    model->addProperty(QStringLiteral("G/S"), gadget.get(), QStringLiteral("width"), QStringLiteral("W"));
    QPropertyViewItem* ratio = add(QStringLiteral("G"), QStringLiteral("ratio"));
    add(QStringLiteral("G"), QStringLiteral("label"));
    ratio->setHidden(true);
    QString path;
    // Takes the plain property name and returns the path, in which the alias W stands in place of
    // width.
    QVERIFY(model->nameToPath(gadget.get(), QStringLiteral("width"), path));
    QCOMPARE(path, QStringLiteral("G.S.W"));
    QVERIFY(!model->nameToPath(gadget.get(), QStringLiteral("bogus"), path));
    QStringList names;
    model->objectNames(gadget.get(), names, false);
    // The hidden ratio is left out unless hidden items are asked for. The names follow tree order,
    // so G.S.W comes first.
    QCOMPARE(names, (QStringList{"G.S.W", "G.label"}));
    names.clear();
    model->objectNames(gadget.get(), names, true);
    QCOMPARE(names, (QStringList{"G.S.W", "G.ratio", "G.label"}));
    QVariant tcl;
    QVERIFY(model->getTclProperty(gadget.get(), QStringLiteral("G.label"), tcl));
    QCOMPARE(tcl, QVariant(QStringLiteral("hello")));
}

// Visibility recomputed from its definition, without any cache.
static bool shownByDefinition(const QPropertyViewItem* item)
{
    // The item's own flag is checked first, because it hides the whole subtree whatever lies
    // below. Then an object is enough to be shown, and a group needs at least one shown child. A
    // group whose only property is hidden, or an empty base, is therefore not shown.
    if (item->isHidden())
        return false;
    if (item->object())
        return true;
    for (const QPropertyViewItem* c : item->children()) {
        if (shownByDefinition(c))
            return true;
    }
    return false;
}

// Checks the rows below one index and then everything below them, in both directions: from row to
// item and from item back to index.
static void compareRows(QPropertyViewModel* model, const QModelIndex& parent)
{
    QPropertyViewItem* item = model->item(parent);
    std::vector<QPropertyViewItem*> expected;
    if (model->isShowHidden()) {
        // When hidden items are shown, the rows are simply all the children in their stored order.
        expected = item->children();
    } else if (!parent.isValid() || shownByDefinition(item)) {
        // A parent that is not shown must report no rows, even if a child of its own would be
        // shown. The root is exempt, as it has no row itself.
        for (QPropertyViewItem* c : item->children()) {
            if (shownByDefinition(c))
                expected.push_back(c);
        }
    }
    QCOMPARE(model->rowCount(parent), int(expected.size()));
    for (int row = 0; row < int(expected.size()); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        QCOMPARE(model->item(index), expected[size_t(row)]);
        QCOMPARE(model->indexFromItem(expected[size_t(row)], 0), index);
        compareRows(model, index);
        // A failed QCOMPARE returns only from the function it stands in, so the recursion has to
        // be stopped by hand.
        if (QTest::currentTestFailed())
            return;
    }
}

// The rows below an item by the same rule as in compareRows, but starting from the item. The walks
// below use it so that they pass over what the model does not list.
static std::vector<QPropertyViewItem*> listedChildren(QPropertyViewModel* model, QPropertyViewItem* item)
{
    if (model->isShowHidden())
        return item->children();
    std::vector<QPropertyViewItem*> shown;
    if (item == model->root() || shownByDefinition(item)) {
        for (QPropertyViewItem* c : item->children()) {
            if (shownByDefinition(c))
                shown.push_back(c);
        }
    }
    return shown;
}

// The base item of an object's paths, by a plain walk of the whole tree.
static QPropertyViewItem* baseByWalk(QPropertyViewModel* model, QPropertyViewItem* item, const QObject* obj)
{
    const std::vector<QPropertyViewItem*> list = listedChildren(model, item);
    // The whole level is checked before the second loop goes deeper, so a base near the top wins
    // over one further down an earlier branch.
    for (QPropertyViewItem* c : list) {
        if (c->root() == obj)
            return c;
        if (c->object() == obj) {
            // The object's own property was found before any mark, so the base is the topmost
            // group above it. For a property in G/S the climb goes from S to G and on to the root.
            while (item->parent() && !item->parent()->object())
                item = item->parent();
            return item;
        }
    }
    for (QPropertyViewItem* c : list) {
        if (QPropertyViewItem* found = baseByWalk(model, c, obj))
            return found;
    }
    return nullptr;
}

static QPropertyViewItem* namedByWalk(QPropertyViewModel* model, QPropertyViewItem* item, const QString& name)
{
    for (QPropertyViewItem* c : listedChildren(model, item)) {
        // Groups have no object and are passed over even if their name matches. The first match in
        // depth-first order wins.
        if (c->object() && c->name() == name)
            return c;
        if (QPropertyViewItem* found = namedByWalk(model, c, name))
            return found;
    }
    return nullptr;
}

// Checks the base indirectly: nameToPath has to find a width below the expected base and give its
// path relative to that base.
static void compareBase(QPropertyViewModel* model, const QObject* obj)
{
    QString expected;
    bool expectFound = false;
    // Nothing is expected if the object has no base, or if no listed width lies below it.
    if (QPropertyViewItem* base = baseByWalk(model, model->root(), obj)) {
        if (QPropertyViewItem* named = namedByWalk(model, base, QStringLiteral("width"))) {
            expectFound = true;
            expected = named->path(QStringLiteral("."), true, base);
        }
    }
    QString path;
    QCOMPARE(model->nameToPath(obj, QStringLiteral("width"), path), expectFound);
    // The path is compared only on success, so the test does not say what a failed call leaves in
    // it.
    if (expectFound)
        QCOMPARE(path, expected);
}

void tst_PropertyViewModel::visibilityFollowsMutations()
{
    // Random additions, hiding, showing, base marks and removals, with views asking in between
    // so that cached visibility and bases are kept up to date step by step rather than rebuilt.
    QRandomGenerator random(4711);
    // Some paths lie within others, so the steps keep hitting shared groups. The empty one adds
    // directly below the root.
    const QStringList paths{"", "A", "A/B", "A/B/C", "D", "D/E", "F"};
    // Removals delete items this list still refers to. The guarded pointers then become null and
    // do not dangle.
    std::vector<QPointer<QPropertyViewItem>> items;
    Gadget other;
    QObject* objects[] = {gadget.get(), &other};
    for (int step = 0; step < 400; ++step) {
        // Of ten equally likely values, 0 to 4 add a property, 5 and 6 switch hiding, 7 marks a
        // base, 8 removes an item and 9 switches the showing of hidden items. With no items left,
        // the step always adds.
        const int action = int(random.bounded(10));
        QPropertyViewItem* some = nullptr;
        if (!items.empty())
            some = items[random.bounded(quint32(items.size()))];
        if (action < 5 || !some) {
            items.emplace_back(add(paths[int(random.bounded(quint32(paths.size())))], QStringLiteral("width"),
                                   objects[random.bounded(2)]));
        } else if (action < 7) {
            // An item or one of its groups.
            while (some->parent() != model->root() && random.bounded(2))
                some = some->parent();
            // The climb before this stops below the root, so the root itself is never hidden.
            some->setHidden(!some->isHidden());
        } else if (action < 8) {
            model->setObjectRoot(paths[int(random.bounded(quint32(paths.size())))] + "/Base",
                                 objects[random.bounded(2)]);
        } else if (action < 9) {
            some->parent()->removeChild(some);
        } else {
            model->setShowHidden(!model->isShowHidden());
        }
        // Forgets the items deleted in this step, so the next pick is a live one.
        items.erase(std::remove_if(items.begin(), items.end(), [](const QPointer<QPropertyViewItem>& p) { return !p; }),
                    items.end());
        // Asking after every step also makes the model answer from its current state each time, so
        // an error shows at the step that caused it.
        compareRows(model.get(), QModelIndex());
        compareBase(model.get(), gadget.get());
        compareBase(model.get(), &other);
        // The checks in the helpers end only the helpers, so their failure is noticed here and
        // reported with the step number.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("after step %1").arg(step)));
    }
}

void tst_PropertyViewModel::manyProperties()
{
    // Testers walk the whole model on every change: detach them for the bulk load.
    proxyTester.reset();
    tester.reset();
    const int groups = 100;
    const int perGroup = 1000;
    // Sized once and not changed afterwards, because the items refer to the addresses of its
    // elements.
    std::vector<Gadget> objects(10);
    QElapsedTimer timer;
    timer.start();
    QPropertyViewItem* last = nullptr;
    for (int g = 0; g < groups; ++g) {
        const QString path = QStringLiteral("Group%1/Sub").arg(g);
        for (int i = 0; i < perGroup; ++i) {
            last = model->addProperty(path, &objects[size_t(i % 10)], QStringLiteral("width"), QString());
            // The current group gets its row with its first property, so the count is already g +
            // 1 at i = 0. Asking on every hundredth addition checks that the rows stay right while
            // the model is still being filled.
            if (i % 100 == 0)
                QCOMPARE(model->rowCount(), g + 1); // views ask between additions
        }
    }
    QCOMPARE(model->rowCount(), groups);
    // Row 99 at the top is Group99, and its only child is Sub.
    const QModelIndex sub = model->index(0, 0, model->index(groups - 1, 0));
    QCOMPARE(model->rowCount(sub), perGroup);
    // The value cell of the property added last, in row 999. It is looked up by row, by item and
    // by parent, and all three have to agree.
    const QModelIndex lastIndex = model->index(perGroup - 1, 1, sub);
    QCOMPARE(model->item(lastIndex), last);
    QCOMPARE(model->indexFromItem(last, 1), lastIndex);
    QCOMPARE(model->parent(lastIndex), sub);
    QCOMPARE(model->data(lastIndex), QVariant(10));
    // The time is only printed and no limit is checked, so a slow machine does not fail the test.
    qInfo("100000 properties built and looked up in %lld ms", timer.elapsed());
}

QTEST_MAIN(tst_PropertyViewModel)
#include "tst_propertyviewmodel.moc"
