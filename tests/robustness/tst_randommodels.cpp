// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

// Seeded random sequences of what hosts and users do to a property view and a property grid,
// with every model checked by QAbstractItemModelTester after each change.
#include "RandomSteps.h"
#include "RobustnessObjects.h"

#include "PlivUiFoundation/Platform/XmlPropExchange.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewFilter.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewTree.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidget.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidget.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItem.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItemConstraints.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetView.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>

#include <memory>
#include <vector>

namespace {

// Used when PLIV_ROBUSTNESS_SEED holds no number. The seeds are fixed so that an ordinary run
// repeats the same sequences. With these three, propertyView() runs six rows, two per seed, and
// propertyGrid() runs three.
const QList<quint32> DefaultSeeds = {1, 20240601, 977};

using Tester = QAbstractItemModelTester;

// Loaded by the "build from a definition" step of propertyGrid(). It holds one collapsed category
// with an item of each of four classes, the enumeration item carrying a constraint of its own, so
// nested definitions are read as well.
const char* const SheetDefinition = R"(<PropExchange>
  <Category Caption="Line" Expanded="false">
    <PropertyItem Class="PropertyWidgetItemDouble" Section="Line" PropName="Width"/>
    <PropertyItem Class="PropertyWidgetItemEnum" PropName="Type" EditorType="3">
      <Constraints><Constraint Type="2" UserData="1">Dashed</Constraint></Constraints>
    </PropertyItem>
    <PropertyItem Class="PropertyWidgetItemBool" Section="Line" PropName="Visible"/>
    <PropertyItem Class="PropertyWidgetItemColor" Section="Line" PropName="Color"/>
  </Category>
</PropExchange>)";

// In Fatal mode a failed check ends in qFatal(), which RandomSteps::report() sees while run() is
// under way, so the seed and step get printed. The checks last only as long as the returned
// tester, so callers must keep it in a variable for the whole test.
std::unique_ptr<Tester> fatalTester(QAbstractItemModel* model)
{
    return std::make_unique<Tester>(model, Tester::FailureReportingMode::Fatal);
}

// Every index of a model, depth first, column 0 and 1.
void collect(const QAbstractItemModel* model, const QModelIndex& parent, QModelIndexList& indexes)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column)
            indexes.append(model->index(row, column, parent));
        // Children are looked up under column 0 only, as is usual for tree models, so each row's
        // subtree is visited once and not once per column.
        collect(model, model->index(row, 0, parent), indexes);
    }
}

// Flattens the whole model first and then draws evenly from its cells, so deep rows are as likely
// as top ones. An empty model gives an invalid index and draws no number. The result is a plain
// QModelIndex, which has to be used before the model changes again.
QModelIndex randomIndex(RandomSteps& steps, const QAbstractItemModel* model)
{
    QModelIndexList indexes;
    collect(model, QModelIndex(), indexes);
    return indexes.isEmpty() ? QModelIndex() : indexes.at(steps.bounded(indexes.size()));
}

// Categories and everything beneath them, leaves or not.
QList<QPropertyWidgetItem*> allItems(const QPropertyWidget& grid)
{
    // The list grows while the loop walks it: children are appended behind the items still to be
    // visited, which gives breadth-first order. Categories A and B with a child x under A end as
    // A, B, x. Size and position are read afresh on each pass because appending may move the
    // list's storage, which would break iterators.
    QList<QPropertyWidgetItem*> items = grid.categories();
    for (int i = 0; i < items.size(); ++i)
        items += items.at(i)->children();
    return items;
}

} // namespace

class RandomModelsTest : public QObject
{
    Q_OBJECT

private slots:
    void propertyView_data();
    void propertyView();
    void propertyGrid_data();
    void propertyGrid();
};

// Each seed runs twice, once with no editing features and once with all of them. The flags travel
// as a plain int, which propertyView() turns back into EditingFeatures and also tests for zero to
// choose the weights of three steps.
void RandomModelsTest::propertyView_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("features");
    for (quint32 seed : RandomSteps::seeds(DefaultSeeds)) {
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << int(QPropertyViewModel::NoEditingFeatures);
        QTest::newRow(qPrintable(QStringLiteral("seed %1, all editing features").arg(seed)))
            << seed << int(QPropertyViewModel::AllEditingFeatures);
    }
}

