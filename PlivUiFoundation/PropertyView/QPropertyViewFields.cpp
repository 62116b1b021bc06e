// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewFields_p.h"

#include "PlivUiFoundation/LibraryTranslate_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewSelection_p.h"
#include "PlivUiFoundation/PropertyView/QUtil.h"
#include "PlivUiFoundation/QtCompat_p.h"

#include <QtCore/QMetaEnum>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QSpinBox>

namespace {

// The property of QPropertyViewFieldTypes whose metadata a field's record takes.
enum Kind {
    Integer,
    Real,
    Bool,
    Text,
    Policy
};

// One row of a compound value. Its position in the table is the field number that fieldOf() and
// replaceField() switch on, so reordering a table means changing both functions.
struct FieldInfo
{
    const char* name;
    const wchar_t* title;
    Kind kind;
};

// Source texts that title() hands to the library's translation, not finished captions; changing
// one changes the text that is looked up.
const wchar_t* const TitleX = L"X 坐标";
const wchar_t* const TitleY = L"Y 坐标";
const wchar_t* const TitleWidth = L"宽度";
const wchar_t* const TitleHeight = L"高度";

const FieldInfo PointFields[] = {{"x", TitleX, Integer}, {"y", TitleY, Integer}};
const FieldInfo PointFFields[] = {{"x", TitleX, Real}, {"y", TitleY, Real}};
const FieldInfo SizeFields[] = {{"width", TitleWidth, Integer}, {"height", TitleHeight, Integer}};
const FieldInfo SizeFFields[] = {{"width", TitleWidth, Real}, {"height", TitleHeight, Real}};
// Position and size, not two corners: field 2 is the width and field 3 the height, as in the
// arrays of fieldOf() and the cases of replaceRect().
const FieldInfo RectFields[] = {
    {"x", TitleX, Integer}, {"y", TitleY, Integer}, {"width", TitleWidth, Integer}, {"height", TitleHeight, Integer}};
const FieldInfo RectFFields[] = {
    {"x", TitleX, Real}, {"y", TitleY, Real}, {"width", TitleWidth, Real}, {"height", TitleHeight, Real}};
// The size is Real because it is read and written through pointSizeF(), which keeps fractions such
// as 10.5.
const FieldInfo FontFields[] = {{"family", L"字体族", Text}, {"pointSize", L"字号", Real}, {"bold", L"粗体", Bool}, {"italic", L"斜体", Bool}, {"underline", L"下划线", Bool}, {"strikeOut", L"删除线", Bool}};
// The two policies must stay in front: replaceField() treats fields below 2 as policies and the
// others as stretch factors.
const FieldInfo PolicyFields[] = {{"horizontalPolicy", L"水平策略", Policy},
                                  {"verticalPolicy", L"垂直策略", Policy},
                                  {"horizontalStretch", L"水平伸展", Integer},
                                  {"verticalStretch", L"垂直伸展", Integer}};
const FieldInfo ColorFields[] = {
    {"red", L"红", Integer}, {"green", L"绿", Integer}, {"blue", L"蓝", Integer}, {"alpha", L"不透明度", Integer}};

// The default, with no fields, stands for a type that is not split into rows.
struct FieldTable
{
    const FieldInfo* fields = nullptr;
    int size = 0;
};

// The length is deduced from the array, so a table can grow without a separate count to keep in
// step.
template <size_t N>
FieldTable table(const FieldInfo (&fields)[N])
{
    return FieldTable{fields, int(N)};
}

FieldTable fieldTable(int type)
{
    switch (type) {
    case QMetaType::QPoint: return table(PointFields);
    case QMetaType::QPointF: return table(PointFFields);
    case QMetaType::QSize: return table(SizeFields);
    case QMetaType::QSizeF: return table(SizeFFields);
    case QMetaType::QRect: return table(RectFields);
    case QMetaType::QRectF: return table(RectFFields);
    case QMetaType::QFont: return table(FontFields);
    case QMetaType::QSizePolicy: return table(PolicyFields);
    case QMetaType::QColor: return table(ColorFields);
    default: return FieldTable();
    }
}

// Names of properties declared by QPropertyViewFieldTypes. They must match its declarations
// exactly, since makeRecord() looks them up by name and an unknown name yields an invalid
// property.
const char* kindProperty(Kind kind)
{
    switch (kind) {
    case Integer: return "integer";
    case Real: return "real";
    case Bool: return "flag";
    case Text: return "text";
    case Policy: return "policy";
    }
    return "integer";
}

QPropertyViewItemProperty* makeRecord(Kind kind, int field, const QString& name, const wchar_t* title)
{
    const QMetaObject& meta = QPropertyViewFieldTypes::staticMetaObject;
    auto* record = new QPropertyViewItemProperty;
    record->metaProperty = meta.property(meta.indexOfProperty(kindProperty(kind)));
    // Needs metaProperty to be set already, as it is read from there.
    record->info.init(record->metaProperty);
    record->meta = &meta;
    record->field = field;
    record->fieldName = name;
    record->fieldTitle = title;
    record->retainFirst();
    return record;
}

// The property's own info and Qt's metadata must both say flags; otherwise the property is looked
// up among the compound types.
bool isFlags(const QPropertyViewItemProperty* record)
{
    return record->info.isFlagType() && record->metaProperty.isFlagType();
}

// The records of a property's field rows, made once per property record.
const std::vector<const QPropertyViewItemProperty*>& records(const QPropertyViewItemProperty* property)
{
    // A flag of its own rather than a test for an empty list, because a property without fields is
    // a valid answer that should not be worked out again.
    if (property->fieldsKnown)
        return property->fieldRecords;
    property->fieldsKnown = true;
    if (isFlags(property)) {
        const QMetaEnum keys = property->metaProperty.enumerator();
        for (int i = 0; i < keys.keyCount(); ++i) {
            // Clearing the lowest set bit leaves zero for a single bit: 4 & 3 is 0, so 4 gets a
            // row, while 6 & 5 is 4, so 6 is skipped. Two keys for the same bit get a row each.
            const uint bit = uint(keys.value(i));
            // Only single bits toggle on their own: zero and masks of several bits get no row.
            if (bit == 0 || (bit & (bit - 1)) != 0)
                continue;
            QPropertyViewItemProperty* record = makeRecord(Bool, int(bit), QString::fromLatin1(keys.key(i)), nullptr);
            // Marks the record's field as a bit mask; readField() and writeField() would otherwise
            // take it for a table position.
            record->flag = true;
            property->fieldRecords.push_back(record);
        }
        return property->fieldRecords;
    }
    const FieldTable fields = fieldTable(property->metaProperty.userType());
    for (int i = 0; i < fields.size; ++i)
        property->fieldRecords.push_back(
            makeRecord(fields.fields[i].kind, i, QString::fromLatin1(fields.fields[i].name), fields.fields[i].title));
    return property->fieldRecords;
}

// The whole value as its declared type; a held text is read as the parent would write it.
QVariant typed(const QVariant& whole, int type)
{
    // An invalid value passes through as it is, so callers need to test just the result for
    // validity.
    if (!whole.isValid() || whole.userType() == type)
        return whole;
    if (whole.userType() == QMetaType::QString) {
        QVariant result;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        const char* name = QMetaType(type).name();
#else
        const char* name = QMetaType::typeName(type);
#endif
        // Text that cannot be parsed gives an invalid value: the field then reads as empty and a
        // write to it is refused.
        if (QUtil::stringToVariant(whole.toString(), QUtil::VariantType(type), name, result, QVariant()))
            return result;
        return QVariant();
    }
    // convert() changes its argument in place, hence the copy.
    QVariant converted = whole;
    return pliv::QtCompat::convert(converted, type) ? converted : QVariant();
}

// Takes one field out of a value after bringing it to its declared type. The result is a plain
// number, text or bool, not the compound type. The field number must come from the table of the
// same type, because the arrays below are indexed with it unchecked.
QVariant fieldOf(const QVariant& value, int type, int field)
{
    const QVariant whole = typed(value, type);
    if (!whole.isValid())
        return QVariant();
    switch (type) {
    case QMetaType::QPoint: {
        const QPoint p = whole.toPoint();
        return field == 0 ? p.x() : p.y();
    }
    case QMetaType::QPointF: {
        const QPointF p = whole.toPointF();
        return field == 0 ? p.x() : p.y();
    }
    case QMetaType::QSize: {
        const QSize s = whole.toSize();
        return field == 0 ? s.width() : s.height();
    }
    case QMetaType::QSizeF: {
        const QSizeF s = whole.toSizeF();
        return field == 0 ? s.width() : s.height();
    }
    case QMetaType::QRect: {
        const QRect r = whole.toRect();
        const int parts[] = {r.x(), r.y(), r.width(), r.height()};
        return parts[field];
    }
    case QMetaType::QRectF: {
        const QRectF r = whole.toRectF();
        const qreal parts[] = {r.x(), r.y(), r.width(), r.height()};
        return parts[field];
    }
    case QMetaType::QFont: {
        const QFont f = qvariant_cast<QFont>(whole);
        switch (field) {
        case 0: return f.family();
        // A font whose size was set in pixels answers -1 here, a number that replaceField() would
        // not accept back.
        case 1: return f.pointSizeF();
        case 2: return f.bold();
        case 3: return f.italic();
        case 4: return f.underline();
        default: return f.strikeOut();
        }
    }
    case QMetaType::QSizePolicy: {
        const QSizePolicy p = qvariant_cast<QSizePolicy>(whole);
        switch (field) {
        // Policies travel as plain integers; toPolicy() turns them back.
        case 0: return int(p.horizontalPolicy());
        case 1: return int(p.verticalPolicy());
        case 2: return p.horizontalStretch();
        default: return p.verticalStretch();
        }
    }
    case QMetaType::QColor: {
        const QColor c = qvariant_cast<QColor>(whole);
        const int parts[] = {c.red(), c.green(), c.blue(), c.alpha()};
        return parts[field];
    }
    default: return QVariant();
    }
}

// Leaves result alone on failure. With the limits 0 and 255, 255 is taken and 256 is refused
// rather than clamped.
bool toInt(const QVariant& value, int minimum, int maximum, int& result)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok || number < minimum || number > maximum)
        return false;
    result = number;
    return true;
}

