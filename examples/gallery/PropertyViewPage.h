// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef GALLERY_PROPERTYVIEWPAGE_H
#define GALLERY_PROPERTYVIEWPAGE_H

#include <PlivUiFoundation/PropertyView/QPropertyViewTree.h>

#include <QtWidgets/QWidget>

class Drawing;
class DrawingCanvas;
class DrawingEntity;
class QCheckBox;
class QLineEdit;

// The property view with one command of the gallery's own after the standard ones.
class GalleryPropertyTree : public QPropertyViewTree
{
    Q_OBJECT

public:
    using QPropertyViewTree::QPropertyViewTree;
    void addMenuItems(QMenu* menu) override;

signals:
    void resetRequested();
};

// The property view over the live entities of a drawing, shown beside it. The entities
// selected on the canvas come first, their common properties in one row each; the rows
// follow the entities as they are edited or dragged.
class PropertyViewPage : public QWidget
{
    Q_OBJECT

public:
    explicit PropertyViewPage(QWidget* parent = nullptr);

    QPropertyViewTree* tree() const { return m_tree; }
    Drawing* drawing() const { return m_drawing; }
    DrawingCanvas* canvas() const { return m_canvas; }

private:
    // Builds the view anew, as a host does on every change of the selection.
    void showDrawing();
    void showSelection(const QList<DrawingEntity*>& entities);
    void showEntity(DrawingEntity* entity);

    Drawing* m_drawing;
    GalleryPropertyTree* m_tree;
    DrawingCanvas* m_canvas;
    QLineEdit* m_filter;
    QLineEdit* m_search;
    QCheckBox* m_autoUpdate;
};

#endif // GALLERY_PROPERTYVIEWPAGE_H
