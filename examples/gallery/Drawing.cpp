// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "Drawing.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cmath>

namespace {

// The pen style closest to a line type name of the line type combo box.
Qt::PenStyle penStyle(const QString& lineType)
{
    // Names are matched by their start, so variants with a suffix draw alike: "DASHDOT2" gives the
    // same pen as "DASHDOT". The comparison is case sensitive, and "dashed" falls through to the
    // solid line.
    if (lineType.startsWith(QLatin1String("DASHDOT")) || lineType.startsWith(QLatin1String("CENTER"))
        || lineType.startsWith(QLatin1String("BORDER")))
        return Qt::DashDotLine;
    if (lineType.startsWith(QLatin1String("DIVIDE")) || lineType.startsWith(QLatin1String("PHANTOM")))
        return Qt::DashDotDotLine;
    if (lineType.startsWith(QLatin1String("DASHED")) || lineType.startsWith(QLatin1String("HIDDEN"))
        || lineType.startsWith(QLatin1String("ACAD_ISO")))
        return Qt::DashLine;
    if (lineType.startsWith(QLatin1String("DOT")))
        return Qt::DotLine;
    // Every other name, "CONTINUOUS" and the empty string included, draws solid.
    return Qt::SolidLine;
}

// Line weights are hundredths of a millimetre; the negative ones draw as 0.25 mm.
qreal penWidth(int lineWeight)
{
    const int weight = lineWeight < 0 ? 25 : lineWeight;
    // Hundredths of a millimetre become pixels at 96 per inch: 50 is 0.5 mm, about 1.89 pixels. 25
    // comes to 0.94 and is raised to the floor of one pixel, so thin lines stay visible.
    return std::max(1.0, weight / 100.0 * 96.0 / 25.4);
}

// Builds the shape inside r, in r's own coordinates. paint() passes a box centred on the origin,
// so the path can be filled and stroked under a rotated painter.
QPainterPath outline(DrawingEntity::Shape shape, const QRectF& r)
{
    QPainterPath path;
    switch (shape) {
    case DrawingEntity::Rectangle:
        path.addRect(r);
        break;
    case DrawingEntity::Ellipse:
        path.addEllipse(r);
        break;
    case DrawingEntity::Triangle:
        path.addPolygon(QPolygonF({QPointF(r.center().x(), r.top()), r.bottomRight(), r.bottomLeft()}));
        // addPolygon() leaves the figure open; without this the stroke would miss the edge back to
        // the apex.
        path.closeSubpath();
        break;
    case DrawingEntity::Diamond:
        path.addPolygon(QPolygonF({QPointF(r.center().x(), r.top()), QPointF(r.right(), r.center().y()),
                                   QPointF(r.center().x(), r.bottom()), QPointF(r.left(), r.center().y())}));
        path.closeSubpath();
        break;
    }
    return path;
}

} // namespace

DrawingLabel::DrawingLabel(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("label"));
}

void DrawingLabel::setText(const QString& text)
{
    // Like the other setters here, this one signals real changes only, so a view that writes back
    // the value it was just told of does not start another round.
    if (m_text != text) {
        m_text = text;
        emit changed();
    }
}

void DrawingLabel::setFont(const QFont& font)
{
    QFont bounded = font;
    // pointSize() is -1 for a font sized in pixels, which then gets 10 points. 100 becomes 72 and
    // 2 becomes 4. The comparison comes after the bounding, so asking for 100 points on a label
    // already at 72 emits nothing if the rest of the font is the same.
    bounded.setPointSize(qBound(4, font.pointSize() > 0 ? font.pointSize() : 10, 72));
    if (m_font != bounded) {
        m_font = bounded;
        emit changed();
    }
}

void DrawingLabel::setAlignment(Qt::Alignment alignment)
{
    if (m_alignment != alignment) {
        m_alignment = alignment;
        emit changed();
    }
}

void DrawingLabel::setVisible(bool visible)
{
    if (m_visible != visible) {
        m_visible = visible;
        emit changed();
    }
}

