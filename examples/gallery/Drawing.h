#ifndef GALLERY_DRAWING_H
#define GALLERY_DRAWING_H

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <vector>

// The caption of an entity: a child object, shown as a nested group in the property view.
class DrawingLabel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible)

public:
    explicit DrawingLabel(QObject* parent);

    QString text() const { return m_text; }
    void setText(const QString& text);
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

signals:
    void changed();

private:
    QString m_text;
    int m_fontSize = 10;
    bool m_visible = true;
};

// One shape of the sample drawing, with the attributes a CAD entity carries.
class DrawingEntity : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QRect geometry READ geometry WRITE setGeometry)
    Q_PROPERTY(double rotation READ rotation WRITE setRotation)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QString lineType READ lineType WRITE setLineType)
    Q_PROPERTY(int lineWeight READ lineWeight WRITE setLineWeight)
    Q_PROPERTY(Shape shape READ shape WRITE setShape)
    Q_PROPERTY(Markers markers READ markers WRITE setMarkers)
    Q_PROPERTY(bool filled READ isFilled WRITE setFilled)

public:
    enum Shape { Rectangle, Ellipse, Triangle, Diamond };
    Q_ENUM(Shape)
    enum Marker { NoMarker = 0, Centre = 1, Corners = 2, Bounds = 4 };
    Q_DECLARE_FLAGS(Markers, Marker)
    Q_FLAG(Markers)

    explicit DrawingEntity(const QString& name, QObject* parent = nullptr);

    QRect geometry() const { return m_geometry; }
    void setGeometry(const QRect& geometry);
    double rotation() const { return m_rotation; }
    void setRotation(double degrees);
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

    DrawingLabel* label() const { return m_label; }

    void paint(QPainter* painter, bool selected) const;

signals:
    void changed();

private:
    template <typename T>
    void assign(T& field, const T& value);

    QRect m_geometry;
    double m_rotation = 0.0;
    QColor m_color;
    QString m_lineType;
    int m_lineWeight = 25;
    Shape m_shape = Rectangle;
    Markers m_markers = NoMarker;
    bool m_filled = false;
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

// Paints a drawing and lets the user pick an entity with the mouse.
class DrawingCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit DrawingCanvas(Drawing* drawing, QWidget* parent = nullptr);

    DrawingEntity* selected() const { return m_selected; }
    void setSelected(DrawingEntity* entity);

    QSize sizeHint() const override;

signals:
    void entityClicked(DrawingEntity* entity);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPoint origin() const;

    Drawing* m_drawing;
    QPointer<DrawingEntity> m_selected;
};

#endif // GALLERY_DRAWING_H
