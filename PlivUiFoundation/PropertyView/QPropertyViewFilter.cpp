#include "PlivUiFoundation/PropertyView/QPropertyViewFilter.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewAddressMap_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewPattern_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewTree.h"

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

QPropertyViewFilter::QPropertyViewFilter(QPropertyViewTree* view)
    : viewTree(view)
    , pattern(new QPropertyViewWildcard)
    , matches(new QPropertyViewFilterMatches)
{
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
    }
    QSortFilterProxyModel::setSourceModel(newSource);
}

int QPropertyViewFilter::columnCount(const QModelIndex& parent) const
{
    // Every model reset makes the header ask at once; the base class would build the top
    // level's row mapping for the answer, which the next reset throws away again.
    if (!parent.isValid() && sourceModel())
        return sourceModel()->columnCount();
    return QSortFilterProxyModel::columnCount(parent);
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
