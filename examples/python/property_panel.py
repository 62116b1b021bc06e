#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
# SPDX-License-Identifier: BSD-3-Clause

"""A small drawing panel: shapes written in Python, their properties in the view, undo.

    scripts/python --qt 5 && PYTHONPATH=build/python/prefix/lib/python3/dist-packages \\
        /usr/bin/python3 examples/python/property_panel.py            # --qt6 for PyQt6
"""

import sys

if '--qt6' in sys.argv:
    from PyQt6 import QtCore, QtGui, QtWidgets
    from PyQt6.PlivUiFoundation import QPropertyViewBatch, QPropertyViewTree
    QUndoStack = QtGui.QUndoStack
else:
    from PyQt5 import QtCore, QtGui, QtWidgets
    from PyQt5.PlivUiFoundation import QPropertyViewBatch, QPropertyViewTree
    QUndoStack = QtWidgets.QUndoStack


class Shape(QtCore.QObject):
    """A circle: every property notifies, so the view's rows follow the canvas and back."""

    changed = QtCore.pyqtSignal()

    def __init__(self, name, x, y, radius, color):
        super().__init__()
        self.setObjectName(name)
        self._x, self._y, self._radius, self._color = x, y, radius, QtGui.QColor(color)

    def _setter(attribute):
        def write(self, value):
            if getattr(self, attribute) != value:
                setattr(self, attribute, value)
                self.changed.emit()
        return write

    x = QtCore.pyqtProperty(float, lambda self: self._x, _setter('_x'), notify=changed)
    y = QtCore.pyqtProperty(float, lambda self: self._y, _setter('_y'), notify=changed)
    radius = QtCore.pyqtProperty(float, lambda self: self._radius, _setter('_radius'), notify=changed)
    color = QtCore.pyqtProperty(QtGui.QColor, lambda self: self._color, _setter('_color'), notify=changed)


class Canvas(QtWidgets.QWidget):
    """Draws the shapes; a click selects the shape under the cursor, a drag moves it."""

    selected = QtCore.pyqtSignal(object)

    def __init__(self, shapes):
        super().__init__()
        self.shapes = shapes
        self.setMinimumSize(360, 300)
        for shape in shapes:
            shape.changed.connect(self.update)

    def paintEvent(self, event):
        painter = QtGui.QPainter(self)
        painter.setRenderHint(QtGui.QPainter.RenderHint.Antialiasing)
        for shape in self.shapes:
            painter.setBrush(shape.color)
            painter.drawEllipse(QtCore.QPointF(shape.x, shape.y), shape.radius, shape.radius)

    def mousePressEvent(self, event):
        point = event.pos()
        hits = [s for s in self.shapes
                if (s.x - point.x()) ** 2 + (s.y - point.y()) ** 2 <= s.radius ** 2]
        self.selected.emit(hits[-1] if hits else None)


class Panel(QtWidgets.QMainWindow):
    def __init__(self):
        super().__init__()
        self.setWindowTitle('PlivUiFoundation from Python')
        self.shapes = [Shape('Sun', 120, 120, 50, '#f0c020'), Shape('Sea', 240, 180, 70, '#2060c0')]
        self.undo = QUndoStack(self)
        self.canvas = Canvas(self.shapes)
        self.tree = QPropertyViewTree()
        self.tree.setUndoStack(self.undo)
        splitter = QtWidgets.QSplitter()
        splitter.addWidget(self.canvas)
        splitter.addWidget(self.tree)
        self.setCentralWidget(splitter)
        toolbar = self.addToolBar('Edit')
        toolbar.addAction(self.undo.createUndoAction(self))
        toolbar.addAction(self.undo.createRedoAction(self))
        grow = toolbar.addAction('Grow the selection')
        grow.triggered.connect(self.grow)
        self.canvas.selected.connect(self.show_shape)
        self.current = None
        self.show_shape(None)

    def show_shape(self, shape):
        # The whole drawing when nothing is selected; one reset either way.
        self.current = shape
        self.tree.clear()
        with QPropertyViewBatch(self.tree):
            for each in ([shape] if shape else self.shapes):
                self.tree.addObject(each.objectName(), each)
        self.tree.expandAll()

    def grow(self):
        # A change made by the program: the rows follow through the NOTIFY signal.
        for shape in [self.current] if self.current else self.shapes:
            shape.radius = shape.radius * 1.1


def main():
    app = QtWidgets.QApplication([a for a in sys.argv if a != '--qt6'])
    panel = Panel()
    panel.resize(760, 360)
    panel.show()
    if app.platformName() == 'offscreen':
        QtCore.QTimer.singleShot(200, app.quit)
    return app.exec()


if __name__ == '__main__':
    sys.exit(main())
