// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"

#include "PlivUiFoundation/LibraryTranslate_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewAttributes_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewDelegate.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewFields_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewMarks_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewMgr.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewReset_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewSelection_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewTextChecker_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewTypedEditors_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewUndoRecorder_p.h"
#include "PlivUiFoundation/PropertyView/QUtil.h"
#include "PlivUiFoundation/PropertyView/QUtil_p.h"
#include "PlivUiFoundation/QtCompat_p.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <algorithm>

namespace {

// Implements one row of the property tree, which shows a value of one object, of several objects
// or of a part of its parent's value. Reading goes through shownValue, which tries field rows,
// held edits, selections and single objects in that order. An edit runs from the editor widget
// through updateValue, setEditorData, setData and writeValue to the objects, and announceChange
// then tells hosts. An item owns its linked children; row numbers, the name index and the visible
// lists are derived from childList and must be kept in step with it. Seldom used state sits in a
// record that rare() makes on demand.
const quint32 LiveMarker = 0xFEEDBEEF;

const QString BoolTypeName = QStringLiteral("bool");

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Helpers

bool QPropertyViewItemPrivate::valueText(const QVariant& value, QString& text)
{
    if (value.userType() >= QMetaType::User) {
        // Converting into a local first leaves the caller's text untouched when the conversion
        // fails.
        QString userText;
        if (!QUtil::userVariantToString(value, userText))
            return false;
        text = userText;
        return true;
    }
    return QUtil::variantToString(value, text);
}

QString QPropertyViewItemPrivate::valueText(const QVariant& value)
{
    // A failed conversion gives the empty text, so two values that both cannot be converted count
    // as unchanged in valueTextDiffers.
    QString text;
    if (!valueText(value, text))
        return QString();
    return text;
}

namespace {

// Types whose equal values always have equal texts. Reals only away from zero: 0 and -0 are
// equal but written differently.
bool equalMeansSameText(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::QString:
    case QMetaType::QPoint:
    case QMetaType::QSize:
    case QMetaType::QRect:
    case QMetaType::QSizePolicy:
    case QMetaType::QColor:
        return true;
    case QMetaType::Double:
        return value.toDouble() != 0;
    case QMetaType::Float:
        return value.toFloat() != 0;
    // Types not listed, floating-point geometry such as QSizeF among them, answer false and cost
    // valueTextDiffers two text conversions.
    default:
        return false;
    }
}

} // namespace

bool QPropertyViewItemPrivate::plainEqual(const QVariant& a, const QVariant& b)
{
    // The type check comes first because Qt 5 converts between types when it compares variants: an
    // int 1 and the string "1" can be equal there, yet they are not the same value here.
    return a.userType() == b.userType() && equalMeansSameText(a) && a == b;
}

bool QPropertyViewItemPrivate::valueTextChanged(const QPropertyViewItem* item)
{
    // data() returns a held edit before the object's value, so an edit not yet applied already
    // counts as a change against the value read at construction.
    return valueTextDiffers(item->initialValue, item->data());
}

bool QPropertyViewItemPrivate::valueTextDiffers(const QVariant& before, const QVariant& now)
{
    // Walking a large tree for changes compares mostly unchanged values: settle those without
    // making two texts.
    if (plainEqual(now, before))
        return false;
    return valueText(before) != valueText(now);
}

bool QPropertyViewItemPrivate::isSelectionRow(const QPropertyViewItem* item)
{
    return item && item->severalObjects;
}

void QPropertyViewItemPrivate::objectsWritten(const QPropertyViewItem* item)
{
    // A row of several objects reads through the selection record it shares with other rows, so a
    // write made around the item has to invalidate this row's entry there. Other rows read their
    // object directly and need nothing.
    if (item && item->severalObjects)
        item->d->selection->invalidate(item->d->selectionIndex);
}

void QPropertyViewItemPrivate::prefetch(const QPropertyViewItem* item)
{
#if defined(__GNUC__)
    const char* bytes = reinterpret_cast<const char*>(item);
    // One hint per 64 bytes covers the whole item: a size of 200 bytes gives the offsets 0, 64,
    // 128 and 192. It affects speed alone, not results.
    for (size_t offset = 0; offset < sizeof(QPropertyViewItem); offset += 64)
        __builtin_prefetch(bytes + offset);
#else
    Q_UNUSED(item)
#endif
}

const QPropertyViewItemProperty* QPropertyViewItemProperty::find(const QObject* obj, const QString& name)
{
    QMetaProperty metaProperty;
    if (!QUtil::Private::findProperty(obj, name, metaProperty))
        return nullptr;
    // The new record starts with one reference, which belongs to the caller and is given back
    // through release(). Without such a property the answer is null, and retain() and release()
    // both accept null.
    auto* property = new QPropertyViewItemProperty;
    property->info.init(metaProperty);
    // shownValue compares this with the object's current meta-object before it uses the stored
    // QMetaProperty.
    property->meta = obj->metaObject();
    property->metaProperty = metaProperty;
    // Minus one stands for a property without a notify signal.
    property->notifySignal = metaProperty.hasNotifySignal() ? metaProperty.notifySignalIndex() : -1;
    property->ref.storeRelaxed(1);
    return property;
}

const QPropertyViewItemProperty* QPropertyViewItemProperty::retain(const QPropertyViewItemProperty* property)
{
    if (property)
        property->ref.ref();
    return property;
}

void QPropertyViewItemProperty::release(const QPropertyViewItemProperty* property)
{
    // deref() answers false when the count reaches zero, so the last holder ends up here. The
    // field records are released first because that call still needs the property record.
    if (property && !property->ref.deref()) {
        QPropertyViewFields::releaseRecords(property);
        delete property;
    }
}

bool QPropertyViewItemPrivate::isLinked(const QPropertyViewItem* item)
{
    // An item can name a parent without being in its list, for example when it was made for that
    // parent but not added. Both the row range and the slot's content are checked, so a leftover
    // row number does not pass.
    const QPropertyViewItem* p = item->parentItem;
    const int row = item->row;
    return p && row >= 0 && row < p->numChildren() && (*p->childList)[size_t(row)] == item;
}

bool QPropertyViewItemPrivate::rowLess(const QPropertyViewItem* a, const QPropertyViewItem* b)
{
    // Valid only while row is current, so an item's row must be set before it is put into an index
    // list.
    return a->row < b->row;
}