bool toReal(const QVariant& value, qreal& result)
{
    bool ok = false;
    const qreal number = value.toDouble(&ok);
    // Text such as "nan" or "inf" converts without an error, so finiteness is tested separately.
    if (!ok || !qIsFinite(number))
        return false;
    result = number;
    return true;
}

// Accepts a number or a key name: "Expanding" is not a number, so it is looked up and gives 7. The
// number must also belong to a key; 2 has none and is refused.
bool toPolicy(const QVariant& value, QSizePolicy::Policy& result)
{
    const QMetaEnum keys = QMetaEnum::fromType<QSizePolicy::Policy>();
    bool ok = false;
    int number = value.toInt(&ok);
    if (!ok)
        number = keys.keyToValue(value.toString().toLatin1().constData(), &ok);
    if (!ok || !keys.valueToKey(number))
        return false;
    result = QSizePolicy::Policy(number);
    return true;
}

// Serves the integer and the real point alike: rx() and ry() return references, so assigning
// through them changes one coordinate and keeps the other.
template <typename Point, typename Number>
bool replacePair(QVariant& whole, int field, const Number& number)
{
    Point p = whole.value<Point>();
    (field == 0 ? p.rx() : p.ry()) = number;
    whole = QVariant::fromValue(p);
    return true;
}

