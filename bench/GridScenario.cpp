// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

// Scenario 5: the property grid against QStandardItemModel in a QTreeView.
#include "BenchObject.h"
#include "Harness.h"
#include "Scenarios.h"

#include "PlivUiFoundation/PropertyWidget/QPropertyWidget.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItem.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetView.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QTreeView>

#include <memory>

namespace {

// Times filling an empty grid with n items under GroupCount categories, expanding it and painting
// it, once in a QPropertyWidget and once in a QStandardItemModel shown by a QTreeView. GridShape
// makes the texts before either side starts, so the timed runs only insert them. The lambdas share
// the widget, model and view by reference: setUp creates them empty, run fills them, check counts
// the rows and tearDown destroys them, so no run starts from a filled view.
const QSize ViewSize(800, 600);

struct GridShape
{
    explicit GridShape(int n)
    {
        for (int c = 0; c < GroupCount; ++c)
            categories.push_back(QStringLiteral("Category %1").arg(c));
        for (int i = 0; i < n; ++i)
            captions.push_back(QStringLiteral("Item %1").arg(i));
    }
    // Never decreases with item, so the run loops can fill all categories in one pass with a
    // single counter. With 1000 items, item 25 belongs to category 25 * 100 / 1000 = 2. It divides
    // by the number of captions, so there must be at least one.
    int categoryOf(int item) const { return int(qint64(item) * GroupCount / int(captions.size())); }

    std::vector<QString> categories;
    std::vector<QString> captions;
};

int rowsBelowRoot(const QAbstractItemModel& model)
{
    int rows = model.rowCount();
    // Kept apart because rows grows inside the loop, which must visit the top-level rows only.
    const int top = rows;
    for (int r = 0; r < top; ++r)
        rows += model.rowCount(model.index(r, 0));
    return rows;
}

void grid(benchmark::State& state)
{
    const int n = int(state.range(0));
    ScenarioResult& result = scenarioResult("grid", n);
    result.reportsMemory = true;
    const GridShape shape(n);
    // Each category has a row of its own, with or without items: n = 1000 gives 1100 rows on both
    // sides.
    const int rows = n + GroupCount;
    std::unique_ptr<QPropertyWidget> widget;
    std::unique_ptr<QStandardItemModel> model;
    std::unique_ptr<QTreeView> view;

    Side ours;
    ours.setUp = [&] {
        widget = std::make_unique<QPropertyWidget>();
        widget->resize(ViewSize);
        widget->show();
        paintOnce(widget->view());
    };
    ours.run = [&] {
        int item = 0;
        for (int c = 0; c < GroupCount; ++c) {
            QPropertyWidgetItem* category = widget->addCategory(shape.categories[c]);
            for (; item < n && shape.categoryOf(item) == c; ++item) {
                auto* child = new QPropertyWidgetItem(shape.captions[item]);
                child->setValue(item);
                category->addChildItem(child);
            }
        }
        widget->view()->expandAll();
        paintOnce(widget->view());
    };
    ours.check = [&] { return rowsBelowRoot(*widget->view()->model()) == rows ? QString() : QStringLiteral("rows"); };
    ours.tearDown = [&] { widget.reset(); };

    Side baseline;
    baseline.setUp = [&] {
        model = std::make_unique<QStandardItemModel>();
        model->setHorizontalHeaderLabels({QStringLiteral("Property"), QStringLiteral("Value")});
        view = std::make_unique<QTreeView>();
        view->setModel(model.get());
        view->resize(ViewSize);
        view->show();
        paintOnce(view.get());
    };
    baseline.run = [&] {
        int item = 0;
        for (int c = 0; c < GroupCount; ++c) {
            auto* category = new QStandardItem(shape.categories[c]);
            for (; item < n && shape.categoryOf(item) == c; ++item) {
                auto* value = new QStandardItem;
                value->setData(item, Qt::DisplayRole);
                category->appendRow({new QStandardItem(shape.captions[item]), value});
            }
            model->appendRow(category);
        }
        view->expandAll();
        paintOnce(view.get());
    };
    baseline.check = [&] { return rowsBelowRoot(*model) == rows ? QString() : QStringLiteral("rows"); };
    baseline.tearDown = [&] {
        // The view goes before the model it shows.
        view.reset();
        model.reset();
    };
    runSides(state, result, ours, &baseline);
}

} // namespace

void registerGridScenario(int n, int repetitions)
{
    registerScenario("grid", grid, n, repetitions);
}