QPropertyViewItemPrivate* QPropertyViewItemPrivate::indexOf(const QPropertyViewItem* parent)
{
    // Null means that this parent has no index yet, and callers then scan the children or skip
    // index upkeep.
    return parent->d && parent->d->indexed ? parent->d.get() : nullptr;
}

// One counter for all trees. It goes up when an item is destroyed, unlinked or given a different
// name.
quint64 QPropertyViewItemPrivate::structureGeneration = 0;

const QPropertyViewItem* QPropertyViewItemPrivate::firstNamed(const QPropertyViewItem* parent, const QString& name)
{
    if (const QPropertyViewItemPrivate* names = indexOf(parent)) {
        // Index lists are in row order, so the front is the child with the lowest row, the same
        // one the scan below would find among duplicate names.
        auto it = names->byName.constFind(name);
        return it != names->byName.constEnd() && !it->empty() ? it->front() : nullptr;
    }
    for (const QPropertyViewItem* c : parent->children()) {
        if (c->itemName == name)
            return c;
    }
    return nullptr;
}

void QPropertyViewItemPrivate::buildIndex(QPropertyViewItem* parent)
{
    QPropertyViewItemPrivate& names = parent->rare();
    // From here on indexOf() returns this record, so later additions, removals and renames must
    // update both maps. The child that triggered the build is already in the list and is picked up
    // by the loop.
    names.indexed = true;
    for (QPropertyViewItem* c : parent->children()) {
        indexAdd(names.byName, c->itemName, c);
        if (!c->itemAlias.isEmpty())
            indexAdd(names.byAlias, c->itemAlias, c);
    }
}

void QPropertyViewItemPrivate::indexAdd(ChildIndex& index, const QString& key, QPropertyViewItem* item)
{
    // Children sharing a key are kept in row order. With rows 2 and 7 listed, renaming row 5 to
    // the same key takes the lower_bound branch and gives 2, 5, 7.
    std::vector<QPropertyViewItem*>& list = index[key];
    // Children are appended, so this is nearly always a push_back.
    if (list.empty() || rowLess(list.back(), item))
        list.push_back(item);
    else
        list.insert(std::lower_bound(list.begin(), list.end(), item, &QPropertyViewItemPrivate::rowLess), item);
}

void QPropertyViewItemPrivate::indexRemove(ChildIndex& index, const QString& key, QPropertyViewItem* item)
{
    // A key that is not there is fine: unlinkChild passes the alias without checking it, and empty
    // aliases are not indexed.
    auto it = index.find(key);
    if (it == index.end())
        return;
    std::vector<QPropertyViewItem*>& list = it.value();
    // The search goes by address and not by row, because unlinkChild has already set the item's
    // row to -1 when it calls this.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
    if (list.empty())
        index.erase(it);
}

void QPropertyViewItemTableTip::addRow(const QString& label, const QString& value)
{
    // The table opens with its first row, so a tip without rows stays an empty text.
    if (!open) {
        text += QStringLiteral("<table>\n");
        open = true;
    }
    // The value is filled in last, so a marker such as %1 inside it stays as typed.
    text += QStringLiteral("<tr><th>%1</th><td>&nbsp;</td><td>%2</td></tr>\n")
                .arg(escapeHtml(label))
                .arg(escapeHtml(value));
}

QString QPropertyViewItemTableTip::finish()
{
    // Call this once per tip: the closing tag is appended to the stored text, and a second call
    // would append another.
    if (open)
        text += QStringLiteral("</table>\n");
    return text;
}

QString QPropertyViewItemTableTip::escapeHtml(const QString& text)
{
    QString result;
    result.reserve(text.size());
    // Going character by character escapes each input character once; a chain of replacements
    // could escape the ampersands of entities it had just inserted.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '<': result += QStringLiteral("&lt;"); break;
        case '>': result += QStringLiteral("&gt;"); break;
        case '"': result += QStringLiteral("&quot;"); break;
        case '&': result += QStringLiteral("&amp;"); break;
        default: result += c; break;
        }
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// Construction and tree

QPropertyViewItem::QPropertyViewItem(QPropertyViewModel* model, QPropertyViewItem* parent, QObject* obj,
                                     const QString& name)
    : model(model)
    , marker(LiveMarker)
    , parentItem(parent)
    , obj(obj)
    , itemName(name)
{
    // Qt keeps a name in extra data that it makes even for the empty name: field rows and the
    // root, made without name, go without.
    if (!name.isEmpty())
        setObjectName(name);
    // The record comes from the model when there is one and from a direct lookup otherwise; the
    // destructor releases it in both cases. Group items have no object and stay without a record.
    if (obj)
        propertyRecord = model ? model->d->property(obj, name) : QPropertyViewItemProperty::find(obj, name);
    if (model)
        model->d->itemCreated(this);
    // An item without a property record, such as a group, starts as not editable.
    editable = propertyRecord && propertyRecord->info.isWritable();
    // This must come after the object and the record are set, because data() reads through them.
    initialValue = data();
}

QPropertyViewItem::~QPropertyViewItem()
{
    marker = 0;
    ++QPropertyViewItemPrivate::structureGeneration;
    // Deleted on its own while still linked (delete or deleteLater by a host): leave the parent
    // consistent instead of holding a dangling child.
    // Only a linked item may reach its parent: one made for a parent and never added keeps a
    // pointer that the parent's deletion does not clear.
    if (parentItem && row >= 0)
        parentItem->unlinkChild(this);
    // Clearing the child's parent first keeps its destructor from calling unlinkChild() on this
    // item, which would erase from the very list being walked.
    for (QPropertyViewItem* c : children()) {
        c->parentItem = nullptr;
        delete c;
    }
    // The selection record is shared by its rows. The row for which removeRow() answers true is
    // the one that deletes it, after the model has been told while the record still exists.
    if (severalObjects && d->selection->removeRow(d->selectionIndex)) {
        if (model)
            model->d->selectionDestroyed(d->selection);
        delete d->selection;
    }
    if (model)
        model->d->itemDestroyed(this);
    // The registry keeps plain pointers to the last edited and painted items.
    QPropertyViewMgr* mgr = QPropertyViewMgr::instance();
    if (mgr->editItem() == this)
        mgr->setEditItem(nullptr);
    if (mgr->drawItem() == this)
        mgr->setDrawItem(nullptr);
    QPropertyViewItemProperty::release(propertyRecord);
}

const std::vector<QPropertyViewItem*>& QPropertyViewItem::noChildren()
{
    // One shared empty list lets callers get a reference even when an item has no list of its own.
    static const std::vector<QPropertyViewItem*> none;
    return none;
}