// The name serves twice: as the object name and as the first label text. Drawing::reset() reads
// the object name to restore the text after an edit.
DrawingEntity::DrawingEntity(const QString& name, QObject* parent)
    : QObject(parent)
    , m_color(Qt::blue)
    , m_lineType(QStringLiteral("CONTINUOUS"))
    , m_label(new DrawingLabel(this))
{
    setObjectName(name);
    m_label->setText(name);
    // A label change passes on as changed() alone, without geometryChanged() or styleChanged().
    connect(m_label, &DrawingLabel::changed, this, &DrawingEntity::changed);
}

// The common path of all setters: an equal value stops here, a new one is stored first, so that
// slots read it, and then the given signal is emitted, followed by changed(). A setter that
// adjusts its input has to do so before the call, because the comparison is with the stored,
// adjusted value.
template <typename T>
void DrawingEntity::assign(T& field, const T& value, void (DrawingEntity::*signal)())
{
    if (field != value) {
        field = value;
        emit(this->*signal)();
        emit changed();
    }
}

void DrawingEntity::setGeometry(const QRectF& geometry)
{
    // A rectangle drawn backwards is turned round, so paint() gets a width and height that are not
    // negative: (10, 0, -4, 5) is stored as (6, 0, 4, 5).
    assign(m_geometry, geometry.normalized(), &DrawingEntity::geometryChanged);
}

void DrawingEntity::setRotation(double degrees)
{
    // fmod keeps the sign, so the stored angle lies strictly between -360 and 360: 370 becomes 10,
    // -30 stays -30, and 360 on an upright entity changes nothing.
    assign(m_rotation, std::fmod(degrees, 360.0), &DrawingEntity::styleChanged);
}

void DrawingEntity::setColor(const QColor& color)
{
    assign(m_color, color, &DrawingEntity::styleChanged);
}

void DrawingEntity::setLineType(const QString& lineType)
{
    assign(m_lineType, lineType, &DrawingEntity::styleChanged);
}

void DrawingEntity::setLineWeight(int weight)
{
    assign(m_lineWeight, weight, &DrawingEntity::styleChanged);
}

void DrawingEntity::setShape(Shape shape)
{
    assign(m_shape, shape, &DrawingEntity::styleChanged);
}

void DrawingEntity::setMarkers(Markers markers)
{
    assign(m_markers, markers, &DrawingEntity::styleChanged);
}

void DrawingEntity::setFilled(bool filled)
{
    assign(m_filled, filled, &DrawingEntity::styleChanged);
}

void DrawingEntity::setCreated(const QDate& date)
{
    assign(m_created, date, &DrawingEntity::styleChanged);
}

