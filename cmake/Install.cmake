# SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
# SPDX-License-Identifier: BSD-3-Clause

include(CMakePackageConfigHelpers)
# Everything here but the shared library itself belongs to the development package.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME development)

# Every name below comes from PLIV_PACKAGE_NAME, so the two flavours install side by side.
set(PLIV_CMAKE_INSTALL_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/${PLIV_PACKAGE_NAME}")

install(TARGETS PlivUiFoundation
    EXPORT ${PLIV_PACKAGE_NAME}Targets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime
    INCLUDES DESTINATION ${PLIV_INSTALL_INCLUDEDIR})

foreach(header IN LISTS PLIV_PUBLIC_HEADERS)
    get_filename_component(headerDir "${header}" DIRECTORY)
    install(FILES "${PROJECT_SOURCE_DIR}/PlivUiFoundation/${header}"
            DESTINATION "${PLIV_INSTALL_INCLUDEDIR}/PlivUiFoundation/${headerDir}")
endforeach()
install(FILES "${PLIV_GENERATED_INCLUDE_DIR}/PlivUiFoundation/PlivUiFoundation.h"
              "${PLIV_GENERATED_INCLUDE_DIR}/PlivUiFoundation/PlivUiFoundationVersion.h"
        DESTINATION "${PLIV_INSTALL_INCLUDEDIR}/PlivUiFoundation")

install(EXPORT ${PLIV_PACKAGE_NAME}Targets
    NAMESPACE ${PLIV_PACKAGE_NAME}::
    DESTINATION "${PLIV_CMAKE_INSTALL_DIR}")

configure_package_config_file(cmake/PlivUiFoundationConfig.cmake.in
    "${PROJECT_BINARY_DIR}/${PLIV_PACKAGE_NAME}Config.cmake"
    INSTALL_DESTINATION "${PLIV_CMAKE_INSTALL_DIR}")
write_basic_package_version_file("${PROJECT_BINARY_DIR}/${PLIV_PACKAGE_NAME}ConfigVersion.cmake"
    COMPATIBILITY SameMajorVersion)
install(FILES
    "${PROJECT_BINARY_DIR}/${PLIV_PACKAGE_NAME}Config.cmake"
    "${PROJECT_BINARY_DIR}/${PLIV_PACKAGE_NAME}ConfigVersion.cmake"
    DESTINATION "${PLIV_CMAKE_INSTALL_DIR}")

# The .pc file finds the prefix from its own place, so the install stays relocatable
# (cmake --install --prefix, DESTDIR, copied trees).
file(RELATIVE_PATH PLIV_PC_PREFIX_FROM_PCFILEDIR
     "${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig" "${CMAKE_INSTALL_PREFIX}")
string(REGEX REPLACE "/$" "" PLIV_PC_PREFIX_FROM_PCFILEDIR "${PLIV_PC_PREFIX_FROM_PCFILEDIR}")
set(PLIV_PC_REQUIRES "")
foreach(module Core Gui Widgets)
    string(APPEND PLIV_PC_REQUIRES " ${PLIV_QT}${module} >= ${PLIV_QT_MIN_VERSION}")
endforeach()
string(STRIP "${PLIV_PC_REQUIRES}" PLIV_PC_REQUIRES)
configure_file(cmake/PlivUiFoundation.pc.in "${PROJECT_BINARY_DIR}/${PLIV_PACKAGE_NAME}.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/${PLIV_PACKAGE_NAME}.pc"
        DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
