// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "probeitem.h"

#include <PlivUiFoundation/PropertyView/QPropertyViewModel.h>
#include <PlivUiFoundation/PropertyWidget/QPropertyWidgetItemConstraints.h>
#include <PlivUiFoundation/PropertyWidget/QPropertyWidgetView.h>

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>

// A view with its model watched by the model tester from the start.
class Grid
{
public:
    // The view is declared before the tester, so its model exists when the tester attaches. In
    // Fatal mode a broken model rule ends the program at the change that caused it.
    Grid()
        : tester(view.model(), QAbstractItemModelTester::FailureReportingMode::Fatal) {}

    QAbstractItemModel* model() const { return view.model(); }
    // Climbs to the category and builds the index on the way back. A category is recognised by
    // having no grandparent, since its own parent is a root item outside the model. For an item in
    // a second-level branch, the branch's index is built first, below its category. Parents are
    // asked for in column 0, the only column with children; an item not found gives row -1 and so
    // an invalid index.
    QModelIndex indexOf(QPropertyWidgetItem* item, int column = 0) const
    {
        if (!item->parent() || !item->parent()->parent())
            return model()->index(view.categories().indexOf(item), column);
        return model()->index(item->parent()->children().indexOf(item), column, indexOf(item->parent()));
    }

    QPropertyWidgetView view;
    QAbstractItemModelTester tester;
};

// Marks every text it translates with its context, so a test sees which texts pass through.
class MarkingTranslator : public QTranslator
{
public:
    // Gives "QPropertyWidgetModel:Name" for the text "Name" in that context, so the result reveals
    // both that a text was translated and in which context.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return QString::fromLatin1(context) + QLatin1Char(':') + QString::fromUtf8(sourceText);
    }
    // A translator without a loaded file counts as empty, and installTranslator() returns false
    // for an empty one. The texts here come from translate(), so it has to report otherwise.
    bool isEmpty() const override { return false; }
};

// Each test builds its own view or grid, and the counts in its signal spies start at zero from the
// point where the spy is made.
class tst_PropertyGridModel : public QObject
{
    Q_OBJECT

private slots:
    void structure();
    void removeAndClear();
    void deleteItemInGrid();
    void adoptSubtree();
    void constraintsBeforeAndAfterAdoption();
    void refusedAdoptions();
    void addCategoryAnnouncesOneRow();
    void resetContent();
    void indexesOutsideTheTree();
    void dataRoles_data();
    void dataRoles();
    void setData();
    void setValueAnnouncesOnce();
    void receiverRemovesChangedItem_data();
    void receiverRemovesChangedItem();
    void nestedReceiverRemovesOuterItem();
    void headerAndFlags();
    void headerTranslation();
    void itemsAndFindItem();
    void expandCollapse();
    void receiverEmptiesGridOnExpansion_data();
    void receiverEmptiesGridOnExpansion();
    void largeGrid();
};

void tst_PropertyGridModel::structure()
{
    Grid grid;
    QPropertyWidgetItem* first = grid.view.addCategory(QStringLiteral("First"), nullptr);
    auto* own = new QPropertyWidgetItem(QStringLiteral("Own"));
    // When an item is handed in it is adopted and returned as it is; the caption argument is then
    // not used.
    QCOMPARE(grid.view.addCategory(QStringLiteral("ignored"), own), own);
    QVERIFY(first->isCategory() && own->isCategory());
    QCOMPARE(own->caption(), QStringLiteral("Own"));
    QCOMPARE(grid.view.categories(), (QList<QPropertyWidgetItem*>{first, own}));
    QCOMPARE(first->view(), &grid.view);

    QPropertyWidgetItem* a = first->addChildItem(new QPropertyWidgetItem(QStringLiteral("a")));
    QPropertyWidgetItem* b = first->addChildItem(new QPropertyWidgetItem(QStringLiteral("b")));
    QPropertyWidgetItem* deep = b->addChildItem(new QPropertyWidgetItem(QStringLiteral("deep")));
    QVERIFY(!a->isCategory());
    QCOMPARE(a->parent(), first);
    QCOMPARE(deep->view(), &grid.view);

    QAbstractItemModel* model = grid.model();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->rowCount(grid.indexOf(first)), 2);
    // Only column 0 has children. The value cell of the same row reports none, and asking for a
    // child below it gives an invalid index.
    QCOMPARE(model->rowCount(grid.indexOf(first, 1)), 0);
    QCOMPARE(model->index(0, 0, grid.indexOf(first, 1)), QModelIndex());
    const QModelIndex deepIndex = grid.indexOf(deep, 1);
    // The item has no value yet, so its value cell shows an empty text while the caption cell has
    // its own.
    QCOMPARE(deepIndex.data().toString(), QString());
    QCOMPARE(grid.indexOf(deep).data().toString(), QStringLiteral("deep"));
    // The parent is reported in column 0 although the child's index is in column 1; views and the
    // tester depend on this.
    QCOMPARE(model->parent(deepIndex), grid.indexOf(b));
    QCOMPARE(model->parent(grid.indexOf(b)), grid.indexOf(first));
    QCOMPARE(model->parent(grid.indexOf(first)), QModelIndex());
}

