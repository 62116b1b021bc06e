// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

// Filter and search texts as users type them into a property view, over names that hold
// wildcard characters themselves. Input: one flag byte, then the filter text NUL the search
// text NUL an alias NUL a building path, each optional.
#include "FuzzCheck.h"
#include "FuzzInput.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewFilter.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewTree.h"

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include "PlivUiFoundation/PropertyView/QPropertyViewWildcard_p.h"
#else
#include <QtCore/QRegExp>
#endif

#include <QtCore/QItemSelectionModel>
#include <QtCore/QSet>
#include <QtTest/QAbstractItemModelTester>

#include <memory>
#include <vector>

namespace fuzz {

namespace {

enum Flag : std::uint8_t {
    NameOnly = 0x01, // matchPath off
    ShowHidden = 0x02,
    SearchFirst = 0x04, // search, then filter, then search again
    HideOne = 0x08,
};

// Building paths and aliases whose own characters mean something to a wildcard pattern.
const char* const Paths[] = {"Geometry", "Geometry/Sub [1]", "Style*", "Style?/a\\b", "", "显示/线型"};
const char* const Aliases[] = {"", "width", "w[i]dth", "*", "?", "a\\b", "宽度", "x.y", "[]", "marker"};

// The pattern text the filter and the search make of what the user typed: found anywhere in a
// name unless it carries its own asterisks.
QString decorated(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString result = text;
    if (!result.endsWith(QLatin1Char('*')))
        result.append(QLatin1Char('*'));
    if (!result.startsWith(QLatin1Char('*')))
        result.prepend(QLatin1Char('*'));
    return result;
}

// What a pattern text matches: QRegExp's wildcard matching itself under Qt 5; under Qt 6, which
// has no QRegExp, the library's own matcher, which the tests hold to QRegExp's answers.
class Wildcard
{
public:
    explicit Wildcard(const QString& text)
        : text(text)
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        , pattern(text)
#else
        , pattern(text, Qt::CaseSensitive, QRegExp::Wildcard)
#endif
    {
    }
    bool isEmpty() const { return text.isEmpty(); }
    bool exactMatch(const QString& name) const { return pattern.exactMatch(name); }

private:
    QString text;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QPropertyViewWildcard pattern;
#else
    QRegExp pattern;
#endif
};

struct View
{
    std::vector<std::unique_ptr<QObject>> objects;
    QPropertyViewTree tree{nullptr};
    QPropertyViewModel* model = tree.propertyModel();
    QPropertyViewFilter* filter = tree.filterModel();
    std::unique_ptr<QAbstractItemModelTester> modelTester;
    std::unique_ptr<QAbstractItemModelTester> filterTester;

    View(const QString& alias, const QString& path, std::uint8_t flags)
    {
        QPropertyViewItem* last = nullptr;
        const int count = int(sizeof Aliases / sizeof *Aliases);
        for (int i = 0; i < count; ++i) {
            objects.push_back(std::make_unique<QObject>());
            objects.back()->setObjectName(QStringLiteral("object %1").arg(i));
            const QString itemPath = QString::fromUtf8(Paths[i % int(sizeof Paths / sizeof *Paths)]);
            last = model->addProperty(itemPath, objects.back().get(), QStringLiteral("objectName"),
                                      QString::fromUtf8(Aliases[i]));
        }
        objects.push_back(std::make_unique<QObject>());
        model->addProperty(path, objects.back().get(), QStringLiteral("objectName"), alias);
        // Watched from here on: the fixed rows above are not what this target is about, and
        // every reset makes a tester walk both models.
        const auto fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;
        modelTester = std::make_unique<QAbstractItemModelTester>(model, fatal);
        filterTester = std::make_unique<QAbstractItemModelTester>(filter, fatal);
        if ((flags & HideOne) && last) {
            last->setHidden(true);
            model->reset();
        }
        model->setShowHidden(flags & ShowHidden);
        filter->setMatchPath(!(flags & NameOnly));
    }

    bool shown(QPropertyViewItem* item) const
    {
        return filter->mapFromSource(model->indexFromItem(item, 0)).isValid();
    }
};

// Whether the filter should leave item's row: property items by their own text, groups when
// a property item below is left. Checks every row below on the way.
bool checkFiltered(const View& view, QPropertyViewItem* item, const Wildcard& pattern, bool byPath)
{
    bool below = false;
    for (QPropertyViewItem* child : view.model->itemChildren(item, false))
        below = checkFiltered(view, child, pattern, byPath) || below;
    if (item == view.model->root())
        return below;
    bool expected = below || pattern.isEmpty();
    if (item->object() && !pattern.isEmpty()) {
        const QString text = byPath ? item->path(QStringLiteral("."), true, nullptr) : item->aliasName();
        expected = pattern.exactMatch(text);
    }
    check(view.shown(item) == expected, "the filter leaves exactly the matching rows and their groups");
    return expected;
}

void collectFound(const View& view, QPropertyViewItem* item, const Wildcard& pattern, QSet<QPropertyViewItem*>& found)
{
    for (QPropertyViewItem* child : view.model->itemChildren(item, false)) {
        if (!pattern.isEmpty() && pattern.exactMatch(child->aliasName()) && view.shown(child))
            found.insert(child);
        collectFound(view, child, pattern, found);
    }
}

void checkSearch(View& view, const QString& text)
{
    view.tree.search(text);
    const Wildcard pattern(decorated(text));
    QSet<QPropertyViewItem*> expected;
    collectFound(view, view.model->root(), pattern, expected);
    QSet<QPropertyViewItem*> selected;
    for (const QModelIndex& index : view.tree.selectionModel()->selectedIndexes()) {
        check(index.column() == 0, "the search selects name cells");
        selected.insert(view.tree.getModelItem(index, true));
    }
    check(selected == expected, "the search selects exactly the shown rows whose names match");
}

void checkFilter(View& view, const QString& text)
{
    view.tree.setFilter(text);
    const QString stored = view.filter->filter();
    check(stored == decorated(text), "the filter keeps the typed text with its asterisks");
    const Wildcard pattern(stored);
    checkFiltered(view, view.model->root(), pattern, view.filter->isMatchPath());
}

} // namespace

void viewPattern(const std::uint8_t* data, std::size_t size)
{
    const std::uint8_t flags = size > 0 ? data[0] : 0;
    const std::uint8_t* rest = size > 0 ? data + 1 : data;
    const std::size_t restSize = size > 0 ? size - 1 : 0;
    const auto text = [&](int which) { return QString::fromUtf8(part(rest, restSize, which)); };
    const QString filterText = text(0);
    const QString searchText = text(1);

    View view(text(2), text(3), flags);
    if (flags & SearchFirst)
        checkSearch(view, searchText);
    checkFilter(view, filterText);
    checkSearch(view, searchText);
    checkSearch(view, QString());
    check(view.tree.selectionModel()->selectedIndexes().isEmpty(), "searching for nothing selects nothing");
    checkFilter(view, QString());
}

} // namespace fuzz
