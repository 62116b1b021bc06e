#include "PlivUiFoundation/PropertyView/QPropertyViewFilter.h"

QPropertyViewFilter::QPropertyViewFilter(QPropertyViewTree* view) : viewTree(view) {}
QPropertyViewFilter::~QPropertyViewFilter() = default;
void QPropertyViewFilter::setSourceModel(QAbstractItemModel* m) { QSortFilterProxyModel::setSourceModel(m); }
bool QPropertyViewFilter::acceptsItem(const QModelIndex&) const { return false; }
bool QPropertyViewFilter::anyChildMatch(const QModelIndex&) const { return false; }
void QPropertyViewFilter::setFilter(const QString& text) { filterText = text; }
const QString& QPropertyViewFilter::filter() const { return filterText; }
void QPropertyViewFilter::setMatchPath(bool on) { matchPath = on; }
bool QPropertyViewFilter::isMatchPath() const { return matchPath; }
void QPropertyViewFilter::setMatchParent(bool on) { matchParent = on; }
bool QPropertyViewFilter::isMatchParent() const { return matchParent; }
QPropertyViewTree* QPropertyViewFilter::view() const { return viewTree; }
bool QPropertyViewFilter::filterAcceptsRow(int, const QModelIndex&) const { return true; }