QPropertyViewItemPrivate& QPropertyViewItem::rare() const
{
    // Made at first use, also from const methods. Setters avoid calling this for a default value,
    // so plain items do without the extra allocation.
    if (!d)
        d.reset(new QPropertyViewItemPrivate);
    return *d;
}

void QPropertyViewItem::addChild(QPropertyViewItem* item)
{
    // A field row belongs to the value it is part of.
    if (!item || QPropertyViewItemPrivate::isField(item))
        return;
    for (const QPropertyViewItem* p = this; p; p = p->parentItem) {
        if (p == item)
            return; // an ancestor below itself would make the tree a cycle
    }
    if (item->parentItem == this && QPropertyViewItemPrivate::isLinked(item))
        return; // already ours: owning it twice would delete it twice
    // Constructed before the first change and alive until the method returns, so taking the item
    // from its old parent and appending it here both fall within its lifetime.
    QPropertyViewModelChange change(model);
    // Owned by one parent at a time: a child of another item moves here.
    if (item->parentItem && item->parentItem != this && item->row >= 0)
        item->parentItem->unlinkChild(item);
    item->parentItem = this;
    // The count before the push is the index the item is about to get: with three children the new
    // row is 3. It is set before indexing because the index sorts by row.
    item->row = numChildren();
    if (!childList) {
        childList.reset(new std::vector<QPropertyViewItem*>);
        childList->reserve(4); // groups seldom hold a single item: skip the first regrowths
    }
    childList->push_back(item);
    // An existing index takes just the new child. Without one, reaching IndexedLength builds it
    // from the whole list, which already holds the new child, so the two branches must not both
    // run.
    if (QPropertyViewItemPrivate* names = QPropertyViewItemPrivate::indexOf(this)) {
        QPropertyViewItemPrivate::indexAdd(names->byName, item->itemName, item);
        if (!item->itemAlias.isEmpty())
            QPropertyViewItemPrivate::indexAdd(names->byAlias, item->itemAlias, item);
    } else if (numChildren() >= QPropertyViewItemPrivate::IndexedLength) {
        QPropertyViewItemPrivate::buildIndex(this);
    }
    // This needs the child already in the list, since it compares the visible count with the
    // number of children.
    childAdded(item);
}

// Keeps the caches of this item and its ancestors right after a child was appended, in
// constant time for the usual case (a shown child appended), instead of recomputing the
// visible lists of the whole chain.
void QPropertyViewItem::childAdded(QPropertyViewItem* item)
{
    const bool shown = !item->isHierHidden();
    // Without a valid visible list there is nothing to maintain, as the next visibleChildren()
    // builds it afresh.
    if (visibleValid) {
        if (!shown) {
            // With a filtered list a hidden child is simply left out. Without one, children()
            // itself was serving as the visible list and no longer can, so the cache is dropped.
            if (filtered)
                item->visibleRow = -1;
            else
                dropVisibleList();
        } else if (filtered) {
            // The position is the size before the push: with five children, two of them hidden, a
            // sixth gets row 5 but visibleRow 3.
            item->visibleRow = int(d->visible.size());
            d->visible.push_back(item);
            // When no child is left out any more, the separate list is emptied and children()
            // serves as the visible list again.
            if (d->visible.size() == children().size())
                filtered = false, d->visible.clear();
        }
    }
    // A hidden child cannot turn a hidden group into a shown one, so just a shown child is passed
    // upwards.
    if (shown)
        childShown();
}

// A child has become shown: this item may become shown as well.
void QPropertyViewItem::childShown()
{
    // An invalid cache means nothing above depends on this item's visibility.
    if (!hierValid || !hierHidden || hidden)
        return;
    // Past the check above, the item was hidden merely for lack of a shown child, and it has one
    // now.
    hierHidden = false;
    QPropertyViewItem* p = parentItem;
    if (!p)
        return;
    if (p->visibleValid) {
        // Appending keeps the list in row order just when this item is the parent's last child;
        // anywhere else the list has to be rebuilt.
        if (p->filtered && row == p->numChildren() - 1) {
            visibleRow = int(p->d->visible.size());
            p->d->visible.push_back(this);
            if (p->d->visible.size() == p->children().size())
                p->filtered = false, p->d->visible.clear();
        } else {
            p->dropVisibleList();
        }
    }
    // The climb ends at the first ancestor that was already shown, is hidden by its own flag or
    // has no valid cache.
    p->childShown();
}

void QPropertyViewItem::dropVisibleList() const
{
    // hierValid is left alone; a caller whose change can affect whether the item itself is shown
    // clears that separately.
    visibleValid = false;
    filtered = false;
    if (d)
        d->visible.clear();
}

void QPropertyViewItem::removeChild(QPropertyViewItem* item)
{
    // Not ours: nothing changes, so views are not reset either.
    if (!item || item->parentItem != this || !QPropertyViewItemPrivate::isLinked(item))
        return;
    QPropertyViewModelChange change(model);
    // Unlinked before it is disposed of, so the item's destructor finds no parent and does not try
    // to unlink it again.
    unlinkChild(item);
    QPropertyViewModelPrivate::dispose(model, item);
}

bool QPropertyViewItem::unlinkChild(QPropertyViewItem* item)
{
    if (item->parentItem != this || !QPropertyViewItemPrivate::isLinked(item))
        return false;
    std::vector<QPropertyViewItem*>& childItems = *childList;
    QPropertyViewModelChange change(model);
    ++QPropertyViewItemPrivate::structureGeneration;
    const int row = item->row;
    childItems.erase(childItems.begin() + row);
    // Later siblings move up by one: removing row 1 of four turns rows 2 and 3 into 1 and 2.
    // isLinked() depends on these numbers.
    for (size_t i = size_t(row); i < childItems.size(); ++i)
        childItems[i]->row = int(i);
    // Minus one marks the item as not linked, which the destructor and addChild() test before they
    // touch a parent.
    item->row = -1;
    if (QPropertyViewItemPrivate* names = QPropertyViewItemPrivate::indexOf(this)) {
        QPropertyViewItemPrivate::indexRemove(names->byName, item->itemName, item);
        QPropertyViewItemPrivate::indexRemove(names->byAlias, item->itemAlias, item);
    }
    // Losing a child can hide this group and in turn the groups above it, so the caches are
    // dropped up to the root.
    invalidateVisible();
    // The item is detached but not deleted; from here the caller is responsible for it.
    item->parentItem = nullptr;
    return true;
}