// Expects a painter already moved to drawing coordinates. Shape, markers and selection frame are
// drawn in a system centred on the entity and turned with it; the label comes after restore() and
// stays upright under the unrotated geometry. The label's font and pen remain set on the painter.
void DrawingEntity::paint(QPainter* painter, bool selected) const
{
    const QRectF r = m_geometry;
    painter->save();
    // The origin moves to the centre before the rotation; the other way round, the entity would
    // swing about the drawing's origin instead of turning in place.
    painter->translate(r.center());
    painter->rotate(m_rotation);
    const QRectF local(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    const QPainterPath path = outline(m_shape, local);
    if (m_filled) {
        QColor fill = m_color;
        // The fill is translucent, so the grid and the entities painted earlier show through.
        fill.setAlpha(70);
        painter->fillPath(path, fill);
    }
    painter->setPen(QPen(m_color, penWidth(m_lineWeight), penStyle(m_lineType)));
    painter->drawPath(path);

    const QPen markerPen(QColor(90, 90, 90), 1);
    painter->setPen(markerPen);
    if (m_markers & Centre) {
        painter->drawLine(QPointF(-5, 0), QPointF(5, 0));
        painter->drawLine(QPointF(0, -5), QPointF(0, 5));
    }
    if (m_markers & Corners) {
        // The handles sit on the corners of the box, also for an ellipse or triangle that does not
        // reach them.
        for (const QPointF& c : {local.topLeft(), local.topRight(), local.bottomLeft(), local.bottomRight()})
            painter->drawRect(QRectF(c - QPointF(3, 3), QSizeF(6, 6)));
    }
    if (m_markers & Bounds) {
        painter->setPen(QPen(QColor(120, 120, 120), 1, Qt::DotLine));
        painter->drawRect(local);
    }
    if (selected) {
        painter->setPen(QPen(QColor(255, 140, 0), 1, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        // Six units outside the box, clear of the corner handles, which reach three units out.
        painter->drawRect(local.adjusted(-6, -6, 6, 6));
    }
    painter->restore();

    if (m_label->isVisible() && !m_label->text().isEmpty()) {
        painter->setFont(m_label->font());
        painter->setPen(QColor(40, 40, 40));
        // The text box is 40 wider than the entity on both sides and begins 8 below it: an entity
        // at (110, 70) sized 60 by 60 gets a box at (70, 138) sized 140 by 40.
        painter->drawText(QRectF(r.left() - 40, r.bottom() + 8, r.width() + 80, 40), m_label->alignment(),
                          m_label->text());
    }
}

Drawing::Drawing(QObject* parent)
    : QObject(parent)
{
    for (const char* name : {"Plate", "Hole", "Bracket"}) { // one per sample of reset()
        auto* entity = new DrawingEntity(QString::fromLatin1(name), this);
        // Connected before reset() fills in the samples; changes made during construction are
        // emitted before a caller can connect to the drawing.
        connect(entity, &DrawingEntity::changed, this, &Drawing::changed);
        m_entities.push_back(entity);
    }
    reset();
}

void Drawing::reset()
{
    struct Sample
    {
        QRectF geometry;
        double rotation;
        DrawingEntity::Shape shape;
        QColor color;
        const char* lineType;
        int lineWeight;
        bool filled;
        DrawingEntity::Markers markers;
        QDate created;
    };
    // Rows are paired by position with the names in the constructor, so a new name needs a new row
    // here. The order is also the painting order, which puts the hole on top of the plate.
    static const Sample samples[] = {
        {QRectF(30, 30, 220, 140), 0, DrawingEntity::Rectangle, QColor(0, 0, 255), "CONTINUOUS", 50, true,
         DrawingEntity::Corners, QDate(2026, 11, 2)},
        {QRectF(110, 70, 60, 60), 0, DrawingEntity::Ellipse, QColor(255, 0, 0), "CENTER", 25, false,
         DrawingEntity::Centre, QDate(2026, 11, 2)},
        {QRectF(290, 60, 110, 110), 15, DrawingEntity::Triangle, QColor(0, 160, 0), "DASHED", 35, true,
         DrawingEntity::Centre | DrawingEntity::Bounds, QDate(2026, 12, 14)},
    };
    // The entities are kept and rewritten through their setters, so pointers and canvas selections
    // stay valid and just the values that differ are announced.
    for (size_t i = 0; i < m_entities.size(); ++i) {
        DrawingEntity* entity = m_entities[i];
        const Sample& sample = samples[i];
        entity->setGeometry(sample.geometry);
        entity->setRotation(sample.rotation);
        entity->setShape(sample.shape);
        entity->setColor(sample.color);
        entity->setLineType(QString::fromLatin1(sample.lineType));
        entity->setLineWeight(sample.lineWeight);
        entity->setFilled(sample.filled);
        entity->setMarkers(sample.markers);
        entity->setCreated(sample.created);
        entity->label()->setText(entity->objectName());
        entity->label()->setFont(QFont(QStringLiteral("Sans Serif"), 10));
        entity->label()->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        entity->label()->setVisible(true);
    }
}

// The canvas keeps a plain pointer to the drawing without owning it; the drawing has to outlive
// it.
DrawingCanvas::DrawingCanvas(Drawing* drawing, QWidget* parent)
    : QWidget(parent)
    , m_drawing(drawing)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    connect(drawing, &Drawing::changed, this, QOverload<>::of(&QWidget::update));
}

QList<DrawingEntity*> DrawingCanvas::selection() const
{
    QList<DrawingEntity*> entities;
    for (const QPointer<DrawingEntity>& entity : m_selection) {
        if (entity)
            entities.append(entity.data());
    }
    return entities;
}

void DrawingCanvas::setSelection(const QList<DrawingEntity*>& entities)
{
    // The order counts: the same entities in another order are a new selection. Returning on an
    // equal list lets a listener set the selection it was just told of without looping.
    if (entities == selection())
        return;
    m_selection.clear();
    for (DrawingEntity* entity : entities)
        m_selection.append(entity);
    update();
    emit selectionChanged();
}

bool DrawingCanvas::isSelected(const DrawingEntity* entity) const
{
    for (const QPointer<DrawingEntity>& selected : m_selection) {
        if (selected == entity)
            return true;
    }
    return false;
}

QSize DrawingCanvas::sizeHint() const
{
    return QSize(440, 300);
}

void DrawingCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(235, 235, 240));
    // The grid is drawn before the translation, in canvas coordinates, so it does not shift with
    // the drawing's origin.
    for (int x = 0; x < width(); x += 20)
        painter.drawLine(x, 0, x, height());
    for (int y = 0; y < height(); y += 20)
        painter.drawLine(0, y, width(), y);
    painter.translate(origin());
    for (const DrawingEntity* entity : m_drawing->entities())
        entity->paint(&painter, isSelected(entity));
}