template <typename Size, typename Number>
bool replaceSize(QVariant& whole, int field, const Number& number)
{
    Size s = whole.value<Size>();
    (field == 0 ? s.rwidth() : s.rheight()) = number;
    whole = QVariant::fromValue(s);
    return true;
}

template <typename Rect, typename Number>
bool replaceRect(QVariant& whole, int field, const Number& number)
{
    Rect r = whole.value<Rect>();
    switch (field) {
    // Moves the rectangle and keeps its size. With x 10 and width 30, setting x to 15 still leaves
    // a width of 30; setLeft() would hold the right edge and shrink it to 25.
    case 0: r.moveLeft(number); break;
    case 1: r.moveTop(number); break;
    case 2: r.setWidth(number); break;
    default: r.setHeight(number); break;
    }
    whole = QVariant::fromValue(r);
    return true;
}

// Replaces field in a value of type; false (whole untouched) when value does not fit.
bool replaceField(QVariant& whole, int type, int field, const QVariant& value)
{
    // The work is done on a converted copy. If whole was text, it becomes a value of the declared
    // type once the change succeeds.
    QVariant result = typed(whole, type);
    if (!result.isValid())
        return false;
    int number = 0;
    qreal real = 0;
    // Stays false for a type without a case below, so such a write is refused.
    bool done = false;
    switch (type) {
    case QMetaType::QPoint:
        // The conversion comes first; when it fails, the short circuit skips the replacement.
        done = toInt(value, INT_MIN, INT_MAX, number) && replacePair<QPoint>(result, field, number);
        break;
    case QMetaType::QPointF: done = toReal(value, real) && replacePair<QPointF>(result, field, real); break;
    case QMetaType::QSize:
        done = toInt(value, INT_MIN, INT_MAX, number) && replaceSize<QSize>(result, field, number);
        break;
    case QMetaType::QSizeF: done = toReal(value, real) && replaceSize<QSizeF>(result, field, real); break;
    case QMetaType::QRect:
        done = toInt(value, INT_MIN, INT_MAX, number) && replaceRect<QRect>(result, field, number);
        break;
    case QMetaType::QRectF: done = toReal(value, real) && replaceRect<QRectF>(result, field, real); break;
    case QMetaType::QFont: {
        QFont f = qvariant_cast<QFont>(result);
        switch (field) {
        case 0:
            // A font needs a family name, so an empty text is refused instead of being stored.
            done = !value.toString().isEmpty();
            if (done)
                f.setFamily(value.toString());
            break;
        case 1:
            // Point sizes must be positive; zero and negative numbers are turned down before they
            // reach QFont.
            done = toReal(value, real) && real > 0;
            if (done)
                f.setPointSizeF(real);
            break;
        // The four switches accept whatever toBool() makes of the value, so they cannot fail.
        case 2: f.setBold(value.toBool()), done = true; break;
        case 3: f.setItalic(value.toBool()), done = true; break;
        case 4: f.setUnderline(value.toBool()), done = true; break;
        default: f.setStrikeOut(value.toBool()), done = true; break;
        }
        result = f;
        break;
    }
    case QMetaType::QSizePolicy: {
        QSizePolicy p = qvariant_cast<QSizePolicy>(result);
        QSizePolicy::Policy policy = QSizePolicy::Fixed;
        if (field < 2) {
            done = toPolicy(value, policy);
            if (done && field == 0)
                p.setHorizontalPolicy(policy);
            else if (done)
                p.setVerticalPolicy(policy);
        } else {
            // The range QSizePolicy allows for a stretch factor.
            done = toInt(value, 0, 255, number);
            if (done && field == 2)
                p.setHorizontalStretch(number);
            else if (done)
                p.setVerticalStretch(number);
        }
        result = QVariant::fromValue(p);
        break;
    }
    case QMetaType::QColor: {
        QColor c = qvariant_cast<QColor>(result);
        // Out-of-range channels are refused here, before a QColor setter sees them. The other
        // three channels keep their values.
        done = toInt(value, 0, 255, number);
        if (done) {
            switch (field) {
            case 0: c.setRed(number); break;
            case 1: c.setGreen(number); break;
            case 2: c.setBlue(number); break;
            default: c.setAlpha(number); break;
            }
        }
        result = c;
        break;
    }
    default: break;
    }
    // The one place where the caller's value changes. The cases above may rebuild result even
    // after a failed conversion, and that copy is then simply dropped.
    if (done)
        whole = result;
    return done;
}

