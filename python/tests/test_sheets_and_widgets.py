# SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
# SPDX-License-Identifier: BSD-3-Clause

"""Sheets and archives, the class factory, pickers, chrome, and who owns what."""

import gc
import os

import pytest

from conftest import Shape, find_row
from flavour import QtCore, QtGui, QtWidgets, sip, pliv_module as P

SHEETS = os.path.join(os.path.dirname(__file__), '..', '..', 'examples', 'sheets')


def test_archive_round_trip():
    archive = P.pliv.XmlPropExchange()
    archive.setLoading(False)
    section = archive.OpenSection('Geometry')
    assert P.pliv.PropExchangeUtils.PX_Value(section, 'Width', 2.5) == 2.5
    assert P.pliv.PropExchangeUtils.PX_Value(section, 'Count', 3) == 3
    assert P.pliv.PropExchangeUtils.PX_Value(section, 'Name', 'disc') == 'disc'
    del section
    loaded = P.pliv.XmlPropExchange()
    assert loaded.loadData(archive.data()) == (True, '')
    geometry = loaded.OpenSection('Geometry')
    assert P.pliv.PropExchangeUtils.PX_Value(geometry, 'Width', 0.0) == 2.5
    assert geometry.ExchangeInt('Count', 0) == 3
    assert P.pliv.PropExchangeUtils.PX_Value(geometry, 'Missing', 7) == 7
    ok, error = loaded.loadData(QtCore.QByteArray(b'<not xml'))
    assert not ok and error


def test_sheet_loads_and_saves(qtbot, tmp_path):
    definition = P.pliv.XmlPropExchange()
    assert definition.loadFile(os.path.join(SHEETS, 'entity-attributes.sheet.xml'))[0]
    sheet = P.PropertyWidget()
    qtbot.addWidget(sheet)
    sheet.DoPropExchange(definition)
    assert sheet.categories()
    values = P.pliv.XmlPropExchange()
    assert values.loadFile(os.path.join(SHEETS, 'entity-attributes.values.xml'))[0]
    sheet.DoValueExchange(values)
    stored = P.pliv.XmlPropExchange()
    stored.setLoading(False)
    sheet.DoValueExchange(stored)
    path = str(tmp_path / 'values.xml')
    assert stored.saveFile(path) == (True, '')
    assert os.path.getsize(path) > 0


def test_class_factory_makes_python_items(qtbot):
    made = []

    class Counter(P.PropertyWidgetItem):
        def __init__(self):
            super().__init__('counter')
            made.append(self)

    factory = P.pliv.ClassFactory.Get()
    assert factory.RegisterCreateHelper('PyCounter', Counter)
    item = factory.Create('PyCounter')
    assert isinstance(item, Counter) and made
    assert factory.Create('NoSuchItem') is None
    assert factory.UnRegisterCreateHelper('PyCounter')


def test_pickers_and_chrome(qtbot):
    edit = P.QColorEdit()
    qtbot.addWidget(edit)
    edit.setColor(QtGui.QColor(0, 0, 255))
    assert edit.color() == QtGui.QColor(0, 0, 255)
    combo = P.QColorComboBox()
    qtbot.addWidget(combo)
    combo.setCurrentColor(QtGui.QColor(255, 0, 0))
    assert combo.currentColor() == QtGui.QColor(255, 0, 0)
    weights = P.QLineWeightComboBox()
    qtbot.addWidget(weights)
    weights.setCurrentLineWeight(P.sevo.LineWidth.LineWidth025)
    assert weights.currentLineWeight() == P.sevo.LineWidth.LineWidth025
    spin = P.QRealSpin(None, 1.5)
    qtbot.addWidget(spin)
    assert spin.value() == 1.5 and spin.isAutoStep()
    bar = P.QTitleBar()
    qtbot.addWidget(bar)
    button = QtWidgets.QPushButton('extra')
    bar.addWidget(button, 0, QtCore.Qt.AlignmentFlag.AlignLeft, True)
    assert button.parent() is not None
    menu = P.QWidgetMenu()
    menu.setWidget(QtWidgets.QLabel('inside'))
    gc.collect()
    assert menu.getAction().getWidget() is not None
    assert P.pliv.QtUtils.ColorToString(QtGui.QColor(1, 2, 3))
    assert P.pliv.QtUtils.ColorFromString('bad colour text')[0] is False
    assert len(P.pliv.QtUtils.GetBuiltInColors()) > 0


def test_deleted_and_collected_sources_leave_the_view_working(tree, qtbot):
    kept, deleted, collected = Shape('kept'), Shape('deleted'), Shape('collected')
    for shape in (kept, deleted, collected):
        tree.addObject(shape.label, shape)
    row = find_row(tree, deleted, 'width')
    sip.delete(deleted)
    del collected
    gc.collect()
    tree.show()
    qtbot.waitExposed(tree)
    tree.expandAll()
    tree.grab()
    assert row.object() is None
    assert tree.setProperty(kept, 'kept.width', 4.0) and kept.width == 4.0
    tree.clear()
    # A row the view deleted is reported as such, never used.
    assert sip.isdeleted(row)
    with pytest.raises(RuntimeError):
        row.name()


def test_parents_own_what_they_are_given(qtbot):
    window = QtWidgets.QWidget()
    view = P.QPropertyViewTree(window)
    model = P.QPropertyViewModel()
    view.setPropertyModel(model)
    del model
    gc.collect()
    assert view.propertyModel().rowCount() == 0
    grid = P.QPropertyWidget(window)
    category = grid.addCategory('Items', P.QPropertyWidgetItem('Items'))
    child = category.addChildItem(P.PropertyWidgetItemDouble('width'))
    del view, grid
    gc.collect()
    assert not sip.isdeleted(child)
    sip.delete(window)
    assert sip.isdeleted(child) and sip.isdeleted(category)


def test_grid_switches_are_forwarded(qtbot):
    grid = P.QPropertyWidget()
    qtbot.addWidget(grid)
    assert not grid.isKeyboardEditing() and not grid.hasModifiedMarks()
    grid.setKeyboardEditing(True)
    grid.setModifiedMarks(True)
    assert grid.view().isKeyboardEditing() and grid.view().hasModifiedMarks()
    grid.view().setModifiedMarks(False)
    assert not grid.hasModifiedMarks()
