// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef TESTS_PROPERTYVIEW_DATA_TESTOBJECTS_H
#define TESTS_PROPERTYVIEW_DATA_TESTOBJECTS_H

#include "common/TagType.h"

#include <QtCore/QObject>
#include <QtGui/QColor>

// Must run before an item handles the tag property; the item tests call it once from
// initTestCase().
void registerTestTypes();

// One property of each kind the property view treats differently.
class Gadget : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled)
    Q_PROPERTY(bool locked READ locked)
    Q_PROPERTY(int width READ width WRITE setWidth)
    Q_PROPERTY(double ratio READ ratio WRITE setRatio)
    Q_PROPERTY(QString label READ label WRITE setLabel)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(Shape shape READ shape WRITE setShape)
    Q_PROPERTY(Sides sides READ sides WRITE setSides)
    Q_PROPERTY(Tag tag READ tag WRITE setTag)

public:
    // Numbered from 0, so Circle is 1, the text an item shows for the start value.
    enum Shape {
        Square,
        Circle,
        Triangle
    };
    Q_ENUM(Shape)
    enum Side {
        // One bit each, so values combine: Left | Top is 5.
        Left = 1,
        Right = 2,
        Top = 4
    };
    Q_DECLARE_FLAGS(Sides, Side)
    Q_FLAG(Sides)

    using QObject::QObject;

    // No property has a NOTIFY signal, so a change made through these setters is seen only when
    // the getter is called again.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }
    // A constant without a setter, which makes the property read-only.
    bool locked() const { return true; }
    int width() const { return m_width; }
    // Bounded: the object refuses widths outside 0..100 by clamping.
    void setWidth(int w) { m_width = qBound(0, w, 100); }
    double ratio() const { return m_ratio; }
    void setRatio(double r) { m_ratio = r; }
    QString label() const { return m_label; }
    void setLabel(const QString& l) { m_label = l; }
    QColor color() const { return m_color; }
    void setColor(const QColor& c) { m_color = c; }
    Shape shape() const { return m_shape; }
    void setShape(Shape s) { m_shape = s; }
    Sides sides() const { return m_sides; }
    void setSides(Sides s) { m_sides = s; }
    Tag tag() const { return m_tag; }
    void setTag(const Tag& t) { m_tag = t; }

private:
    // The item tests compare against these start values, so changing one means changing the
    // expected data there too.
    bool m_enabled = false;
    int m_width = 10;
    double m_ratio = 0.5;
    QString m_label = QStringLiteral("hello");
    QColor m_color = QColor(255, 0, 0);
    Shape m_shape = Circle;
    Sides m_sides = Left;
    Tag m_tag{QStringLiteral("first")};
};
// Without these operators, Left | Top would be a plain int, which setSides() does not accept.
Q_DECLARE_OPERATORS_FOR_FLAGS(Gadget::Sides)

#endif // TESTS_PROPERTYVIEW_DATA_TESTOBJECTS_H
