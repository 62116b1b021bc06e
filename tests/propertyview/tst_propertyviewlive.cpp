// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "LiveObjects.h"
#include "PropertyViewFixture.h"

#include <PlivUiFoundation/PropertyView/QPropertyViewBatch.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewDelegate.h>

#include <QtTest/QSignalSpy>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <functional>

using Range = QPair<int, int>; // first and last row of one announcement
using ShapeSteps = std::function<void(Shape&)>;
// Makes the callable type known to QVariant, which is how addColumn, newRow and QFETCH carry a
// value from the data function to the test.
Q_DECLARE_METATYPE(ShapeSteps)

// Rows that follow their objects' NOTIFY signals.
class tst_PropertyViewLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerSampleTypes();
        // QSignalSpy records signal arguments as QVariants, so the parameter types of
        // layoutChanged, spied on in announcesValueCells, are registered before the tests run.
        qRegisterMetaType<QList<QPersistentModelIndex>>();
        qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
    }
    void init();
    void cleanup();

    void announcesValueCells_data();
    void announcesValueCells();
    void rowsOfSeveralGroups();
    void propertyWithoutSignal();
    void switchedOff();
    void editorKeepsTypedText_data();
    void editorKeepsTypedText();
    void valueShownWhenEditorCloses();
    void heldValueStays();
    void valueAtConstructionKept();
    void rowsGoneBeforeThePass_data();
    void rowsGoneBeforeThePass();
    void objectOrModelGoneBeforeThePass();
    void receiverChangesTheTree();
    void oneConnectionPerSignal();
    void newObjectAfterOneDied();
    void filteredView();

private:
    QPropertyViewModel* model() const { return shown->tree.propertyModel(); }
    Shape& shape() { return *shapeHolder; }
    // The group S with bounds, weight, color and label of shape, rows 0 to 3.
    void addShape(Shape& s, const QString& path = QStringLiteral("S"));
    // The ranges recorded in changes since it was last cleared, in the order of emission.
    QList<Range> announced(int column = 1) const;
    // Runs the pending events. The model collects changed rows and announces them from the event
    // loop, so a test changes its objects first, calls this, and then looks at the spies.
    void pass() { QCoreApplication::processEvents(); }

    // Declared before shown so that it also outlives the tree if the fixture is destroyed without
    // cleanup: members go in reverse order.
    std::unique_ptr<Shape> shapeHolder;
    std::unique_ptr<ShownTree> shown;
    std::unique_ptr<QSignalSpy> changes;
    std::unique_ptr<QSignalSpy> resets;
};

void tst_PropertyViewLive::init()
{
    // The order matters: both spies attach to the model inside the tree, so the tree has to exist
    // before them. Every test gets new objects and so starts without waiting rows.
    shapeHolder.reset(new Shape);
    shown.reset(new ShownTree);
    changes.reset(new QSignalSpy(model(), &QAbstractItemModel::dataChanged));
    resets.reset(new QSignalSpy(model(), &QAbstractItemModel::modelReset));
}

void tst_PropertyViewLive::cleanup()
{
    // Reverse of init: the spies go before the model they watch, and the tree before the shape its
    // rows read.
    resets.reset();
    changes.reset();
    shown.reset();
    shapeHolder.reset();
}

void tst_PropertyViewLive::addShape(Shape& s, const QString& path)
{
    QPropertyViewBatch batch(&shown->tree);
    // The order of the names gives the row numbers that the expected ranges rely on: bounds 0,
    // weight 1, color 2, label 3.
    for (const char* name : {"bounds", "weight", "color", "label"})
        shown->tree.addProperty(path, &s, name);
    shown->tree.expandAll();
}

QList<Range> tst_PropertyViewLive::announced(int column) const
{
    QList<Range> ranges;
    for (const QList<QVariant>& args : *changes) {
        const auto first = args.at(0).toModelIndex();
        const auto last = args.at(1).toModelIndex();
        // A range outside the asked column turns the whole result into the single pair (-1, -1).
        // No expected list contains it, so the comparison fails instead of passing on matching row
        // numbers.
        if (first.column() != column || last.column() != column)
            return {Range(-1, -1)};
        ranges << Range(first.row(), last.row());
    }
    return ranges;
}