void tst_PropertyGridModel::removeAndClear()
{
    Grid grid;
    QPropertyWidgetItem* category = grid.view.addCategory(QStringLiteral("C"), nullptr);
    QList<QPropertyWidgetItem*> children;
    for (int i = 0; i < 4; ++i)
        children << category->addChildItem(new QPropertyWidgetItem(QString::number(i)));
    // Gives one child a row of its own, so that clear() below also has to remove a nested row.
    children[2]->addChildItem(new QPropertyWidgetItem(QStringLiteral("below")));
    // Turns null when the item is destroyed, which shows that removing an item also deletes it.
    QPointer<QPropertyWidgetItem> removed = children[1];
    QSignalSpy aboutToRemove(grid.model(), &QAbstractItemModel::rowsAboutToBeRemoved);

    category->removeChildItem(children[1]);
    QVERIFY(removed.isNull());
    QCOMPARE(aboutToRemove.count(), 1);
    // The signal's arguments are the parent, the first row and the last row, so this is the row
    // the item had before its removal.
    QCOMPARE(aboutToRemove[0][1].toInt(), 1);
    QCOMPARE(category->children(), (QList<QPropertyWidgetItem*>{children[0], children[2], children[3]}));
    // Rows behind the gap move up: the last child goes from row 3 to row 2, and its index must
    // still lead to its own caption.
    QCOMPARE(grid.indexOf(children[3]).row(), 2);
    QCOMPARE(grid.indexOf(children[3]).data().toString(), QStringLiteral("3"));

    // Not a child of this item: nothing happens.
    children[0]->removeChildItem(children[3]);
    category->removeChildItem(nullptr);
    QCOMPARE(category->children().size(), 3);

    // The three remaining children go in one announcement for rows 0 to 2, and the nested row gets
    // none of its own.
    category->clear();
    QCOMPARE(aboutToRemove.count(), 2);
    QCOMPARE(aboutToRemove[1][1].toInt(), 0);
    QCOMPARE(aboutToRemove[1][2].toInt(), 2);
    QVERIFY(category->children().isEmpty());
    // Clearing an empty item must not announce an empty range, so the count stays at 2.
    category->clear();
    QCOMPARE(aboutToRemove.count(), 2);
    // A cleared category remains in the grid and can be filled again.
    category->addChildItem(new QPropertyWidgetItem(QStringLiteral("again")));
    QCOMPARE(grid.model()->rowCount(grid.indexOf(category)), 1);
}

void tst_PropertyGridModel::deleteItemInGrid()
{
    Grid grid;
    QPropertyWidgetItem* category = grid.view.addCategory(QStringLiteral("C"), nullptr);
    QPropertyWidgetItem* a = category->addChildItem(new QPropertyWidgetItem(QStringLiteral("a")));
    QPropertyWidgetItem* b = category->addChildItem(new QPropertyWidgetItem(QStringLiteral("b")));
    a->addChildItem(new QPropertyWidgetItem(QStringLiteral("a1")));
    QSignalSpy removed(grid.model(), &QAbstractItemModel::rowsRemoved);

    // Deleting an item directly has to tell the model just as removeChildItem() does. The child
    // below it goes along without a separate signal.
    delete a;
    QCOMPARE(removed.count(), 1);
    QCOMPARE(category->children(), QList<QPropertyWidgetItem*>{b});
    QCOMPARE(grid.indexOf(b).row(), 0);
    // Announces a change for the sibling that has just moved from row 1 to row 0; the model must
    // now find it there.
    b->setValue(1);
    // The category takes its remaining child with it, so neither pointer may be used afterwards.
    delete category;
    QVERIFY(grid.view.categories().isEmpty());
    QCOMPARE(grid.model()->rowCount(), 0);
}