QPropertyViewItem* QPropertyViewItem::child(int i) const
{
    return i >= 0 && i < numChildren() ? (*childList)[size_t(i)] : nullptr;
}

const std::vector<QPropertyViewItem*>& QPropertyViewItem::visibleChildren() const
{
    // Unless some child is hidden, the visible list is children() itself, and neither a second
    // list nor visibleRow is kept up. visibleRow therefore means something only while the parent
    // is filtered.
    if (visibleValid)
        return filtered ? d->visible : children();
    filtered = false;
    if (d)
        d->visible.clear();
    if (isHierHidden()) {
        // Left stale on purpose: the answer is empty as long as the item stays hidden.
        filtered = true;
        return noChildren();
    }
    bool anyHidden = false;
    // A first pass just looks for a hidden child, which spares the usual case a second list and
    // the record that would hold it.
    for (const QPropertyViewItem* c : children()) {
        if (c->isHierHidden()) {
            anyHidden = true;
            break;
        }
    }
    if (anyHidden) {
        filtered = true;
        std::vector<QPropertyViewItem*>& visible = rare().visible;
        for (QPropertyViewItem* c : children()) {
            if (c->isHierHidden()) {
                c->visibleRow = -1;
            } else {
                // With four children of which row 1 is hidden, the visible rows become 0, -1, 1
                // and 2.
                c->visibleRow = int(visible.size());
                visible.push_back(c);
            }
        }
    }
    visibleValid = true;
    return filtered ? d->visible : children();
}

QPropertyViewItem* QPropertyViewItem::visibleChild(int i) const
{
    const std::vector<QPropertyViewItem*>& list = visibleChildren();
    return i >= 0 && size_t(i) < list.size() ? list[size_t(i)] : nullptr;
}

int QPropertyViewItem::numVisibleChildren() const
{
    return int(visibleChildren().size());
}

void QPropertyViewItem::invalidateVisible()
{
    // Visibility of a group depends on what lies below it, so a change spreads upwards; siblings
    // and descendants keep their caches.
    for (QPropertyViewItem* p = this; p; p = p->parentItem) {
        p->dropVisibleList();
        p->hierValid = false;
    }
}

bool QPropertyViewItem::isHierHidden() const
{
    if (!hierValid) {
        bool hierHidden = hidden;
        // An item with a live object depends on its own flag alone. A group is shown as soon as
        // one child is, and an empty group is hidden. The test looks downwards only: a hidden
        // ancestor does not make this item count as hidden.
        if (!hierHidden && !object()) {
            hierHidden = true;
            for (const QPropertyViewItem* c : children()) {
                if (!c->isHierHidden()) {
                    hierHidden = false;
                    break;
                }
            }
        }
        this->hierHidden = hierHidden;
        hierValid = true;
    }
    return this->hierHidden;
}

void QPropertyViewItem::setRoot(QObject* object)
{
    // Clearing a root on an item that has no record would create the record for nothing.
    if (!object && !d)
        return; // nothing was marked
    // The model is told first, while root() still returns the previous object.
    if (model)
        model->d->rootChanged(this, object);
    rare().rootObject = object;
}

QObject* QPropertyViewItem::root() const
{
    return d ? d->rootObject.data() : nullptr;
}

QObject* QPropertyViewItem::hierObject() const
{
    if (QObject* o = object())
        return o;
    // Direct children are tried before anything deeper, so the object of a later child wins over
    // one held by a grandchild under an earlier child.
    for (const QPropertyViewItem* c : children()) {
        if (QObject* o = c->object())
            return o;
    }
    for (const QPropertyViewItem* c : children()) {
        if (QObject* found = c->hierObject())
            return found;
    }
    return nullptr;
}

QString QPropertyViewItem::path(const QString& separator, bool useAlias, QPropertyViewItem* top) const
{
    QStringList parts;
    for (const QPropertyViewItem* p = this; p;) {
        const QString s = useAlias ? p->aliasName() : p->itemName;
        // Empty names are skipped, so a nameless root adds no leading separator: below it, "font"
        // and "size" give "font.size". With top set to the "font" item the result is "size", as
        // top itself is left out.
        if (!s.isEmpty())
            parts.prepend(s);
        // The test for top comes after the step up, so this item is part of its own path even when
        // it is passed as top.
        p = p->parentItem;
        if (top && p == top)
            break;
    }
    return parts.join(separator);
}

QString QPropertyViewItem::aliasName() const
{
    // An alias that was set wins over the title worked out for a field row.
    if (itemAlias.isEmpty() && isFieldRow())
        return QPropertyViewFields::title(this);
    return itemAlias.isEmpty() ? itemName : itemAlias;
}

// ---------------------------------------------------------------------------------------------
// Attributes

QPropertyViewItem& QPropertyViewItem::setName(const QString& name)
{
    // The parent indexes its children only: an item made for it but not added stays out.
    if (name != itemName)
        ++QPropertyViewItemPrivate::structureGeneration;
    QPropertyViewItemPrivate* names = parentItem ? QPropertyViewItemPrivate::indexOf(parentItem) : nullptr;
    if (names && name != itemName && QPropertyViewItemPrivate::isLinked(this)) {
        // The old key is still needed here, so itemName is overwritten after the index has been
        // updated. The name given to QObject by the constructor is not touched.
        QPropertyViewItemPrivate::indexRemove(names->byName, itemName, this);
        QPropertyViewItemPrivate::indexAdd(names->byName, name, this);
    }
    itemName = name;
    return *this;
}

QPropertyViewItem& QPropertyViewItem::setAlias(const QString& alias)
{
    QPropertyViewItemPrivate* names = parentItem ? QPropertyViewItemPrivate::indexOf(parentItem) : nullptr;
    if (names && alias != itemAlias && QPropertyViewItemPrivate::isLinked(this)) {
        // An item without an alias has no entry under the empty key, and indexRemove() tolerates
        // that.
        QPropertyViewItemPrivate::indexRemove(names->byAlias, itemAlias, this);
        if (!alias.isEmpty())
            QPropertyViewItemPrivate::indexAdd(names->byAlias, alias, this);
    }
    itemAlias = alias;
    return *this;
}

namespace {

const QString& emptyString()
{
    // Getters that return references need an object that outlives the call when the item has no
    // record.
    static const QString empty;
    return empty;
}

const QVariant& invalidVariant()
{
    static const QVariant invalid;
    return invalid;
}

} // namespace