void tst_PropertyViewLive::announcesValueCells_data()
{
    QTest::addColumn<ShapeSteps>("steps");
    QTest::addColumn<QList<Range>>("expected");
    QTest::newRow("one row") << ShapeSteps([](Shape& s) { s.setLabel("new"); }) << QList<Range>{{3, 3}};
    // Five changes of row 3 before the event loop runs leave one waiting row, hence one
    // announcement and not five.
    QTest::newRow("one row, many times") << ShapeSteps([](Shape& s) {
        for (int i = 0; i < 5; ++i)
            s.setLabel(QString::number(i));
    }) << QList<Range>{{3, 3}};
    // weight and color share their signal; label is their neighbour.
    QTest::newRow("neighbours together") << ShapeSteps([](Shape& s) {
        // The style signal marks rows 1 and 2, the label signal row 3. Without a gap between them
        // they become the one range 1 to 3, and the second setWeight adds nothing.
        s.setWeight(1);
        s.setLabel("x");
        s.setWeight(2);
    }) << QList<Range>{{1, 3}};
    // moveBy marks row 0 and setLabel row 3. Rows 1 and 2 lie between them unchanged, so there are
    // two ranges, in row order although label changed first.
    QTest::newRow("apart") << ShapeSteps([](Shape& s) {
        s.setLabel("x");
        s.moveBy(3, 4);
    }) << QList<Range>{{0, 0}, {3, 3}};
    QTest::newRow("no change") << ShapeSteps([](Shape&) {}) << QList<Range>{};
}

void tst_PropertyViewLive::announcesValueCells()
{
    QFETCH(ShapeSteps, steps);
    QFETCH(QList<Range>, expected);
    addShape(shape());
    QSignalSpy layouts(model(), &QAbstractItemModel::layoutChanged);
    // Building the rows emits signals of its own, so counting starts here.
    changes->clear();
    resets->clear();
    steps(shape());
    QCOMPARE(changes->count(), 0); // in the next pass, not at once
    pass();
    QCOMPARE(announced(), expected);
    QCOMPARE(resets->count(), 0);
    QCOMPARE(layouts.count(), 0);
    // A second pass without new changes must add nothing, which shows that the waiting rows were
    // forgotten once announced.
    pass();
    QCOMPARE(announced(), expected); // once per pass
    if (!expected.isEmpty()) {
        // Row 3 of the first group, value column: the cell has to deliver the new value after the
        // announcement, not what was read when the row was built.
        const QModelIndex label = model()->index(3, 1, model()->index(0, 0));
        QCOMPARE(label.data().toString(), shape().label());
    }
}

void tst_PropertyViewLive::rowsOfSeveralGroups()
{
    Shape other;
    addShape(shape(), "A");
    addShape(other, "B");
    changes->clear();
    shape().setLabel("x");
    other.setLabel("y");
    other.moveBy(1, 1);
    pass();
    // One range for A (label) and two for B (bounds in row 0, label in row 3). The label rows have
    // the same number but different parents, so they can't share a range.
    QCOMPARE(changes->count(), 3);
    // A set, because the order in which the groups are announced is left open.
    QSet<QPair<QString, int>> seen;
    for (const QList<QVariant>& args : *changes) {
        const QModelIndex first = args.at(0).toModelIndex();
        // Equal first and last index means a range of exactly one cell.
        QCOMPARE(args.at(1).toModelIndex(), first);
        seen.insert({first.parent().data().toString(), first.row()});
    }
    QCOMPARE(seen, (QSet<QPair<QString, int>>{{"A", 3}, {"B", 3}, {"B", 0}}));
}