void tst_PropertyGridModel::adoptSubtree()
{
    Grid grid;
    auto* category = new QPropertyWidgetItem(QStringLiteral("C"));
    // This child joins its parent before there is any grid, so it has no view until the whole
    // subtree is adopted.
    QPropertyWidgetItem* child = category->addChildItem(new QPropertyWidgetItem(QStringLiteral("child")));
    auto* branch = new QPropertyWidgetItem(QStringLiteral("branch"));
    QPropertyWidgetItem* leaf = branch->addChildItem(new QPropertyWidgetItem(QStringLiteral("leaf")));

    // Both ways into the grid are tried: a category that already has a child, and a branch with a
    // leaf added below a category already in the grid. The view must reach every level.
    grid.view.addCategory(QString(), category);
    category->addChildItem(branch);
    for (QPropertyWidgetItem* item : {category, child, branch, leaf})
        QCOMPARE(item->view(), &grid.view);

    // Items added with their subtree take part in the grid like any other.
    QSignalSpy viewChanged(&grid.view, &QPropertyWidgetView::valueChanged);
    QSignalSpy dataChanged(grid.model(), &QAbstractItemModel::dataChanged);
    leaf->setValue(5);
    QCOMPARE(viewChanged.count(), 1);
    QCOMPARE(dataChanged.count(), 1);
    // The leaf is two levels below its category. Its index comes out right only if each ancestor's
    // position is known after the adoption.
    QCOMPARE(dataChanged[0][0].value<QModelIndex>(), grid.indexOf(leaf, 1));
    QCOMPARE(grid.model()->rowCount(grid.indexOf(branch)), 1);
}

void tst_PropertyGridModel::constraintsBeforeAndAfterAdoption()
{
    // Constraints made before an item joins the grid, and made while it is in it, keep the
    // item's parent and grid, and children added afterwards still join the grid.
    Grid grid;
    QPropertyWidgetItem* category = grid.view.addCategory(QStringLiteral("C"), nullptr);
    auto* early = new QPropertyWidgetItem(QStringLiteral("early"));
    early->constraints()->addConstraint(QStringLiteral("x"), 1);
    QCOMPARE(category->addChildItem(early), early);
    QPropertyWidgetItem* late = category->addChildItem(new QPropertyWidgetItem(QStringLiteral("late")));
    late->constraints()->addConstraint(QStringLiteral("y"), 2);

    // Both items must behave alike, whether their constraints were made before or after they
    // joined the grid.
    for (QPropertyWidgetItem* item : {early, late}) {
        QCOMPARE(item->parent(), category);
        QCOMPARE(item->view(), &grid.view);
        QCOMPARE(item->constraints()->count(), 1);
        QSignalSpy inserted(grid.model(), &QAbstractItemModel::rowsInserted);
        QPropertyWidgetItem* child = item->addChildItem(new QPropertyWidgetItem(QStringLiteral("child")));
        QCOMPARE(inserted.count(), 1);
        // The insertion has to name the item itself as the parent, in column 0.
        QCOMPARE(inserted[0][0].value<QModelIndex>(), grid.indexOf(item));
        QCOMPARE(child->view(), &grid.view);
        QCOMPARE(grid.model()->parent(grid.indexOf(child)), grid.indexOf(item));
    }
    QCOMPARE(early->constraints()->constraintText(0), QStringLiteral("x"));
    // Removes an item that has constraints and a child; the other one then moves from row 1 to row
    // 0.
    category->removeChildItem(early);
    QCOMPARE(category->children(), QList<QPropertyWidgetItem*>{late});
    QCOMPARE(grid.indexOf(late).row(), 0);
}

void tst_PropertyGridModel::refusedAdoptions()
{
    Grid grid;
    QPropertyWidgetView other;
    QPropertyWidgetItem* category = grid.view.addCategory(QStringLiteral("C"), nullptr);
    QPropertyWidgetItem* child = category->addChildItem(new QPropertyWidgetItem(QStringLiteral("a")));
    QSignalSpy inserted(grid.model(), &QAbstractItemModel::rowsInserted);

    // A null result means refusal. Items already in a grid are refused by that grid and by another
    // one, whether they are categories or children.
    QVERIFY(!grid.view.addCategory(QString(), category));
    QVERIFY(!grid.view.addCategory(QString(), child));
    QVERIFY(!other.addCategory(QString(), child));
    // Accepting an ancestor, or the item itself, as a child would close a loop in the tree, and
    // walking up to the root would never end.
    QVERIFY(!child->addChildItem(category));
    QVERIFY(!child->addChildItem(child));
    QVERIFY(!category->addChildItem(child));
    // The parent of a category is the grid's root item, which must not become a row anywhere.
    QVERIFY(!child->addChildItem(category->parent()));
    QVERIFY(!other.addCategory(QString(), category->parent()));
    // A refusal must leave no trace: no announced row and no additional category in either grid.
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(grid.view.categories().size(), 1);
    QVERIFY(other.categories().isEmpty());
}

