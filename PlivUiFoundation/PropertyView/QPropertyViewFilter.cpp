// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewFilter.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewAddressMap_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewPattern_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewTree.h"

#include <QtCore/QHash>

namespace {

// An item with a live object is a property item; every other item groups property items.
bool isPropertyItem(const QPropertyViewItem* item)
{
    return item->object() != nullptr;
}

} // namespace

class QPropertyViewFilterMatches : public QPropertyViewAddressMap<QPropertyViewFilter::Match>
{
};

/**
 * The parents of proxy indexes, kept while neither the proxy's nor its source's rows change.
 * A view asks for the same parents over and over: painting one cell compares the parent of
 * every selection range with the cell's own, and the base class answers each time through
 * the source model and its own mapping tables, touching memory all over a large tree. Every
 * structural change empties the table; between a change's announcement and its end, nothing
 * is kept.
 */
class QPropertyViewFilterParents
{
public:
    const QModelIndex* find(const QModelIndex& child) const
    {
        const auto found = parents.constFind(child);
        return found == parents.constEnd() ? nullptr : &found.value();
    }

    void remember(const QModelIndex& child, const QModelIndex& parent)
    {
        if (changes == 0)
            parents.insert(child, parent);
    }

    void beginChange()
    {
        parents.clear();
        ++changes;
    }

    void endChange()
    {
        parents.clear();
        if (changes > 0)
            --changes;
    }

    void forget()
    {
        parents.clear();
        changes = 0;
    }

private:
    QHash<QModelIndex, QModelIndex> parents;
    int changes = 0; // announced structural changes not yet ended
};

namespace {

template <typename Slot>
void connectStructureSignals(const QAbstractItemModel* model, QObject* context, bool announcements, Slot slot,
                             std::vector<QMetaObject::Connection>* connections = nullptr)
{
    using M = QAbstractItemModel;
    const auto on = [&](auto signal) {
        const QMetaObject::Connection c = QObject::connect(model, signal, context, slot);
        if (connections)
            connections->push_back(c);
    };
    if (announcements) {
        on(&M::rowsAboutToBeInserted);
        on(&M::rowsAboutToBeRemoved);
        on(&M::rowsAboutToBeMoved);
        on(&M::columnsAboutToBeInserted);
        on(&M::columnsAboutToBeRemoved);
        on(&M::columnsAboutToBeMoved);
        on(&M::layoutAboutToBeChanged);
        on(&M::modelAboutToBeReset);
    } else {
        on(&M::rowsInserted);
        on(&M::rowsRemoved);
        on(&M::rowsMoved);
        on(&M::columnsInserted);
        on(&M::columnsRemoved);
        on(&M::columnsMoved);
        on(&M::layoutChanged);
        on(&M::modelReset);
    }
}

} // namespace

QPropertyViewFilter::QPropertyViewFilter(QPropertyViewTree* view)
    : viewTree(view)
    , pattern(new QPropertyViewWildcard)
    , matches(new QPropertyViewFilterMatches)
    , parents(new QPropertyViewFilterParents)
{
    QPropertyViewFilterParents* known = parents.get();
    connectStructureSignals(this, this, true, [known] { known->beginChange(); });
    connectStructureSignals(this, this, false, [known] { known->endChange(); });
}

QPropertyViewFilter::~QPropertyViewFilter() = default;

void QPropertyViewFilter::setSourceModel(QAbstractItemModel* newSource)
{
    // Only this class's own connections: the base class keeps some of its own when the
    // source stays the same.
    for (const QMetaObject::Connection& connection : sourceConnections)
        disconnect(connection);
    sourceConnections.clear();
    dropMatches();
    parents->forget();
    // Connected ahead of the base class so that results are gone before the proxy itself
    // reacts and asks for rows again. Any change of the row structure may delete items or
    // reuse their addresses.
    if (newSource) {
        const auto drop = [this, newSource](auto signal) {
            sourceConnections.push_back(
                connect(newSource, signal, this, &QPropertyViewFilter::dropMatches));
        };
        drop(&QAbstractItemModel::modelAboutToBeReset);
        drop(&QAbstractItemModel::modelReset);
        drop(&QAbstractItemModel::rowsAboutToBeRemoved);
        drop(&QAbstractItemModel::rowsRemoved);
        drop(&QAbstractItemModel::rowsInserted);
        drop(&QAbstractItemModel::rowsMoved);
        drop(&QAbstractItemModel::layoutAboutToBeChanged);
        drop(&QAbstractItemModel::layoutChanged);
        drop(&QObject::destroyed);
        // The base class changes its mappings while it handles a source change, and drops
        // them all, without a signal of its own, when the source is destroyed: parents are
        // kept again only once it is done.
        QPropertyViewFilterParents* known = parents.get();
        connectStructureSignals(
            newSource, this, true, [known] { known->beginChange(); }, &sourceConnections);
        sourceConnections.push_back(connect(newSource, &QObject::destroyed, this, [known] { known->beginChange(); }));
    }
    QSortFilterProxyModel::setSourceModel(newSource);
    if (newSource) {
        QPropertyViewFilterParents* known = parents.get();
        connectStructureSignals(
            newSource, this, false, [known] { known->endChange(); }, &sourceConnections);
    }
}

