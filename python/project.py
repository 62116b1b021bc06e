# SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
# SPDX-License-Identifier: BSD-3-Clause

"""The build of the bindings: one set of .sip files, the flavour chosen by qmake's Qt."""

import glob
import importlib
import os
import re

from pyqtbuild import PyQtBindings, PyQtProject
from sipbuild import Option, UserException


class PlivUiFoundationProject(PyQtProject):
    """Builds PyQt5.PlivUiFoundation or PyQt6.PlivUiFoundation against an installed library."""

    def get_options(self):
        options = super().get_options()
        options.append(Option('pliv_prefix', help="the prefix the library of the flavour is installed in",
                              metavar="DIR"))
        return options

    def apply_user_defaults(self, tool):
        if self.pliv_prefix is None:
            self.pliv_prefix = '/usr'
        self.pliv_prefix = os.path.abspath(self.pliv_prefix)
        super().apply_user_defaults(tool)

    def update(self, tool):
        major = self.builder.qt_version >> 16
        if major not in (5, 6):
            raise UserException("qmake reports Qt {}; the bindings need Qt 5 or 6".format(major))
        pyqt = importlib.import_module('PyQt{}'.format(major))

        # Side by side: each flavour installs its own distribution and module package.
        self.name = 'PyQt{}-PlivUiFoundation'.format(major)
        self.metadata['name'] = self.name
        self.metadata['requires-dist'] = 'PyQt{} (>=5.15)'.format(major) if major == 5 else 'PyQt6 (>=6.4)'
        # PyQt's own .sip files are only looked for below the target folder otherwise.
        for found in getattr(pyqt, '__path__', [os.path.dirname(pyqt.__file__)]):
            bindings = os.path.join(found, 'bindings')
            if os.path.isdir(bindings) and bindings not in self.sip_include_dirs:
                self.sip_include_dirs.append(bindings)

        library = 'PlivUiFoundation' if major == 5 else 'PlivUiFoundation6'
        lib_dirs = [os.path.dirname(path) for path in
                    glob.glob(os.path.join(self.pliv_prefix, 'lib*', 'lib{}.so'.format(library))) +
                    glob.glob(os.path.join(self.pliv_prefix, 'lib', '*', 'lib{}.so'.format(library)))]
        include_dir = os.path.join(self.pliv_prefix, 'include', '' if major == 5 else library)
        if not lib_dirs or not os.path.isfile(os.path.join(include_dir, 'PlivUiFoundation', 'PlivUiFoundation.h')):
            raise UserException("lib{}.so and its headers are not installed in {}".format(library, self.pliv_prefix))

        # The library's version, so that a release's packages agree.
        with open(os.path.join(self.root_dir, '..', 'CMakeLists.txt')) as cmake:
            found = re.search(r'project\(PlivUiFoundation VERSION ([0-9.]+)', cmake.read())
        if found:
            self.version_str = found.group(1)
            self.metadata['version'] = self.version_str

        bindings = self.bindings['PlivUiFoundation']
        bindings.sip_file = 'PlivUiFoundation{}.sip'.format(major)
        bindings.disabled_features.append('PLIV_QT6' if major == 5 else 'PLIV_QT5')
        bindings.include_dirs.append(include_dir)
        bindings.library_dirs.append(lib_dirs[0])
        bindings.libraries.append(library)
        bindings.extra_compile_args.append('-std=c++17')
        super().update(tool)
