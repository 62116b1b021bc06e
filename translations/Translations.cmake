# SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
# SPDX-License-Identifier: BSD-3-Clause

# Included from the library's CMakeLists.txt, so the generated files live in the library's
# directory scope and the target can depend on them.
# Each translations/PlivUiFoundation_<lang>.ts becomes a .qm that is installed with the
# library and embedded under ":/i18n", so a host can load it with
#   QTranslator::load(QLocale(), "PlivUiFoundation", "_", ":/i18n")
# The .ts files are kept by hand: most texts reach the translator as wide strings through the
# platform layer, which lupdate does not see. The contexts are "PlivUiFoundation" (the
# pickers) and the class names of tr() callers (PropertyWidgetItemBool, QPropertyWidgetModel).
find_package(${PLIV_QT}LinguistTools ${PLIV_QT_MIN_VERSION} REQUIRED)

file(GLOB PLIV_TS_FILES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/translations/PlivUiFoundation_*.ts")
set(plivQmDir "${CMAKE_CURRENT_BINARY_DIR}/i18n")
set_source_files_properties(${PLIV_TS_FILES} PROPERTIES OUTPUT_LOCATION "${plivQmDir}")
if(PLIV_QT_MAJOR STREQUAL "5")
    qt5_add_translation(PLIV_QM_FILES ${PLIV_TS_FILES})
else()
    qt6_add_translation(PLIV_QM_FILES ${PLIV_TS_FILES})
endif()

set(PLIV_QRC_ENTRIES "")
foreach(qm IN LISTS PLIV_QM_FILES)
    get_filename_component(qmName "${qm}" NAME)
    string(APPEND PLIV_QRC_ENTRIES "        <file alias=\"${qmName}\">${qm}</file>\n")
endforeach()
set(plivQrc "${plivQmDir}/PlivUiFoundationTranslations.qrc")
configure_file("${PROJECT_SOURCE_DIR}/translations/PlivUiFoundationTranslations.qrc.in" "${plivQrc}" @ONLY)
if(PLIV_QT_MAJOR STREQUAL "5")
    qt5_add_resources(PLIV_QM_SOURCES "${plivQrc}")
else()
    qt6_add_resources(PLIV_QM_SOURCES "${plivQrc}")
endif()
target_sources(PlivUiFoundation PRIVATE ${PLIV_QM_SOURCES})

set(PLIV_TRANSLATIONS_INSTALL_DIR "${CMAKE_INSTALL_DATADIR}/${PLIV_PACKAGE_NAME}/translations")
install(FILES ${PLIV_QM_FILES} DESTINATION "${PLIV_TRANSLATIONS_INSTALL_DIR}" COMPONENT runtime)
