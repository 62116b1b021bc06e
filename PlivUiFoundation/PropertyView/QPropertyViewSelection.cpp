// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewSelection_p.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewItem_p.h"
#include "PlivUiFoundation/PropertyView/QUtil.h"

#include <QtCore/QMetaObject>

#include <algorithm>

namespace {

// Same name and same type: enumerations, flags and host types are told apart by their names.
bool sameProperty(const QMetaProperty& a, const QMetaProperty& b)
{
    return a.userType() == b.userType() && qstrcmp(a.typeName(), b.typeName()) == 0
           && a.isEnumType() == b.isEnumType() && a.isFlagType() == b.isFlagType();
}

} // namespace

// Walks the first class's properties and looks each one up by name in the other classes, so a
// property that the first class lacks cannot appear. Each inner list runs parallel to classes:
// entry c is the metadata for classes[c], which is what lets read(), notified() and
// notifySignals() index it by a member's kind.
std::vector<std::vector<QMetaProperty>> QPropertyViewSelection::commonProperties(
    const std::vector<const QMetaObject*>& classes, bool inherited)
{
    std::vector<std::vector<QMetaProperty>> common;
    if (classes.empty())
        return common;
    const QMetaObject* first = classes.front();
    // propertyOffset() is the number of inherited properties. With 60 inherited and 3 own ones,
    // the loop covers 60 to 62 without inherited, and 0 to 62 with it.
    for (int i = inherited ? 0 : first->propertyOffset(); i < first->propertyCount(); ++i) {
        const QMetaProperty property = first->property(i);
        // As addObject: readable ones, a redeclared one at the subclass's place only.
        if (!property.isReadable() || (inherited && first->indexOfProperty(property.name()) != i))
            continue;
        std::vector<QMetaProperty> perClass{property};
        for (size_t c = 1; c < classes.size(); ++c) {
            const QMetaObject* meta = classes[c];
            const int index = meta->indexOfProperty(property.name());
            // indexOfProperty() finds base class properties too. Without inherited, an index below
            // the offset means that this class merely inherits the property, which does not count
            // as declaring it.
            if (index < 0 || (!inherited && index < meta->propertyOffset()))
                break;
            const QMetaProperty other = meta->property(index);
            if (!other.isReadable() || !sameProperty(property, other))
                break;
            perClass.push_back(other);
        }
        // A break above leaves the list short, so one class that does not match drops the
        // property. With a single class the inner loop does not run, and 1 == 1 keeps the
        // property.
        if (perClass.size() == classes.size())
            common.push_back(std::move(perClass));
    }
    return common;
}

QPropertyViewSelection::QPropertyViewSelection(const std::vector<QObject*>& objects,
                                               const std::vector<const QMetaObject*>& classes)
    : classList(classes)
{
    memberList.reserve(objects.size());
    for (QObject* obj : objects) {
        const QMetaObject* meta = obj->metaObject();
        int kind = 0;
        // The search has no end test: classes must hold the exact meta-object of every object, not
        // just that of a base class, and no object may be null.
        while (classList[size_t(kind)] != meta)
            ++kind;
        // The guarded pointer turns null when the object dies; key still tells which object the
        // entry was made for.
        memberList.push_back(Member{obj, obj, kind});
    }
}

int QPropertyViewSelection::addRow(QPropertyViewItem* item, std::vector<QMetaProperty> properties)
{
    Row row;
    row.item = item;
    row.properties = std::move(properties);
    rowList.push_back(std::move(row));
    ++rowsLeft;
    return int(rowList.size() - 1);
}

bool QPropertyViewSelection::removeRow(int row)
{
    // The slot stays in the list, since erasing it would shift the numbers that addRow() gave to
    // later rows. A null item is what the row loops skip.
    rowList[size_t(row)].item = nullptr;
    return --rowsLeft == 0;
}

QList<QObject*> QPropertyViewSelection::liveObjects() const
{
    QList<QObject*> live;
    for (const Member& m : memberList) {
        if (QObject* obj = m.object.data())
            live.append(obj);
    }
    return live;
}

QObject* QPropertyViewSelection::firstLive() const
{
    for (const Member& m : memberList) {
        if (QObject* obj = m.object.data())
            return obj;
    }
    return nullptr;
}

