#include "PlivUiFoundation/PropertyView/QPropertyViewFilter.h"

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

QPropertyViewFilter::QPropertyViewFilter(QPropertyViewTree* view)
    : viewTree(view)
    , pattern(QString(), Qt::CaseSensitive, QRegExp::Wildcard)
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
    const Match* match = ensureMatch(item);
    return isPropertyItem(item) ? match->self : match->below;
}

bool QPropertyViewFilter::acceptsItem(const QModelIndex& index) const
{
    QPropertyViewItem* item = sourceItem(index);
    return item && ensureMatch(item)->self;
}

bool QPropertyViewFilter::anyChildMatch(const QModelIndex& index) const
{
    QPropertyViewItem* item = sourceItem(index);
    return item && ensureMatch(item)->below;
}

void QPropertyViewFilter::setFilter(const QString& text)
{
    dropMatches();
    filterText = QPropertyViewPattern::decorated(text);
    filterMatchPath = matchPath;
    pattern = QPropertyViewPattern::compiled(filterText);
    patternPlain = QPropertyViewPattern::plainInfix(filterText, patternInfix);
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
    return QPropertyViewPattern::matches(pattern, patternPlain, patternInfix, text);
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

const QPropertyViewFilter::Match* QPropertyViewFilter::ensureMatch(QPropertyViewItem* item) const
{
    if (!matchesComplete) {
        matches.clear();
        if (QPropertyViewModel* source = propertySource())
            computeMatches(source->root());
        matchesComplete = true;
    }
    const auto found = matches.find(item);
    if (found != matches.end())
        return &found->second;
    // Not reachable from the root by the model's rule (for instance a hidden item asked for
    // directly): decide it on its own. Element addresses survive rehashing.
    computeMatches(item);
    return &matches[item];
}

bool QPropertyViewFilter::computeMatches(QPropertyViewItem* item) const
{
    return computeMatches(item, filterMatchPath ? item->path(QStringLiteral("."), true, nullptr) : QString());
}

bool QPropertyViewFilter::computeMatches(QPropertyViewItem* item, const QString& itemPath) const
{
    Match match;
    // The same text as itemMatch() takes, with the path built on the way down.
    match.self = !isPropertyItem(item)
                 || QPropertyViewPattern::matches(pattern, patternPlain, patternInfix,
                                                  filterMatchPath ? itemPath : item->aliasName());
    const QPropertyViewModel* source = propertySource();
    for (QPropertyViewItem* child : source->itemChildren(item, false)) {
        QString childPath;
        if (filterMatchPath) {
            // As QPropertyViewItem::path() joins them: empty names leave no part.
            const QString name = child->aliasName();
            childPath = itemPath.isEmpty() ? name
                        : name.isEmpty()   ? itemPath
                                           : itemPath + QLatin1Char('.') + name;
        }
        if (computeMatches(child, childPath))
            match.below = true;
    }
    matches[item] = match;
    return isPropertyItem(item) ? match.self : match.below;
}

void QPropertyViewFilter::dropMatches()
{
    matches.clear();
    matchesComplete = false;
}