const QString& QPropertyViewItem::desc() const
{
    return d ? d->desc : emptyString();
}

QPropertyViewItem& QPropertyViewItem::setDesc(const QString& desc)
{
    // An empty text does not create the record, but it must overwrite what an existing record
    // holds. The setters for the editor factory, the choices and the two bounds follow the same
    // pattern.
    if (d || !desc.isEmpty())
        rare().desc = desc;
    return *this;
}

QPropertyViewItem& QPropertyViewItem::setEditable(bool on)
{
    editable = on;
    return *this;
}

QPropertyViewItem& QPropertyViewItem::setHidden(bool on)
{
    // Rows appear or disappear: views not showing hidden items must hear of it.
    const bool changesRows = on != hidden && model && !model->isShowHidden();
    QPropertyViewModelChange change(model, changesRows);
    hidden = on;
    // This item's caches and those of its ancestors go. Caches below stay valid, because they do
    // not depend on the visibility of anything above them.
    dropVisibleList();
    hierValid = false;
    if (parentItem)
        parentItem->invalidateVisible();
    return *this;
}

QPropertyViewItem& QPropertyViewItem::setInside(bool on)
{
    inside = on;
    return *this;
}

void QPropertyViewItem::setDirty(bool on)
{
    dirty = on;
}

const QVariant& QPropertyViewItem::dirtyValue() const
{
    // The held value is not cleared once it has been written, so it counts only while the item is
    // dirty.
    return d ? d->heldValue : invalidVariant();
}

void QPropertyViewItem::setDirtyValue(const QVariant& value)
{
    QPropertyViewItemPrivate& extra = rare();
    extra.heldValue = value;
    // A whole value replaces edits held field by field. Left in place, they would win in
    // writeValue() and the new value would not be written.
    extra.heldFields.clear();
}

void QPropertyViewItem::setEditorFactory(QPropertyViewEditorFactory* factory)
{
    if (d || factory)
        rare().editorFactory = factory;
}

const QStringList& QPropertyViewItem::values() const
{
    static const QStringList none;
    return d ? d->values : none;
}

QPropertyViewItem& QPropertyViewItem::setValues(const QStringList& values)
{
    if (d || !values.isEmpty())
        rare().values = values;
    return *this;
}

const QVariant& QPropertyViewItem::minValue() const
{
    return d ? d->minimum : invalidVariant();
}

QPropertyViewItem& QPropertyViewItem::setMinValue(const QVariant& value)
{
    if (d || value.isValid())
        rare().minimum = value;
    return *this;
}

const QVariant& QPropertyViewItem::maxValue() const
{
    return d ? d->maximum : invalidVariant();
}

QPropertyViewItem& QPropertyViewItem::setMaxValue(const QVariant& value)
{
    if (d || value.isValid())
        rare().maximum = value;
    return *this;
}

QPropertyViewItem& QPropertyViewItem::setAttribute(QPropertyViewModel::Attribute attribute, const QVariant& value)
{
    // A copy, since the insertion or removal below changes the stored value it is compared with.
    const QVariant before = d ? d->attributes.value(attribute) : QVariant();
    // An invalid variant removes the attribute instead of storing an empty entry.
    if (value.isValid())
        rare().attributes.insert(attribute, value);
    else if (d)
        d->attributes.remove(attribute);
    // The types are compared as well, because variants of different types can be equal after
    // conversion: replacing the int 1 by the string "1" is still announced.
    if (before.userType() != value.userType() || before != value)
        QPropertyViewAttributes::announce(this);
    return *this;
}

QVariant QPropertyViewItem::attribute(QPropertyViewModel::Attribute attribute) const
{
    return QPropertyViewAttributes::effective(this, attribute);
}

bool QPropertyViewItem::isFieldRow() const
{
    return QPropertyViewItemPrivate::isField(this);
}

bool QPropertyViewItem::isResettable() const
{
    return QPropertyViewReset::isResettable(this);
}

bool QPropertyViewItem::reset()
{
    return QPropertyViewReset::reset(this);
}

bool QPropertyViewItem::isModified() const
{
    return QPropertyViewMarks::isModified(this);
}

// ---------------------------------------------------------------------------------------------
// Value and type

const QUtil::PropInfo* QPropertyViewItem::propInfo() const
{
    // The record outlives the object, so the object is checked too: for groups and for destroyed
    // objects callers get null and must allow for it. The pointer leads into the record and is
    // valid as long as that record.
    return propertyRecord && object() ? &propertyRecord->info : nullptr;
}

QObject* QPropertyViewItem::firstLiveObject() const
{
    // Callers must have checked severalObjects: neither the record nor the selection is tested for
    // null here.
    return d->selection->firstLive();
}

QList<QObject*> QPropertyViewItem::objects() const
{
    if (severalObjects)
        return d->selection->liveObjects();
    // The list stays empty for a group and for an item whose object has been destroyed.
    QList<QObject*> one;
    if (obj)
        one.append(obj.data());
    return one;
}

bool QPropertyViewItem::showsObject(const QObject* object) const
{
    if (!object)
        return false;
    if (!severalObjects)
        return obj.data() == object;
    return model ? QPropertyViewModelPrivate::selectionShows(model, d->selection, object)
                 : d->selection->contains(object);
}

bool QPropertyViewItem::isMixed() const
{
    // A field row of a row of several objects is mixed on its own.
    if ((!severalObjects && !QPropertyViewItemPrivate::isField(this)) || dirty)
        return false;
    // A dirty row does not get this far: one held value stands for the whole row, even if its
    // objects still differ.
    bool mixed = false;
    shownValue(mixed);
    return mixed;
}

bool QPropertyViewItem::autoUpdates() const
{
    // An item without a model has nobody to apply a held edit later, so it writes at once.
    return !model || model->isAutoUpdate();
}

QVariant QPropertyViewItem::data() const
{
    bool mixed = false;
    return shownValue(mixed);
}

QVariant QPropertyViewItem::shownValue(bool& mixed) const
{
    // Cleared up front, so callers may rely on it whichever branch answers; just field rows and
    // rows of several objects hand it on to be set.
    mixed = false;
    if (QPropertyViewItemPrivate::isField(this))
        return QPropertyViewFields::value(this, mixed);
    if (dirty)
        return dirtyValue();
    if (severalObjects)
        return d->selection->value(d->selectionIndex, QPropertyViewModelPrivate::valueGeneration(model), mixed);
    if (!obj)
        return QVariant();
    // Views ask for every visible row on every paint: skip the name lookup while the object is
    // what it was (during its destruction its meta-object changes, and the slow path answers).
    if (propertyRecord && obj->metaObject() == propertyRecord->meta)
        return pliv::QtCompat::readProperty(propertyRecord->metaProperty, obj);
    // Reached when there is no record or when the meta-object has changed. The lookup goes by
    // name, and a property that is not found gives an invalid variant.
    QVariant value;
    if (QUtil::getProperty(obj, itemName, value))
        return value;
    return QVariant();
}

