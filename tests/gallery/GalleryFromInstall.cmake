# SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
# SPDX-License-Identifier: BSD-3-Clause

# Builds the gallery the way scripts/demo does, as a host outside the tree: install the build
# into a fresh prefix, configure examples/gallery against it, build, and take the screenshots.
# Inputs (-D): BUILD_DIR WORK_DIR GALLERY_DIR GENERATOR CXX_COMPILER CXX_FLAGS BUILD_TYPE
#              EXPECT_DESIGNER_PLUGIN QT_MAJOR PACKAGE
cmake_minimum_required(VERSION 3.16)

include("${CMAKE_CURRENT_LIST_DIR}/../RunChecked.cmake")

set(prefix "${WORK_DIR}/prefix")
file(REMOVE_RECURSE "${WORK_DIR}")
run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")

if(NOT EXISTS "${prefix}/share/${PACKAGE}/translations/PlivUiFoundation_en.qm")
    message(FATAL_ERROR "the English translation is not installed")
endif()
file(GLOB_RECURSE designerPlugin "${prefix}/libPlivUiFoundationDesigner.so")
if(EXPECT_DESIGNER_PLUGIN AND NOT designerPlugin MATCHES "/qt${QT_MAJOR}/plugins/designer/")
    message(FATAL_ERROR "the Qt Designer plugin is not installed below ${prefix}")
endif()

set(galleryBuild "${WORK_DIR}/gallery-build")
build_host("${GALLERY_DIR}" "${galleryBuild}" "${prefix}" ${PACKAGE} "-DPLIV_QT_MAJOR=${QT_MAJOR}")

# English: the texts come from the translation embedded in the installed library.
set(shots "${WORK_DIR}/screenshots")
run("${galleryBuild}/gallery" --screenshot "${shots}" --language en)
foreach(page property-view property-sheet pickers editing-switch editing-compound-rows editing-flag-rows
        editing-attributes editing-checked-text editing-typed-editors)
    file(SIZE "${shots}/${page}.png" size)
    if(NOT size GREATER 1000)
        message(FATAL_ERROR "screenshot of ${page} missing or empty")
    endif()
endforeach()
