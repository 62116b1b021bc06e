# SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
# SPDX-License-Identifier: BSD-3-Clause

"""The PyQt flavour under test, chosen by PYTEST_QT_API (pyqt5 or pyqt6), as pytest-qt's."""

import importlib
import os

API = os.environ.get('PYTEST_QT_API', 'pyqt5')
PACKAGE = {'pyqt5': 'PyQt5', 'pyqt6': 'PyQt6'}[API]

QtCore = importlib.import_module(PACKAGE + '.QtCore')
QtGui = importlib.import_module(PACKAGE + '.QtGui')
QtWidgets = importlib.import_module(PACKAGE + '.QtWidgets')
sip = importlib.import_module(PACKAGE + '.sip')
pliv_module = importlib.import_module(PACKAGE + '.PlivUiFoundation')

# Qt 6 moved the undo framework from QtWidgets to QtGui.
QUndoStack = getattr(QtWidgets, 'QUndoStack', None) or QtGui.QUndoStack
