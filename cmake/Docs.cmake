# SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
# SPDX-License-Identifier: BSD-3-Clause

# The API reference: cmake --build BUILD --target docs writes BUILD/docs/html with Doxygen
# (Debian's doxygen) and fails on any warning, an undocumented public member included;
# BUILD/docs/warnings.log keeps them. Not part of the default build.
find_program(PLIV_DOXYGEN doxygen)
set(PLIV_DOCS_OUTPUT_DIR "${PROJECT_BINARY_DIR}/docs")
set(PLIV_VERSION_HEADER "${PLIV_GENERATED_INCLUDE_DIR}/PlivUiFoundation/PlivUiFoundationVersion.h")
configure_file("${PROJECT_SOURCE_DIR}/docs/Doxyfile.in" "${PLIV_DOCS_OUTPUT_DIR}/Doxyfile" @ONLY)

if(PLIV_DOXYGEN)
    add_custom_target(docs
        COMMAND "${CMAKE_COMMAND}" -E remove_directory "${PLIV_DOCS_OUTPUT_DIR}/html"
        COMMAND "${PLIV_DOXYGEN}" "${PLIV_DOCS_OUTPUT_DIR}/Doxyfile"
        WORKING_DIRECTORY "${PLIV_DOCS_OUTPUT_DIR}"
        COMMENT "API reference into ${PLIV_DOCS_OUTPUT_DIR}/html"
        VERBATIM)
else()
    add_custom_target(docs
        COMMAND "${CMAKE_COMMAND}" -E echo "doxygen not found (Debian package doxygen)"
        COMMAND "${CMAKE_COMMAND}" -E false
        VERBATIM)
endif()