QPoint DrawingCanvas::toCanvas(const QPointF& drawingPoint) const
{
    return (drawingPoint + origin()).toPoint();
}

QPoint DrawingCanvas::origin() const
{
    return m_fixedOrigin ? *m_fixedOrigin : centredOrigin();
}

QPoint DrawingCanvas::centredOrigin() const
{
    // The drawing sits in the middle of the canvas, its labels included.
    QRect bounds;
    // Each box gets 20 units of margin and 40 below for the label. The sample entities together
    // span (10, 10) to (420, 210), 410 by 200; on a canvas of 440 by 300 the origin becomes (15,
    // 50) - (10, 10) = (5, 40). Rotation is not taken into account.
    for (const DrawingEntity* entity : m_drawing->entities())
        bounds |= entity->geometry().toAlignedRect().adjusted(-20, -20, 20, 40);
    return QPoint((width() - bounds.width()) / 2, (height() - bounds.height()) / 2) - bounds.topLeft();
}

DrawingEntity* DrawingCanvas::entityAt(const QPoint& pos) const
{
    // Topmost first: the last entity painted is the one on top.
    const auto& entities = m_drawing->entities();
    for (auto it = entities.rbegin(); it != entities.rend(); ++it) {
        // The position is taken back to drawing coordinates and tested against the unrotated box,
        // not the outline, so a click beside a triangle's apex but inside its box selects it.
        if ((*it)->geometry().contains(pos - origin()))
            return *it;
    }
    return nullptr;
}

void DrawingCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    DrawingEntity* entity = entityAt(event->pos());
    QList<DrawingEntity*> entities = selection();
    if (event->modifiers() & Qt::ControlModifier) {
        // removeOne() returns false for an entity that was not selected, and it is then appended:
        // one expression does both halves of the toggle.
        if (entity && !entities.removeOne(entity))
            entities.append(entity);
    } else if (!entity) {
        entities.clear();
    } else if (!entities.contains(entity)) {
        // Pressing an entity that is already selected leaves the list alone, so a drag begun on
        // one of several moves them all.
        entities = {entity};
    }
    setSelection(entities);
    // Asked after the selection has changed: a Ctrl+click that removed the entity must not start a
    // drag.
    m_dragging = entity && isSelected(entity);
    m_dragFrom = event->pos();
}

void DrawingCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    // Frozen before the first entity moves, since new geometry would shift the centred origin
    // under the mouse. Later moves store the same point again.
    m_fixedOrigin = origin();
    const QPoint delta = event->pos() - m_dragFrom;
    // Each move applies just the step since the previous one, so the start point advances with the
    // mouse.
    m_dragFrom = event->pos();
    for (DrawingEntity* entity : selection())
        entity->setGeometry(entity->geometry().translated(QPointF(delta)));
}

void DrawingCanvas::mouseReleaseEvent(QMouseEvent*)
{
    // The fixed origin stays, so the paper does not jump back to centre when the button is
    // released.
    m_dragging = false;
}

void DrawingCanvas::resizeEvent(QResizeEvent* event)
{
    m_fixedOrigin.reset();
    QWidget::resizeEvent(event);
}
