# SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
# SPDX-License-Identifier: BSD-3-Clause

import gc
import os
import sys

import pytest

sys.path.insert(0, os.path.dirname(__file__))

from flavour import QtCore, QtGui, pliv_module as P  # noqa: E402


class Shape(QtCore.QObject):
    """A drawing entity written in Python: its properties notify, as a host's would."""

    widthChanged = QtCore.pyqtSignal()
    nameChanged = QtCore.pyqtSignal()
    colorChanged = QtCore.pyqtSignal()

    def __init__(self, name='shape', width=1.0, parent=None):
        super().__init__(parent)
        self._name = name
        self._width = width
        self._color = QtGui.QColor(255, 0, 0)
        self.writes = []

    def _get_width(self):
        return self._width

    def _set_width(self, value):
        self.writes.append(value)
        if value != self._width:
            self._width = value
            self.widthChanged.emit()

    width = QtCore.pyqtProperty(float, _get_width, _set_width, notify=widthChanged)

    def _get_name(self):
        return self._name

    def _set_name(self, value):
        if value != self._name:
            self._name = value
            self.nameChanged.emit()

    label = QtCore.pyqtProperty(str, _get_name, _set_name, notify=nameChanged)

    def _get_color(self):
        return self._color

    def _set_color(self, value):
        if value != self._color:
            self._color = QtGui.QColor(value)
            self.colorChanged.emit()

    color = QtCore.pyqtProperty(QtGui.QColor, _get_color, _set_color, notify=colorChanged)


def find_row(tree, obj, name):
    """The row of tree showing property name of obj, or None."""
    pending = list(tree.propertyModel().root().children())
    while pending:
        item = pending.pop(0)
        if item.name() == name and item.showsObject(obj):
            return item
        pending.extend(item.children())
    return None


@pytest.fixture
def tree(qtbot):
    view = P.QPropertyViewTree()
    qtbot.addWidget(view)
    view.resize(400, 300)
    return view


@pytest.fixture(autouse=True)
def collect():
    yield
    gc.collect()
