# SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
# SPDX-License-Identifier: BSD-3-Clause

# Debian packages of one flavour, made by CPack's DEB generator (scripts/package runs it):
#   runtime      lib<name><soversion>   the shared library and its translations
#   development  lib<name>-dev          headers, CMake package, pkg-config file
#   designer     <name>-designer-plugin the Qt Designer plugin
# <name> is the package name in lower case: plivuifoundation for Qt 5, plivuifoundation6 for
# Qt 6, whose runtime package is then libplivuifoundation6-1 (Debian puts a hyphen between a
# name ending in a digit and the soversion). Library dependencies come from dpkg-shlibdeps;
# between the packages, from the component dependencies below.
# Configure with -DCMAKE_INSTALL_PREFIX=/usr, so GNUInstallDirs picks Debian's multiarch paths.
if(NOT DEFINED PLIV_PACKAGE_NAME)
    set(PLIV_PACKAGE_NAME PlivUiFoundation)
endif()
if(NOT DEFINED PLIV_QT_MAJOR)
    set(PLIV_QT_MAJOR 5)
endif()
# .invalid cannot be mailed (RFC 2606); whoever publishes the packages puts their address here.
set(PLIV_PACKAGE_MAINTAINER "PlivUiFoundation authors <maintainers@plivuifoundation.invalid>"
    CACHE STRING "Maintainer of the Debian packages")
set(PLIV_PACKAGE_RELEASE 1 CACHE STRING "Debian revision of the packages")
set(plivDebVersion "${PROJECT_VERSION}-${PLIV_PACKAGE_RELEASE}")

set(plivSoversion "${PROJECT_VERSION_MAJOR}")
if(TARGET PlivUiFoundation)
    get_target_property(plivSoversion PlivUiFoundation SOVERSION)
endif()
string(TOLOWER "${PLIV_PACKAGE_NAME}" plivDebName)
if(plivDebName MATCHES "[0-9]$")
    set(plivRuntimePackage "lib${plivDebName}-${plivSoversion}")
else()
    set(plivRuntimePackage "lib${plivDebName}${plivSoversion}")
endif()
set(plivDevelopmentPackage "lib${plivDebName}-dev")
set(plivDesignerPackage "${plivDebName}-designer-plugin")

set(plivComponents runtime development)
if(TARGET PlivUiFoundationDesigner)
    list(APPEND plivComponents designer)
endif()

# An RPATH naming the system library directory only earns a lintian complaint.
if(TARGET PlivUiFoundationDesigner AND CMAKE_INSTALL_FULL_LIBDIR IN_LIST CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES)
    set_target_properties(PlivUiFoundationDesigner PROPERTIES INSTALL_RPATH "")
endif()

# Each package carries the licence as its copyright file and a changelog, as Debian asks; they
# are left out of a plain cmake --install.
set(plivDocDir "${PROJECT_BINARY_DIR}/packaging")
file(READ "${PROJECT_SOURCE_DIR}/LICENSES/BSD-3-Clause.txt" plivLicenseText)
string(REPLACE "<year> <owner>" "2026 PlivUiFoundation authors" plivLicenseText "${plivLicenseText}")
string(REGEX REPLACE "\n\n" "\n.\n" plivLicenseBody "${plivLicenseText}")
string(REGEX REPLACE "\n([^\n])" "\n \\1" plivLicenseBody "${plivLicenseBody}")
string(TIMESTAMP plivChangelogDate "%a, %d %b %Y %H:%M:%S +0000" UTC)
find_program(PLIV_GZIP gzip)
foreach(component IN LISTS plivComponents)
    if(component STREQUAL "runtime")
        set(package "${plivRuntimePackage}")
    elseif(component STREQUAL "development")
        set(package "${plivDevelopmentPackage}")
    else()
        set(package "${plivDesignerPackage}")
    endif()
    string(TOUPPER "${component}" componentUpper)
    set(CPACK_DEBIAN_${componentUpper}_PACKAGE_NAME "${package}")
    set(CPACK_DEBIAN_${componentUpper}_FILE_NAME DEB-DEFAULT)

    set(docDir "${plivDocDir}/${package}")
    file(WRITE "${docDir}/copyright"
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
        "Upstream-Name: ${PLIV_PACKAGE_NAME}\n\n"
        "Files: *\n"
        "Copyright: 2026 PlivUiFoundation authors\n"
        "License: BSD-3-Clause\n\n"
        "License: BSD-3-Clause\n ${plivLicenseBody}")
    file(WRITE "${docDir}/changelog.Debian"
        "${package} (${plivDebVersion}) unstable; urgency=medium\n\n"
        "  * Release ${PROJECT_VERSION}; see CHANGELOG.md of the sources.\n\n"
        " -- ${PLIV_PACKAGE_MAINTAINER}  ${plivChangelogDate}\n")
    # Debian wants it compressed, without a timestamp in the gzip header.
    execute_process(COMMAND "${PLIV_GZIP}" -9nkf "${docDir}/changelog.Debian" RESULT_VARIABLE gzipResult)
    if(NOT gzipResult EQUAL 0)
        message(FATAL_ERROR "gzip failed on ${docDir}/changelog.Debian")
    endif()
    install(FILES "${docDir}/copyright" "${docDir}/changelog.Debian.gz"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${package}"
        COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME "${plivDebName}")
