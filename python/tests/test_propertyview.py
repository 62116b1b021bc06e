# SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
# SPDX-License-Identifier: BSD-3-Clause

"""The property view over Python objects: rows, notify, edits, filter, batches and text forms."""

from conftest import Shape, find_row
from flavour import API, QtCore, QtGui, QtWidgets, QUndoStack, pliv_module as P


def test_add_object_shows_python_properties(tree):
    shape = Shape('A', 2.5)
    assert tree.addObject('Shape', shape) == 3
    row = find_row(tree, shape, 'width')
    assert row is not None and row.object() is shape
    assert row.data() == 2.5
    assert find_row(tree, shape, 'label').dataStr() == 'A'
    assert tree.getProperty(shape, 'Shape.width') == (True, 2.5)
    assert tree.getProperty(shape, 'Shape.missing')[0] is False


def test_add_properties_of_one_object_in_one_reset(tree, qtbot):
    shape, other = Shape('A', 2.5), Shape('B')
    resets = []
    tree.propertyModel().modelReset.connect(lambda: resets.append(1))
    assert tree.addProperties('Shapes/A', shape, ['label', 'width', 'missing']) == 3
    assert resets == [1]
    group = tree.propertyModel().propertyItem(shape, 'Shapes.A', True)
    assert [row.name() for row in group.children()] == ['label', 'width', 'missing']
    assert find_row(tree, shape, 'width').initValue() == 2.5
    assert not find_row(tree, shape, 'missing').data()
    # The same items as addProperty() makes, notify included.
    with qtbot.waitSignal(tree.propertyModel().dataChanged, timeout=2000):
        shape.width = 4.0
    assert tree.getProperty(shape, 'Shapes.A.width') == (True, 4.0)
    assert tree.propertyModel().addProperties('Shapes/B', other, ['width']) == 1
    assert tree.addProperties('Shapes', None, ['width']) == 0
    assert tree.addProperties('Shapes', shape, []) == 0
    assert resets == [1, 1]


def test_rows_follow_notify_and_edits_write_back(tree, qtbot):
    shape = Shape('A', 1.0)
    tree.addObject('Shape', shape)
    row = find_row(tree, shape, 'width')
    model = tree.propertyModel()
    with qtbot.waitSignal(model.dataChanged, timeout=2000):
        shape.width = 7.0
    assert row.data() == 7.0
    assert model.indexFromItem(row, 1).data() == 7.0

    index = model.indexFromItem(row, 1)
    assert model.setData(index, 3.5)
    assert shape.width == 3.5
    assert tree.setProperty(shape, 'Shape.label', 'renamed')
    assert shape.label == 'renamed'
    # The Qt properties of the tree itself stay writable by name.
    tree.setProperty('resizeOnShow', False)
    assert not tree.isResizeOnShow()


def test_several_objects_share_rows(tree):
    a, b = Shape('A', 1.0), Shape('B', 1.0)
    tree.addObjects('Selection', [a, b])
    row = find_row(tree, a, 'width')
    assert row.showsObject(b) and not row.isMixed()
    b.width = 2.0
    tree.propertyModel().refresh()
    assert row.isMixed()
    row.setData(4.0)
    assert (a.width, b.width) == (4.0, 4.0)


def test_batch_is_one_reset(tree, qtbot):
    shapes = [Shape(str(i)) for i in range(5)]
    resets = []
    tree.propertyModel().modelReset.connect(lambda: resets.append(1))
    with P.QPropertyViewBatch(tree):
        for shape in shapes:
            tree.addObject('Shapes', shape)
        assert resets == []
    assert resets == [1]
    assert all(find_row(tree, s, 'width') for s in shapes)


def test_filter_and_search(tree):
    shape = Shape()
    tree.addObject('Shape', shape)
    tree.setFilter('wid*')
    proxy = tree.filterModel()
    assert 'wid' in proxy.filter()
    group = proxy.index(0, 0)
    names = [proxy.index(r, 0, group).data() for r in range(proxy.rowCount(group))]
    assert names == ['width']
    tree.setFilter('')
    assert proxy.rowCount(proxy.index(0, 0)) == 3


def test_editing_features_and_attributes(tree):
    Feature = P.QPropertyViewModel.EditingFeature
    tree.setEditingFeatures(Feature.CompoundRows | Feature.TypedEditors)
    assert tree.editingFeatures() & Feature.TypedEditors
    assert not tree.editingFeatures() & Feature.FlagRows
    Decimals = P.QPropertyViewModel.Attribute.DecimalsAttribute
    tree.setAttribute(Shape.staticMetaObject, 'width', Decimals, 2)
    assert tree.attribute(Shape.staticMetaObject, 'width', Decimals) == 2
    shape = Shape()
    tree.addObject('Shape', shape)
    row = find_row(tree, shape, 'width')
    row.setAttribute(P.QPropertyViewModel.Attribute.SuffixAttribute, ' mm')
    assert row.attribute(P.QPropertyViewModel.Attribute.SuffixAttribute) == ' mm'
    assert not row.isFieldRow()