QVariant QPropertyViewItem::tclData() const
{
    // The order matches shownValue, but live objects are read through the Tcl getters. Field rows
    // have no such form and give their ordinary value.
    if (QPropertyViewItemPrivate::isField(this))
        return data();
    if (dirty)
        return dirtyValue();
    if (severalObjects)
        return isMixed() ? QVariant() : d->selection->tclValue(d->selectionIndex);
    QVariant value;
    if (obj && QUtil::getTclProperty(obj, itemName, value))
        return value;
    return QVariant();
}

QString QPropertyViewItem::dataStr() const
{
    return QPropertyViewItemPrivate::valueText(data());
}

QString QPropertyViewItem::initStr() const
{
    return QPropertyViewItemPrivate::valueText(initialValue);
}

bool QPropertyViewItem::setData(const QVariant& value)
{
    if (QPropertyViewItemPrivate::isField(this))
        return QPropertyViewFields::setData(this, value);
    // A row of several objects has no value to hold or write when it is mixed.
    if (!editable || (severalObjects && !value.isValid()))
        return false;
    // The edit is only held, and true means that it was accepted. The object keeps its value until
    // applyDirty().
    if (!autoUpdates()) {
        dirty = true;
        setDirtyValue(value);
        return true;
    }
    // Cleared before the write, so a slot that reacts to it and calls data() reads the object and
    // not an old held value.
    dirty = false;
    return writeValue(value);
}

bool QPropertyViewItem::applyDirty()
{
    // Call this for dirty items: the flag is not tested, and whatever is held gets written. The
    // flag is cleared even if the write fails, after which the row shows the object's own value
    // again.
    dirty = false;
    return writeValue(dirtyValue());
}

bool QPropertyViewItem::writeValue(const QVariant& value)
{
    // A field is written into its parent's value, never to a property of its own name.
    if (QPropertyViewItemPrivate::isField(this))
        return QPropertyViewFields::setData(this, value);
    if (!severalObjects)
        return obj && QUtil::setProperty(obj, itemName, value);
    // Edits held field by field take precedence, and the value passed in is then not used.
    if (!d->heldFields.empty())
        return QPropertyViewFields::writeHeldFields(this);
    const QPointer<QPropertyViewItem> self(this);
    // Copies: the item, with its name and held value, may go with the first write.
    const bool stored = d->selection->write(QString(itemName), QVariant(value));
    // Hosts may delete rows in reaction to the writes; the record goes with the last one.
    if (self)
        d->selection->invalidate(d->selectionIndex);
    return stored;
}

void QPropertyViewItem::announceChange()
{
    // A field's change is its parent's; a parent that takes no edits has none to tell.
    if (QPropertyViewItemPrivate::isField(this)) {
        // For a nested field this repeats upwards until it reaches the row that holds the
        // property, which emits the signal.
        if (parentItem && parentItem->editable)
            parentItem->announceChange();
        return;
    }
    if (!severalObjects) {
        Q_EMIT valueChanged(obj.data(), itemName);
        return;
    }
    // Slots may delete objects or change the selection during the loop, so it walks its own list
    // of guarded pointers. Three live objects give three signals, minus those whose object is
    // destroyed on the way.
    std::vector<QPointer<QObject>> targets;
    for (QObject* o : d->selection->liveObjects())
        targets.emplace_back(o);
    const QPointer<QPropertyViewItem> self(this);
    // A copy, because the slots receive the name by reference and one of them may delete this
    // item.
    const QString name = itemName;
    for (const QPointer<QObject>& target : targets) {
        // With the item gone there is no sender left, and the remaining objects are not announced.
        if (!self)
            return;
        if (target)
            Q_EMIT valueChanged(target.data(), name);
    }
}

bool QPropertyViewItem::click()
{
    if (QPropertyViewItemPrivate::isField(this))
        return QPropertyViewFields::click(this);
    const QUtil::PropInfo* info = propInfo();
    // Just a writable bool property toggles on a click; false lets the caller treat the click as
    // not handled.
    if (!info || info->isEnumType() || info->typeName() != BoolTypeName || !info->isWritable())
        return false;
    bool mixed = false;
    const bool shown = shownValue(mixed).toBool();
    // A mixed row becomes true for its objects whatever value was read; otherwise true turns to
    // false and false to true.
    const QVariant toggled(mixed || !shown);
    // A host reacting to the write may delete the item.
    const QPointer<QPropertyViewItem> self(this);
    if (editable) {
        if (autoUpdates()) {
            dirty = false;
            writeValue(toggled);
        } else {
            dirty = true;
            rare().heldValue = toggled;
        }
        // Checked before the model is notified, since both that call and announceChange() would
        // use the deleted item.
        if (!self)
            return true;
        // No editor widget is involved in a click, so the model has to report the new value for
        // the cell to be repainted.
        QPropertyViewModelPrivate::valueChanged(model, this);
    }
    announceChange();
    return true;
}

QString QPropertyViewItem::typeName() const
{
    const QUtil::PropInfo* info = propInfo();
    return info ? info->typeName() : QString();
}

QString QPropertyViewItem::userTypeName() const
{
    const QString t = typeName();
    const QString u = QPropertyViewMgr::instance()->userName(t);
    // A name registered with the manager wins over the built-in ones below.
    if (!u.isEmpty())
        return u;
    if (t == QLatin1String("QString"))
        return QStringLiteral("string");
    if (t == QLatin1String("QRectF") || t == QLatin1String("QRect"))
        return QStringLiteral("rectangle");
    if (t == QLatin1String("QSizeF") || t == QLatin1String("QSize"))
        return QStringLiteral("size");
    if (t == QLatin1String("QPointF") || t == QLatin1String("QPoint"))
        return QStringLiteral("point");
    // This has to stand before the enum test, which would otherwise call the alignment flags just
    // "enum".
    if (t == QLatin1String("Qt::Alignment"))
        return QStringLiteral("alignment");
    if (isEnum())
        return QStringLiteral("enum");
    return t;
}

