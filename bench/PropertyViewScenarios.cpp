// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

// Scenarios 1-4: the property view against QStandardItemModel + QSortFilterProxyModel + QTreeView.
#include "BenchObject.h"
#include "Harness.h"
#include "Scenarios.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewBatch.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewFilter.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewTree.h"
#include "PlivUiFoundation/PropertyView/QUtil.h"

#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QTreeView>

#include <QUndoStack>

#include <functional>
#include <iostream>
#include <map>
#include <memory>

namespace {

// Has a QPropertyViewTree and a QStandardItemModel view do the same work: filling, filtering,
// searching, following changed values and comparing a selection. Each scenario reads its size from
// the benchmark state, wraps its work in Side lambdas and leaves order and timing to runSides().
// filter, search and changedValues share the filled views kept by populated(), so their tearDowns
// must undo what the run did. The other scenarios build views of their own, and liveUpdates and
// selection empty the shared cache first.
const QSize ViewSize(800, 600);

// --- ours ------------------------------------------------------------------------------------

std::unique_ptr<QPropertyViewTree> makeTree()
{
    auto tree = std::make_unique<QPropertyViewTree>();
    tree->resize(ViewSize);
    tree->show();
    // The first layout and paint of the new window happen here, in set-up, and so stay out of the
    // timed run.
    paintOnce(tree.get());
    return tree;
}

// How far a populated view is expanded: everything, or down to the objects, which leaves the
// rows of compound values closed.
enum class Expand {
    All,
    Objects
};

// A template so that the property view's own expandAll(), which hides QTreeView's, is the one
// called on it.
template <typename View>
void expand(View& view, Expand how)
{
    if (how == Expand::All)
        view.expandAll();
    else
        view.expandToDepth(1); // groups are depth 0, objects 1
}

// How the properties are added: one addProperty() each, or one addProperties() per object.
enum class Adding {
    PerProperty,
    PerObject
};

// Every property of the set, inside one batch when batched.
template <typename Set>
void populateTree(QPropertyViewTree& tree, const Set& set, bool batched = false, Expand how = Expand::All,
                  Adding adding = Adding::PerProperty)
{
    {
        std::unique_ptr<QPropertyViewBatch> batch(batched ? new QPropertyViewBatch(&tree) : nullptr);
        for (size_t o = 0; o < set.objects.size(); ++o) {
            if (adding == Adding::PerObject) {
                tree.addProperties(set.objectPaths[o], set.objects[o].get(), set.propertyNames);
                continue;
            }
            for (const QString& name : set.propertyNames)
                tree.addProperty(set.objectPaths[o], set.objects[o].get(), name);
        }
    }
    expand(tree, how);
    paintOnce(&tree);
}

// --- baseline: what a Qt developer would write with Qt's own classes -------------------------

struct StandardView
{
    // The order of these members matters: they are destroyed in reverse, so the view goes before
    // the proxy it shows and the proxy before its source model.
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QTreeView view;

