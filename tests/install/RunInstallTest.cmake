# Installs the build tree into a fresh prefix, then builds and runs host programs against it:
# one through find_package(PlivUiFoundation), one through pkg-config.
# Inputs (-D): BUILD_DIR WORK_DIR CONSUMER_DIR PKGCONFIG_SOURCE GENERATOR CXX_COMPILER CXX_FLAGS
#              BUILD_TYPE PKG_CONFIG
cmake_minimum_required(VERSION 3.16)

include("${CMAKE_CURRENT_LIST_DIR}/../RunChecked.cmake")

set(prefix "${WORK_DIR}/prefix")
file(REMOVE_RECURSE "${prefix}")
run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")

foreach(expected include/PlivUiFoundation/PlivUiFoundation.h include/PlivUiFoundation/Platform/XmlPropExchange.h)
    if(NOT EXISTS "${prefix}/${expected}")
        message(FATAL_ERROR "not installed: ${expected}")
    endif()
endforeach()
file(GLOB_RECURSE privateHeaders RELATIVE "${prefix}" "${prefix}/include/*_p.h")
if(privateHeaders)
    message(FATAL_ERROR "private headers installed: ${privateHeaders}")
endif()
file(GLOB_RECURSE configFile "${prefix}/*/PlivUiFoundationConfig.cmake")
file(GLOB_RECURSE pcFile "${prefix}/*/PlivUiFoundation.pc")
if(NOT configFile OR NOT pcFile)
    message(FATAL_ERROR "package files missing under ${prefix}")
endif()

# find_package consumer, with the compiler and flags of this build (sanitizers included).
set(consumerBuild "${WORK_DIR}/consumer-build")
file(REMOVE_RECURSE "${consumerBuild}")
run("${CMAKE_COMMAND}" -S "${CONSUMER_DIR}" -B "${consumerBuild}" -G "${GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${prefix}"
    "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${CXX_FLAGS}"
    "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}")
run("${CMAKE_COMMAND}" --build "${consumerBuild}")
file(STRINGS "${consumerBuild}/CMakeCache.txt" packageDir REGEX "^PlivUiFoundation_DIR:")
if(NOT packageDir MATCHES "${prefix}")
    message(FATAL_ERROR "the consumer found another package: ${packageDir}")
endif()
run("${consumerBuild}/consumer")
message(STATUS "${run_output}")

# pkg-config consumer.
get_filename_component(pcDir "${pcFile}" DIRECTORY)
set(ENV{PKG_CONFIG_PATH} "${pcDir}")
run("${PKG_CONFIG}" --validate PlivUiFoundation)
run("${PKG_CONFIG}" --cflags --libs PlivUiFoundation)
separate_arguments(pcFlags UNIX_COMMAND "${run_output}")
separate_arguments(extraFlags UNIX_COMMAND "${CXX_FLAGS}")
get_filename_component(libDir "${pcDir}" DIRECTORY)
run("${CXX_COMPILER}" -std=c++17 -fPIC ${extraFlags} "${PKGCONFIG_SOURCE}" ${pcFlags}
    -o "${WORK_DIR}/pkgconfig-consumer")
set(ENV{LD_LIBRARY_PATH} "${libDir}")
run("${WORK_DIR}/pkgconfig-consumer")
