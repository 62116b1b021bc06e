// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef TESTS_PROPERTYVIEW_LIVEOBJECTS_H
#define TESTS_PROPERTYVIEW_LIVEOBJECTS_H

#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtGui/QColor>

// A drawing entity whose properties announce their changes, as a CAD host's do.
class Shape : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QRect bounds READ bounds WRITE setBounds NOTIFY boundsChanged)
    Q_PROPERTY(int weight READ weight WRITE setWeight NOTIFY styleChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY styleChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(bool filled READ isFilled WRITE setFilled NOTIFY filledChanged)
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(double scale READ scale WRITE setScale) // no signal: hosts call refresh()
    Q_PROPERTY(int area READ area NOTIFY boundsChanged)
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0) // Qt 6 has no properties that cannot be read
    Q_PROPERTY(int secret WRITE setSecret)
#endif

public:
    enum Kind {
        Line,
        Arc,
        Text
    };
    Q_ENUM(Kind)

    explicit Shape(QObject* parent = nullptr)
        : QObject(parent) {}

    QRect bounds() const { return m_bounds; }
    void setBounds(const QRect& r) { assign(m_bounds, r, &Shape::boundsChanged); }
    int weight() const { return m_weight; }
    void setWeight(int w) { assign(m_weight, w, &Shape::styleChanged); }
    QColor color() const { return m_color; }
    void setColor(const QColor& c) { assign(m_color, c, &Shape::styleChanged); }
    QString label() const { return m_label; }
    void setLabel(const QString& l) { assign(m_label, l, &Shape::labelChanged); }
    bool isFilled() const { return m_filled; }
    void setFilled(bool f) { assign(m_filled, f, &Shape::filledChanged); }
    Kind kind() const { return m_kind; }
    void setKind(Kind k) { assign(m_kind, k, &Shape::kindChanged); }
    double scale() const { return m_scale; }
    void setScale(double s) { m_scale = s; }
    int area() const { return m_bounds.width() * m_bounds.height(); }
    void setSecret(int s) { m_secret = s; }

    // Moves without going through the property system, the way a drag does.
    void moveBy(int dx, int dy) { setBounds(m_bounds.translated(dx, dy)); }
    int writes = 0; // property writes that changed something
    // Connections to a signal, e.g. SIGNAL(styleChanged()).
    int listeners(const char* signal) const { return receivers(signal); }

signals:
    void boundsChanged();
    void styleChanged();
    void labelChanged(const QString& label);
    void filledChanged(bool filled);
    void kindChanged();

private:
    template <typename T, typename Signal>
    void assign(T& field, const T& value, Signal signal)
    {
        if (field == value)
            return;
        field = value;
        ++writes;
        emitChanged(signal, value);
    }
    template <typename T>
    void emitChanged(void (Shape::*signal)(), const T&) { emit(this->*signal)(); }
    template <typename T, typename A>
    void emitChanged(void (Shape::*signal)(A), const T& value) { emit(this->*signal)(value); }

    QRect m_bounds{0, 0, 10, 10};
    int m_weight = 25;
    QColor m_color{255, 0, 0};
    QString m_label{QStringLiteral("shape")};
    bool m_filled = false;
    Kind m_kind = Line;
    double m_scale = 1.0;
    int m_secret = 0;
};

// A subclass that adds a property and declares one of its base's again.
class Circle : public Shape
{
    Q_OBJECT
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(int weight READ weight WRITE setWeight NOTIFY styleChanged)

public:
    using Shape::Shape;
    double radius() const { return m_radius; }
    void setRadius(double r)
    {
        if (r != m_radius) {
            m_radius = r;
            emit radiusChanged();
        }
    }

signals:
    void radiusChanged();

private:
    double m_radius = 5.0;
};

// Shares the name of Shape's property but not its type.
class Note : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel)
    Q_PROPERTY(QString color READ color WRITE setColor) // a name, not a QColor
    Q_PROPERTY(int weight READ weight WRITE setWeight)

public:
    using QObject::QObject;
    QString label() const { return m_label; }
    void setLabel(const QString& l) { m_label = l; }
    QString color() const { return m_color; }
    void setColor(const QString& c) { m_color = c; }
    int weight() const { return m_weight; }
    void setWeight(int w) { m_weight = w; }

private:
    QString m_label{QStringLiteral("note")};
    QString m_color{QStringLiteral("red")};
    int m_weight = 25;
};

// Declares no property of its own.
class Bare : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
};

#endif // TESTS_PROPERTYVIEW_LIVEOBJECTS_H
