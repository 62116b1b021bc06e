# SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
# SPDX-License-Identifier: BSD-3-Clause

"""The bench's "populate (batched)" scenario written in Python, and the modules' import time.

    PYTHONPATH=PREFIX/lib/python3/dist-packages QT_QPA_PLATFORM=offscreen \\
        /usr/bin/python3 python/bench/populate.py [--qt6] [--per-property] [N]

N properties (default 100,000): N / 10 objects of a Python class with ten properties, each
with a NOTIFY signal of its own, under the bench's 100 groups, added inside one batch of a shown
tree, then expanded and painted once, as bench/PropertyViewScenarios.cpp does in C++. The
properties of each object are added by one addProperties() call, or with --per-property by one
addProperty() each. Prints the best and the median of five runs.
"""

import importlib
import sys
import time

PACKAGE = 'PyQt6' if '--qt6' in sys.argv else 'PyQt5'
N = int(next((a for a in sys.argv[1:] if a.isdigit()), 100000))
PER_PROPERTY = '--per-property' in sys.argv
RUNS = 5

start = time.perf_counter()
QtCore = importlib.import_module(PACKAGE + '.QtCore')
QtGui = importlib.import_module(PACKAGE + '.QtGui')
QtWidgets = importlib.import_module(PACKAGE + '.QtWidgets')
pyqt_loaded = time.perf_counter()
P = importlib.import_module(PACKAGE + '.PlivUiFoundation')
loaded = time.perf_counter()

GROUPS = 100
NAMES = ['width', 'height', 'label', 'visible', 'origin', 'extent', 'bounds', 'colour', 'policy', 'marker']


def value_property(kind, attribute, signal):
    return QtCore.pyqtProperty(kind, lambda self: getattr(self, attribute),
                               lambda self, value: setattr(self, attribute, value), notify=signal)


class BenchObject(QtCore.QObject):
    widthChanged = QtCore.pyqtSignal()
    heightChanged = QtCore.pyqtSignal()
    labelChanged = QtCore.pyqtSignal()
    visibleChanged = QtCore.pyqtSignal()
    originChanged = QtCore.pyqtSignal()
    extentChanged = QtCore.pyqtSignal()
    boundsChanged = QtCore.pyqtSignal()
    colourChanged = QtCore.pyqtSignal()
    policyChanged = QtCore.pyqtSignal()
    markerChanged = QtCore.pyqtSignal()
    width = value_property(int, '_width', widthChanged)
    height = value_property(float, '_height', heightChanged)
    label = value_property(str, '_label', labelChanged)
    visible = value_property(bool, '_visible', visibleChanged)
    origin = value_property(QtCore.QPoint, '_origin', originChanged)
    extent = value_property(QtCore.QSize, '_extent', extentChanged)
    bounds = value_property(QtCore.QRect, '_bounds', boundsChanged)
    colour = value_property(QtGui.QColor, '_colour', colourChanged)
    policy = value_property(QtWidgets.QSizePolicy, '_policy', policyChanged)
    marker = value_property(int, '_marker', markerChanged)

    def __init__(self, serial):
        super().__init__()
        self._width, self._height = serial, serial * 0.25
        self._label, self._visible = 'Label %d' % serial, serial % 2 == 0
        self._origin, self._extent = QtCore.QPoint(serial, -serial), QtCore.QSize(serial % 640, serial % 480)
        self._bounds = QtCore.QRect(serial, serial + 1, 40, 30)
        self._colour = QtGui.QColor(serial % 256, (serial // 3) % 256, 128)
        self._policy = QtWidgets.QSizePolicy(QtWidgets.QSizePolicy.Policy.Preferred, QtWidgets.QSizePolicy.Policy.Fixed)
        self._marker = serial % 7


def paint_once(tree):
    # As the C++ bench does: pending events (the layout) first, then one paint of the rows.
    QtWidgets.QApplication.processEvents()
    tree.viewport().repaint()


def populate(objects, paths):
    tree = P.QPropertyViewTree()
    tree.resize(800, 600)
    tree.show()
    paint_once(tree)
    began = time.perf_counter()
    with P.QPropertyViewBatch(tree):
        if PER_PROPERTY:
            for obj, path in zip(objects, paths):
                for name in NAMES:
                    tree.addProperty(path, obj, name)
        else:
            for obj, path in zip(objects, paths):
                tree.addProperties(path, obj, NAMES)
    tree.expandAll()
    paint_once(tree)
    took = time.perf_counter() - began
    tree.clear()
    return took


def main():
    app = QtWidgets.QApplication(sys.argv[:1])
    count = N // len(NAMES)
    objects = [BenchObject(i) for i in range(count)]
    paths = ['Group %d/Object %d' % (i * GROUPS // count, i) for i in range(count)]
    times = sorted(populate(objects, paths) for _ in range(RUNS))
    print('%s: import %.1f ms (Qt modules %.1f ms); populate (batched) N=%d, %s: best %.1f ms, median %.1f ms'
          % (PACKAGE, (loaded - pyqt_loaded) * 1e3, (pyqt_loaded - start) * 1e3, N,
             'addProperty' if PER_PROPERTY else 'addProperties', times[0] * 1e3, times[RUNS // 2] * 1e3))
    del app


if __name__ == '__main__':
    main()