bool QPropertyViewSelection::contains(const QObject* obj) const
{
    // A dead member's guarded pointer is null as well, so without this test a null obj would match
    // it.
    if (!obj)
        return false;
    for (const Member& m : memberList) {
        if (m.object.data() == obj)
            return true;
    }
    return false;
}

int QPropertyViewSelection::countLive() const
{
    int live = 0;
    for (const Member& m : memberList)
        live += m.object.isNull() ? 0 : 1;
    return live;
}

QVariant QPropertyViewSelection::read(const Row& row, const Member& member, QObject* obj) const
{
    const QMetaProperty& property = row.properties[size_t(member.kind)];
    // While an object is being destroyed its class changes: read it by name, as items do.
    if (obj->metaObject() == classList[size_t(member.kind)])
        return property.read(obj);
    QVariant value;
    QUtil::getProperty(obj, QString::fromLatin1(property.name()), value);
    return value;
}

void QPropertyViewSelection::compute(const Row& row) const
{
    row.value = QVariant();
    row.mixed = false;
    row.liveCount = 0;
    bool first = true;
    bool haveText = false;
    bool firstHasText = false;
    QString firstText;
    for (const Member& m : memberList) {
        QObject* obj = m.object.data();
        if (!obj)
            continue;
        // Counting goes on after the row is found mixed, because value() compares this number with
        // countLive(). Stopping early would make them differ and cause a new computation on every
        // call.
        ++row.liveCount;
        if (row.mixed)
            continue; // only counting now
        const QVariant v = read(row, m, obj);
        if (first) {
            row.value = v;
            first = false;
            continue;
        }
        if (QPropertyViewItemPrivate::plainEqual(row.value, v))
            continue;
        if (!haveText) {
            // The reference text is made once, at the first value that is not plainly equal, so a
            // row whose values agree needs no text at all.
            firstHasText = QPropertyViewItemPrivate::valueText(row.value, firstText);
            haveText = true;
        }
        // Values without a text (lists, flags of some types) are compared as values: two of
        // them showing the same empty text are not the same value.
        QString text;
        // Two unequal values that both show as "0.1" count as the same, and the row keeps the
        // first one.
        const bool same = firstHasText && QPropertyViewItemPrivate::valueText(v, text) ? text == firstText : row.value == v;
        if (!same) {
            row.mixed = true;
            row.value = QVariant();
        }
    }
    row.valid = true;
}

QVariant QPropertyViewSelection::value(int index, quint64 generation, bool& mixed) const
{
    const Row& row = rowList[size_t(index)];
    // A death is seen here, not signalled: the live count tells whether one happened.
    if (!row.valid || row.generation != generation || row.liveCount != countLive()) {
        // compute() sets everything but the generation, which is stored here. If two objects
        // disagree and one dies, the stored count 2 no longer equals 1, and the row takes the
        // survivor's value.
        compute(row);
        row.generation = generation;
    }
    mixed = row.mixed;
    return row.value;
}

QVariant QPropertyViewSelection::tclValue(int index) const
{
    QVariant value;
    // The front entry's name serves whichever object is still alive, since the property has the
    // same name in every class. Nothing is cached here.
    if (QObject* obj = firstLive())
        QUtil::getTclProperty(obj, QString::fromLatin1(rowList[size_t(index)].properties.front().name()), value);
    return value;
}

std::vector<QPropertyViewItem*> QPropertyViewSelection::forgetRows(const QString& name)
{
    std::vector<QPropertyViewItem*> rows;
    for (Row& r : rowList) {
        if (r.item && r.item->name() == name) {
            // Clearing the flag is enough: the next value() call reads the objects again.
            r.valid = false;
            rows.push_back(r.item);
        }
    }
    return rows;
}

std::vector<int> QPropertyViewSelection::notifySignals(int kind) const
{
    std::vector<int> found;
    for (const Row& r : rowList) {
        const int signal = r.properties[size_t(kind)].notifySignalIndex();
        // A property without a NOTIFY signal reports -1 and adds nothing. Several properties may
        // share one signal.
        if (signal >= 0 && std::find(found.begin(), found.end(), signal) == found.end())
            found.push_back(signal);
    }
    return found;
}

bool QPropertyViewSelection::write(const QString& name, const QVariant& value) const
{
    if (!value.isValid())
        return false;
    // Hands the work to the template overload with a change that gives each object the same value.
    // Capturing by reference is enough, as the lambda is called only before that overload returns.
    return write(name, [&value](const QObject*, QVariant& each) {
        each = value;
        return true;
    });
}
