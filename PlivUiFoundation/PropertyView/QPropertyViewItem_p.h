#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWITEM_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWITEM_P_H

#include "PlivUiFoundation/PropertyView/QUtil.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <memory>
#include <vector>

class QPropertyViewItem;

/**
 * Book-keeping that keeps the per-row questions of views cheap: the item's position in its
 * parent, cached visibility, name and alias indexes of the children, and the property's
 * metadata looked up once.
 */
class QPropertyViewItemPrivate
{
public:
    using ChildIndex = QHash<QString, std::vector<QPropertyViewItem*>>;

    int row = -1; // position in the parent's children
    // Position in the parent's filtered visible list; -1 when not in it. Meaningful only while
    // the parent's list is valid and filtered (otherwise the row is the position).
    mutable int visibleRow = -1;
    mutable std::vector<QPropertyViewItem*> visible;
    mutable bool visibleValid = false;
    mutable bool filtered = false;
    // Cached "hierarchically hidden". Whenever an ancestor's cache depends on it, it is valid.
    mutable bool hierValid = false;
    mutable bool hierHidden = false;
    // Children by name and by alias, each list in row order.
    ChildIndex byName;
    ChildIndex byAlias;
    std::shared_ptr<const QUtil::PropInfo> info; // null when there is no such property
    const QMetaObject* meta = nullptr; // the object's class when the property was found
    int propertyIndex = -1;
    const QObject* objectKey = nullptr; // the object at construction, for the model's index
    const QObject* rootKey = nullptr;   // the root object last set, likewise
    bool factoryEditor = false; // the last editor came from a factory, not from the fallbacks

    /** The one-line text the property view shows for a value; false when it has none. */
    static bool valueText(const QVariant& value, QString& text);
    static QString valueText(const QVariant& value);

    static bool rowLess(const QPropertyViewItem* a, const QPropertyViewItem* b);
    static void indexAdd(ChildIndex& index, const QString& key, QPropertyViewItem* item);
    static void indexRemove(ChildIndex& index, const QString& key, QPropertyViewItem* item);
};

/** Builds the HTML table form of the tool tips. */
class QPropertyViewItemTableTip
{
public:
    void addRow(const QString& label, const QString& value);
    QString finish();
    static QString escapeHtml(const QString& text);

private:
    QString text;
    bool open = false;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWITEM_P_H
