// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIV_BENCH_BENCHOBJECT_H
#define PLIV_BENCH_BENCHOBJECT_H

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QVariant>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QSizePolicy>

#include <memory>
#include <vector>

// The ten values a CAD selection shows for one entity, of the kinds the view shows
// differently. Exactly one of them, "marker", contains the word the filter and search
// scenarios look for.
struct BenchValues
{
    explicit BenchValues(int serial);

    static const QStringList& propertyNames();

    int m_width;
    double m_height;
    QString m_label;
    bool m_visible;
    QPoint m_origin;
    QSize m_extent;
    QRect m_bounds;
    QColor m_colour;
    QSizePolicy m_policy;
    int m_marker;
};

// A host object whose properties announce nothing: the view reads them when it is told to.
class BenchObject : public QObject, public BenchValues
{
    Q_OBJECT
    Q_PROPERTY(int width MEMBER m_width)
    Q_PROPERTY(double height MEMBER m_height)
    Q_PROPERTY(QString label MEMBER m_label)
    Q_PROPERTY(bool visible MEMBER m_visible)
    Q_PROPERTY(QPoint origin MEMBER m_origin)
    Q_PROPERTY(QSize extent MEMBER m_extent)
    Q_PROPERTY(QRect bounds MEMBER m_bounds)
    Q_PROPERTY(QColor colour MEMBER m_colour)
    Q_PROPERTY(QSizePolicy policy MEMBER m_policy)
    Q_PROPERTY(int marker MEMBER m_marker)

public:
    explicit BenchObject(int serial)
        : BenchValues(serial) {}
};

// The same properties, each announcing its changes with a signal of its own, as a CAD host's
// entities do; the live view connects every one of them.
class LiveBenchObject : public QObject, public BenchValues
{
    Q_OBJECT
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(double height MEMBER m_height NOTIFY heightChanged)
    Q_PROPERTY(QString label MEMBER m_label NOTIFY labelChanged)
    Q_PROPERTY(bool visible MEMBER m_visible NOTIFY visibleChanged)
    Q_PROPERTY(QPoint origin MEMBER m_origin NOTIFY originChanged)
    Q_PROPERTY(QSize extent MEMBER m_extent NOTIFY extentChanged)
    Q_PROPERTY(QRect bounds MEMBER m_bounds NOTIFY boundsChanged)
    Q_PROPERTY(QColor colour MEMBER m_colour NOTIFY colourChanged)
    Q_PROPERTY(QSizePolicy policy MEMBER m_policy NOTIFY policyChanged)
    Q_PROPERTY(int marker MEMBER m_marker NOTIFY markerChanged)

public:
    explicit LiveBenchObject(int serial)
        : BenchValues(serial) {}

    int width() const { return m_width; }
    void setWidth(int width);

signals:
    void widthChanged();
    void heightChanged();
    void labelChanged();
    void visibleChanged();
    void originChanged();
    void extentChanged();
    void boundsChanged();
    void colourChanged();
    void policyChanged();
    void markerChanged();
};

// Ten values of which two are compound ones that the view can show field by field: property i
// of a set (object i / 10, property i % 10) is a QFont when i % 10 == 0, else a QRectF when
// i % 5 == 0, else a plain number, text or bool.
class CompoundBenchObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QFont font MEMBER m_font)
    Q_PROPERTY(int width MEMBER m_width)
    Q_PROPERTY(double height MEMBER m_height)
    Q_PROPERTY(QString label MEMBER m_label)
    Q_PROPERTY(bool visible MEMBER m_visible)
    Q_PROPERTY(QRectF bounds MEMBER m_bounds)
    Q_PROPERTY(int layer MEMBER m_layer)
    Q_PROPERTY(double scale MEMBER m_scale)
    Q_PROPERTY(QString note MEMBER m_note)
    Q_PROPERTY(bool locked MEMBER m_locked)

public:
    explicit CompoundBenchObject(int serial);

    static const QStringList& propertyNames();
    // The fields of a compound value, in the order the view shows them; empty for other values.
    static const QStringList& fieldNames(const QVariant& value);
    static QVariant field(const QVariant& value, int field);

    QFont m_font;
    int m_width;
    double m_height;
    QString m_label;
    bool m_visible;
    QRectF m_bounds;
    int m_layer;
    double m_scale;
    QString m_note;
    bool m_locked;
};

constexpr int PropertiesPerObject = 10;
constexpr int GroupCount = 100;
extern const char* const FilterWord;

// Where N properties go: N / 10 objects spread evenly under 100 groups, with the building
// path of each object ("Group g/Object o") made in advance, as a host would hold it.
struct SetLayout
{
    SetLayout(int properties, const QStringList& propertyNames);

    int n;
    std::vector<int> groupOf;         // per object
    std::vector<QString> groupNames;  // per group
    std::vector<QString> objectNames; // per object
    std::vector<QString> objectPaths; // per object
    QStringList propertyNames;        // per property of an object
    std::vector<QByteArray> names;    // the same, as the meta-object has them
};

// The objects of N properties, laid out as above.
template <typename Object>
struct ObjectSet : SetLayout
{
    explicit ObjectSet(int properties)
        : SetLayout(properties, Object::propertyNames())
    {
        for (size_t o = 0; o < groupOf.size(); ++o)
            objects.push_back(std::make_unique<Object>(int(o)));
    }

    std::vector<std::unique_ptr<Object>> objects;
};

using PropertySet = ObjectSet<BenchObject>;
using LivePropertySet = ObjectSet<LiveBenchObject>;
using CompoundPropertySet = ObjectSet<CompoundBenchObject>;

#endif