bool QPropertyViewItem::isEnum() const
{
    const QUtil::PropInfo* info = propInfo();
    return info && info->isEnumType();
}

// ---------------------------------------------------------------------------------------------
// Editing

QPropertyViewEditorFactory* QPropertyViewItem::editorFactoryFor() const
{
    // A factory set on the item wins over the one registered for its type.
    return d && d->editorFactory ? d->editorFactory : QPropertyViewMgr::instance()->getEditor(typeName());
}

QVariant QPropertyViewItem::getEditorData() const
{
    QVariant value = data();
    const QUtil::PropInfo* info = propInfo();
    QString key;
    // Enum editors work with key names, so the number becomes its key. A value without a key of
    // its own, such as several flags combined, is passed on unchanged.
    if (info && info->isEnumType() && info->enumValueName(value.toInt(), key))
        return QVariant(key);
    return value;
}

QWidget* QPropertyViewItem::createEditor(QWidget* parent)
{
    // Such an item is edited in its child rows, and null tells the caller that there is no editor
    // to open.
    if (QPropertyViewFields::editsInRows(this))
        return nullptr;
    const QUtil::PropInfo* info = propInfo();
    const QVariant value = getEditorData();
    QWidget* widget = nullptr;
    QPropertyViewItemPrivate& extra = rare();
    // Reset for each new editor, because updateValue() uses it to decide whether the factory can
    // read the widget.
    extra.factoryEditor = false;
    if (QPropertyViewItemPrivate::isField(this))
        widget = QPropertyViewFields::createEditor(this, parent);
    if (QPropertyViewEditorFactory* factory = widget ? nullptr : editorFactoryFor()) {
        // Set before createEdit(), which receives nothing but the parent widget; a factory that
        // needs the item's bounds or attributes can get at it through the manager.
        QPropertyViewMgr::instance()->setEditItem(this);
        widget = factory->createEdit(parent);
        if (widget) {
            extra.factoryEditor = true;
            // The value is loaded before the connection is made, so filling the editor does not
            // come back as an edit.
            factory->setValue(widget, value);
            // The leading 1 is what Qt's SLOT macro puts before a method name, just as the 2 in
            // the connections below is what SIGNAL puts there.
            factory->connect(widget, this, "1updateValue()");
        }
    }
    // Types that would get the plain line edit get their own editor while the model has them
    // on; fixed choices stay a combo box.
    if (!widget && info && values().isEmpty() && model && model->editingFeatures().testFlag(QPropertyViewModel::TypedEditors))
        widget = QPropertyViewTypedEditors::create(int(info->type()), value, parent, this, "1updateValue()");
    // A factory that made nothing leaves the item to its own editors.
    if (!widget && info && info->isEnumType()) {
        // For enums the text is normally the key from getEditorData(), which matches an entry of
        // the combo box.
        widget = createChoiceEdit(parent, info->enumNames(), QPropertyViewItemPrivate::valueText(value));
    } else if (!widget && info && info->typeName() == BoolTypeName) {
        auto* check = new QCheckBox(parent);
        check->setObjectName(QStringLiteral("check"));
        check->setChecked(value.toBool());
        check->setText(boolText(value.toBool()));
        check->setAutoFillBackground(true);
        QObject::connect(check, "2stateChanged(int)", this, "1updateValue()");
        widget = check;
    } else if (!widget) {
        widget = createDefaultEdit(parent, QPropertyViewItemPrivate::valueText(value));
    }
    if (QPropertyViewItemPrivate::isField(this))
        QPropertyViewFields::adjustEditor(this, widget);
    // updateValue() and getDefaultValue() work on the widget remembered here, so it must be the
    // one handed to the view.
    extra.editor = widget;
    return widget;
}

QWidget* QPropertyViewItem::createDefaultEdit(QWidget* parent, const QString& text)
{
    if (!values().isEmpty())
        return createChoiceEdit(parent, values(), text);
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QStringLiteral("edit"));
    // editingFinished comes with Return or the loss of focus, so a line edit does not write on
    // each keystroke.
    QObject::connect(edit, "2editingFinished()", this, "1updateValue()");
    if (model && model->editingFeatures().testFlag(QPropertyViewModel::CheckedText))
        QPropertyViewTextChecker::attach(edit, typeName(), data());
    return edit;
}

QWidget* QPropertyViewItem::createChoiceEdit(QWidget* parent, const QStringList& choices, const QString& text)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("combo"));
    combo->addItems(choices);
    // A text that is not among the choices gives -1, which leaves the combo box without a current
    // entry. This is done before connecting, so the preselection writes nothing.
    combo->setCurrentIndex(combo->findText(text));
    QObject::connect(combo, pliv::QtCompat::ComboIndexChangedSignal, this, "1updateValue()");
    return combo;
}

QString QPropertyViewItem::getDefaultValue() const
{
    QWidget* editor = d ? d->editor.data() : nullptr;
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->currentText();
    // Other widgets, a check box for example, have no text to offer here.
    return QString();
}

void QPropertyViewItem::updateValue()
{
    QWidget* editor = d ? d->editor.data() : nullptr;
    // A checked text that does not read as the property's type writes nothing.
    if (!editor || QPropertyViewTextChecker::refuses(editor))
        return;
    // Created before anything is written and alive until the method returns, so it spans the edit,
    // including the early returns below.
    const QPropertyUndoRecorder::Change change(QPropertyViewModelPrivate::undoRecorder(model), this);
    const QUtil::PropInfo* info = propInfo();
    QPropertyViewEditorFactory* factory = editorFactoryFor();
    // A factory may exist and yet have made no widget. The editor is then one of the item's own
    // kinds, and the factory must not be asked to read it.
    if (factory && d->factoryEditor) {
        setEditorData(factory->getValue(editor));
    } else if (info && info->isEnumType()) {
        setEditorData(QVariant(getDefaultValue()));
    } else if (info && info->typeName() == BoolTypeName) {
        auto* check = qobject_cast<QCheckBox*>(editor);
        if (!check)
            return;
        check->setText(boolText(check->isChecked()));
        // Both texts convert back through QVariant, where "0" reads as false and "1" as true.
        setEditorData(QVariant(check->isChecked() ? QStringLiteral("1") : QStringLiteral("0")));
    } else if (QVariant typed; QPropertyViewTypedEditors::read(editor, typed)) {
        // An invalid result means that the typed editor has nothing to store, and the value stays
        // as it is.
        if (typed.isValid())
            setEditorData(typed);
    } else if (info && int(info->type()) == QMetaType::User) {
        // The text is read into a copy of the current value, which brings the property's user type
        // along. A text that cannot be read writes nothing.
        QVariant value = data();
        if (QUtil::userVariantFromString(value, getDefaultValue()))
            setEditorData(value);
    } else {
        // A row of several objects takes a text only when the user changed it: an untouched
        // line edit of a mixed row is empty, and would write the empty text to every object.
        auto* edit = qobject_cast<QLineEdit*>(editor);
        if (severalObjects && edit && !edit->isModified())
            return;
        setEditorData(QVariant(getDefaultValue()));
    }
}