// A value that does not convert to an integer counts as having no bits set.
int flagBits(const QVariant& whole)
{
    bool ok = false;
    const int bits = whole.toInt(&ok);
    return ok ? bits : 0;
}

QVariant readField(const QVariant& whole, const QPropertyViewItemProperty* parentRecord,
                   const QPropertyViewItemProperty* record)
{
    // Tested before the flag branch, where a missing value would otherwise read as an unset bit.
    if (!whole.isValid())
        return QVariant();
    // With the bits 6, the row for 4 reads true and the row for 1 reads false.
    if (record->flag)
        return (flagBits(whole) & record->field) != 0;
    return fieldOf(whole, parentRecord->metaProperty.userType(), record->field);
}

bool writeField(QVariant& whole, const QPropertyViewItemProperty* parentRecord, const QPropertyViewItemProperty* record,
                const QVariant& value)
{
    if (!whole.isValid())
        return false;
    if (record->flag) {
        const int bits = flagBits(whole);
        // Touches the row's own bit and leaves the others: clearing 4 in 5 gives 1, and setting 4
        // in 1 gives 5 again. The result is stored as a plain integer.
        whole = QVariant(value.toBool() ? bits | record->field : bits & ~record->field);
        return true;
    }
    return replaceField(whole, parentRecord->metaProperty.userType(), record->field, value);
}