void tst_PropertyViewLive::propertyWithoutSignal()
{
    // This property has no NOTIFY signal, so the model can't learn of the change by itself and the
    // pass below stays silent.
    shown->tree.addProperty("S", &shape(), "scale");
    changes->clear();
    shape().setScale(3);
    pass();
    QCOMPARE(changes->count(), 0);
    model()->refresh(); // the host's way for such properties
    QCOMPARE(changes->count(), 1);
}

void tst_PropertyViewLive::switchedOff()
{
    QVERIFY(shown->tree.isLiveUpdate());
    QVERIFY(model()->isLiveUpdate());
    // Switched off before the rows exist, so that adding them makes no connection in the first
    // place. The listener count of 0 below checks this, not just the missing announcement.
    shown->tree.setLiveUpdate(false);
    QVERIFY(!shown->tree.isLiveUpdate());
    addShape(shape());
    changes->clear();
    shape().setLabel("off");
    pass();
    QCOMPARE(changes->count(), 0);
    QCOMPARE(shape().listeners(SIGNAL(labelChanged(QString))), 0);

    model()->setLiveUpdate(true); // connects what is shown already
    shape().setLabel("on");
    pass();
    QCOMPARE(announced(), QList<Range>({{3, 3}}));

    // Rows waiting for the pass are dropped with it.
    shape().setLabel("again");
    model()->setLiveUpdate(false);
    pass();
    // Still the one announcement from "on": the row marked by "again" was waiting when live update
    // was switched off.
    QCOMPARE(changes->count(), 1);
}

void tst_PropertyViewLive::editorKeepsTypedText_data()
{
    // With autoUpdate an edit goes to the object at once; without it the row holds the value until
    // updateDirty.
    QTest::addColumn<bool>("autoUpdate");
    QTest::newRow("written at once") << true;
    QTest::newRow("held back") << false;
}

void tst_PropertyViewLive::editorKeepsTypedText()
{
    QFETCH(bool, autoUpdate);
    addShape(shape());
    model()->setAutoUpdate(autoUpdate);
    QPropertyViewItem* label = model()->propertyItem(&shape(), "S.label", true);
    shown->tree.editItem(label);
    auto* delegate = qobject_cast<QPropertyViewDelegate*>(shown->tree.itemDelegate());
    auto* edit = qobject_cast<QLineEdit*>(delegate->getEditor());
    QVERIFY(edit);
    edit->setText("typed");
    // Read after the editor was opened, because opening it can already store a value in the row.
    const QVariant held = label->data();
    QSignalSpy edits(&shown->tree, &QPropertyViewTree::valueChanged);

    // The host changes the property while the user is typing. The open editor must keep its text,
    // the object keeps the host's value, and the row's update must not be reported as a user edit.
    shape().setLabel("host");
    pass();
    QCOMPARE(edit->text(), QStringLiteral("typed"));
    QCOMPARE(shape().label(), QStringLiteral("host"));
    QCOMPARE(edits.count(), 0);
    // Held back, the row shows what opening the editor stored; written at once, the object's.
    QCOMPARE(label->data(), autoUpdate ? QVariant(QStringLiteral("host")) : held);
    // Closing commits the typed text, so in both modes the row ends with "typed" and the host's
    // value is overwritten in it.
    shown->tree.closeCurrentEditor();
    QCOMPARE(label->data().toString(), QStringLiteral("typed"));
}

