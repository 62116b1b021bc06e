# SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
# SPDX-License-Identifier: BSD-3-Clause

# Unpacks the Debian packages of one build with dpkg-deb -x into a fresh root, checks what each
# holds and declares, then builds and runs the install consumers against that root alone;
# nothing is installed into the machine.
# Inputs (-D): BUILD_DIR (the packaged build) PACKAGE_DIR (its .deb files) WORK_DIR SOURCE_DIR
#              PYTHON_PACKAGE PYTHON_MODULE (optional: the Python module's package, imported too)
cmake_minimum_required(VERSION 3.16)

include("${CMAKE_CURRENT_LIST_DIR}/../RunChecked.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../RunConsumers.cmake")
include("${BUILD_DIR}/packaging/PackageTest.cmake")

set(root "${WORK_DIR}/root")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${root}")
set(usr "${root}${PLIV_PREFIX}")
set(libDir "${usr}/${PLIV_LIBDIR}")

# Each package: what it must hold (patterns below the prefix), and whom it must depend on.
set(runtimeFiles "${PLIV_LIBDIR}/lib${PLIV_PACKAGE_NAME}\\.so\\.1"
                 "share/[^\n]+/PlivUiFoundation_en\\.qm")
set(runtimeDepends "libc6" "libqt${PLIV_QT_MAJOR}widgets")
set(developmentFiles "${PLIV_LIBDIR}/lib${PLIV_PACKAGE_NAME}.so"
                     "${PLIV_LIBDIR}/cmake/${PLIV_PACKAGE_NAME}/${PLIV_PACKAGE_NAME}Config.cmake"
                     "${PLIV_LIBDIR}/cmake/${PLIV_PACKAGE_NAME}/${PLIV_PACKAGE_NAME}ConfigVersion.cmake"
                     "${PLIV_LIBDIR}/pkgconfig/${PLIV_PACKAGE_NAME}.pc")
set(developmentDepends "${PLIV_RUNTIME_PACKAGE} (= ${PLIV_VERSION})")
set(designerFiles "")
set(designerDepends "${PLIV_RUNTIME_PACKAGE} (= ${PLIV_VERSION})")

set(kinds runtime development)
if(PLIV_DESIGNER_PACKAGE)
    list(APPEND kinds designer)
endif()
foreach(kind IN LISTS kinds)
    string(TOUPPER "${kind}" kindUpper)
    set(package "${PLIV_${kindUpper}_PACKAGE}")
    file(GLOB deb "${PACKAGE_DIR}/${package}_${PLIV_VERSION}_*.deb")
    list(LENGTH deb count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "expected one ${package} package in ${PACKAGE_DIR}, found: ${deb}")
    endif()
    run(dpkg-deb -x "${deb}" "${root}")
    run(dpkg-deb -c "${deb}")
    if(NOT run_output MATCHES "/usr/share/doc/${package}/copyright")
        message(FATAL_ERROR "${package} carries no copyright file")
    endif()
    foreach(file IN LISTS ${kind}Files)
        if(NOT run_output MATCHES "\\.${PLIV_PREFIX}/${file}")
            message(FATAL_ERROR "${package} does not hold ${file}:\n${run_output}")
        endif()
    endforeach()
    run(dpkg-deb -f "${deb}" Depends)
    set(depends "${run_output}")
    foreach(dependency IN LISTS ${kind}Depends)
        string(FIND "${depends}" "${dependency}" at)
        if(at LESS 0)
            message(FATAL_ERROR "${package} does not depend on ${dependency}: ${depends}")
        endif()
    endforeach()
    message(STATUS "${package}: Depends: ${depends}")
endforeach()

file(GLOB_RECURSE privateHeaders "${root}/*_p.h")
if(privateHeaders)
    message(FATAL_ERROR "private headers packaged: ${privateHeaders}")
endif()
if(PLIV_DESIGNER_PACKAGE)
    file(GLOB_RECURSE plugin "${root}/*.so")
    list(FILTER plugin INCLUDE REGEX "/plugins/designer/[^/]+\\.so$")
    if(NOT plugin)
        message(FATAL_ERROR "the Designer plugin is not in ${PLIV_DESIGNER_PACKAGE}")
    endif()
endif()

# Both consumers, with the unpacked root as their only extra prefix.
run_consumers(PREFIX "${usr}" PACKAGE "${PLIV_PACKAGE_NAME}" SOURCE_DIR "${SOURCE_DIR}" WORK_DIR "${WORK_DIR}"
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release "-DPLIV_QT_MAJOR=${PLIV_QT_MAJOR}"
               "-DPLIV_PACKAGE_NAME=${PLIV_PACKAGE_NAME}" --no-warn-unused-cli)
set(ENV{LD_LIBRARY_PATH} "${libDir}")
run(ldd "${consumer_executable}")
if(NOT run_output MATCHES "lib${PLIV_PACKAGE_NAME}\\.so\\.1 => ${libDir}/")
    message(FATAL_ERROR "the consumer did not load the unpacked library:\n${run_output}")
endif()
message(STATUS "the unpacked packages serve both consumers")

# The Python module's package: it depends on the runtime package and PyQt, and the module
# imports from the unpacked root with the unpacked library.
if(PYTHON_PACKAGE)
    file(GLOB deb "${PACKAGE_DIR}/${PYTHON_PACKAGE}_${PLIV_VERSION}_*.deb")
    list(LENGTH deb count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "expected one ${PYTHON_PACKAGE} package in ${PACKAGE_DIR}, found: ${deb}")
    endif()
    run(dpkg-deb -x "${deb}" "${root}")
    run(dpkg-deb -f "${deb}" Depends)
    string(STRIP "${run_output}" depends)
    string(REGEX MATCH "^PyQt[56]" pyqt "${PYTHON_MODULE}")
    string(TOLOWER "python3-${pyqt}" pyqtPackage)
    foreach(dependency IN ITEMS "${PLIV_RUNTIME_PACKAGE}" "${pyqtPackage}" "python3 (>=")
        string(FIND "${depends}" "${dependency}" at)
        if(at LESS 0)
            message(FATAL_ERROR "${PYTHON_PACKAGE} does not depend on ${dependency}: ${depends}")
        endif()
    endforeach()
    set(site "${usr}/lib/python3/dist-packages")
    if(EXISTS "${site}/${pyqt}/__init__.py")
        message(FATAL_ERROR "${PYTHON_PACKAGE} holds ${pyqt}/__init__.py, which hides Debian's ${pyqt}")
    endif()
    # A file, not -c: the statements' separators would split a CMake argument.
    file(WRITE "${WORK_DIR}/import.py"
        "import importlib\n"
        "widgets = importlib.import_module('${pyqt}.QtWidgets')\n"
        "module = importlib.import_module('${PYTHON_MODULE}')\n"
        "app = widgets.QApplication([])\n"
        "tree = module.QPropertyViewTree()\n"
        "print(module.__file__)\n")
    run("${CMAKE_COMMAND}" -E env "PYTHONPATH=${site}" "LD_LIBRARY_PATH=${libDir}" QT_QPA_PLATFORM=offscreen
        /usr/bin/python3 "${WORK_DIR}/import.py")
    if(NOT run_output MATCHES "${site}/${pyqt}/PlivUiFoundation")
        message(FATAL_ERROR "${PYTHON_MODULE} was not imported from the unpacked root:\n${run_output}")
    endif()
    message(STATUS "${PYTHON_PACKAGE}: Depends: ${depends}; ${PYTHON_MODULE} imports from the unpacked root")
endif()
