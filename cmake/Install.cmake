include(CMakePackageConfigHelpers)
# Everything here but the shared library itself belongs to the development package.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME development)

set(PLIV_CMAKE_INSTALL_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/PlivUiFoundation")

install(TARGETS PlivUiFoundation
    EXPORT PlivUiFoundationTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

foreach(header IN LISTS PLIV_PUBLIC_HEADERS)
    get_filename_component(headerDir "${header}" DIRECTORY)
    install(FILES "${PROJECT_SOURCE_DIR}/PlivUiFoundation/${header}"
            DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/PlivUiFoundation/${headerDir}")
endforeach()
install(FILES "${PLIV_GENERATED_INCLUDE_DIR}/PlivUiFoundation/PlivUiFoundation.h"
              "${PLIV_GENERATED_INCLUDE_DIR}/PlivUiFoundation/PlivUiFoundationVersion.h"
        DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/PlivUiFoundation")

install(EXPORT PlivUiFoundationTargets
    NAMESPACE PlivUiFoundation::
    DESTINATION "${PLIV_CMAKE_INSTALL_DIR}")

configure_package_config_file(cmake/PlivUiFoundationConfig.cmake.in
    "${PROJECT_BINARY_DIR}/PlivUiFoundationConfig.cmake"
    INSTALL_DESTINATION "${PLIV_CMAKE_INSTALL_DIR}")
write_basic_package_version_file("${PROJECT_BINARY_DIR}/PlivUiFoundationConfigVersion.cmake"
    COMPATIBILITY SameMajorVersion)
install(FILES
    "${PROJECT_BINARY_DIR}/PlivUiFoundationConfig.cmake"
    "${PROJECT_BINARY_DIR}/PlivUiFoundationConfigVersion.cmake"
    DESTINATION "${PLIV_CMAKE_INSTALL_DIR}")

# The .pc file finds the prefix from its own place, so the install stays relocatable
# (cmake --install --prefix, DESTDIR, copied trees).
file(RELATIVE_PATH PLIV_PC_PREFIX_FROM_PCFILEDIR
     "${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig" "${CMAKE_INSTALL_PREFIX}")
string(REGEX REPLACE "/$" "" PLIV_PC_PREFIX_FROM_PCFILEDIR "${PLIV_PC_PREFIX_FROM_PCFILEDIR}")
configure_file(cmake/PlivUiFoundation.pc.in "${PROJECT_BINARY_DIR}/PlivUiFoundation.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/PlivUiFoundation.pc"
        DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