// Reads the object directly, past anything the row holds unwritten. If the property lookup
// supplies nothing, the result is an invalid value, which readField() and writeField() both
// handle.
QVariant ownValue(const QObject* obj, const QString& name)
{
    QVariant value;
    QUtil::getProperty(obj, name, value);
    return value;
}

// Fields of several objects are compared by this text, so two values that show alike count as
// equal.
QString fieldText(const QVariant& value)
{
    return QPropertyViewItemPrivate::valueText(value);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Rows

int QPropertyViewFields::count(const QPropertyViewModel* model, const QPropertyViewItem* item)
{
    if (!model)
        return 0;
    const QPropertyViewModelPrivate* d = QPropertyViewModelPrivate::get(model);
    if (!d->makesFieldRows())
        return 0;
    const QPropertyViewModel::EditingFeatures features = d->features;
    const QPropertyViewItemProperty* property = item->propertyRecord;
    // A field row has none of its own, and an item given children keeps them as its rows.
    if (!property || property->field >= 0 || item->numChildren() > 0)
        return 0;
    // Flags depend on FlagRows alone and do not fall through to the compound types. Their number
    // is known only from the records, which this call makes if needed.
    if (isFlags(property))
        return features & QPropertyViewModel::FlagRows ? int(records(property).size()) : 0;
    if (!(features & QPropertyViewModel::CompoundRows))
        return 0;
    // Taken from the static table, so counting the rows of a compound value creates no records.
    return fieldTable(property->metaProperty.userType()).size;
}

const std::vector<QPropertyViewItem*>* QPropertyViewFields::madeRows(const QPropertyViewModel* model,
                                                                     const QPropertyViewItem* item)
{
    // An item given children of its own (a group once its object is gone) lists those instead.
    if (!model || item->numChildren() > 0)
        return nullptr;
    const auto& made = QPropertyViewModelPrivate::get(model)->fieldRows;
    // Spares the lookup for models that have made no field rows.
    if (made.isEmpty())
        return nullptr;
    auto it = made.constFind(item);
    // Null means not made yet, which differs from having no fields; rows() goes on to make them.
    // The pointer leads into the model's own container and is dead after drop().
    return it == made.constEnd() ? nullptr : &it.value();
}

// Makes the rows on first request and keeps them in the model under their parent item. Later calls
// return the same list until drop() removes it.
const std::vector<QPropertyViewItem*>& QPropertyViewFields::rows(QPropertyViewModel* model, QPropertyViewItem* item)
{
    if (const std::vector<QPropertyViewItem*>* made = madeRows(model, item))
        return *made;
    // The empty answer is not stored in the model, so an item without rows is asked again next
    // time and can gain them when the editing features change.
    static const std::vector<QPropertyViewItem*> none;
    const int n = count(model, item);
    if (n == 0)
        return none;
    const std::vector<const QPropertyViewItemProperty*>& fieldRecords = records(item->propertyRecord);
    std::vector<QPropertyViewItem*> list;
    list.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        const QPropertyViewItemProperty* record = fieldRecords[size_t(i)];
        // Made without name and object: no object name to keep, and in no object's list, so
        // that nothing that walks an object's items meets them.
        auto* row = new QPropertyViewItem(model, item, nullptr, QString());
        // Set after construction, since the constructor was given an empty name.
        row->itemName = record->fieldName;
        // The row holds a reference of its own, beside the one in the parent's fieldRecords, so
        // the record lasts as long as either needs it.
        row->propertyRecord = QPropertyViewItemProperty::retain(record);
        row->obj = item->object();
        // A copy of the parent's state at this moment; setData() and click() ask the parent again
        // before they write.
        row->editable = item->editable;
        // The place in the list doubles as the row number, so the list must not lose or reorder
        // single entries.
        row->row = i;
        list.push_back(row);
    }
    return QPropertyViewModelPrivate::get(model)->fieldRows.insert(item, std::move(list)).value();
}