void tst_PropertyViewLive::valueShownWhenEditorCloses()
{
    shown->tree.addProperty("S", &shape(), "kind");
    shown->tree.expandAll();
    QPropertyViewItem* kind = model()->propertyItem(&shape(), "S.kind", true);
    shown->tree.editItem(kind);
    auto* delegate = qobject_cast<QPropertyViewDelegate*>(shown->tree.itemDelegate());
    auto* combo = qobject_cast<QComboBox*>(delegate->getEditor());
    QVERIFY(combo);
    shape().setKind(Shape::Arc);
    pass();
    // The pass left the open editor alone: it still offers the value it was opened with, while the
    // object is already at Arc.
    QCOMPARE(combo->currentText(), QStringLiteral("Line"));
    // closeEditor is a protected slot of the item view, so it is called by name. The revert hint
    // stands for leaving the editor without committing; the combo's old "Line" must not reach the
    // object.
    QVERIFY(QMetaObject::invokeMethod(&shown->tree, "closeEditor", Q_ARG(QWidget*, combo),
                                      Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::RevertModelCache)));
    QCOMPARE(shape().kind(), Shape::Arc);
    // Read through the proxy, as the view does: the change that came while the editor was open is
    // shown after closing.
    QCOMPARE(shown->proxyIndex(kind, 1).data().toInt(), int(Shape::Arc));
}

void tst_PropertyViewLive::heldValueStays()
{
    addShape(shape());
    model()->setAutoUpdate(false);
    // Without auto update the 50 stays in the row as a held edit and the object isn't written.
    QVERIFY(model()->setProperty(&shape(), "S.weight", 50));
    shape().setWeight(30);
    pass();
    QPropertyViewItem* weight = model()->propertyItem(&shape(), "S.weight", true);
    const QModelIndex cell = model()->indexFromItem(weight, 1);
    // The host's 30 triggers a pass, but a held edit takes precedence over what the object
    // reports. The coloured background marks the cell as held.
    QCOMPARE(cell.data().toInt(), 50);
    QCOMPARE(cell.data(Qt::BackgroundRole).value<QColor>(), QColor(240, 100, 100));
    QCOMPARE(shape().weight(), 30);
    // Writes the held 50 over the host's 30.
    model()->updateDirty();
    QCOMPARE(shape().weight(), 50);
}

void tst_PropertyViewLive::valueAtConstructionKept()
{
    addShape(shape());
    std::map<QString, QVariant> values;
    model()->getChangedNameValues(values, false);
    QVERIFY(values.empty());
    shape().setLabel("changed");
    pass();
    QPropertyViewItem* label = model()->propertyItem(&shape(), "S.label", true);
    // The initial value is the one from when the row was built. If a live update moved it along,
    // label would no longer count as changed below.
    QCOMPARE(label->initValue().toString(), QStringLiteral("shape"));
    model()->getChangedNameValues(values, false);
    QCOMPARE(values.size(), size_t(1));
    QCOMPARE(values["S.label"].toString(), QStringLiteral("changed"));
}

void tst_PropertyViewLive::rowsGoneBeforeThePass_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("group removed") << "remove";
    QTest::newRow("model cleared") << "clear";
    QTest::newRow("in a batch") << "batch";
}

void tst_PropertyViewLive::rowsGoneBeforeThePass()
{
    QFETCH(QString, how);
    auto* own = new Shape;
    addShape(*own);
    changes->clear();
    // Leaves rows 3 and 0 waiting, so that their removal below happens between the signal and the
    // pass.
    own->setLabel("x");
    own->moveBy(1, 1);
    // Constructed in all three cases, with a null model where no batch is wanted. In the batch
    // case it is still open during the pass below, as it lives until the end of the function.
    QPropertyViewBatch batch(how == "batch" ? model() : nullptr);
    if (how == "remove" || how == "batch")
        model()->removeProperties("S", nullptr);
    else if (how == "clear")
        model()->clear();
    // Rows and object are both gone when the pass runs, so a waiting entry that was kept would
    // refer to either of them after its end.
    delete own;
    pass();
    QCOMPARE(changes->count(), 0);
}

void tst_PropertyViewLive::objectOrModelGoneBeforeThePass()
{
    auto* own = new Shape;
    addShape(*own);
    changes->clear();
    own->setLabel("x");
    // Here the rows stay and their object dies while label is waiting.
    delete own;
    pass();
    QCOMPARE(changes->count(), 1); // the row stays, now without value
    QCOMPARE(model()->index(3, 1, model()->index(0, 0)).data(), QVariant());

    auto* alone = new QPropertyViewModel;
    {
        // The inner scope ends the tester before its model is deleted.
        QAbstractItemModelTester tester(alone);
        alone->addProperty("S", &shape(), "label");
        shape().setLabel("y");
    }
    // The model dies with a row waiting. The pass afterwards has nothing to compare; it must
    // simply run without touching the deleted model.
    delete alone;
    pass();
}