void tst_PropertyGridModel::addCategoryAnnouncesOneRow()
{
    Grid grid;
    grid.view.addCategory(QStringLiteral("A"), nullptr);
    QSignalSpy aboutToInsert(grid.model(), &QAbstractItemModel::rowsAboutToBeInserted);
    QSignalSpy inserted(grid.model(), &QAbstractItemModel::rowsInserted);

    grid.view.addCategory(QStringLiteral("B"), nullptr);
    QCOMPARE(aboutToInsert.count(), 1);
    QCOMPARE(inserted.count(), 1);
    // An invalid parent stands for the top level. The first category holds row 0, so the new one
    // is announced as row 1 alone and not as a reset of the whole list.
    QCOMPARE(inserted[0][0].value<QModelIndex>(), QModelIndex());
    QCOMPARE(inserted[0][1].toInt(), 1);
    QCOMPARE(inserted[0][2].toInt(), 1);
}

void tst_PropertyGridModel::resetContent()
{
    Grid grid;
    QSignalSpy aboutToRemove(grid.model(), &QAbstractItemModel::rowsAboutToBeRemoved);
    // Emptying an empty grid announces nothing.
    grid.view.resetContent();
    QCOMPARE(aboutToRemove.count(), 0);
    QVERIFY(grid.view.categories().isEmpty());

    QPropertyWidgetItem* a = grid.view.addCategory(QStringLiteral("A"), nullptr);
    a->addChildItem(new QPropertyWidgetItem(QStringLiteral("a1")));
    grid.view.addCategory(QStringLiteral("B"), nullptr);
    QPointer<QPropertyWidgetItem> watched = a;
    QItemSelectionModel* selection = grid.view.selectionModel();

    grid.view.resetContent();
    QVERIFY(watched.isNull());
    // Both categories leave in one range, rows 0 to 1. The child below the first one is not
    // announced separately.
    QCOMPARE(aboutToRemove.count(), 1);
    QCOMPARE(aboutToRemove[0][1].toInt(), 0);
    QCOMPARE(aboutToRemove[0][2].toInt(), 1);
    QVERIFY(grid.view.categories().isEmpty());
    QCOMPARE(grid.model()->rowCount(), 0);
    // The selection model must survive, since code connected to it would otherwise go on listening
    // to an object that is no longer used.
    QCOMPARE(grid.view.selectionModel(), selection);

    grid.view.addCategory(QStringLiteral("C"), nullptr)->addChildItem(new QPropertyWidgetItem(QStringLiteral("c1")));
    // The count is 1 because items() lists the new child and not the category above it.
    QCOMPARE(grid.view.items().size(), 1);
}

void tst_PropertyGridModel::indexesOutsideTheTree()
{
    Grid grid;
    grid.view.addCategory(QStringLiteral("A"), nullptr)->addChildItem(new QPropertyWidgetItem(QStringLiteral("a1")));
    QAbstractItemModel* model = grid.model();
    // The model has two columns and here one category with one child, so column 2, row 1 at the
    // top and row 1 below the category all lie just outside.
    QCOMPARE(model->index(0, 2), QModelIndex());
    QCOMPARE(model->index(0, -1), QModelIndex());
    QCOMPARE(model->index(-1, 0), QModelIndex());
    QCOMPARE(model->index(1, 0), QModelIndex());
    QCOMPARE(model->index(1, 0, model->index(0, 0)), QModelIndex());
    QCOMPARE(model->columnCount(), 2);
    // An invalid index stands for the root, which is no row: it has no flags and no data, and it
    // takes none.
    QCOMPARE(model->flags(QModelIndex()), Qt::NoItemFlags);
    QCOMPARE(model->data(QModelIndex()), QVariant());
    QVERIFY(!model->setData(QModelIndex(), 1));

    // An index of another model names no row here.
    QPropertyWidgetView other;
    other.addCategory(QStringLiteral("X"), nullptr);
    // Row 0 and column 0 would fit this model as well, so only the model recorded in the index
    // tells it apart. It must not be taken for the category at the same place.
    const QModelIndex foreign = other.model()->index(0, 0);
    QCOMPARE(model->rowCount(foreign), 0);
    QCOMPARE(model->index(0, 0, foreign), QModelIndex());
}