void QPropertyViewFields::drop(QPropertyViewModel* model, const QPropertyViewItem* item)
{
    auto& made = QPropertyViewModelPrivate::get(model)->fieldRows;
    if (made.isEmpty())
        return;
    // A field row a host deletes takes its siblings along (rows are numbered by their place);
    // views start over, and the parent makes them anew when asked.
    const bool fieldRow = item->isFieldRow();
    const QPropertyViewItem* owner = fieldRow ? item->parentItem : item;
    // A field row that was already detached has no parent, and then there is nothing left to drop.
    auto it = owner ? made.find(owner) : made.end();
    if (it == made.end())
        return;
    // Spans the rest of the method, so the rows are removed and disposed of inside one announced
    // change.
    QPropertyViewModelChange change(model, fieldRow);
    // The list is taken out of the model before a row is disposed of, so a call back into this
    // method on the way finds no entry and does not dispose of the rows twice.
    const std::vector<QPropertyViewItem*> list = std::move(it.value());
    made.erase(it);
    for (QPropertyViewItem* row : list) {
        // Detached rows answer with an invalid value and refuse writes, because value() and
        // setData() test for the parent.
        row->parentItem = nullptr;
        // The row that started this is already being deleted by its host; disposing of it here
        // would delete it twice.
        if (row != item)
            QPropertyViewModelPrivate::dispose(model, row);
    }
}

void QPropertyViewFields::dropAll(QPropertyViewModel* model)
{
    auto& made = QPropertyViewModelPrivate::get(model)->fieldRows;
    // Starts again from the beginning each time, because drop() erases the entry and would
    // invalidate an iterator kept across the call.
    while (!made.isEmpty())
        drop(model, made.begin().key());
}

void QPropertyViewFields::announce(QPropertyViewModel* model, const QPropertyViewItem* item)
{
    const std::vector<QPropertyViewItem*>* made = madeRows(model, item);
    // Rows that were not made are not shown, so there is nothing to tell of; during a reset the
    // views read everything again anyway.
    if (!made || made->empty() || QPropertyViewModelPrivate::inReset(model))
        return;
    // Both columns: a single cell would make a view reload an editor open on it.
    const QModelIndex first = model->indexFromItem(made->front(), 0);
    if (first.isValid())
        Q_EMIT model->dataChanged(first, model->indexFromItem(made->back(), 1));
}

void QPropertyViewFields::releaseRecords(const QPropertyViewItemProperty* property)
{
    // Gives back the references taken in makeRecord(). A record still used by a row survives until
    // that row lets go of it.
    for (const QPropertyViewItemProperty* record : property->fieldRecords)
        QPropertyViewItemProperty::release(record);
}

// ---------------------------------------------------------------------------------------------
// Values

QVariant QPropertyViewFields::value(const QPropertyViewItem* row, bool& mixed)
{
    mixed = false;
    const QPropertyViewItem* parent = row->parentItem;
    // A row cut off from its parent by drop() has no value.
    if (!parent || !parent->propertyRecord)
        return QVariant();
    // A row of several objects is compared field by field: a field may be common to objects
    // whose values differ, and differ where the whole values' texts do not tell them apart.
    const auto* held = parent->d && parent->dirty ? &parent->d->heldFields : nullptr;
    // One object, or a whole value held for several, is a single source: the field is cut out of
    // what the parent shows. Otherwise the objects are asked one by one below.
    if (!parent->severalObjects || (parent->dirty && held->empty()))
        return readField(parent->data(), parent->propertyRecord, row->propertyRecord);
    if (held) {
        // An edited field that waits to be written wins over what the objects hold and is not
        // mixed. Records can be compared by address because they are made once per property.
        const auto same = std::find_if(held->begin(), held->end(),
                                       [row](const auto& h) { return h.first == row->propertyRecord; });
        if (same != held->end())
            return same->second;
    }
    QVariant common;
    QString commonText;
    bool first = true;
    // Stops at the first difference. For sizes 10 by 20 and 10 by 30 the width row shows 10 and
    // the height row is mixed. Without objects the result is invalid and not mixed.
    for (QObject* o : parent->objects()) {
        const QVariant field = readField(ownValue(o, parent->itemName), parent->propertyRecord, row->propertyRecord);
        const QString text = fieldText(field);
        if (first) {
            common = field;
            commonText = text;
            first = false;
        } else if (text != commonText) {
            mixed = true;
            return QVariant();
        }
    }
    return common;
}

