# SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
# SPDX-License-Identifier: BSD-3-Clause

"""The bench's "populate (batched)" scenario written in Python, and the modules' import time.

    PYTHONPATH=PREFIX/lib/python3/dist-packages QT_QPA_PLATFORM=offscreen \\
        /usr/bin/python3 python/bench/populate.py [--qt6] [N]

N properties (default 100,000): N / 10 objects of a Python class with ten properties, in the
bench's groups, added by addProperty() inside one batch of a shown tree, then expanded and
painted once, as bench/PropertyViewScenarios.cpp does in C++. Prints the best of three runs.
"""

import importlib
import sys
import time

PACKAGE = 'PyQt6' if '--qt6' in sys.argv else 'PyQt5'
N = int(next((a for a in sys.argv[1:] if a.isdigit()), 100000))

start = time.perf_counter()
QtCore = importlib.import_module(PACKAGE + '.QtCore')
QtGui = importlib.import_module(PACKAGE + '.QtGui')
QtWidgets = importlib.import_module(PACKAGE + '.QtWidgets')
pyqt_loaded = time.perf_counter()
P = importlib.import_module(PACKAGE + '.PlivUiFoundation')
loaded = time.perf_counter()

GROUPS = 10
NAMES = ['width', 'height', 'label', 'visible', 'origin', 'extent', 'bounds', 'colour', 'policy', 'marker']


def value_property(kind, attribute):
    return QtCore.pyqtProperty(kind, lambda self: getattr(self, attribute),
                               lambda self, value: setattr(self, attribute, value))


class BenchObject(QtCore.QObject):
    width = value_property(int, '_width')
    height = value_property(float, '_height')
    label = value_property(str, '_label')
    visible = value_property(bool, '_visible')
    origin = value_property(QtCore.QPoint, '_origin')
    extent = value_property(QtCore.QSize, '_extent')
    bounds = value_property(QtCore.QRect, '_bounds')
    colour = value_property(QtGui.QColor, '_colour')
    policy = value_property(QtWidgets.QSizePolicy, '_policy')
    marker = value_property(int, '_marker')

    def __init__(self, serial):
        super().__init__()
        self._width, self._height = serial, serial * 0.25
        self._label, self._visible = 'Label %d' % serial, serial % 2 == 0
        self._origin, self._extent = QtCore.QPoint(serial, -serial), QtCore.QSize(serial % 640, serial % 480)
        self._bounds = QtCore.QRect(serial, serial + 1, 40, 30)
        self._colour = QtGui.QColor(serial % 256, (serial // 3) % 256, 128)
        self._policy = QtWidgets.QSizePolicy(QtWidgets.QSizePolicy.Policy.Preferred, QtWidgets.QSizePolicy.Policy.Fixed)
        self._marker = serial % 7


def populate(objects, paths):
    tree = P.QPropertyViewTree()
    tree.resize(800, 600)
    tree.show()
    tree.grab()
    began = time.perf_counter()
    with P.QPropertyViewBatch(tree):
        for obj, path in zip(objects, paths):
            for name in NAMES:
                tree.addProperty(path, obj, name)
    tree.expandAll()
    tree.grab()
    took = time.perf_counter() - began
    tree.clear()
    return took


def main():
    app = QtWidgets.QApplication(sys.argv[:1])
    count = N // len(NAMES)
    objects = [BenchObject(i) for i in range(count)]
    paths = ['Group %d/Object %d' % (i * GROUPS // count, i) for i in range(count)]
    best = min(populate(objects, paths) for _ in range(3))
    print('%s: import %.1f ms (Qt modules %.1f ms); populate (batched) N=%d: %.1f ms'
          % (PACKAGE, (loaded - pyqt_loaded) * 1e3, (pyqt_loaded - start) * 1e3, N, best * 1e3))
    del app


if __name__ == '__main__':
    main()
