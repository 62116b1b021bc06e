# SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
# SPDX-License-Identifier: BSD-3-Clause

# Included from the library's CMakeLists.txt before the umbrella header is generated: writes
# PlivUiFoundation/PlivUiFoundationVersion.h from the project version into the generated include
# directory and lists it in the umbrella header. cmake/Install.cmake installs it beside the
# umbrella header.
set(PLIV_VERSION_HEADER "${PLIV_GENERATED_INCLUDE_DIR}/PlivUiFoundation/PlivUiFoundationVersion.h")
configure_file("${CMAKE_CURRENT_SOURCE_DIR}/PlivUiFoundationVersion.h.in" "${PLIV_VERSION_HEADER}" @ONLY)
string(APPEND PLIV_UMBRELLA_INCLUDES "#include <PlivUiFoundation/PlivUiFoundationVersion.h>\n")
