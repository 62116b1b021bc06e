# SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
# SPDX-License-Identifier: BSD-3-Clause

# run_consumers(PREFIX <usr> PACKAGE <name> SOURCE_DIR <src> WORK_DIR <dir> [CMAKE_ARGS ...] [CXX_FLAGS ...])
# Builds and runs the install consumers of tests/install against the package under PREFIX
# alone: the find_package host (which must find the package there) and the pkg-config host.
# Leaves the find_package host's executable in consumer_executable. Needs RunChecked.cmake.
function(run_consumers)
    cmake_parse_arguments(ARG "" "PREFIX;PACKAGE;SOURCE_DIR;WORK_DIR" "CMAKE_ARGS;CXX_FLAGS" ${ARGN})
    set(build "${ARG_WORK_DIR}/consumer-build")
    file(REMOVE_RECURSE "${build}")
    run("${CMAKE_COMMAND}" -S "${ARG_SOURCE_DIR}/tests/install/consumer" -B "${build}"
        "-DCMAKE_PREFIX_PATH=${ARG_PREFIX}" ${ARG_CMAKE_ARGS})
    run("${CMAKE_COMMAND}" --build "${build}")
    file(STRINGS "${build}/CMakeCache.txt" packageDir REGEX "^${ARG_PACKAGE}_DIR:")
    if(NOT packageDir MATCHES "${ARG_PREFIX}/")
        message(FATAL_ERROR "the consumer found another package: ${packageDir}")
    endif()
    run("${build}/consumer")
    message(STATUS "${run_output}")

    file(GLOB_RECURSE pcFile "${ARG_PREFIX}/*/${ARG_PACKAGE}.pc")
    get_filename_component(pcDir "${pcFile}" DIRECTORY)
    get_filename_component(libDir "${pcDir}" DIRECTORY)
    set(ENV{PKG_CONFIG_PATH} "${pcDir}")
    set(ENV{LD_LIBRARY_PATH} "${libDir}")
    run(pkg-config --validate "${ARG_PACKAGE}")
    run(pkg-config --cflags --libs "${ARG_PACKAGE}")
    separate_arguments(pcFlags UNIX_COMMAND "${run_output}")
    run(c++ -std=c++17 -fPIC ${ARG_CXX_FLAGS} "${ARG_SOURCE_DIR}/tests/install/pkgconfig_consumer.cpp"
        ${pcFlags} -o "${ARG_WORK_DIR}/pkgconfig-consumer")
    run("${ARG_WORK_DIR}/pkgconfig-consumer")
    set(consumer_executable "${build}/consumer" PARENT_SCOPE)
endfunction()
