// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "LiveObjects.h"
#include "PropertyViewFixture.h"

#include <PlivUiFoundation/PropertyView/QPropertyViewBatch.h>

#include <QtTest/QSignalSpy>

#include <memory>

namespace {

// Whatever a host can see of an item and everything below it, one line per item.
void describe(const QPropertyViewItem* item, const QString& indent, QStringList& lines)
{
    // Depth first, parents before their children, with two more spaces per level. The item passed
    // in gets no line itself, so two models compare equal only if nesting and order agree as well.
    for (const QPropertyViewItem* c : item->children()) {
        // Successive arg() calls fill the lowest-numbered markers still open, so the groups of
        // arguments must stay in the order %1-%2, %3, %4, %5-%7.
        lines << QStringLiteral("%1%2 object=%3 editable=%4 init=%5 value=%6 type=%7")
                     .arg(indent, c->name())
                     .arg(c->object() ? c->object()->objectName() : QStringLiteral("-"))
                     .arg(c->isEditable())
                     .arg(c->initStr(), c->dataStr(), c->typeName());
        describe(c, indent + QLatin1String("  "), lines);
    }
}

QStringList describe(QPropertyViewModel* model)
{
    QStringList lines;
    describe(model->root(), QString(), lines);
    return lines;
}

// Reads of its width delete it, as a host may on its own thread of logic.
class SelfDeleting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int height READ height)
    Q_PROPERTY(int width READ width)
    Q_PROPERTY(int depth READ depth)

public:
    int height() const { return 1; }
    int width() const
    {
        // After this no member may be touched, and the constant below is all that is returned. The
        // object must have been created with new.
        delete this;
        return 2;
    }
    // Listed after width by the test, so by the time its turn comes the object is already gone.
    int depth() const { return 3; }
};

} // namespace

// Several properties of one object in one call: the items addProperty() makes for each name,
// under one reset.
class tst_PropertyViewAddProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerSampleTypes(); }
    void init();
    void cleanup();

    void sameItemsAsAddProperty_data();
    void sameItemsAsAddProperty();
    void oneResetOutsideBatches();
    void noResetOfItsOwnInsideBatch();
    void nothingToAdd();
    void objectDestroyedByItsGetter();
    void rowsFollowNotifySignals();
    void treeWithoutModel();

private:
    // Goes through shown, so it may be called only between init() and cleanup().
    QPropertyViewModel* model() const { return shown->tree.propertyModel(); }

    // These two objects are shared by all tests of the class, while the tree is made anew for
    // each. A value set in one test, such as the width 7 in oneResetOutsideBatches(), is still
    // there in the tests that run later.
    Sample sample;
    Shape shape;
    std::unique_ptr<ShownTree> shown;
    std::unique_ptr<QSignalSpy> resets;
};

void tst_PropertyViewAddProperties::init()
{
    sample.setObjectName(QStringLiteral("sample"));
    shape.setObjectName(QStringLiteral("shape"));
    shown.reset(new ShownTree);
    // Needs the new tree's model, and starts counting at zero for each test.
    resets.reset(new QSignalSpy(model(), &QAbstractItemModel::modelReset));
}

void tst_PropertyViewAddProperties::cleanup()
{
    // The spy goes first, while the model it watches still exists.
    resets.reset();
    shown.reset();
}

void tst_PropertyViewAddProperties::sameItemsAsAddProperty_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("existingGroups");
    const QStringList all{"locked", "visible", "width", "ratio", "label", "color", "shape", "sides", "tag"};
    QTest::newRow("every kind") << "Entities/Sample" << all << false;
    QTest::newRow("top level") << "" << QStringList{"width", "label"} << false;
    QTest::newRow("into existing groups") << "Entities/Sample" << QStringList{"label", "width"} << true;
    // As with addProperty(), a repeated name gets a second item and an unknown one an item
    // without value.
    QTest::newRow("repeated and unknown") << "A" << QStringList{"width", "missing", "width"} << false;
    // With the existing groups there is an "Entities" group at the top level and another below
    // "A". A property of that name must still become an item inside "A/Entities" and not be taken
    // for a group.
    QTest::newRow("name like a group") << "A/Entities" << QStringList{"Entities", "ratio"} << true;
}

void tst_PropertyViewAddProperties::sameItemsAsAddProperty()
{
    QFETCH(QString, path);
    QFETCH(QStringList, names);
    QFETCH(bool, existingGroups);
    // A bare model filled name by name through addProperty() serves as the expected result, so the
    // test needs no hand-written list of items.
    QPropertyViewModel reference;
    // Run on both models, so that they start equal. The rows come from shape, which keeps them out
    // of the paths compared for sample at the end.
    const auto prepare = [&](QPropertyViewModel& m) {
        if (existingGroups) {
            m.addProperty("Entities/Sample", &shape, "weight");
            m.addProperty("A/Entities", &shape, "label");
        }
    };
    prepare(reference);
    for (const QString& name : names)
        reference.addProperty(path, &sample, name);
    prepare(*model());
    // Preparing the model causes resets of its own; they must not count towards the single one
    // expected below.
    resets->clear();

    // The result counts items made, not distinct or known names: "width", "missing", "width" gives
    // 3.
    QCOMPARE(model()->addProperties(path, &sample, names), names.size());
    QCOMPARE(describe(model()), describe(&reference));
    QCOMPARE(resets->count(), 1);
    // Asks the model the view itself shows, to see that the new content has arrived there too.
    QCOMPARE(shown->tree.model()->rowCount(), reference.rowCount());
    QStringList paths;
    QStringList expected;
    // The paths found by object are checked as well as the items, since a model could hold the
    // right rows and still not find them from their object.
    model()->objectNames(&sample, paths, true);
    reference.objectNames(&sample, expected, true);
    QCOMPARE(paths, expected);
}

