# SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
# SPDX-License-Identifier: BSD-3-Clause

# Installs the build tree into a fresh prefix, then builds and runs host programs against it:
# one through find_package, one through pkg-config. With OTHER_BUILD_DIR, the other flavour
# is installed too: alone, to learn its files, and then with this one into a shared prefix,
# where the hosts of both flavours are built again.
# Inputs (-D): BUILD_DIR OTHER_BUILD_DIR WORK_DIR SOURCE_DIR GENERATOR CXX_COMPILER CXX_FLAGS
#              BUILD_TYPE PKG_CONFIG
cmake_minimum_required(VERSION 3.16)

include("${CMAKE_CURRENT_LIST_DIR}/../RunChecked.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../RunConsumers.cmake")

# The flavour of a build directory: its package name and its Qt major version.
function(read_flavour buildDir)
    file(STRINGS "${buildDir}/CMakeCache.txt" major REGEX "^PLIV_QT_MAJOR:")
    string(REGEX REPLACE "^[^=]*=" "" major "${major}")
    if(major STREQUAL "6")
        set(package PlivUiFoundation6)
        set(includeRoot include/PlivUiFoundation6)
    else()
        set(package PlivUiFoundation)
        set(includeRoot include)
    endif()
    set(flavourMajor "${major}" PARENT_SCOPE)
    set(flavourPackage "${package}" PARENT_SCOPE)
    set(flavourIncludeRoot "${includeRoot}" PARENT_SCOPE)
endfunction()

function(install_into buildDir prefix)
    run("${CMAKE_COMMAND}" --install "${buildDir}" --prefix "${prefix}")
endfunction()

# What a flavour installs, checked in a prefix of its own; the relative file list is left in
# installed_files.
function(check_install buildDir prefix)
    read_flavour("${buildDir}")
    file(REMOVE_RECURSE "${prefix}")
    install_into("${buildDir}" "${prefix}")
    foreach(expected PlivUiFoundation/PlivUiFoundation.h PlivUiFoundation/Platform/XmlPropExchange.h
                     PlivUiFoundation/PropertyView/QUtil.h)
        if(NOT EXISTS "${prefix}/${flavourIncludeRoot}/${expected}")
            message(FATAL_ERROR "not installed: ${flavourIncludeRoot}/${expected}")
        endif()
    endforeach()
    file(GLOB_RECURSE privateHeaders RELATIVE "${prefix}" "${prefix}/include/*_p.h")
    if(privateHeaders)
        message(FATAL_ERROR "private headers installed: ${privateHeaders}")
    endif()
    foreach(pattern "lib${flavourPackage}.so" "${flavourPackage}Config.cmake"
                    "${flavourPackage}ConfigVersion.cmake" "${flavourPackage}.pc")
        file(GLOB_RECURSE found "${prefix}/*/${pattern}")
        if(NOT found)
            message(FATAL_ERROR "${pattern} is not installed under ${prefix}")
        endif()
    endforeach()
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${prefix}" "${prefix}/*")
    set(installed_files "${files}" PARENT_SCOPE)
endfunction()

# Both install consumers (a find_package host and a pkg-config host), built with the
# compiler and flags of this build (sanitizers included) against the flavour under prefix, and
# run; the .pc file must state the version.
function(check_hosts buildDir prefix work)
    read_flavour("${buildDir}")
    separate_arguments(extraFlags UNIX_COMMAND "${CXX_FLAGS}")
    run_consumers(PREFIX "${prefix}" PACKAGE ${flavourPackage} SOURCE_DIR "${SOURCE_DIR}"
        WORK_DIR "${work}/${flavourPackage}"
        CMAKE_ARGS -G "${GENERATOR}" "-DPLIV_PACKAGE_NAME=${flavourPackage}"
                   "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
                   "-DCMAKE_EXE_LINKER_FLAGS=${CXX_FLAGS}" "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}"
        CXX_FLAGS ${extraFlags})
    run("${PKG_CONFIG}" --modversion ${flavourPackage})
    if(NOT run_output MATCHES "^1\\.")
        message(FATAL_ERROR "${flavourPackage}.pc gives the version ${run_output}")
    endif()
    unset(ENV{LD_LIBRARY_PATH})
endfunction()

check_install("${BUILD_DIR}" "${WORK_DIR}/prefix")
set(ownFiles "${installed_files}")
check_hosts("${BUILD_DIR}" "${WORK_DIR}/prefix" "${WORK_DIR}")

if(OTHER_BUILD_DIR)
    check_install("${OTHER_BUILD_DIR}" "${WORK_DIR}/other-prefix")
    set(otherFiles "${installed_files}")
    set(common "")
    foreach(file IN LISTS ownFiles)
        if(file IN_LIST otherFiles)
            list(APPEND common "${file}")
        endif()
    endforeach()
    if(common)
        string(REPLACE ";" "\n  " common "${common}")
        message(FATAL_ERROR "both flavours install these files:\n  ${common}")
    endif()

    set(shared "${WORK_DIR}/shared-prefix")
    file(REMOVE_RECURSE "${shared}")
    install_into("${OTHER_BUILD_DIR}" "${shared}")
    install_into("${BUILD_DIR}" "${shared}")
    file(GLOB_RECURSE sharedFiles LIST_DIRECTORIES false RELATIVE "${shared}" "${shared}/*")
    list(LENGTH sharedFiles sharedCount)
    list(LENGTH ownFiles ownCount)
    list(LENGTH otherFiles otherCount)
    math(EXPR expectedCount "${ownCount} + ${otherCount}")
    if(NOT sharedCount EQUAL expectedCount)
        message(FATAL_ERROR "the shared prefix holds ${sharedCount} files, not ${expectedCount}")
    endif()
    check_hosts("${OTHER_BUILD_DIR}" "${shared}" "${WORK_DIR}/shared")
    check_hosts("${BUILD_DIR}" "${shared}" "${WORK_DIR}/shared")
endif()
