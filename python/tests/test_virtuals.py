# SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
# SPDX-License-Identifier: BSD-3-Clause

"""Virtuals written in Python: a value type with its editor factory, and a grid item's editor."""

import gc

from conftest import find_row
from flavour import QtCore, QtWidgets, sip, pliv_module as P


class Linked(QtCore.QObject):
    linkChanged = QtCore.pyqtSignal()

    def __init__(self):
        super().__init__()
        self._link = QtCore.QUrl('https://example.org/a')

    def _get(self):
        return self._link

    def _set(self, value):
        self._link = QtCore.QUrl(value)
        self.linkChanged.emit()

    link = QtCore.pyqtProperty(QtCore.QUrl, _get, _set, notify=linkChanged)


class UrlEditor(P.QPropertyViewEditorFactory):
    def createEdit(self, parent):
        edit = QtWidgets.QLineEdit(parent)
        edit.setObjectName('urlEdit')
        return edit

    def connect(self, editor, changed):
        editor.textChanged.connect(changed)

    def getValue(self, editor):
        return QtCore.QUrl(editor.text())

    def setValue(self, editor, value):
        editor.setText(value.toString())


class UrlType(P.QPropertyViewType):
    drawn = []

    def getEditor(self):
        return UrlEditor()

    def draw(self, item, delegate, painter, option, index, value, state):
        UrlType.drawn.append(value.toString())
        delegate.drawString(painter, option, '<' + value.host() + '>', index, state)

    def userName(self):
        return 'link'


def test_python_type_paints_and_edits(tree, qtbot):
    P.QPropertyViewMgr.instance().addType('QUrl', UrlType())
    gc.collect()  # the registry owns the type and its factory now
    assert P.QPropertyViewMgr.instance().getType('QUrl').name() == 'QUrl'
    source = Linked()
    tree.addObject('Link', source)
    row = find_row(tree, source, 'link')
    assert row.typeName() == 'QUrl'
    tree.show()
    qtbot.waitExposed(tree)
    tree.expandAll()
    tree.grab()
    assert 'https://example.org/a' in UrlType.drawn

    tree.editItem(row)
    editor = tree.itemDelegate().getEditor()
    assert isinstance(editor, QtWidgets.QLineEdit) and editor.objectName() == 'urlEdit'
    editor.setText('https://example.org/b')
    tree.closeCurrentEditor()
    assert source.link == QtCore.QUrl('https://example.org/b')


def test_item_factory_is_kept_alive(tree, qtbot):
    source = Linked()
    tree.addObject('Link', source)
    row = find_row(tree, source, 'link')
    row.setEditorFactory(UrlEditor())
    gc.collect()
    tree.show()
    qtbot.waitExposed(tree)
    tree.editItem(row)
    assert tree.itemDelegate().getEditor().objectName() == 'urlEdit'
    tree.closeCurrentEditor()


def test_builtin_factory_connects_a_callable(qtbot):
    factory = P.QPropertyViewIntegerEditor(0, 10)
    parent = QtWidgets.QWidget()
    qtbot.addWidget(parent)
    editor = factory.createEdit(parent)
    calls = []
    factory.connect(editor, lambda: calls.append(factory.getValue(editor)))
    factory.setValue(editor, 4)
    assert calls and calls[-1] == 4


class SpinItem(P.QPropertyWidgetItem):
    def createEditor(self, parent):
        spin = QtWidgets.QSpinBox(parent)
        spin.setObjectName('pythonSpin')
        return spin

    def editorData(self, editor):
        return editor.value()

    def setEditorData(self, editor, value):
        editor.setValue(int(value or 0))

    def valueToDisplayText(self, value):
        return '#{}'.format(value)


def test_grid_item_makes_its_own_editor(qtbot):
    grid = P.QPropertyWidget()
    qtbot.addWidget(grid)
    category = grid.addCategory('Python')
    item = category.addChildItem(SpinItem('count'))
    item.setValue(3)
    del item
    gc.collect()  # the grid owns the item and keeps its Python part
    view = grid.view()
    grid.show()
    qtbot.waitExposed(grid)
    index = view.model().index(0, 1, view.model().index(0, 0))
    assert index.data() == 3
    view.setCurrentIndex(index)
    view.edit(index)
    spin = view.viewport().findChild(QtWidgets.QSpinBox, 'pythonSpin')
    assert spin is not None and spin.value() == 3
    spin.setValue(8)
    view.itemDelegate().setModelData(spin, view.model(), index)
    assert category.children()[0].value() == 8
    saved = category.children()[0]
    grid.resetContent()
    assert sip.isdeleted(saved)
