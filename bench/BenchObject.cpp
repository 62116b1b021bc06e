// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "BenchObject.h"

// Makes the data the scenarios measure: ten values computed from a serial number, and a layout
// that deals objects out under groups in order. Nothing is random, so the same size gives the same
// values, names and paths on both sides and in every repetition.
const char* const FilterWord = "marker";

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
    static const QStringList names{
        "width", "height", "label", "visible", "origin", "extent", "bounds", "colour", "policy", "marker"};
    return names;
}

void LiveBenchObject::setWidth(int width)
{
    if (width == m_width)
        return;
    m_width = width;
    emit widthChanged();
}

SetLayout::SetLayout(int properties)
    : n(properties)
{
    const int objectCount = properties / PropertiesPerObject;
    for (int g = 0; g < GroupCount; ++g)
        groupNames.push_back(QStringLiteral("Group %1").arg(g));
    for (int o = 0; o < objectCount; ++o) {
        // Never decreases with o, so the objects of one group are neighbours; the populate loops
        // rely on that. With 1000 objects, object 25 lands in group 25 * 100 / 1000 = 2.
        const int group = int(qint64(o) * GroupCount / objectCount);
        groupOf.push_back(group);
        objectNames.push_back(QStringLiteral("Object %1").arg(o));
        objectPaths.push_back(groupNames[group] + QLatin1Char('/') + objectNames.back());
    }
    for (const QString& name : BenchValues::propertyNames())
        names.push_back(name.toLatin1());
}