void tst_PropertyGridModel::dataRoles_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("caption") << int(Qt::DisplayRole) << 0 << QVariant(QStringLiteral("Width"));
    // The cell gives the stored number itself, not a formatted text, so the expected variant holds
    // a double.
    QTest::newRow("value as stored") << int(Qt::DisplayRole) << 1 << QVariant(12.5);
    // An invalid variant means that the model offers nothing for the role, and this holds for the
    // edit role even when a value is set.
    QTest::newRow("edit") << int(Qt::EditRole) << 1 << QVariant();
    QTest::newRow("tooltip") << int(Qt::ToolTipRole) << 0 << QVariant();
    QTest::newRow("decoration") << int(Qt::DecorationRole) << 1 << QVariant();
}

void tst_PropertyGridModel::dataRoles()
{
    QFETCH(int, role);
    QFETCH(int, column);
    QFETCH(QVariant, expected);
    Grid grid;
    QPropertyWidgetItem* item = grid.view.addCategory(QStringLiteral("Width"), nullptr);
    item->setValue(12.5);
    QCOMPARE(grid.indexOf(item, column).data(role), expected);
}

void tst_PropertyGridModel::setData()
{
    Grid grid;
    QPropertyWidgetItem* category = grid.view.addCategory(QStringLiteral("C"), nullptr);
    auto* color = static_cast<ProbeColorItem*>(category->addChildItem(new ProbeColorItem(QStringLiteral("Colour"))));
    const QModelIndex index = grid.indexOf(color, 1);
    QSignalSpy dataChanged(grid.model(), &QAbstractItemModel::dataChanged);

    // A role other than the edit role is refused: the value stays unset and no signal is sent.
    QVERIFY(!grid.model()->setData(index, QColor(Qt::red), Qt::DisplayRole));
    QVERIFY(!color->value().isValid());
    QCOMPARE(dataChanged.count(), 0);

    // The text is not taken over as a colour and the value stays unset, yet the call returns true
    // and announces the edit once, with the edit role.
    QVERIFY(grid.model()->setData(index, QStringLiteral("red"), Qt::EditRole));
    QVERIFY(!color->value().isValid());
    QCOMPARE(dataChanged.count(), 1);
    QCOMPARE(dataChanged[0][0].value<QModelIndex>(), index);
    QCOMPARE(dataChanged[0][2].value<QVector<int>>(), QVector<int>{Qt::EditRole});

    QVERIFY(grid.model()->setData(index, QColor(Qt::red), Qt::EditRole));
    QCOMPARE(color->value(), QVariant(QColor(Qt::red)));
    // One signal from the text above plus two from the colour make 3.
    QCOMPARE(dataChanged.count(), 3); // the item's own notification, then the edit's
}

