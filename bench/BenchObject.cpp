// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "BenchObject.h"

// Fills the benchmark's objects with values computed from a serial number and plans how they are
// spread over groups. The same serial gives the same values, so both sides of a scenario work on
// equal data. SetLayout prepares names and paths once, ahead of the timed work. Property names are
// looked up through the meta-object, so they must match the Q_PROPERTY declarations.
const char* const FilterWord = "marker";

// Serial 7, for example, gives height 1.75, origin (7, -7), colour (7, 2, 128) and marker 0.
BenchValues::BenchValues(int serial)
    : m_width(serial)
    , m_height(serial * 0.25)
    , m_label(QStringLiteral("Label %1").arg(serial))
    , m_visible(serial % 2 == 0)
    , m_origin(serial, -serial)
    , m_extent(serial % 640, serial % 480)
    , m_bounds(serial, serial + 1, 40, 30)
    , m_colour(serial % 256, (serial / 3) % 256, 128)
    , m_policy(QSizePolicy::Preferred, QSizePolicy::Fixed)
    , m_marker(serial % 7)
{
}

const QStringList& BenchValues::propertyNames()
{
    // The order matters: the live update and paste scenarios address width as property 0.
    static const QStringList names{
        "width", "height", "label", "visible", "origin", "extent", "bounds", "colour", "policy", "marker"};
    return names;
}

void LiveBenchObject::setWidth(int width)
{
    if (width == m_width)
        return;
    // Stored before the signal, so that a receiver reading the property gets the new value.
    m_width = width;
    emit widthChanged();
}

CompoundBenchObject::CompoundBenchObject(int serial)
    : m_font(QStringLiteral("Sans Serif"), 8 + serial % 5)
    , m_width(serial)
    , m_height(serial * 0.25)
    , m_label(QStringLiteral("Label %1").arg(serial))
    , m_visible(serial % 2 == 0)
    , m_bounds(serial * 0.5, serial + 1.25, 40, 30.5)
    , m_layer(serial % 16)
    , m_scale(1.0 + serial % 3)
    , m_note(QStringLiteral("Note %1").arg(serial))
    , m_locked(serial % 3 == 0)
{
    m_font.setBold(serial % 2 == 1);
}

const QStringList& CompoundBenchObject::propertyNames()
{
    static const QStringList names{"font", "width", "height", "label", "visible",
                                   "bounds", "layer", "scale", "note", "locked"};
    return names;
}

const QStringList& CompoundBenchObject::fieldNames(const QVariant& value)
{
    static const QStringList none;
    static const QStringList rect{"x", "y", "width", "height"};
    static const QStringList font{"family", "pointSize", "bold", "italic", "underline", "strikeOut"};
    switch (value.userType()) {
    case QMetaType::QRectF: return rect;
    case QMetaType::QFont: return font;
    default: return none;
    }
}

QVariant CompoundBenchObject::field(const QVariant& value, int field)
{
    if (value.userType() == QMetaType::QRectF) {
        const QRectF r = value.toRectF();
        // field must lie within fieldNames(value), 0 to 3 for a rectangle, and the order here must
        // match the names there.
        const qreal fields[] = {r.x(), r.y(), r.width(), r.height()};
        return fields[field];
    }
    const QFont f = qvariant_cast<QFont>(value);
    switch (field) {
    case 0: return f.family();
    case 1: return f.pointSize();
    case 2: return f.bold();
    case 3: return f.italic();
    case 4: return f.underline();
    default: return f.strikeOut();
    }
}

SetLayout::SetLayout(int properties, const QStringList& propertyNames)
    : n(properties)
    , propertyNames(propertyNames)
{
    const int objectCount = properties / PropertiesPerObject;
    for (int g = 0; g < GroupCount; ++g)
        groupNames.push_back(QStringLiteral("Group %1").arg(g));
    for (int o = 0; o < objectCount; ++o) {
        // Groups never fall as o rises, which populateStandard() needs to walk the objects once,
        // group by group. With 1000 objects, number 257 goes to group 25; with 20, number 3 goes
        // to group 15 and most groups stay empty. The 64-bit product keeps the multiplication from
        // overflowing.
        const int group = int(qint64(o) * GroupCount / objectCount);
        groupOf.push_back(group);
        objectNames.push_back(QStringLiteral("Object %1").arg(o));
        objectPaths.push_back(groupNames[group] + QLatin1Char('/') + objectNames.back());
    }
    for (const QString& name : propertyNames)
        names.push_back(name.toLatin1());
}
