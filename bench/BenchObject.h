#ifndef PLIV_BENCH_BENCHOBJECT_H
#define PLIV_BENCH_BENCHOBJECT_H

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtGui/QColor>
#include <QtWidgets/QSizePolicy>

#include <memory>
#include <vector>

// A host object with ten properties of the kinds a CAD selection shows. Exactly one of them,
// "marker", contains the word the filter and search scenarios look for.
class BenchObject : public QObject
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
    explicit BenchObject(int serial);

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

constexpr int PropertiesPerObject = 10;
constexpr int GroupCount = 100;
extern const char* const FilterWord;

// N properties: N / 10 objects spread evenly under 100 groups, with the building path of
// each object ("Group g/Object o") made in advance, as a host would hold it.
struct PropertySet
{
    explicit PropertySet(int properties);

    int n;
    std::vector<std::unique_ptr<BenchObject>> objects;
    std::vector<int> groupOf;           // per object
    std::vector<QString> groupNames;    // per group
    std::vector<QString> objectNames;   // per object
    std::vector<QString> objectPaths;   // per object
    std::vector<QByteArray> names;      // per property of an object
};

#endif