void tst_PropertyGridModel::setValueAnnouncesOnce()
{
    Grid grid;
    QPropertyWidgetItem* category = grid.view.addCategory(QStringLiteral("C"), nullptr);
    QPropertyWidgetItem* item = category->addChildItem(new QPropertyWidgetItem(QStringLiteral("a")));
    QSignalSpy dataChanged(grid.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy viewChanged(&grid.view, &QPropertyWidgetView::valueChanged);
    QSignalSpy itemChanged(item, &QPropertyWidgetItem::valueChanged);

    item->setValue(QStringLiteral("x"));
    QCOMPARE(dataChanged.count(), 1);
    QCOMPARE(dataChanged[0][0].value<QModelIndex>(), grid.indexOf(item, 1));
    QCOMPARE(dataChanged[0][1].value<QModelIndex>(), grid.indexOf(item, 1));
    // An empty role list tells receivers in Qt's convention that any role may have changed.
    QVERIFY(dataChanged[0][2].value<QVector<int>>().isEmpty());
    QCOMPARE(viewChanged.count(), 1);
    QCOMPARE(viewChanged[0][0].value<QPropertyWidgetItem*>(), item);
    QCOMPARE(viewChanged[0][1].value<QVariant>(), QVariant(QStringLiteral("x")));
    QCOMPARE(itemChanged.count(), 1);

    // Setting an equal value stays silent at all three levels, so the counts remain at 1.
    item->setValue(QStringLiteral("x"));
    QCOMPARE(dataChanged.count(), 1);
    QCOMPARE(viewChanged.count(), 1);
    QCOMPARE(itemChanged.count(), 1);
}

void tst_PropertyGridModel::receiverRemovesChangedItem_data()
{
    QTest::addColumn<bool>("onModel");
    QTest::addColumn<int>("viewSignals");
    // The expected counts follow from the order of the signals: the model's dataChanged first,
    // then the view's valueChanged, then the item's. Removal during the first leaves the view
    // silent; during the second, the view's signal has already been counted.
    QTest::newRow("model's dataChanged") << true << 0;
    QTest::newRow("view's valueChanged") << false << 1;
}

void tst_PropertyGridModel::receiverRemovesChangedItem()
{
    QFETCH(bool, onModel);
    QFETCH(int, viewSignals);
    Grid grid;
    QPropertyWidgetItem* category = grid.view.addCategory(QStringLiteral("C"), nullptr);
    QPointer<QPropertyWidgetItem> item = category->addChildItem(new QPropertyWidgetItem(QStringLiteral("a")));
    QSignalSpy viewChanged(&grid.view, &QPropertyWidgetView::valueChanged);
    QSignalSpy itemChanged(item.data(), &QPropertyWidgetItem::valueChanged);
    // Runs inside the item's own setValue() and deletes the item there. After each signal
    // setValue() therefore has to find out whether the item still exists before it goes on.
    const auto remove = [&] { category->removeChildItem(item); };
    if (onModel)
        connect(grid.model(), &QAbstractItemModel::dataChanged, &grid.view, remove);
    else
        connect(&grid.view, &QPropertyWidgetView::valueChanged, &grid.view, remove);

    item->setValue(QStringLiteral("x"));
    QVERIFY(item.isNull());
    QVERIFY(category->children().isEmpty());
    QCOMPARE(viewChanged.count(), viewSignals);
    // The item's own signal comes last, so in both cases the item is gone before it could be sent.
    QCOMPARE(itemChanged.count(), 0);
}

void tst_PropertyGridModel::nestedReceiverRemovesOuterItem()
{
    // The change of a sets b, and b's change removes a: b still announces its own change, a
    // does not, and nothing touches a afterwards.
    Grid grid;
    QPropertyWidgetItem* category = grid.view.addCategory(QStringLiteral("C"), nullptr);
    QPointer<QPropertyWidgetItem> a = category->addChildItem(new QPropertyWidgetItem(QStringLiteral("a")));
    QPointer<QPropertyWidgetItem> b = category->addChildItem(new QPropertyWidgetItem(QStringLiteral("b")));
    QSignalSpy aChanged(a.data(), &QPropertyWidgetItem::valueChanged);
    QSignalSpy bChanged(b.data(), &QPropertyWidgetItem::valueChanged);
    // The calls nest: setting a reaches this receiver, which sets b, which reaches it again and
    // removes a. Control then returns first to b, which is alive, and afterwards to the call begun
    // on a, which is not.
    connect(&grid.view, &QPropertyWidgetView::valueChanged, &grid.view, [&](QPropertyWidgetItem* item) {
        if (item == a)
            b->setValue(2);
        else if (item == b)
            category->removeChildItem(a);
    });

    a->setValue(1);
    QVERIFY(a.isNull());
    QVERIFY(!b.isNull());
    // The item's own signal follows the view's, so a is removed before its turn comes, while b
    // still gets to send its signal.
    QCOMPARE(aChanged.count(), 0);
    QCOMPARE(bChanged.count(), 1);
    QCOMPARE(category->children(), QList<QPropertyWidgetItem*>{b});
}

void tst_PropertyGridModel::headerAndFlags()
{
    Grid grid;
    QAbstractItemModel* model = grid.model();
    QCOMPARE(model->headerData(0, Qt::Horizontal), QVariant(QStringLiteral("Name")));
    QCOMPARE(model->headerData(1, Qt::Horizontal), QVariant(QStringLiteral("Value")));
    // There are just two sections, a horizontal header and a display text; anything else gives an
    // invalid variant.
    QCOMPARE(model->headerData(2, Qt::Horizontal), QVariant());
    QCOMPARE(model->headerData(0, Qt::Vertical), QVariant());
    QCOMPARE(model->headerData(0, Qt::Horizontal, Qt::ToolTipRole), QVariant());

    QPropertyWidgetItem* category = grid.view.addCategory(QStringLiteral("C"), nullptr);
    QPropertyWidgetItem* item = category->addChildItem(new QPropertyWidgetItem(QStringLiteral("a")));
    const Qt::ItemFlags editable = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
    // A category has the same flags as an ordinary item, the editable one included.
    QCOMPARE(model->flags(grid.indexOf(category, 1)), editable);
    QCOMPARE(model->flags(grid.indexOf(item, 1)), editable);
    item->setReadOnly(true);
    // Being read-only takes away the editable flag alone; the row can still be selected. It
    // applies to the caption column too.
    QCOMPARE(model->flags(grid.indexOf(item, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

// The grid's header is translated in its own context; the view's model shows the same texts
// as they stand.
void tst_PropertyGridModel::headerTranslation()
{
    MarkingTranslator translator;
    // Installed for the whole application, so the header texts of both models are looked up while
    // it is active; only those that pass through translation get the mark.
    QCoreApplication::installTranslator(&translator);
    Grid grid;
    QPropertyViewModel viewModel;
    QCOMPARE(grid.model()->headerData(0, Qt::Horizontal), QVariant(QStringLiteral("QPropertyWidgetModel:Name")));
    QCOMPARE(grid.model()->headerData(1, Qt::Horizontal), QVariant(QStringLiteral("QPropertyWidgetModel:Value")));
    QCOMPARE(grid.model()->headerData(-1, Qt::Horizontal), QVariant());
    QCOMPARE(viewModel.headerData(0, Qt::Horizontal), QVariant(QStringLiteral("Name")));
    QCOMPARE(viewModel.headerData(1, Qt::Horizontal), QVariant(QStringLiteral("Value")));
    QCOMPARE(viewModel.headerData(-1, Qt::Horizontal), QVariant());
    // Removed again so that later tests see unmarked texts.
    QCoreApplication::removeTranslator(&translator);
}

void tst_PropertyGridModel::itemsAndFindItem()
{
    Grid grid;
    QVERIFY(grid.view.items().isEmpty());
    // Zero is the id of an item that was given none, but without any items even this search finds
    // nothing.
    QVERIFY(!grid.view.findItem(0));

    QPropertyWidgetItem* first = grid.view.addCategory(QStringLiteral("First"), nullptr);
    // A category without children is listed itself; as soon as it gets a child, the child takes
    // its place.
    QCOMPARE(grid.view.items(), QList<QPropertyWidgetItem*>{first});
    QPropertyWidgetItem* a = first->addChildItem(new QPropertyWidgetItem(QStringLiteral("a")));
    QCOMPARE(grid.view.items(), QList<QPropertyWidgetItem*>{a});

    QPropertyWidgetItem* b = first->addChildItem(new QPropertyWidgetItem(QStringLiteral("b")));
    QPropertyWidgetItem* b1 = b->addChildItem(new QPropertyWidgetItem(QStringLiteral("b1")));
    QPropertyWidgetItem* second = grid.view.addCategory(QStringLiteral("Second"), nullptr);
    QPropertyWidgetItem* c = second->addChildItem(new QPropertyWidgetItem(QStringLiteral("c")));
    QPropertyWidgetItem* empty = grid.view.addCategory(QStringLiteral("Empty"), nullptr);
    // The list holds the items without children, from top to bottom. b is left out because b1 is
    // below it, and the last category is in because it is empty.
    QCOMPARE(grid.view.items(), (QList<QPropertyWidgetItem*>{a, b1, c, empty}));

    first->setId(7);
    b1->setId(7);
    c->setId(8);
    b->setId(9);
    // The search covers inner items as well as those in items(). Two items share id 7, and the
    // category wins because it comes before its descendants.
    QCOMPARE(grid.view.findItem(7), first);
    QCOMPARE(grid.view.findItem(8), c);
    QCOMPARE(grid.view.findItem(9), b);
    // Several items still have id 0; the first of them from the top is a.
    QCOMPARE(grid.view.findItem(0), a);
    QVERIFY(!grid.view.findItem(42));
    first->setId(1);
    // Changing the category's id makes the same search find b1, so no earlier result may be kept.
    QCOMPARE(grid.view.findItem(7), b1);
}

void tst_PropertyGridModel::expandCollapse()
{
    Grid grid;
    QPropertyWidgetItem* category = grid.view.addCategory(QStringLiteral("C"), nullptr);
    category->addChildItem(new QPropertyWidgetItem(QStringLiteral("a")));
    const QModelIndex index = grid.indexOf(category);

    category->expand();
    // Two states are compared here: whether the view shows the row open, and the flag the item
    // keeps for itself. Going through the item changes both.
    QVERIFY(grid.view.isExpanded(index));
    QVERIFY(category->isExpanded());
    category->collapse();
    QVERIFY(!grid.view.isExpanded(index));
    QVERIFY(!category->isExpanded());

    // Expanded by the user: expand() finds nothing to do and keeps the flag.
    grid.view.setExpanded(index, true);
    category->expand();
    // The row is open in the view while the item's flag says false, so isExpanded() of the item
    // does not report what the user sees.
    QVERIFY(!category->isExpanded());
    grid.view.setExpanded(index, false);
    category->collapse();
    QVERIFY(!category->isExpanded());
}

void tst_PropertyGridModel::receiverEmptiesGridOnExpansion_data()
{
    QTest::addColumn<bool>("expand");
    QTest::newRow("expand") << true;
    QTest::newRow("collapse") << false;
}

void tst_PropertyGridModel::receiverEmptiesGridOnExpansion()
{
    QFETCH(bool, expand);
    Grid grid;
    // The item is destroyed during the call made on it below, and this pointer is how the test
    // notices.
    QPointer<QPropertyWidgetItem> category = grid.view.addCategory(QStringLiteral("C"), nullptr);
    category->addChildItem(new QPropertyWidgetItem(QStringLiteral("a")));
    // Collapsing needs an open row. It is opened before the receivers are connected, as its
    // expanded signal would otherwise empty the grid too early.
    if (!expand)
        grid.view.setExpanded(grid.indexOf(category), true);
    const auto empty = [&grid] { grid.view.resetContent(); };
    connect(&grid.view, &QTreeView::expanded, &grid.view, empty);
    connect(&grid.view, &QTreeView::collapsed, &grid.view, empty);

    // The view's signal arrives inside this call and deletes the item, so the call must not touch
    // the item once the signal has been sent.
    if (expand)
        category->expand();
    else
        category->collapse();
    QVERIFY(category.isNull());
    QVERIFY(grid.view.categories().isEmpty());
}

void tst_PropertyGridModel::largeGrid()
{
    // Rows are kept per item rather than searched for; they must stay right across a long
    // sibling list, its children and a removal in the middle. Speed itself is measured by the
    // benchmark, not here.
    constexpr int Count = 10000;
    // A plain view without the model tester, which would run its checks over the model again at
    // each of the 10000 insertions.
    QPropertyWidgetView view;
    QAbstractItemModel* model = view.model();
    QPropertyWidgetItem* category = view.addCategory(QStringLiteral("C"), nullptr);
    QList<QPropertyWidgetItem*> items;
    items.reserve(Count);
    for (int i = 0; i < Count; ++i) {
        items.append(category->addChildItem(new QPropertyWidgetItem(QString::number(i))));
        // The id equals the position, which lets the search at the end ask for the last item by
        // number.
        items.last()->setId(unsigned(i));
    }
    // Rows far down the list, where a search among siblings would cost the most.
    constexpr int Deep = 100;
    // The last 100 rows, 9900 to 9999, get one child each, so that there are indexes whose parent
    // lies far down the list.
    for (int i = Count - Deep; i < Count; ++i)
        items[i]->addChildItem(new QPropertyWidgetItem(QString()));
    int lastChangedRow = -1;
    connect(model, &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex& topLeft) { lastChangedRow = topLeft.row(); });
    const QModelIndex categoryIndex = model->index(0, 0);

    int wrongParents = 0;
    // 10000 / 100 gives 100 rounds over 100 rows, which makes 10000 parent lookups. Mismatches are
    // added up and checked once after the loops.
    for (int round = 0; round < Count / Deep; ++round) {
        for (int row = Count - Deep; row < Count; ++row) {
            const QModelIndex item = model->index(row, 0, categoryIndex);
            wrongParents += model->parent(model->index(0, 1, item)) != item;
        }
    }
    QCOMPARE(wrongParents, 0);

    int missed = 0;
    for (int row = 0; row < Count; ++row) {
        items[row]->setValue(row);
        // The signal arrives during setValue(), so the row recorded by the receiver can be
        // compared at once; each mismatch adds one.
        missed += lastChangedRow != row;
    }
    QCOMPARE(missed, 0);

    QCOMPARE(view.findItem(Count - 1), items.last());
    // 9900 rows without children and the 100 children of the others add up to 10000 again; the 100
    // rows with a child are not listed.
    QCOMPARE(view.items().size(), Count);
    category->removeChildItem(items[Count / 2]);
    items.last()->setValue(-1);
    // Row 5000 is gone, so the last item has moved from 9999 to 9998 and has to announce itself
    // there.
    QCOMPARE(lastChangedRow, Count - 2);
    view.resetContent();
    QCOMPARE(model->rowCount(), 0);
}

QTEST_MAIN(tst_PropertyGridModel)
#include "tst_propertygridmodel.moc"
