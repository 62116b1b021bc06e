# SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
# SPDX-License-Identifier: BSD-3-Clause

# run(command args...): runs a command in a -P script and stops the script with its output
# when it fails; the output is left in run_output.
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        string(REPLACE ";" " " command "${ARGN}")
        message(FATAL_ERROR "failed (${result}): ${command}\n${output}")
    endif()
    set(run_output "${output}" PARENT_SCOPE)
endfunction()

# build_host(sourceDir buildDir prefix package [cache arguments...]): configures and builds a
# host project outside the tree against the install in prefix, with the compiler and flags of
# this build (GENERATOR CXX_COMPILER CXX_FLAGS BUILD_TYPE), and checks that it found package
# there and nowhere else.
function(build_host sourceDir buildDir prefix package)
    run("${CMAKE_COMMAND}" -S "${sourceDir}" -B "${buildDir}" -G "${GENERATOR}"
        "-DCMAKE_PREFIX_PATH=${prefix}"
        "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
        "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
        "-DCMAKE_EXE_LINKER_FLAGS=${CXX_FLAGS}"
        "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}"
        ${ARGN})
    run("${CMAKE_COMMAND}" --build "${buildDir}")
    file(STRINGS "${buildDir}/CMakeCache.txt" packageDir REGEX "^${package}_DIR:")
    if(NOT packageDir MATCHES "${prefix}")
        message(FATAL_ERROR "${sourceDir} found another package: ${packageDir}")
    endif()
endfunction()
