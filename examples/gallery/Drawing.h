// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef GALLERY_DRAWING_H
#define GALLERY_DRAWING_H

#include <QtCore/QDate>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>

#include <optional>
#include <vector>

// The caption of an entity: a child object, shown as a nested group in the property view.
class DrawingLabel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY changed)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY changed)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY changed)

public:
    explicit DrawingLabel(QObject* parent);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QFont font() const { return m_font; }
    // Sizes are kept between 4 and 72 points.
    void setFont(const QFont& font);
    // Where the text sits in the box under its entity.
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

signals:
    void changed();

private:
    QString m_text;
    QFont m_font;
    Qt::Alignment m_alignment = Qt::AlignHCenter | Qt::AlignTop;
    bool m_visible = true;
};

// One shape of the sample drawing, with the attributes a CAD entity carries.
class DrawingEntity : public QObject
{
    Q_OBJECT
    // Every change announces itself, so that a live property view follows the drawing.
    // Millimetres on the paper, drawn at one pixel per millimetre.
    Q_PROPERTY(QRectF geometry READ geometry WRITE setGeometry NOTIFY geometryChanged)
    Q_PROPERTY(double rotation READ rotation WRITE setRotation RESET resetRotation NOTIFY styleChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY styleChanged)
    Q_PROPERTY(QString lineType READ lineType WRITE setLineType NOTIFY styleChanged)
    Q_PROPERTY(int lineWeight READ lineWeight WRITE setLineWeight NOTIFY styleChanged)
    Q_PROPERTY(Shape shape READ shape WRITE setShape NOTIFY styleChanged)
    Q_PROPERTY(Markers markers READ markers WRITE setMarkers NOTIFY styleChanged)
    Q_PROPERTY(bool filled READ isFilled WRITE setFilled NOTIFY styleChanged)
    Q_PROPERTY(QDate created READ created WRITE setCreated NOTIFY styleChanged)

public:
    enum Shape {
        Rectangle,
        Ellipse,
        Triangle,
        Diamond
    };
    Q_ENUM(Shape)
    enum Marker {
        NoMarker = 0,
        Centre = 1,
        Corners = 2,
        Bounds = 4
    };
    Q_DECLARE_FLAGS(Markers, Marker)
    Q_FLAG(Markers)

    explicit DrawingEntity(const QString& name, QObject* parent = nullptr);

    QRectF geometry() const { return m_geometry; }
    void setGeometry(const QRectF& geometry);
    double rotation() const { return m_rotation; }
    void setRotation(double degrees);
    // Upright again: the property view's reset button.
    void resetRotation() { setRotation(0.0); }
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QString lineType() const { return m_lineType; }
    void setLineType(const QString& lineType);
    // Hundredths of a millimetre; negative for the by-layer, by-block and default weights.
    int lineWeight() const { return m_lineWeight; }
    void setLineWeight(int weight);
    Shape shape() const { return m_shape; }
    void setShape(Shape shape);
    Markers markers() const { return m_markers; }
    void setMarkers(Markers markers);
    bool isFilled() const { return m_filled; }
    void setFilled(bool filled);
    QDate created() const { return m_created; }
    void setCreated(const QDate& date);

    DrawingLabel* label() const { return m_label; }

    void paint(QPainter* painter, bool selected) const;

signals:
    void changed(); // any change, the label's included
    void geometryChanged();
    void styleChanged();

private:
    template <typename T>
    void assign(T& field, const T& value, void (DrawingEntity::*signal)());

    QRectF m_geometry;
    double m_rotation = 0.0;
    QColor m_color;
    QString m_lineType;
    int m_lineWeight = 25;
    Shape m_shape = Rectangle;
    Markers m_markers = NoMarker;
    bool m_filled = false;
    QDate m_created;
    DrawingLabel* m_label;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DrawingEntity::Markers)

// The sample drawing: a few entities, owned by the drawing.
class Drawing : public QObject
{
    Q_OBJECT

public:
    explicit Drawing(QObject* parent = nullptr);

    const std::vector<DrawingEntity*>& entities() const { return m_entities; }
    // Back to the shapes a new drawing starts with.
    void reset();

signals:
    void changed();

private:
    std::vector<DrawingEntity*> m_entities;
};

// Paints a drawing and lets the user select entities with the mouse, the way a CAD editor
// does: a click selects one, Ctrl+click adds or removes one, a click on empty paper clears the
// selection, and dragging moves the selected entities.
class DrawingCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit DrawingCanvas(Drawing* drawing, QWidget* parent = nullptr);

    // The selected entities that still exist, in the order they were selected.
    QList<DrawingEntity*> selection() const;
    void setSelection(const QList<DrawingEntity*>& entities);
    // The entity under a canvas position, the topmost one; null over empty paper.
    DrawingEntity* entityAt(const QPoint& pos) const;
    // Where a point of the drawing is on the canvas.
    QPoint toCanvas(const QPointF& drawingPoint) const;

    QSize sizeHint() const override;

signals:
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPoint origin() const;
    QPoint centredOrigin() const;
    bool isSelected(const DrawingEntity* entity) const;

    Drawing* m_drawing;
    QList<QPointer<DrawingEntity>> m_selection;
    // The drawing is centred until something is dragged; from then on the paper stays where
    // it is (centred, it would move with the entities) until the canvas is resized.
    std::optional<QPoint> m_fixedOrigin;
    QPoint m_dragFrom;
    bool m_dragging = false;
};

#endif // GALLERY_DRAWING_H
