# yolt::pcre2: PCRE2 with 16-bit code units (our names are UTF-16), linked statically.
#
# Linux links Debian's libpcre2-dev. Debian has no MinGW build of it, so a Windows build compiles
# Debian's source (fetched into build/pcre2-src by scripts/setup) while it configures, once per
# build folder, into _deps/pcre2; a later configure reuses that unless the source, the compiler
# or the options below changed.

add_library(yolt::pcre2 STATIC IMPORTED)
set_target_properties(yolt::pcre2 PROPERTIES
    INTERFACE_COMPILE_DEFINITIONS "PCRE2_CODE_UNIT_WIDTH=16;PCRE2_STATIC")

if(NOT CMAKE_CROSSCOMPILING)
    find_path(YOLT_PCRE2_INCLUDE_DIR pcre2.h)
    # The archive, not the shared library: the Debian package of the command line needs nothing
    # but the C library.
    find_library(YOLT_PCRE2_LIBRARY NAMES libpcre2-16.a)
    if(NOT YOLT_PCRE2_INCLUDE_DIR OR NOT YOLT_PCRE2_LIBRARY)
        message(FATAL_ERROR "PCRE2 (libpcre2-16.a, pcre2.h) is missing: run scripts/setup, "
                            "which installs libpcre2-dev.")
    endif()
    set_target_properties(yolt::pcre2 PROPERTIES
        IMPORTED_LOCATION ${YOLT_PCRE2_LIBRARY}
        INTERFACE_INCLUDE_DIRECTORIES ${YOLT_PCRE2_INCLUDE_DIR})
    return()
endif()

set(YOLT_PCRE2_SOURCE_DIR ${PROJECT_SOURCE_DIR}/build/pcre2-src CACHE PATH
    "Debian's source of pcre2, which the Windows builds compile (scripts/setup fetches it)")
set(pcre2_source ${YOLT_PCRE2_SOURCE_DIR})
if(NOT EXISTS ${pcre2_source}/CMakeLists.txt OR NOT EXISTS ${pcre2_source}/debian/changelog)
    message(FATAL_ERROR "The PCRE2 source is missing from ${pcre2_source}: run scripts/setup, "
                        "which fetches Debian's source of pcre2 there.")
endif()
file(STRINGS ${pcre2_source}/debian/changelog pcre2_heading LIMIT_COUNT 1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pcre2_source}/debian/changelog)

set(pcre2_deps ${CMAKE_BINARY_DIR}/_deps/pcre2)
set(pcre2_library ${pcre2_deps}/install/lib/libpcre2-16.a)
set(pcre2_options
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_LIBDIR=lib
    -DBUILD_SHARED_LIBS=OFF
    -DBUILD_STATIC_LIBS=ON
    -DPCRE2_BUILD_PCRE2_8=OFF
    -DPCRE2_BUILD_PCRE2_16=ON
    -DPCRE2_BUILD_PCRE2_32=OFF
    -DPCRE2_SUPPORT_UNICODE=ON
    -DPCRE2_SUPPORT_JIT=OFF
    -DPCRE2_BUILD_PCRE2GREP=OFF
    -DPCRE2_BUILD_TESTS=OFF
    -DPCRE2_SHOW_REPORT=OFF)
set(pcre2_recipe "${pcre2_heading}\n${CMAKE_C_COMPILER}\n${CMAKE_TOOLCHAIN_FILE}\n${pcre2_options}\n")

# Runs one step of the PCRE2 build, its output kept in _deps/pcre2/STEP.log.
function(yolt_pcre2_step step)
    execute_process(COMMAND ${ARGN}
                    OUTPUT_FILE ${pcre2_deps}/${step}.log ERROR_FILE ${pcre2_deps}/${step}.log
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "PCRE2's ${step} step failed (${result}); see ${pcre2_deps}/${step}.log")
    endif()
endfunction()

set(pcre2_built "")
if(EXISTS ${pcre2_deps}/recipe)
    file(READ ${pcre2_deps}/recipe pcre2_built)
endif()
if(NOT pcre2_built STREQUAL pcre2_recipe OR NOT EXISTS ${pcre2_library})
    message(STATUS "Building PCRE2 from ${pcre2_source} into ${pcre2_deps}")
    file(REMOVE_RECURSE ${pcre2_deps})
    file(MAKE_DIRECTORY ${pcre2_deps})
    yolt_pcre2_step(configure ${CMAKE_COMMAND} -S ${pcre2_source} -B ${pcre2_deps}/build
                    -G ${CMAKE_GENERATOR} -DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}
                    -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
                    -DCMAKE_INSTALL_PREFIX=${pcre2_deps}/install ${pcre2_options})
    yolt_pcre2_step(build ${CMAKE_COMMAND} --build ${pcre2_deps}/build)
    yolt_pcre2_step(install ${CMAKE_COMMAND} --install ${pcre2_deps}/build)
    file(WRITE ${pcre2_deps}/recipe "${pcre2_recipe}")
endif()

set_target_properties(yolt::pcre2 PROPERTIES
    IMPORTED_LOCATION ${pcre2_library}
    INTERFACE_INCLUDE_DIRECTORIES ${pcre2_deps}/install/include)