void tst_PropertyViewLive::receiverChangesTheTree()
{
    addShape(shape());
    changes->clear();
    // Empties the model from inside its own announcement. Rows 0 and 3 are two separate ranges, so
    // the second is still due when the first receiver removes its row.
    connect(model(), &QAbstractItemModel::dataChanged, this, [this] { model()->clear(); });
    shape().setLabel("x");
    shape().moveBy(1, 1);
    pass();
    QCOMPARE(changes->count(), 1); // the second row went with the first receiver's clear
    QCOMPARE(model()->rowCount(), 0);
}

void tst_PropertyViewLive::oneConnectionPerSignal()
{
    addShape(shape());
    QCOMPARE(shape().listeners(SIGNAL(styleChanged())), 1); // weight and color
    // The same object in a second group: four rows now depend on styleChanged, still through one
    // connection.
    addShape(shape(), "Again");
    QCOMPARE(shape().listeners(SIGNAL(styleChanged())), 1);
    model()->removeProperties("S", nullptr);
    QCOMPARE(shape().listeners(SIGNAL(styleChanged())), 1); // still shown under Again
    // Removes the last rows of the shape, and with them its last connections.
    model()->clear();
    QCOMPARE(shape().listeners(SIGNAL(styleChanged())), 0);
    QCOMPARE(shape().listeners(SIGNAL(boundsChanged())), 0);
    // Shown again after a rebuild, as hosts do on every selection change.
    for (int i = 0; i < 3; ++i) {
        model()->clear();
        addShape(shape());
    }
    // Connections must not pile up over the three rebuilds. A leftover one would make this count
    // larger than 1.
    QCOMPARE(shape().listeners(SIGNAL(styleChanged())), 1);
    changes->clear();
    shape().setWeight(7);
    pass();
    QCOMPARE(announced(), QList<Range>({{1, 2}}));
}

void tst_PropertyViewLive::newObjectAfterOneDied()
{
    // Address reuse is up to the allocator, so several rounds make it more likely to happen.
    for (int round = 0; round < 3; ++round) {
        // The model keeps rows of a dead object; objects made later may take its address.
        auto* gone = new Shape;
        shown->tree.addProperty("Gone", gone, "label");
        delete gone;
        auto* fresh = new Shape;
        addShape(*fresh, "Fresh");
        changes->clear();
        fresh->setLabel("seen");
        pass();
        // Exactly one: the new object's row is announced, and the dead object's row isn't mistaken
        // for it. The listener count shows that leftovers of the old address didn't keep the new
        // object from being connected.
        QCOMPARE(changes->count(), 1);
        QCOMPARE(fresh->listeners(SIGNAL(labelChanged(QString))), 1);
        model()->clear();
        delete fresh;
    }
}

void tst_PropertyViewLive::filteredView()
{
    addShape(shape());
    shown->tree.setFilter("label");
    changes->clear();
    QSignalSpy proxyChanges(shown->tree.filterModel(), &QAbstractItemModel::dataChanged);
    shape().setLabel("x");
    shape().setWeight(3); // filtered out
    pass();
    // The source model announces rows 1 to 3 without regard to the filter.
    QCOMPARE(announced(), QList<Range>({{1, 3}}));
    // The proxy passes on just the part it shows, the label row, so its receivers get one change.
    QCOMPARE(proxyChanges.count(), 1);
    QCOMPARE(proxyChanges.at(0).at(0).toModelIndex().data().toString(), QStringLiteral("x"));
}

QTEST_MAIN(tst_PropertyViewLive)
#include "tst_propertyviewlive.moc"