int QPropertyViewFilter::columnCount(const QModelIndex& parent) const
{
    // Every model reset makes the header ask at once; the base class would build the top
    // level's row mapping for the answer, which the next reset throws away again.
    if (!parent.isValid() && sourceModel())
        return sourceModel()->columnCount();
    return QSortFilterProxyModel::columnCount(parent);
}

QModelIndex QPropertyViewFilter::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.model() != this)
        return QSortFilterProxyModel::parent(child);
    if (const QModelIndex* known = parents->find(child))
        return *known;
    const QModelIndex result = QSortFilterProxyModel::parent(child);
    parents->remember(child, result);
    return result;
}

bool QPropertyViewFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (filterText.isEmpty())
        return true;
    QAbstractItemModel* source = sourceModel();
    if (!source)
        return false;
    const QModelIndex index = source->index(sourceRow, 0, sourceParent);
    QPropertyViewItem* item = index.isValid() ? sourceItem(index) : nullptr;
    if (!item)
        return false;
    // Shown and hidden with their parent.
    if (QPropertyViewItemPrivate::isField(item))
        return sourceParent.isValid() && filterAcceptsRow(sourceParent.row(), sourceParent.parent());
    const Match match = ensureMatch(item);
    return isPropertyItem(item) ? match.self : match.below;
}

bool QPropertyViewFilter::acceptsItem(const QModelIndex& index) const
{
    QPropertyViewItem* item = sourceItem(index);
    return item && ensureMatch(item).self;
}

bool QPropertyViewFilter::anyChildMatch(const QModelIndex& index) const
{
    QPropertyViewItem* item = sourceItem(index);
    return item && ensureMatch(item).below;
}

void QPropertyViewFilter::setFilter(const QString& text)
{
    dropMatches();
    filterText = QPropertyViewPattern::decorated(text);
    filterMatchPath = matchPath;
    *pattern = QPropertyViewPattern::compiled(filterText);
    // One layout change instead of a removal per filtered range: the view relayouts once
    // and persistent indexes are remapped once, whatever the number of rows.
    invalidate();
    if (viewTree)
        viewTree->expandAll();
}

const QString& QPropertyViewFilter::filter() const
{
    return filterText;
}

void QPropertyViewFilter::setMatchPath(bool on)
{
    matchPath = on;
}

bool QPropertyViewFilter::isMatchPath() const
{
    return matchPath;
}

void QPropertyViewFilter::setMatchParent(bool on)
{
    matchParent = on;
}

bool QPropertyViewFilter::isMatchParent() const
{
    return matchParent;
}

QPropertyViewTree* QPropertyViewFilter::view() const
{
    return viewTree;
}

bool QPropertyViewFilter::itemMatch(QPropertyViewItem* item) const
{
    const QString text =
        filterMatchPath ? item->path(QStringLiteral("."), true, nullptr) : item->aliasName();
    return pattern->exactMatch(text);
}

QPropertyViewModel* QPropertyViewFilter::propertySource() const
{
    return qobject_cast<QPropertyViewModel*>(sourceModel());
}

QPropertyViewItem* QPropertyViewFilter::sourceItem(const QModelIndex& index) const
{
    QPropertyViewModel* source = propertySource();
    if (!source || (index.isValid() && index.model() != source))
        return nullptr;
    return source->item(index);
}

QPropertyViewFilter::Match QPropertyViewFilter::ensureMatch(QPropertyViewItem* item) const
{
    if (!matchesComplete) {
        matches->clear();
        if (QPropertyViewModel* source = propertySource()) {
            QString path;
            computeMatches(source, source->root(), path);
        }
        matchesComplete = true;
    }
    if (const Match* found = matches->find(item))
        return *found;
    // Not reachable from the root by the model's rule (for instance a hidden item asked for
    // directly): decide it on its own.
    computeMatches(item);
    const Match* found = matches->find(item);
    return found ? *found : Match();
}

bool QPropertyViewFilter::computeMatches(QPropertyViewItem* item) const
{
    const QPropertyViewModel* source = propertySource();
    if (!source)
        return false;
    QString path = filterMatchPath ? item->path(QStringLiteral("."), true, nullptr) : QString();
    return computeMatches(source, item, path);
}

bool QPropertyViewFilter::computeMatches(const QPropertyViewModel* source, QPropertyViewItem* item,
                                         QString& path) const
{
    Match match;
    // The same text as itemMatch() takes, with the path built on the way down.
    match.self = !isPropertyItem(item)
                 || pattern->exactMatch(filterMatchPath ? path : item->aliasName());
    const int length = path.size();
    for (QPropertyViewItem* child : source->itemChildren(item, false)) {
        if (filterMatchPath) {
            // As QPropertyViewItem::path() joins them: empty names leave no part.
            const QString name = child->aliasName();
            if (!name.isEmpty()) {
                if (!path.isEmpty())
                    path += QLatin1Char('.');
                path += name;
            }
        }
        if (computeMatches(source, child, path))
            match.below = true;
        if (filterMatchPath)
            path.truncate(length);
    }
    if (Match* stored = matches->insert(item))
        *stored = match;
    return isPropertyItem(item) ? match.self : match.below;
}

void QPropertyViewFilter::dropMatches()
{
    // Gives the storage back: a model reset after a filter would otherwise clear the whole
    // table again on every addProperty.
    matches->clear();
    matchesComplete = false;
}