// Builds a tree with fatal testers on both its source model and its filter model, runs a long
// random mix of host and user actions, then takes everything down and expects an empty model.
// There are hardly any checks of values: the test passes if no step crashes, trips a tester or
// leaves rows behind.
void RandomModelsTest::propertyView()
{
    QFETCH(quint32, seed);
    QFETCH(int, features);
    RandomSteps steps(seed);
    QPropertyViewTree tree;
    tree.setEditingFeatures(QPropertyViewModel::EditingFeatures(features));
    tree.resize(400, 300);
    tree.show();
    const auto modelTester = fatalTester(tree.propertyModel());
    const auto filterTester = fatalTester(tree.filterModel());
    QPropertyViewModel* model = tree.propertyModel();

    std::vector<std::unique_ptr<Shape>> shapes;
    // Slots 1 and 3 start as FieldShape and slots 0 and 2 as Shape. The "destroy a shown object"
    // step puts a plain Shape in whichever slot it hits.
    for (int i = 0; i < 4; ++i)
        shapes.push_back(i % 2 ? std::make_unique<FieldShape>() : std::make_unique<Shape>());
    const QStringList paths = {QString(), QStringLiteral("Geometry"), QStringLiteral("Geometry/Size"),
                               QStringLiteral("Style"), QStringLiteral("Style/Line/Ends")};
    // The list mixes names that fit with names that don't: "missing" belongs to neither class,
    // "bounds", "font" and "ends" exist only on FieldShape, and "area" can be read but not
    // written.
    const QStringList names = {QStringLiteral("width"), QStringLiteral("scale"), QStringLiteral("label"),
                               QStringLiteral("filled"), QStringLiteral("color"), QStringLiteral("origin"),
                               QStringLiteral("kind"), QStringLiteral("area"), QStringLiteral("missing"),
                               QStringLiteral("bounds"), QStringLiteral("font"), QStringLiteral("ends")};
    // Dotted forms of what "add property" can create: the path Geometry/Size with the name label
    // becomes Geometry.Size.label, and Style/Line/Ends with the alias w.x becomes
    // Style.Line.Ends.w.x, where the alias brings a dot of its own. Whether such a row exists when
    // the step runs is left to chance.
    const QStringList itemPaths = {QStringLiteral("width"), QStringLiteral("Geometry.width"),
                                   QStringLiteral("Geometry.Size.label"), QStringLiteral("Breite"),
                                   QStringLiteral("Style.Line.Ends.w.x")};
    // The empty alias is listed twice so that half of the draws add a property without one.
    const QStringList aliases = {QString(), QString(), QStringLiteral("Breite"), QStringLiteral("w.x")};
    const QStringList filters = {QString(), QStringLiteral("w"), QStringLiteral("Geometry"), QStringLiteral("zz"),
                                 QStringLiteral("*"), QStringLiteral("[")};
    const QStringList texts = {QStringLiteral("7"), QStringLiteral("abc"), QStringLiteral("1 2"),
                               QStringLiteral("0,255,0"), QStringLiteral("Spline"), QStringLiteral("")};
    const auto shape = [&]() { return steps.pick(shapes).get(); };
    const auto randomItem = [&]() { return model->item(randomIndex(steps, model)); };
    // Takes each shape with a 60% chance, so the list may be empty. In a fifth of the calls it
    // also appends a null pointer and one more shape, which may already be in the list, so
    // addObjects() has to cope with nulls and duplicates.
    const auto someShapes = [&]() {
        QList<QObject*> some;
        for (const auto& s : shapes) {
            if (steps.chance(60))
                some << s.get();
        }
        if (steps.chance(20))
            some << nullptr << shape();
        return some;
    };
    // Number of beginBatch() calls not yet matched by endBatch(). It stays between 0 and 3 during
    // the run.
    int openBatches = 0;

    // The first number of each entry is its weight. Without editing features the weights add up to
    // 133, so "add property" at 30 comes up in about 23% of the steps and "clear" at 1 about 22
    // times in 3000, which leaves the tree time to fill between clears. A weight of 0 switches a
    // step off: it takes nothing from the ticket in RandomSteps::run(), so the ticket cannot turn
    // negative there.
    const std::vector<std::pair<int, RandomSteps::Step>> operations = {
        {30, {"add property", [&] {
                  tree.addProperty(steps.pick(paths), shape(), steps.pick(names), steps.pick(aliases));
              }}},
        {4, {"remove properties", [&] { model->removeProperties(steps.pick(paths), shape()); }}},
        {4, {"hide property", [&] { model->hideProperty(steps.pick(names), shape()); }}},
        {4, {"hide item", [&] {
                 if (QPropertyViewItem* item = randomItem())
                     item->setHidden(steps.chance(70));
             }}},
        {1, {"clear", [&] { tree.clear(); }}},
        {5, {"show hidden", [&] { tree.setShowHidden(steps.chance(50)); }}},
        {6, {"filter", [&] { tree.setFilter(steps.pick(filters)); }}},
        {3, {"search", [&] { tree.search(steps.pick(filters)); }}},
        {3, {"destroy a shown object", [&] {
                 const int at = steps.bounded(int(shapes.size()));
                 // The old shape is deleted by this assignment while rows may still show it and an
                 // editor may be open on it. Nothing is removed from the tree beforehand, as that
                 // is the very case under test.
                 shapes[size_t(at)] = std::make_unique<Shape>();
             }}},
        {5, {"open editor", [&] {
                 if (QPropertyViewItem* item = randomItem())
                     tree.editItem(item);
             }}},
        {3, {"host opens an editor", [&] {
                 // The index must come from the filter model, since that is the model the view
                 // itself shows. Moving to column 1 reaches the value cell whichever column was
                 // drawn. This goes through the view's own edit() and not through editItem().
                 const QModelIndex index = randomIndex(steps, tree.filterModel());
                 if (index.isValid())
                     tree.edit(index.sibling(index.row(), 1));
             }}},
        {4, {"close editor", [&] { tree.closeCurrentEditor(); }}},
        {2, {"match path", [&] { tree.filterModel()->setMatchPath(steps.chance(50)); }}},
        {4, {"auto update", [&] { model->setAutoUpdate(steps.chance(50)); }}},
        {3, {"write held values", [&] { model->updateDirty(); }}},
        {6, {"edit a value", [&] {
                 const QModelIndex index = randomIndex(steps, model);
                 if (index.isValid())
                     model->setData(index.sibling(index.row(), 1), steps.pick(texts));
             }}},
        {4, {"host changes a value", [&] { shape()->setProperty("width", steps.bounded(100)); }}},
        {3, {"set by name", [&] { tree.setProperty(shape(), steps.pick(itemPaths), steps.pick(texts)); }}},
        {2, {"object root", [&] { model->setObjectRoot(steps.pick(paths), shape()); }}},
        {2, {"refresh", [&] { model->refresh(); }}},
        {1, {"reset", [&] { model->reset(); }}},
        {3, {"expand", [&] { steps.chance(50) ? tree.expandAll() : tree.collapseAll(); }}},
        {3, {"select", [&] {
                 if (QPropertyViewItem* item = randomItem())
                     tree.selectItem(item, steps.chance(70));
             }}},
        {2, {"copy and print", [&] { tree.copySlot(); }}},
        {2, {"process events", [&] { QCoreApplication::processEvents(); }}},
        {4, {"batch", [&] {
                 // With three batches open the chance is not even drawn and the step always closes
                 // one. With none open and the chance lost, the step does nothing, so endBatch()
                 // is never called without a matching beginBatch().
                 if (openBatches < 3 && steps.chance(55)) {
                     tree.beginBatch();
                     ++openBatches;
                 } else if (openBatches > 0) {
                     tree.endBatch();
                     --openBatches;
                 }
             }}},
        {4, {"add object", [&] { tree.addObject(steps.pick(paths), shape(), steps.chance(30)); }}},
        {6, {"add selection", [&] { tree.addObjects(steps.pick(paths), someShapes(), steps.chance(30)); }}},
        {5, {"host changes values", [&] {
                 // For a name the shape doesn't declare, QObject::setProperty() stores a dynamic
                 // property instead, and for the read-only area it fails. Both are acceptable
                 // here, so the result is ignored. The temporary byte array lives until the end of
                 // the statement, which keeps constData() valid for the call.
                 shape()->setProperty(steps.pick(names).toLatin1().constData(), steps.pick(texts));
                 if (steps.chance(30))
                     shape()->setProperty("filled", steps.chance(50));
             }}},
        {3, {"click a value", [&] {
                 if (QPropertyViewItem* item = randomItem())
                     item->click();
             }}},
        {2, {"live updates", [&] { tree.setLiveUpdate(steps.chance(75)); }}},
        {features ? 2 : 0, {"editing features", [&] {
                                // In three out of ten cases the features become an arbitrary
                                // combination of the two lowest flag bits (0 to 3), so rows that
                                // depend on a feature can come and go in the middle of a run.
                                tree.setEditingFeatures(steps.chance(70) ? QPropertyViewModel::AllEditingFeatures
                                                                         : QPropertyViewModel::EditingFeatures(steps.bounded(4)));
                            }}},
        {features ? 4 : 0, {"expand a row", [&] {
                                const QModelIndex index = randomIndex(steps, tree.filterModel());
                                if (index.isValid())
                                    tree.setExpanded(index.sibling(index.row(), 0), steps.chance(80));
                            }}},
        {features ? 6 : 0, {"edit a field row", [&] {
                                // Looks for field rows among the rows that pass the filter, taking
                                // only column 1 so that each row counts once. The chosen index is
                                // mapped back to the source model, because setData() and item()
                                // below are called on that one.
                                QModelIndexList all;
                                collect(tree.filterModel(), QModelIndex(), all);
                                QModelIndexList fieldRows;
                                for (const QModelIndex& index : all) {
                                    if (index.column() == 1 && model->item(tree.filterModel()->mapToSource(index))->isFieldRow())
                                        fieldRows << index;
                                }
                                if (fieldRows.isEmpty())
                                    return;
                                const QModelIndex index = tree.filterModel()->mapToSource(fieldRows.at(steps.bounded(fieldRows.size())));
                                QPropertyViewItem* row = model->item(index);
                                switch (steps.bounded(4)) {
                                case 0: model->setData(index, steps.pick(texts)); break;
                                // Draws from -20 to 279, so negative numbers are written as well.
                                case 1: row->setEditorData(steps.bounded(300) - 20); break;
                                case 2: row->click(); break;
                                default: tree.editItem(row); break;
                                }
                            }}},
    };
    steps.run(operations, RandomSteps::stepCount(3000));
    // Batches left open by the run are closed first, so that the clearing and the row count below
    // don't happen inside one. By now run() has put the previous message handler back, so a
    // failure from here on is reported without seed and step.
    while (openBatches-- > 0)
        tree.endBatch();
    tree.closeCurrentEditor();
    tree.clear();
    QCOMPARE(model->rowCount(), 0);
}