QVariant QPropertyViewFields::initialValue(const QPropertyViewItem* row)
{
    const QPropertyViewItem* parent = row->parentItem;
    if (!parent || !parent->propertyRecord)
        return QVariant();
    // Cut out of the parent's initial value, so a field row has no starting value of its own to
    // keep in step.
    return readField(parent->initialValue, parent->propertyRecord, row->propertyRecord);
}

// Writes one field by way of its parent. Rows that update several objects at once write straight
// into each object; the others put the field into a whole value and pass that to the parent's
// setData(). A value that does not fit is refused with nothing changed.
bool QPropertyViewFields::setData(QPropertyViewItem* row, const QVariant& value)
{
    QPropertyViewItem* parent = row->parentItem;
    if (!parent || !parent->editable || !parent->propertyRecord || !value.isValid())
        return false;
    const QPropertyViewItemProperty* parentRecord = parent->propertyRecord;
    const QPropertyViewItemProperty* record = row->propertyRecord;
    QPropertyViewModel* model = parent->model;
    // Hosts can react to a write by deleting rows, the parent included. What is needed afterwards
    // is copied above, and the parent is touched again only after this guard is tested.
    const QPointer<QPropertyViewItem> guard(parent);
    bool stored = false;
    if (parent->severalObjects && parent->autoUpdates()) {
        // Each object keeps its own other fields.
        parent->dirty = false;
        stored = writeFields(parent, {{record, value}});
    } else {
        bool parentMixed = false;
        QVariant whole = parent->shownValue(parentMixed);
        if (parentMixed) {
            // The first object's value is shown for the others while the fields are held.
            QObject* first = parent->object();
            whole = first ? ownValue(first, parent->itemName) : QVariant();
        }
        // Leaves before the parent is written or a change announced.
        if (!writeField(whole, parentRecord, record, value))
            return false;
        // Held on objects whose values differ, the edited fields are kept apart and written
        // into each object's own value later.
        QPropertyViewItemPrivate::HeldFields held;
        if (parent->d)
            held = std::move(parent->d->heldFields);
        // Take sizes 10 by 20 and 30 by 40 with the width edited to 5. The parent holds 5 by 20
        // for show, and the width 5 is held apart. writeHeldFields() later makes them 5 by 20 and
        // 5 by 40, where writing the held whole would give both a height of 20.
        const bool holdFields = parent->severalObjects && (parentMixed || !held.empty());
        stored = parent->setData(whole);
        if (stored && holdFields && guard) {
            // Editing the same field again replaces its entry, so the list has one entry per field
            // with the latest value.
            const auto same = std::find_if(held.begin(), held.end(), [record](const auto& h) { return h.first == record; });
            if (same != held.end())
                same->second = value;
            else
                held.emplace_back(record, value);
            parent->d->heldFields = std::move(held);
        }
    }
    // Skipped when the parent went away during the write; model was copied earlier because it
    // cannot be read from a deleted row.
    if (guard)
        QPropertyViewModelPrivate::valueChanged(model, parent);
    return stored;
}

