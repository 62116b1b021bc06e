// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWFILTER_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWFILTER_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtCore/QSortFilterProxyModel>

#include <memory>
#include <vector>

class QPropertyViewFilterMatches;
class QPropertyViewFilterParents;
class QPropertyViewItem;
class QPropertyViewModel;
class QPropertyViewTree;
class QPropertyViewWildcard;

/**
 * \ingroup propertyview
 * The text filter between a QPropertyViewModel and its QPropertyViewTree.
 *
 * A property item (an item with a live object) stays visible when its dotted alias path
 * (or, with matchPath off, its alias name) matches the case-sensitive wildcard filter; a
 * group item stays visible when some property item below it does. It does not sort.
 *
 * Match results are computed for the whole tree in one pass and kept per item, so the
 * per-row decision costs a hash lookup. They survive renames and alias changes until the
 * next setFilter, but are dropped whenever the source model resets or loses rows, so a
 * result never outlives its item.
 */
class PLIVUIFOUNDATION_EXPORT QPropertyViewFilter : public QSortFilterProxyModel
{
    Q_OBJECT
    /// The wildcard pattern as stored, empty for no filtering. \sa setFilter()
    Q_PROPERTY(QString filter READ filter WRITE setFilter)
    /// Whether the dotted alias path is matched rather than the alias name; true by default.
    Q_PROPERTY(bool matchPath READ isMatchPath WRITE setMatchPath)
    /// Stored and reported only; false by default.
    Q_PROPERTY(bool matchParent READ isMatchParent WRITE setMatchParent)

public:
    /** A filter without a parent for \a view, which deletes it; no filtering yet. */
    explicit QPropertyViewFilter(QPropertyViewTree* view);
    ~QPropertyViewFilter() override; ///< Deleted by the tree that created it.

    /** Filters \a sourceModel, normally the tree's QPropertyViewModel; drops kept results. */
    void setSourceModel(QAbstractItemModel* sourceModel) override;

    /** Whether the item at a source index matches: true for a group item. */
    bool acceptsItem(const QModelIndex& index) const;
    /** Whether some property item below a source index matches. */
    bool anyChildMatch(const QModelIndex& index) const;

    /**
     * Stores the pattern with an asterisk added at each end that lacks one (the empty text
     * stays empty: no filtering), refilters and expands the whole view.
     */
    void setFilter(const QString& text);
    /** The pattern as stored, with its added asterisks. */
    const QString& filter() const;

    /** Match the whole alias path (default) rather than the alias name; read at setFilter. */
    void setMatchPath(bool on);
    /** Whether the whole alias path is matched. */
    bool isMatchPath() const;
    /** Stored and reported only. */
    void setMatchParent(bool on);
    /** The flag setMatchParent() stored. */
    bool isMatchParent() const;

    /** The tree whose model is filtered. */
    QPropertyViewTree* view() const;
    /** Columns are never filtered: the top level's count comes from the source directly. */
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    /** The base class's answer, remembered until the rows of the filter or its source change. */
    QModelIndex parent(const QModelIndex& child) const override;
    /// The filter's QObject parent stays reachable.
    using QObject::parent;

protected:
    /** Every row without a filter; otherwise a matching property item, or a group holding one. */
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    struct Match
    {
        bool self = false;  // acceptsItem
        bool below = false; // anyChildMatch
    };
    friend class QPropertyViewFilterMatches;

    bool itemMatch(QPropertyViewItem* item) const;
    QPropertyViewModel* propertySource() const;
    QPropertyViewItem* sourceItem(const QModelIndex& index) const;
    Match ensureMatch(QPropertyViewItem* item) const;
    bool computeMatches(QPropertyViewItem* item) const;
    // path holds item's dotted alias path (only while paths are matched); extending it for
    // each child and cutting it back spares walking up to the root, and a string, per item.
    bool computeMatches(const QPropertyViewModel* source, QPropertyViewItem* item, QString& path) const;
    void dropMatches();

    QPropertyViewTree* viewTree;
    QString filterText;
    std::unique_ptr<QPropertyViewWildcard> pattern; // filterText compiled
    bool matchPath = true;
    bool matchParent = false;
    bool filterMatchPath = true; // matchPath as of the last setFilter: results follow it
    std::vector<QMetaObject::Connection> sourceConnections;
    std::unique_ptr<QPropertyViewFilterMatches> matches; // by item address
    mutable bool matchesComplete = false;
    std::unique_ptr<QPropertyViewFilterParents> parents; // by proxy index
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWFILTER_H