def test_changed_values_and_held_edits(tree):
    shape = Shape('A', 1.0)
    tree.addObject('Shape', shape)
    model = tree.propertyModel()
    model.setAutoUpdate(False)
    row = find_row(tree, shape, 'width')
    row.setData(9.0)
    assert shape.width == 1.0 and row.isDirty()
    assert [item.name() for item in model.getDirtyItems(model.root())] == ['width']
    model.updateDirty()
    assert shape.width == 9.0
    assert model.getChangedNameValues(shape, False) == {'Shape.width': 9.0} or \
        'width' in ''.join(model.getChangedNameValues(shape, False))


def open_editor(tree, qtbot, row):
    tree.show()
    qtbot.waitExposed(tree)
    tree.editItem(row)
    delegate = tree.itemDelegate()
    assert delegate.isEditing()
    return delegate.getEditor()


def test_undo_of_view_edits(tree, qtbot):
    stack = QUndoStack()
    tree.setUndoStack(stack)
    assert tree.undoStack() is stack
    shape = Shape('A', 1.0)
    tree.addObject('Shape', shape)
    editor = open_editor(tree, qtbot, find_row(tree, shape, 'width'))
    assert isinstance(editor, QtWidgets.QDoubleSpinBox)
    editor.setValue(5.0)
    tree.closeCurrentEditor()
    assert shape.width == 5.0
    assert stack.count() == 1
    stack.undo()
    assert shape.width == 1.0
    stack.redo()
    assert shape.width == 5.0


def test_qutil_text_forms():
    shape = Shape('A', 1.5)
    assert P.QUtil.hasProperty(shape, 'width')
    assert P.QUtil.getProperty(shape, 'width') == (True, 1.5)
    assert P.QUtil.setProperty(shape, 'width', '2.25')
    assert shape.width == 2.25
    assert P.QUtil.variantToString(QtGui.QColor(1, 2, 3)) != ''
    ok, text = P.QUtil.variantToStringChecked(QtCore.QSize(3, 4))
    assert ok and text
    ok, info = P.QUtil.getPropInfo(shape, 'width')
    assert ok and info.name() == 'width' and info.isWritable()
    names = P.QUtil.getPropertyList(shape, False)
    assert list(names) == ['width', 'label', 'color']
    size_type = QtCore.QMetaType.Type.QSize if API == 'pyqt6' else QtCore.QVariant.Size
    assert P.QUtil.stringToVariant(text, size_type, 'QSize', QtCore.QSize()) == (True, QtCore.QSize(3, 4))
    assert P.QUtil.stringToVariant('not a size', size_type, 'QSize', QtCore.QSize())[0] is False


class Dimension(QtCore.QObject):
    """A property with a default to go back to, and one without."""

    def __init__(self, size=1.0, parent=None):
        super().__init__(parent)
        self._size = size
        self._note = ''

    def _get_size(self):
        return self._size

    def _set_size(self, value):
        self._size = value

    def _reset_size(self):
        self._size = 10.0

    size = QtCore.pyqtProperty(float, _get_size, _set_size, freset=_reset_size)

    def _get_note(self):
        return self._note

    def _set_note(self, value):
        self._note = value

    note = QtCore.pyqtProperty(str, _get_note, _set_note)


def test_reset_to_default_and_undo_across_rebuilds(tree):
    stack = QUndoStack()
    tree.setUndoStack(stack)
    tree.setEditingFeatures(P.QPropertyViewModel.EditingFeature.ResetButtons)
    first, second = Dimension(3.0), Dimension(4.0)
    tree.addObject('Dimension', first)
    size, note = find_row(tree, first, 'size'), find_row(tree, first, 'note')
    assert size.isResettable() and not note.isResettable()
    assert not note.reset()
    assert size.reset()
    assert first.size == 10.0
    assert stack.count() == 1

    # Another object shown in a rebuilt view: the reset is still undone and redone.
    tree.clear()
    tree.addObject('Dimension', second)
    stack.undo()
    assert first.size == 3.0 and second.size == 4.0
    stack.redo()
    assert first.size == 10.0


def test_modified_rows_are_what_print_changed_lists(tree, qtbot):
    shape = Shape('A', 1.0)
    tree.setEditingFeatures(P.QPropertyViewModel.EditingFeature.ModifiedMarks)
    tree.addObject('Shape', shape)
    width, label = find_row(tree, shape, 'width'), find_row(tree, shape, 'label')
    assert not width.isModified() and not label.isModified()
    shape.width = 4.0
    assert width.isModified() and not label.isModified()
    # The same comparison as the changed values the model lists.
    assert list(tree.propertyModel().getChangedNameValues(False)) == ['Shape.width']
    shape.width = 1.0
    assert not width.isModified()