void RandomModelsTest::propertyGrid_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : RandomSteps::seeds(DefaultSeeds))
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void RandomModelsTest::propertyGrid()
{
    QFETCH(quint32, seed);
    RandomSteps steps(seed);
    PropertyWidget grid;
    grid.resize(400, 300);
    grid.show();
    QPropertyWidgetView* view = grid.view();
    const auto tester = fatalTester(view->model());

    // With only four captions, equal ones soon stand side by side. The list also covers an empty
    // caption and one outside Latin-1.
    const QStringList captions = {QStringLiteral("Line"), QStringLiteral("Fill"), QStringLiteral("线宽"), QString()};
    // Returns null while the grid is empty, so steps that need an item do nothing until a category
    // has been added or built from the definition.
    const auto randomItem = [&]() -> QPropertyWidgetItem* {
        const QList<QPropertyWidgetItem*> items = allItems(grid);
        return items.isEmpty() ? nullptr : items.at(steps.bounded(items.size()));
    };
    // Makes an item that has no parent yet, so the caller must hand it over or delete it. The
    // value is 0, 1 or 2 while the constraints cover only 1 and 2, so about a third of the items
    // start with a value that matches no constraint. Ids run from 0 to 49, the range the "find"
    // step searches, and may repeat.
    const auto newItem = [&]() {
        auto* item = new QPropertyWidgetItem(steps.pick(captions));
        item->setEditorType(QPropertyWidgetEditorType(1 + steps.bounded(3)));
        item->constraints()->addConstraint(QStringLiteral("One"), 1);
        item->constraints()->addConstraint(QStringLiteral("Two"), 2);
        item->setValue(steps.bounded(3));
        item->setId(unsigned(steps.bounded(50)));
        return item;
    };

    const std::vector<std::pair<int, RandomSteps::Step>> operations = {
        {8, {"add category", [&] { grid.addCategory(steps.pick(captions)); }}},
        {25, {"add item", [&] {
                  if (QPropertyWidgetItem* parent = randomItem()) {
                      QPropertyWidgetItem* item = newItem();
                      // The item is deleted here only if the parent refuses it. An accepted one is
                      // left to the parent.
                      if (!parent->addChildItem(item))
                          delete item;
                  }
              }}},
        {3, {"remove item", [&] {
                 // The drawn item may be a category, so this relies on categories having a parent
                 // item too.
                 if (QPropertyWidgetItem* item = randomItem())
                     item->parent()->removeChildItem(item);
             }}},
        {1, {"clear item", [&] {
                 if (QPropertyWidgetItem* item = randomItem())
                     item->clear();
             }}},
        {1, {"reset", [&] { grid.resetContent(); }}},
        {8, {"set value", [&] {
                 if (QPropertyWidgetItem* item = randomItem())
                     item->setValue(steps.chance(50) ? QVariant(steps.bounded(3)) : QVariant(QStringLiteral("text")));
             }}},
        {6, {"open editor", [&] {
                 const QModelIndex index = randomIndex(steps, view->model());
                 if (index.isValid())
                     view->edit(index.sibling(index.row(), 1));
             }}},
        {4, {"close editor", [&] { view->setFocus(); view->setCurrentIndex(QModelIndex()); }}},
        {5, {"edit through the model", [&] {
                 const QModelIndex index = randomIndex(steps, view->model());
                 if (index.isValid())
                     view->model()->setData(index.sibling(index.row(), 1), steps.bounded(3));
             }}},
        {4, {"expand", [&] {
                 if (QPropertyWidgetItem* item = randomItem())
                     steps.chance(50) ? item->expand() : item->collapse();
             }}},
        {3, {"caption", [&] {
                 if (QPropertyWidgetItem* item = randomItem())
                     item->setCaption(steps.pick(captions));
             }}},
        {4, {"current row", [&] { view->setCurrentIndex(randomIndex(steps, view->model())); }}},
        {2, {"find", [&] { view->findItem(unsigned(steps.bounded(50))); }}},
        {2, {"build from a definition", [&] {
                 pliv::XmlPropExchange definition;
                 definition.loadData(SheetDefinition);
                 grid.DoPropExchange(&definition);
             }}},
        {3, {"store and load values", [&] {
                 // Stores the values into one exchange object and reads them back through a
                 // second. The same DoValueExchange() serves both directions: the fresh object
                 // collects, the one given data by loadData() supplies it.
                 pliv::XmlPropExchange values;
                 grid.DoValueExchange(&values);
                 pliv::XmlPropExchange loading;
                 loading.loadData(values.data());
                 grid.DoValueExchange(&loading);
             }}},
        {2, {"process events", [&] { QCoreApplication::processEvents(); }}},
    };
    steps.run(operations, RandomSteps::stepCount(3000));
    // Whatever the steps left behind, a reset has to leave the view's model without rows.
    grid.resetContent();
    QCOMPARE(view->model()->rowCount(), 0);
}

QTEST_MAIN(RandomModelsTest)
#include "tst_randommodels.moc"