set(CPACK_PACKAGE_VENDOR "PlivUiFoundation authors")
set(CPACK_PACKAGE_CONTACT "${PLIV_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_DEBIAN_PACKAGE_RELEASE "${PLIV_PACKAGE_RELEASE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Qt ${PLIV_QT_MAJOR} widgets for engineering and CAD-style applications")
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${plivComponents})
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
# dpkg-shlibdeps runs in each component's staging directory; the plugin's dependency on the
# library is found in the runtime package's, and declared by the component dependency.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "../runtime${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}")
# The runtime package declares what it provides, so packages built against it get a
# dependency on it from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# dpkg runs ldconfig when the runtime package's library comes or goes.
file(WRITE "${plivDocDir}/triggers" "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA "${plivDocDir}/triggers")

# Debian puts the shared summary above each of these; lines stay under 80 columns.
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
    "A property view over the Qt properties of live objects, a property grid\n"
    "with persistent sheets stored in XML archives, pickers for drawing\n"
    "attributes and window chrome.\n"
    "This package holds the shared library and its translations.")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
    "The headers, the CMake package ${PLIV_PACKAGE_NAME} and the pkg-config file\n"
    "for building applications against ${plivRuntimePackage}.")
set(CPACK_COMPONENT_DESIGNER_DESCRIPTION
    "The Qt Designer plugin that offers the standalone widgets of\n"
    "${PLIV_PACKAGE_NAME} in Qt Designer's widget box.")
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS runtime)
set(CPACK_COMPONENT_DESIGNER_DEPENDS runtime)

# The development package's CMake and pkg-config files require Qt's development files; no
# binary in it shows that to dpkg-shlibdeps, so the dependency is read from the package that
# owns the Qt CMake package this build used.
find_program(PLIV_DPKG_QUERY dpkg-query)
set(plivQtConfig "${Qt${PLIV_QT_MAJOR}_DIR}/Qt${PLIV_QT_MAJOR}Config.cmake")
if(PLIV_DPKG_QUERY AND EXISTS "${plivQtConfig}")
    get_filename_component(plivQtConfig "${plivQtConfig}" REALPATH)
    execute_process(COMMAND "${PLIV_DPKG_QUERY}" -S "${plivQtConfig}"
        OUTPUT_VARIABLE plivQtDevPackage RESULT_VARIABLE plivQueryResult ERROR_QUIET)
    if(plivQueryResult EQUAL 0 AND plivQtDevPackage MATCHES "^([^:,]+)")
        set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")
    endif()
endif()

include(CPack)

# What the unpacked-package test (tests/release/RunPackageTest.cmake) needs to know of this build.
set(plivTestDesignerPackage "")
if(designer IN_LIST plivComponents)
    set(plivTestDesignerPackage "${plivDesignerPackage}")
endif()
file(WRITE "${plivDocDir}/PackageTest.cmake"
    "set(PLIV_PACKAGE_NAME \"${PLIV_PACKAGE_NAME}\")\n"
    "set(PLIV_QT_MAJOR \"${PLIV_QT_MAJOR}\")\n"
    "set(PLIV_VERSION \"${plivDebVersion}\")\n"
    "set(PLIV_RUNTIME_PACKAGE \"${plivRuntimePackage}\")\n"
    "set(PLIV_DEVELOPMENT_PACKAGE \"${plivDevelopmentPackage}\")\n"
    "set(PLIV_DESIGNER_PACKAGE \"${plivTestDesignerPackage}\")\n"
    "set(PLIV_PREFIX \"${CMAKE_INSTALL_PREFIX}\")\n"
    "set(PLIV_LIBDIR \"${CMAKE_INSTALL_LIBDIR}\")\n")
