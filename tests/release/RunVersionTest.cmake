# SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
# SPDX-License-Identifier: BSD-3-Clause

# Installs the build tree into a fresh prefix, then configures a host asking for each version in
# ACCEPTED (it must configure, against this prefix) and in REFUSED (find_package must refuse it
# for its version, not for want of a package).
# Inputs (-D): BUILD_DIR WORK_DIR HOST_DIR GENERATOR PACKAGE ACCEPTED REFUSED
cmake_minimum_required(VERSION 3.16)

include("${CMAKE_CURRENT_LIST_DIR}/../RunChecked.cmake")

set(prefix "${WORK_DIR}/prefix")
file(REMOVE_RECURSE "${WORK_DIR}")
run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")

file(GLOB_RECURSE versionHeader "${prefix}/include/*/PlivUiFoundationVersion.h")
if(NOT versionHeader)
    message(FATAL_ERROR "PlivUiFoundationVersion.h is not installed below ${prefix}/include")
endif()

function(configure_host version resultVar outputVar)
    string(MAKE_C_IDENTIFIER "${version}" id)
    execute_process(COMMAND "${CMAKE_COMMAND}" -S "${HOST_DIR}" -B "${WORK_DIR}/host-${id}"
            -G "${GENERATOR}" "-DCMAKE_PREFIX_PATH=${prefix}"
            "-DPLIV_PACKAGE=${PACKAGE}" "-DPLIV_REQUESTED_VERSION=${version}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(${resultVar} "${result}" PARENT_SCOPE)
    set(${outputVar} "${output}" PARENT_SCOPE)
endfunction()

foreach(version IN LISTS ACCEPTED)
    configure_host("${version}" result output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "a host asking for ${version} was refused:\n${output}")
    endif()
    if(NOT output MATCHES "host found ${PACKAGE} [^\n]* in ${prefix}/")
        message(FATAL_ERROR "a host asking for ${version} found another package:\n${output}")
    endif()
endforeach()

foreach(version IN LISTS REFUSED)
    configure_host("${version}" result output)
    if(result EQUAL 0)
        message(FATAL_ERROR "a host asking for ${version} was accepted:\n${output}")
    endif()
    # The refusal must name the installed configuration as considered and not accepted.
    if(NOT output MATCHES "compatible with requested version \"${version}\"" OR NOT output MATCHES "${prefix}/")
        message(FATAL_ERROR "a host asking for ${version} failed for another reason:\n${output}")
    endif()
endforeach()