// Toggles a bool field without opening an editor. A true result means that the click was used up,
// not that the write succeeded.
bool QPropertyViewFields::click(QPropertyViewItem* row)
{
    const QPropertyViewItem* parent = row->parentItem;
    if (!parent || !parent->editable || row->propertyRecord->info.typeName() != QLatin1String("bool"))
        return false;
    bool mixed = false;
    const bool shown = value(row, mixed).toBool();
    const QPointer<QPropertyViewItem> guard(row->parentItem);
    // A mixed row turns on at the first click, which brings the objects into agreement; after that
    // it toggles.
    setData(row, QVariant(mixed || !shown));
    // The guard watches the parent, since the write may have removed it together with this row.
    if (guard)
        guard->announceChange();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Editors

namespace {

// Recognised by the parent's type name, as the row's own record carries just the borrowed integer
// metadata.
bool isColorChannel(const QPropertyViewItem* row)
{
    const QPropertyViewItem* parent = row->parent();
    return parent && !row->isEnum() && parent->typeName() == QLatin1String("QColor");
}

bool isFontFamily(const QPropertyViewItem* row)
{
    const QPropertyViewItem* parent = row->parent();
    // Must match the name in FontFields; renaming the field there would silently bring back the
    // ordinary text editor.
    return parent && parent->typeName() == QLatin1String("QFont") && row->name() == QLatin1String("family");
}

} // namespace

QWidget* QPropertyViewFields::createEditor(QPropertyViewItem* row, QWidget* parent)
{
    // Null leaves the choice of editor to the caller.
    if (!isFontFamily(row))
        return nullptr;
    auto* combo = new QFontComboBox(parent);
    combo->setObjectName(QStringLiteral("combo"));
    const QString family = row->data().toString();
    // Loaded before the signal is connected below, so that showing the current family does not
    // count as an edit and write the value back.
    combo->setCurrentFont(QFont(family));
    QObject::connect(combo, pliv::QtCompat::ComboIndexChangedSignal, row, "1updateValue()");
    return combo;
}

void QPropertyViewFields::adjustEditor(const QPropertyViewItem* row, QWidget* editor)
{
    auto* spin = qobject_cast<QSpinBox*>(editor);
    if (!spin || !isColorChannel(row))
        return;
    const int value = spin->value();
    // The same limits that replaceField() enforces, so the spin box does not offer a number that
    // would be refused.
    spin->setRange(0, 255);
    spin->setValue(value);
}

bool QPropertyViewFields::editsInRows(const QPropertyViewItem* item)
{
    const QPropertyViewModel* model = item->model;
    const QPropertyViewItemProperty* property = item->propertyRecord;
    // The conditions follow the flag branch of count(): a property of its own, flag rows switched
    // on and no children given by hand. No records are made to find out.
    return model && property && property->field < 0 && isFlags(property)
           && (QPropertyViewModelPrivate::get(model)->features & QPropertyViewModel::FlagRows)
           && item->numChildren() == 0;
}

// Writes \a fields into the own value of each object of \a parent, a row of several objects.
bool QPropertyViewFields::writeFields(QPropertyViewItem* parent, const QPropertyViewItemPrivate::HeldFields& fields)
{
    const QPointer<QPropertyViewItem> guard(parent);
    // Name, record, selection and index are copied up front, because the parent may be deleted
    // while the writes run.
    const QString name = parent->name();
    const QPropertyViewItemProperty* parentRecord = parent->propertyRecord;
    QPropertyViewSelection* selection = parent->d->selection;
    const int index = parent->d->selectionIndex;
    const bool stored = selection->write(name, [&](const QObject* target, QVariant& whole) {
        // Starts from the target's own value, so its other fields survive. The first field that
        // does not fit ends the attempt for this target with false.
        whole = ownValue(target, name);
        for (const auto& field : fields) {
            if (!writeField(whole, parentRecord, field.first, field.second))
                return false;
        }
        return true;
    });
    // Hosts may delete rows in reaction to the writes; the record goes with the last one.
    if (guard)
        selection->invalidate(index);
    return stored;
}

bool QPropertyViewFields::writeHeldFields(QPropertyViewItem* parent)
{
    const auto fields = std::move(parent->d->heldFields);
    // A moved-from list has no guaranteed content, so it is emptied explicitly. That happens
    // before the writes, so a nested call during them does not write the same fields again.
    parent->d->heldFields.clear();
    return writeFields(parent, fields);
}

QString QPropertyViewFields::title(const QPropertyViewItem* row)
{
    const wchar_t* source = row->propertyRecord->fieldTitle;
    // Flag rows have no title and show the key name as it is, untranslated.
    return source ? PlivUiFoundation::translate(source) : row->itemName;
}