void QPropertyViewItem::setEditorData(const QVariant& value)
{
    const QUtil::PropInfo* info = propInfo();
    // A mixed row's editor offers no value until the user gives one.
    if (!info || !info->isWritable() || (severalObjects && !value.isValid()))
        return;
    // A host reacting to the write may delete the item.
    const QPointer<QPropertyViewItem> self(this);
    // A registered type takes over the storing, also for enums and bools, which is why it is asked
    // first.
    if (QPropertyViewType* type = QPropertyViewMgr::instance()->getType(info->typeName())) {
        type->setEditorData(this, value);
    } else if (info->isEnumType()) {
        int number = 0;
        // A text that is not a key of the enumeration stores nothing.
        if (info->enumNameValue(QUtil::variantToString(value), number))
            setData(QVariant(number));
    } else {
        setData(value);
    }
    // No dataChanged here: a view answers it by loading the open editor through this very
    // function again. The view that edits repaints on valueChanged.
    if (self)
        announceChange();
}

// ---------------------------------------------------------------------------------------------
// Painting and tips

bool QPropertyViewItem::paint(const QPropertyViewDelegate* delegate, QPainter* painter,
                              const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!delegate)
        return false;
    const QUtil::PropInfo* info = propInfo();
    const QString t = info ? info->typeName() : QString();
    bool mixed = false;
    const QVariant value = shownValue(mixed);
    const QPropertyViewDelegate::ItemState state{inside, dirty};
    // Tested before the registered types, so a type's own painter is not handed a value that does
    // not hold for the whole selection.
    if (mixed) {
        delegate->drawMixed(painter, option, info && !info->isEnumType() && t == BoolTypeName, index, state);
        return true;
    }
    if (QPropertyViewType* type = QPropertyViewMgr::instance()->getType(t)) {
        type->draw(this, delegate, painter, option, index, value, state);
        return true;
    }
    if (t == BoolTypeName) {
        delegate->drawCheckInside(painter, option, value.toBool(), index, state);
        return true;
    }
    if (info && info->isEnumType()) {
        QString key;
        // A value without any key leaves the cell blank, but the row still counts as painted.
        if (enumKeyText(value, key))
            delegate->drawString(painter, option, key, index, state);
        return true;
    }
    QString text;
    // False tells the caller that nothing was drawn because the value has no text form.
    if (!QPropertyViewItemPrivate::valueText(value, text))
        return false;
    delegate->drawString(painter, option, text, index, state);
    return true;
}

// The key of an enumeration value; for a flag value made of several keys (which has no single
// key) the keys joined by "|", so that such values are shown rather than left blank.
bool QPropertyViewItem::enumKeyText(const QVariant& value, QString& text) const
{
    const QUtil::PropInfo* info = propInfo();
    if (!info)
        return false;
    if (info->enumValueName(value.toInt(), text))
        return true;
    if (!info->isFlagType())
        return false;
    // With the keys A = 1 and B = 2, the value 3 has no key of its own and comes out as both keys
    // joined. The record can be used directly, as propInfo() answers non-null only when it exists.
    const QByteArray keys = propertyRecord->metaProperty.enumerator().valueToKeys(value.toInt());
    if (keys.isEmpty())
        return false;
    text = QString::fromLatin1(keys);
    return true;
}

QString QPropertyViewItem::calcTip() const
{
    const QUtil::PropInfo* info = propInfo();
    const QString t = info ? info->typeName() : QString();
    const QVariant value = data();
    if (QPropertyViewType* type = QPropertyViewMgr::instance()->getType(t))
        return type->tip(value);
    if (t == BoolTypeName)
        return boolText(value.toBool());
    QString key;
    // An enum value without a key falls through to the general conversions below, so its tip can
    // have text where the cell is blank.
    if (info && info->isEnumType() && enumKeyText(value, key))
        return key;
    if (value.userType() >= QMetaType::User) {
        QString text;
        return QUtil::userVariantToString(value, text) ? text : QString();
    }
    return pliv::QtCompat::toString(value);
}

void QPropertyViewItem::addCommonType(QPropertyViewItemTableTip& table) const
{
    if (!desc().isEmpty())
        table.addRow(QStringLiteral("Description"), desc());
    const QString type = userTypeName();
    if (!type.isEmpty())
        table.addRow(QStringLiteral("Type"), type);
    // A bound can be valid and still have no text, as with a QPoint, whose variant converts to an
    // empty string; such a row is left out.
    if (minValue().isValid() && !minValue().toString().isEmpty())
        table.addRow(QStringLiteral("Min"), minValue().toString());
    if (maxValue().isValid() && !maxValue().toString().isEmpty())
        table.addRow(QStringLiteral("Max"), maxValue().toString());
}

QString QPropertyViewItem::nameTip(bool html) const
{
    const QString p = path(QStringLiteral("."), true, nullptr);
    // A group has no type or bounds to list, so it gets the bare path even when HTML is asked for.
    if (!html || !object())
        return p;
    QPropertyViewItemTableTip table;
    table.addRow(QStringLiteral("Property"), p);
    addCommonType(table);
    return table.finish();
}

QString QPropertyViewItem::valueTip(bool html) const
{
    if (!object())
        return QString();
    // Handled before calcTip(), which does not check whether the objects differ.
    if (isMixed()) {
        // The cell is empty: the plain form (what Copy takes) is too.
        if (!html)
            return QString();
        QPropertyViewItemTableTip table;
        table.addRow(QStringLiteral("Value"), PlivUiFoundation::translate(L"多个值"));
        addCommonType(table);
        return table.finish();
    }
    const QString tip = calcTip();
    if (!html)
        return tip;
    QPropertyViewItemTableTip table;
    table.addRow(QStringLiteral("Value"), tip);
    addCommonType(table);
    return table.finish();
}