void tst_PropertyViewAddProperties::oneResetOutsideBatches()
{
    QSignalSpy aboutToReset(model(), &QAbstractItemModel::modelAboutToBeReset);
    QCOMPARE(shown->tree.addProperties("A", &sample, {"width", "label"}), 2);
    QCOMPARE(shown->tree.addProperties("B", &shape, {"weight"}), 1);
    // Two calls give two resets, although three items were added: the count follows the calls and
    // not the names.
    QCOMPARE(resets->count(), 2);
    QCOMPARE(aboutToReset.count(), 2);
    QVariant value;
    QVERIFY(shown->tree.getProperty(&sample, "A.label", value));
    QCOMPARE(value.toString(), QStringLiteral("hello"));
    // Edits go through the items as through those of addProperty().
    QVERIFY(shown->tree.setProperty(&sample, "A.width", 7));
    QCOMPARE(sample.width(), 7);
}

void tst_PropertyViewAddProperties::noResetOfItsOwnInsideBatch()
{
    {
        // The batch lasts until the closing brace. Its destructor ends it, and the one reset held
        // back until then is sent there.
        QPropertyViewBatch batch(&shown->tree);
        QCOMPARE(shown->tree.addProperties("A", &sample, {"width", "label"}), 2);
        shown->tree.addProperty("A", &sample, "ratio");
        QCOMPARE(shown->tree.addProperties("B", &shape, {"weight", "color"}), 2);
        QCOMPARE(resets->count(), 0);
    }
    QCOMPARE(resets->count(), 1);
    QCOMPARE(model()->rowCount(), 2);
    // width, label and ratio: the single addProperty() call in the batch joined the group that
    // addProperties() had made.
    QCOMPARE(model()->root()->child(0)->numChildren(), 3);
}

void tst_PropertyViewAddProperties::nothingToAdd()
{
    QSignalSpy aboutToReset(model(), &QAbstractItemModel::modelAboutToBeReset);
    QCOMPARE(shown->tree.addProperties("A", nullptr, {"width"}), 0);
    QCOMPARE(shown->tree.addProperties("A", &sample, {}), 0);
    // Not even the start of a reset may be announced, and the row count below shows that no empty
    // group "A" is left behind.
    QCOMPARE(aboutToReset.count(), 0);
    QCOMPARE(model()->rowCount(), 0);
}

void tst_PropertyViewAddProperties::objectDestroyedByItsGetter()
{
    // The QPointer turns null when the getter deletes the object, which is how the test can tell
    // that it happened.
    QPointer<SelfDeleting> obj = new SelfDeleting;
    // height is added normally, reading width destroys the object but still leaves an item, and
    // depth is not tried any more: 2 of 3 names.
    QCOMPARE(shown->tree.addProperties("A/B", obj, {"height", "width", "depth"}), 2);
    QVERIFY(!obj);
    // The reset that was begun has to be completed although the object died in the middle of it.
    QCOMPARE(resets->count(), 1);
    const QPropertyViewItem* group = model()->root()->child(0)->child(0);
    QCOMPARE(group->numChildren(), 2);
    QCOMPARE(group->child(0)->initValue().toInt(), 1);
    QVERIFY(!group->child(1)->object());
    // The 2 returned by the dying getter is not kept, whereas height, read earlier, still has its
    // initial value 1.
    QVERIFY(!group->child(1)->data().isValid());
    shown->tree.expandAll();
    // Paints both rows at once, now that their object is gone; reaching the end of the test is the
    // check.
    shown->tree.viewport()->repaint();
}

void tst_PropertyViewAddProperties::rowsFollowNotifySignals()
{
    // Set before the property is added, so "before" is what the item records as its initial value.
    shape.setLabel(QStringLiteral("before"));
    QCOMPARE(shown->tree.addProperties("A", &shape, {"label", "weight"}), 2);
    QSignalSpy changed(model(), &QAbstractItemModel::dataChanged);
    shape.setLabel(QStringLiteral("moved"));
    // Waits with the event loop running, so the announcement may come later than the signal
    // itself. Exactly one is expected.
    QTRY_COMPARE(changed.count(), 1);
    const QModelIndex cell = changed.first().at(0).toModelIndex();
    QCOMPARE(model()->item(cell)->name(), QStringLiteral("label"));
    QCOMPARE(model()->item(cell)->dataStr(), QStringLiteral("moved"));
    QCOMPARE(model()->item(cell)->initStr(), QStringLiteral("before"));
}

void tst_PropertyViewAddProperties::treeWithoutModel()
{
    QPropertyViewTree tree;
    // Taken while the tree still has its model, because the tree no longer returns it after the
    // next line. From then on this pointer is what deletes it.
    const std::unique_ptr<QPropertyViewModel> detached(tree.propertyModel()); // no longer the tree's
    tree.setPropertyModel(nullptr);
    QCOMPARE(tree.addProperties("A", &sample, {"width"}), 0);
}

QTEST_MAIN(tst_PropertyViewAddProperties)
#include "tst_propertyviewaddproperties.moc"