    StandardView()
    {
        model.setHorizontalHeaderLabels({QStringLiteral("Property"), QStringLiteral("Value")});
        // Keeps a parent whose descendants match though its own text does not. Without it the
        // filter word, which occurs in property names only, would hide the groups and everything
        // below them.
        proxy.setRecursiveFilteringEnabled(true);
        proxy.setSourceModel(&model);
        view.setModel(&proxy);
        view.setUniformRowHeights(true); // as the property view does: rows of one height
        view.resize(ViewSize);
        view.show();
        paintOnce(&view);
    }
};

// Gives a property's name item the rows of its value's fields, if it has any.
using AppendFields = std::function<void(QStandardItem* name, const QVariant& value)>;

template <typename Set>
void populateStandard(StandardView& sv, const Set& set, const AppendFields& appendFields = AppendFields(),
                      Expand how = Expand::All)
{
    const QStringList& names = set.propertyNames;
    size_t o = 0;
    for (int g = 0; g < GroupCount; ++g) {
        auto* group = new QStandardItem(set.groupNames[g]);
        for (; o < set.objects.size() && set.groupOf[o] == g; ++o) {
            auto* object = new QStandardItem(set.objectNames[o]);
            const QObject* obj = set.objects[o].get();
            for (int p = 0; p < names.size(); ++p) {
                const QVariant value = obj->property(set.names[p].constData());
                auto* name = new QStandardItem(names[p]);
                if (appendFields)
                    appendFields(name, value);
                object->appendRow({name, new QStandardItem(QUtil::variantToString(value))});
            }
            group->appendRow(object);
        }
        sv.model.appendRow(group);
    }
    expand(sv.view, how);
    paintOnce(&sv.view);
}

// Both sides populated once per size for the scenarios that start from a full view.
struct Populated
{
    // Declared first and therefore destroyed last, after the tree that was given pointers to its
    // objects.
    std::unique_ptr<PropertySet> set;
    std::unique_ptr<QPropertyViewTree> tree;
    std::unique_ptr<StandardView> standard;
};

std::map<int, Populated>& populatedCache()
{
    static std::map<int, Populated> cache;
    return cache;
}

Populated& populated(int n)
{
    std::map<int, Populated>& cache = populatedCache();
    // Looking up a missing size inserts an empty entry, so a null set, not a missing key, means
    // that nothing has been built yet.
    Populated& p = cache[n];
    if (!p.set) {
        // This also destroys the entry p refers to, which is why a new one is looked up below.
        // References returned earlier for another size end here too.
        cache.clear(); // one size at a time keeps the heap small
        Populated& fresh = cache[n];
        fresh.set = std::make_unique<PropertySet>(n);
        fresh.tree = makeTree();
        populateTree(*fresh.tree, *fresh.set);
        fresh.standard = std::make_unique<StandardView>();
        populateStandard(*fresh.standard, *fresh.set);
        return fresh;
    }
    return p;
}

// Counts the rows the model offers at every depth, whether the view has them expanded or not.
// Children hang below column 0, so only that column is followed.
int visibleRows(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex())
{
    int rows = model.rowCount(parent);
    int all = rows;
    for (int r = 0; r < rows; ++r)
        all += visibleRows(model, model.index(r, 0, parent));
    return all;
}

QString expectSame(const char* what, int ours, int expected)
{
    // Side::check takes an empty text as success; a mismatch reads like "rows: 1190, expected
    // 1200".
    if (ours == expected)
        return QString();
    return QStringLiteral("%1: %2, expected %3").arg(QLatin1String(what)).arg(ours).arg(expected);
}

// Rows a filter matching the property "marker" of every object leaves: the marker rows, their
// objects and their groups.
int filteredRows(const SetLayout& set)
{
    const int objects = int(set.groupOf.size());
    // For n = 10,000 there are 1000 objects: 1000 object rows, 1000 marker rows and 100 groups
    // make 2100.
    return 2 * objects + std::min(objects, GroupCount);
}

// --- scenarios -------------------------------------------------------------------------------

// Rows a view shows: those below expanded rows only.
int shownRows(const QTreeView& view, const QModelIndex& parent = QModelIndex())
{
    const QAbstractItemModel& model = *view.model();
    const int rows = model.rowCount(parent);
    int all = rows;
    for (int r = 0; r < rows; ++r) {
        const QModelIndex index = model.index(r, 0, parent);
        if (view.isExpanded(index))
            all += shownRows(view, index);
    }
    return all;
}

// The field rows of the compound values of a set, as CompoundBenchObject lists their fields.
template <typename Set>
int fieldRowCount(const Set& set)
{
    int rows = 0;
    for (const auto& object : set.objects) {
        for (const QByteArray& name : set.names)
            rows += CompoundBenchObject::fieldNames(object->property(name.constData())).size();
    }
    return rows;
}

void appendCompoundFields(QStandardItem* name, const QVariant& value)
{
    const QStringList& fields = CompoundBenchObject::fieldNames(value);
    for (int f = 0; f < fields.size(); ++f) {
        const QString text = QUtil::variantToString(CompoundBenchObject::field(value, f));
        name->appendRow({new QStandardItem(fields[f]), new QStandardItem(text)});
    }
}

// How both sides of a populating scenario build their views.
struct PopulateOptions
{
    bool batched = false;
    Adding adding = Adding::PerProperty;
    QPropertyViewModel::EditingFeatures features = QPropertyViewModel::NoEditingFeatures;
    Expand how = Expand::All;
    // Set when the baseline shows the fields of compound values as rows of their own.
    AppendFields appendFields;
};

// Both sides build the whole view from nothing: ours by addProperty() for every property,
// one reset each or all of them in one batch.
template <typename Set>
void populateScenario(benchmark::State& state, const char* name, const PopulateOptions& options)
{
    const int n = int(state.range(0));
    ScenarioResult& result = scenarioResult(name, n);
    result.reportsMemory = true;
    Set set(n);
    std::unique_ptr<QPropertyViewTree> tree;
    std::unique_ptr<StandardView> standard;
    const int parents = n + int(set.objects.size()) + std::min(int(set.objects.size()), GroupCount);
    const int rows = parents + (options.appendFields ? fieldRowCount(set) : 0);

    Side ours;
    ours.setUp = [&] {
        tree = makeTree();
        tree->setEditingFeatures(options.features);
    };
    ours.run = [&] { populateTree(*tree, set, options.batched, options.how, options.adding); };
    ours.check = [&] { return expectSame("rows", shownRows(*tree), rows); };
    ours.tearDown = [&] { tree.reset(); };
    Side baseline;
    baseline.setUp = [&] { standard = std::make_unique<StandardView>(); };
    baseline.run = [&] { populateStandard(*standard, set, options.appendFields, options.how); };
    baseline.check = [&] { return expectSame("rows", shownRows(standard->view), rows); };
    baseline.tearDown = [&] { standard.reset(); };
    runSides(state, result, ours, &baseline);
}

void populate(benchmark::State& state)
{
    populateScenario<PropertySet>(state, "populate", PopulateOptions());
}

// With objects that announce their changes: the live view connects every property's signal.
void populateBatched(benchmark::State& state)
{
    PopulateOptions options;
    options.batched = true;
    populateScenario<LivePropertySet>(state, "populate (batched)", options);
}

// Populate (batched) with the ten properties of each object added in one call.
void populateByObject(benchmark::State& state)
{
    PopulateOptions options;
    options.batched = true;
    options.adding = Adding::PerObject;
    populateScenario<LivePropertySet>(state, "populate (by object)", options);
}

// Populate (batched) with every editing feature on and the compound values' rows left closed
// (expanded down to the objects): what the features cost a view whose user opens no value.
void collapsedFeatures(benchmark::State& state)
{
    PopulateOptions options;
    options.batched = true;
    options.features = QPropertyViewModel::AllEditingFeatures;
    options.how = Expand::Objects;
    populateScenario<LivePropertySet>(state, "collapsed (features)", options);
}

// Every fifth property a rectangle and every tenth a font, all shown field by field.
void compoundRows(benchmark::State& state)
{
    PopulateOptions options;
    options.batched = true;
    options.features = QPropertyViewModel::AllEditingFeatures;
    options.appendFields = appendCompoundFields;
    populateScenario<CompoundPropertySet>(state, "compound rows", options);
}

void filter(benchmark::State& state)
{
    const int n = int(state.range(0));
    ScenarioResult& result = scenarioResult("filter", n);
    Populated& p = populated(n);
    const QString word = QLatin1String(FilterWord);

    Side ours;
    ours.run = [&] {
        p.tree->setFilter(word); // expands what stays shown
        paintOnce(p.tree.get());
    };
    ours.check = [&] { return expectSame("rows", visibleRows(*p.tree->model()), filteredRows(*p.set)); };
    // The tree is shared with later repetitions and with search, which have to start from the
    // unfiltered view.
    ours.tearDown = [&] { p.tree->setFilter(QString()); };
    Side baseline;
    // Collapsed first: QTreeView keeps a persistent index per expanded row, and the proxy
    // would otherwise update all of them for every block of rows it hides (minutes at 100,000).
    baseline.run = [&] {
        p.standard->view.collapseAll();
        p.standard->proxy.setFilterWildcard(QLatin1Char('*') + word + QLatin1Char('*'));
        p.standard->view.expandAll();
        paintOnce(&p.standard->view);
    };
    baseline.check = [&] { return expectSame("rows", visibleRows(p.standard->proxy), filteredRows(*p.set)); };
    // Brings the shared view back to the state populated() left it in: no filter and everything
    // expanded. This is not part of the timed run.
    baseline.tearDown = [&] {
        p.standard->view.collapseAll();
        p.standard->proxy.setFilterWildcard(QString());
        p.standard->view.expandAll();
    };
    runSides(state, result, ours, &baseline);
}

void search(benchmark::State& state)
{
    const int n = int(state.range(0));
    ScenarioResult& result = scenarioResult("search", n);
    Populated& p = populated(n);
    const QString word = QLatin1String(FilterWord);
    // Just one property name of each object contains the word, so n = 1000 has 100 objects and 100
    // hits.
    const int hits = int(p.set->objects.size());

    Side ours;
    ours.run = [&] {
        p.tree->search(word);
        paintOnce(p.tree.get());
    };
    ours.check = [&] { return expectSame("selected", p.tree->selectionModel()->selectedIndexes().size(), hits); };
    ours.tearDown = [&] { p.tree->selectionModel()->clear(); };
    Side baseline;
    baseline.run = [&] {
        QSortFilterProxyModel& proxy = p.standard->proxy;
        // match() searches the column of its start index, here the names, and goes down into
        // children because of MatchRecursive. The stars let the word stand anywhere in the text,
        // and -1 asks for all hits instead of the first.
        const QModelIndexList found = proxy.match(proxy.index(0, 0), Qt::DisplayRole,
                                                  QLatin1Char('*') + word + QLatin1Char('*'), -1,
                                                  Qt::MatchWildcard | Qt::MatchRecursive);
        // Collected first and applied in one call, so the selection model announces one change,
        // not one per hit. Each range covers a single cell, which lets the check compare the
        // number of selected indexes with hits.
        QItemSelection selection;
        for (const QModelIndex& index : found)
            selection.select(index, index);
        QItemSelectionModel* selectionModel = p.standard->view.selectionModel();
        // Select adds to what is already selected, so the old selection has to go first.
        selectionModel->clear();
        selectionModel->select(selection, QItemSelectionModel::Select);
        if (!found.isEmpty())
            p.standard->view.scrollTo(found.last());
        paintOnce(&p.standard->view);
    };
    baseline.check = [&] {
        return expectSame("selected", p.standard->view.selectionModel()->selectedIndexes().size(), hits);
    };
    baseline.tearDown = [&] { p.standard->view.selectionModel()->clear(); };
    runSides(state, result, ours, &baseline);
}

void changedValues(benchmark::State& state)
{
    const int n = int(state.range(0));
    ScenarioResult& result = scenarioResult("changed values", n);
    Populated& p = populated(n);
    std::map<QString, QVariant> changed;
    const int every = 10; // one property of every tenth object: 1% of the properties
    // Writes the member directly. The properties of a BenchObject have no notify signal, so
    // nothing tells the view, and the differences have to be found by the getChangedNameValues()
    // call in run.
    const auto touch = [&](int delta) {
        for (size_t o = 0; o < p.set->objects.size(); o += every)
            p.set->objects[o]->m_width += delta;
    };

    Side ours;
    // The map outlives a single run; names left in it from an earlier one would count in the
    // check.
    ours.setUp = [&] { changed.clear(); };
    ours.run = [&] {
        touch(1);
        p.tree->propertyModel()->getChangedNameValues(changed, false);
    };
    ours.check = [&] {
        // Rounded up, because object 0 is touched too: 100 objects give 109 / 10 = 10 changes, 101
        // objects give 11.
        return expectSame("changed", int(changed.size()), int((p.set->objects.size() + every - 1) / every));
    };
    // Returns the widths to the values the shared views were filled with, so the next repetition
    // again finds a difference of one.
    ours.tearDown = [&] { touch(-1); };
    runSides(state, result, ours, nullptr);
}

// The value cell of property p of every object in a view built by populateStandard(), in
// object order.
std::vector<QModelIndex> standardValueCells(const StandardView& sv, const SetLayout& set, int p)
{
    std::vector<QModelIndex> cells;
    int row = 0;
    for (size_t o = 0; o < set.groupOf.size(); ++o) {
        // Counts up while the group stays the same and restarts at 0 with a new one: groups 0, 0,
        // 1 give rows 0, 1, 0. This holds because populateStandard() adds objects in the same
        // order.
        row = o > 0 && set.groupOf[o] == set.groupOf[o - 1] ? row + 1 : 0;
        const QModelIndex group = sv.model.index(set.groupOf[o], 0);
        // Column 1 holds the value. These are plain indexes into the source model, not the proxy,
        // and hold only as long as no rows are added to or removed from that model.
        cells.push_back(sv.model.index(p, 1, sv.model.index(row, 0, group)));
    }
    return cells;
}

// Rows announced by dataChanged, and resets, while it lives.
struct ChangeCount
{
    explicit ChangeCount(QAbstractItemModel* model)
    {
        connections.push_back(QObject::connect(model, &QAbstractItemModel::dataChanged,
                                               [this](const QModelIndex& from, const QModelIndex& to) {
                                                   // Both ends are included, so a change from row 3 to
                                                   // row 5 counts as 3. Columns are ignored.
                                                   rows += to.row() - from.row() + 1;
                                               }));
        connections.push_back(QObject::connect(model, &QAbstractItemModel::modelReset, [this] { ++resets; }));
    }
    ~ChangeCount()
    {
        // The lambdas capture this and were connected without a context object, so Qt would go on
        // calling them after the counter is gone.
        for (const QMetaObject::Connection& c : connections)
            QObject::disconnect(c);
    }
    int rows = 0;
    int resets = 0;
    std::vector<QMetaObject::Connection> connections;
};

void liveUpdates(benchmark::State& state)
{
    const int n = int(state.range(0));
    ScenarioResult& result = scenarioResult("live updates", n);
    populatedCache().clear(); // one size's views at a time
    LivePropertySet set(n);
    const std::unique_ptr<QPropertyViewTree> tree = makeTree();
    populateTree(*tree, set, true);
    StandardView standard;
    populateStandard(standard, set);
    // Looked up once for all repetitions: the runs change texts but never add or remove rows, so
    // the indexes stay valid.
    const std::vector<QModelIndex> cells = standardValueCells(standard, set, 0); // width
    const size_t every = 10;                                                     // the width of every tenth object: 1% of the properties
    const int changes = int((set.objects.size() + every - 1) / every);
    // The baseline leaves the objects alone, so it needs a new text for each run: QStandardItem
    // announces nothing when it is given the value it already has. For a width of 20 the cell gets
    // 21 in the first run, 22 in the second.
    int delta = 0;
    std::unique_ptr<ChangeCount> count;
    const auto touch = [&](int by) {
        for (size_t o = 0; o < set.objects.size(); o += every)
            set.objects[o]->setWidth(set.objects[o]->width() + by);
    };

    Side ours;
    ours.setUp = [&] { count = std::make_unique<ChangeCount>(tree->propertyModel()); };
    ours.run = [&] {
        touch(1);
        paintOnce(tree.get());
    };
    ours.check = [&] {
        // One announced row per changed width, and no reset, which would make the view reload
        // everything instead of the touched rows. The first mismatch is the one reported.
        const QString rows = expectSame("rows announced", count->rows, changes);
        return rows.isEmpty() ? expectSame("resets", count->resets, 0) : rows;
    };
    ours.tearDown = [&] {
        // The counter goes first, so that undoing the changes is not counted. The paint then deals
        // with the updates this causes here, before the next timed run.
        count.reset();
        touch(-1);
        paintOnce(tree.get());
    };
    Side baseline;
    baseline.setUp = [&] { count = std::make_unique<ChangeCount>(&standard.model); };
    baseline.run = [&] {
        ++delta;
        for (size_t o = 0; o < set.objects.size(); o += every) {
            const QVariant width(set.objects[o]->width() + delta);
            standard.model.setData(cells[o], QUtil::variantToString(width));
        }
        paintOnce(&standard.view);
    };
    baseline.check = [&] { return expectSame("rows announced", count->rows, changes); };
    baseline.tearDown = [&] { count.reset(); };
    runSides(state, result, ours, &baseline);
}

// What a Qt developer would push to paste into cells of a QStandardItemModel: their old texts
// and the new one, set by redo().
class StandardPasteCommand : public QUndoCommand
{
public:
    StandardPasteCommand(QStandardItemModel& model, const std::vector<QModelIndex>& cells, const QString& text)
        : model(model)
        , text(text)
    {
        for (const QModelIndex& cell : cells)
            before.emplace_back(QPersistentModelIndex(cell), cell.data(Qt::EditRole));
    }
    void redo() override
    {
        for (const auto& cell : before)
            model.setData(cell.first, text);
    }
    void undo() override
    {
        for (const auto& cell : before)
            model.setData(cell.first, cell.second);
    }

private:
    QStandardItemModel& model;
    QString text;
    std::vector<std::pair<QPersistentModelIndex, QVariant>> before;
};

// The clipboard pasted into the selected width of every tenth object (1% of the properties),
// with keyboard editing on and an undo stack: one command for all of them. Baseline: the same
// text set into the same cells of a QStandardItemModel by one undo command of its own.
void paste(benchmark::State& state)
{
    const int n = int(state.range(0));
    ScenarioResult& result = scenarioResult("paste", n);
    populatedCache().clear(); // one size's views at a time
    LivePropertySet set(n);
    const std::unique_ptr<QPropertyViewTree> tree = makeTree();
    tree->setEditingFeatures(QPropertyViewModel::KeyboardEditing);
    QUndoStack stack;
    tree->setUndoStack(&stack);
    populateTree(*tree, set, true);
    StandardView standard;
    populateStandard(standard, set);
    const std::vector<QModelIndex> widthCells = standardValueCells(standard, set, 0);
    const size_t every = 10;
    const int changes = int((set.objects.size() + every - 1) / every);
    std::vector<QModelIndex> cells;
    for (size_t o = 0; o < widthCells.size(); o += every)
        cells.push_back(widthCells[o]);
    QUndoStack standardStack;
    QItemSelection widths;
    for (size_t o = 0; o < set.objects.size(); o += every) {
        QString path = set.objectPaths[o];
        path.replace(QLatin1Char('/'), QLatin1Char('.'));
        QPropertyViewItem* item = tree->propertyModel()->propertyItem(set.objects[o].get(), path + QStringLiteral(".width"), false);
        const QModelIndex cell = tree->filterModel()->mapFromSource(tree->propertyModel()->indexFromItem(item, 1));
        widths.select(cell, cell);
    }
    tree->selectionModel()->select(widths, QItemSelectionModel::ClearAndSelect);
    int pasted = 1000;
    std::unique_ptr<ChangeCount> count;
    int commands = 0;

    Side ours;
    ours.setUp = [&] {
        QGuiApplication::clipboard()->setText(QString::number(++pasted));
        count = std::make_unique<ChangeCount>(tree->propertyModel());
        commands = stack.count();
    };
    ours.run = [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::sendEvent(tree.get(), &press);
        paintOnce(tree.get());
    };
    ours.check = [&] {
        if (stack.count() != commands + 1)
            return QStringLiteral("%1 undo commands pushed, not one").arg(stack.count() - commands);
        // Each row is announced by its write and again by its object's NOTIFY signal.
        return expectSame("rows announced", count->rows, 2 * changes);
    };
    ours.tearDown = [&] { count.reset(); };
    Side baseline;
    baseline.setUp = [&] { count = std::make_unique<ChangeCount>(&standard.model); };
    baseline.run = [&] {
        standardStack.push(new StandardPasteCommand(standard.model, cells, QString::number(pasted)));
        paintOnce(&standard.view);
    };
    baseline.check = [&] { return expectSame("rows announced", count->rows, changes); };
    baseline.tearDown = [&] { count.reset(); };
    runSides(state, result, ours, &baseline);
}

// The common rows of a selection: N / 10 objects, their ten properties compared across all of
// them. Ours: addObjects(). Baseline: the same ten rows built in a QStandardItemModel by a
// loop that reads the same values and blanks the mixed ones.
void selection(benchmark::State& state)
{
    const int n = int(state.range(0));
    ScenarioResult& result = scenarioResult("selection", n);
    populatedCache().clear(); // one size's views at a time
    const LivePropertySet set(n);
    QList<QObject*> objects;
    for (const auto& object : set.objects)
        objects << object.get();
    const QString path = QStringLiteral("Selection");
    const QStringList& names = BenchValues::propertyNames();
    const int rows = 1 + names.size(); // the group and one row per common property
    std::unique_ptr<QPropertyViewTree> tree;
    std::unique_ptr<StandardView> standard;

    Side ours;
    ours.setUp = [&] { tree = makeTree(); };
    ours.run = [&] {
        tree->addObjects(path, objects);
        tree->expandAll();
        paintOnce(tree.get());
    };
    ours.check = [&] { return expectSame("rows", visibleRows(*tree->model()), rows); };
    ours.tearDown = [&] { tree.reset(); };
    Side baseline;
    baseline.setUp = [&] { standard = std::make_unique<StandardView>(); };
    baseline.run = [&] {
        auto* group = new QStandardItem(path);
        for (int p = 0; p < names.size(); ++p) {
            const char* name = set.names[size_t(p)].constData();
            // Needs at least one object, so n must not be below PropertiesPerObject.
            const QString first = QUtil::variantToString(objects.front()->property(name));
            bool common = true;
            // The comparison stands before && common, so every object is read and converted even
            // after a difference has been found. With the operands swapped the loop would skip
            // that work.
            for (const QObject* object : objects)
                common = QUtil::variantToString(object->property(name)) == first && common;
            // The policy is the same in all objects and keeps its text; the widths 0, 1, 2 and so
            // on differ, so their cell stays blank.
            group->appendRow({new QStandardItem(names[p]), new QStandardItem(common ? first : QString())});
        }
        standard->model.appendRow(group);
        standard->view.expandAll();
        paintOnce(&standard->view);
    };
    baseline.check = [&] { return expectSame("rows", visibleRows(standard->proxy), rows); };
    baseline.tearDown = [&] { standard.reset(); };
    runSides(state, result, ours, &baseline);
}

} // namespace

void releasePropertyViewFixtures()
{
    // The cache is a function-local static and would otherwise live until the process exits, but
    // widgets must be destroyed while the QApplication still exists. Call this after the last
    // benchmark and before the application object goes.
    populatedCache().clear();
}

void registerPropertyViewScenarios(int n, int repetitions)
{
    registerScenario("populate", populate, n, repetitions);
    registerScenario("populate (batched)", populateBatched, n, repetitions);
    registerScenario("populate (by object)", populateByObject, n, repetitions);
    registerScenario("filter", filter, n, repetitions);
    registerScenario("search", search, n, repetitions);
    registerScenario("changed values", changedValues, n, repetitions);
    registerScenario("live updates", liveUpdates, n, repetitions);
    registerScenario("selection", selection, n, repetitions);
    registerScenario("paste", paste, n, repetitions);
    registerScenario("compound rows", compoundRows, n, repetitions);
    registerScenario("collapsed (features)", collapsedFeatures, n, repetitions);
}
