# yolt::exif: libexif, which reads the EXIF data of photos. It is LGPL, so the programs link it
# dynamically: Linux links Debian's libexif (the Debian package then depends on libexif12), and
# the Windows builds carry libexif-12.dll beside the programs.
#
# Debian has no MinGW build of it, so a Windows build compiles Debian's source (fetched and
# prepared with autoreconf into build/libexif-src by scripts/setup) while it configures, once per
# build folder, into _deps/libexif; a later configure reuses that unless the source, the compiler
# or the options below changed. The sanitizer build compiles the same source with AddressSanitizer
# and the fuzzer's coverage, so that the fuzz target sees into the library too.

# yolt_beside_libexif(TARGET...): each program finds libexif-12.dll in its own folder, as it does
# where it is installed (and Wine, where the tests run it). Callable from any folder of the build.
function(yolt_beside_libexif)
    if(NOT CMAKE_CROSSCOMPILING)
        return()
    endif()
    foreach(target ${ARGN})
        add_custom_target(${target}_libexif
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${YOLT_LIBEXIF_DLL}
                    $<TARGET_FILE_DIR:${target}>
            VERBATIM)
        add_dependencies(${target} ${target}_libexif)
    endforeach()
endfunction()

set(YOLT_LIBEXIF_SOURCE_DIR ${PROJECT_SOURCE_DIR}/build/libexif-src CACHE PATH
    "Debian's source of libexif, which the Windows and sanitizer builds compile (scripts/setup fetches it)")

if(NOT CMAKE_CROSSCOMPILING AND NOT YOLT_SANITIZE)
    add_library(yolt::exif SHARED IMPORTED)
    find_path(YOLT_LIBEXIF_INCLUDE_DIR libexif/exif-data.h)
    find_library(YOLT_LIBEXIF_LIBRARY NAMES libexif.so exif)
    if(NOT YOLT_LIBEXIF_INCLUDE_DIR OR NOT YOLT_LIBEXIF_LIBRARY)
        message(FATAL_ERROR "libexif (libexif.so, libexif/exif-data.h) is missing: run "
                            "scripts/setup, which installs libexif-dev.")
    endif()
    set_target_properties(yolt::exif PROPERTIES
        IMPORTED_LOCATION ${YOLT_LIBEXIF_LIBRARY}
        INTERFACE_INCLUDE_DIRECTORIES ${YOLT_LIBEXIF_INCLUDE_DIR})
    return()
endif()

set(libexif_source ${YOLT_LIBEXIF_SOURCE_DIR})
if(NOT EXISTS ${libexif_source}/configure OR NOT EXISTS ${libexif_source}/debian/changelog)
    message(FATAL_ERROR "The libexif source is missing from ${libexif_source}: run scripts/setup, "
                        "which fetches Debian's source of libexif there and prepares it.")
endif()
file(STRINGS ${libexif_source}/debian/changelog libexif_heading LIMIT_COUNT 1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${libexif_source}/debian/changelog)

set(libexif_deps ${CMAKE_BINARY_DIR}/_deps/libexif)
set(libexif_install ${libexif_deps}/install)
set(libexif_compiler ${CMAKE_C_COMPILER})
if(CMAKE_C_COMPILER_LAUNCHER)
    set(libexif_compiler "${CMAKE_C_COMPILER_LAUNCHER} ${CMAKE_C_COMPILER}")
endif()
if(CMAKE_CROSSCOMPILING)
    # Its own runtime is the system's C library: the DLL needs nothing else beside it.
    set(libexif_options --host=${MINGW_PREFIX} --enable-shared --disable-static
        "CFLAGS=-O2" "LDFLAGS=-static-libgcc")
    set(libexif_library ${libexif_install}/lib/libexif.dll.a)
    set(YOLT_LIBEXIF_DLL ${libexif_install}/bin/libexif-12.dll)
else()
    set(libexif_flags "-g -O1 -fno-omit-frame-pointer -fsanitize=address")
    if(YOLT_FUZZ)
        string(APPEND libexif_flags " -fsanitize=fuzzer-no-link")
    endif()
    set(libexif_options --disable-shared --enable-static "CFLAGS=${libexif_flags}")
    set(libexif_library ${libexif_install}/lib/libexif.a)
endif()
list(APPEND libexif_options "CC=${libexif_compiler}" --disable-nls --disable-docs
     --prefix=${libexif_install})
set(libexif_recipe "${libexif_heading}\n${CMAKE_C_COMPILER}\n${CMAKE_TOOLCHAIN_FILE}\n${libexif_options}\n")

# Runs one step of the libexif build, its output kept in _deps/libexif/STEP.log.
function(yolt_libexif_step step)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${libexif_deps}/build
                    OUTPUT_FILE ${libexif_deps}/${step}.log ERROR_FILE ${libexif_deps}/${step}.log
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "libexif's ${step} step failed (${result}); see ${libexif_deps}/${step}.log")
    endif()
endfunction()

set(libexif_built "")
if(EXISTS ${libexif_deps}/recipe)
    file(READ ${libexif_deps}/recipe libexif_built)
endif()
if(NOT libexif_built STREQUAL libexif_recipe OR NOT EXISTS ${libexif_library})
    message(STATUS "Building libexif from ${libexif_source} into ${libexif_deps}")
    find_program(YOLT_MAKE make REQUIRED)
    cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
    file(REMOVE_RECURSE ${libexif_deps})
    file(MAKE_DIRECTORY ${libexif_deps}/build)
    yolt_libexif_step(configure ${libexif_source}/configure ${libexif_options})
    # The library alone: its tests, examples and translations are not needed.
    yolt_libexif_step(build ${YOLT_MAKE} -C libexif -j${cores})
    yolt_libexif_step(install ${YOLT_MAKE} -C libexif install)
    file(WRITE ${libexif_deps}/recipe "${libexif_recipe}")
endif()

if(CMAKE_CROSSCOMPILING)
    add_library(yolt::exif SHARED IMPORTED)
    set_target_properties(yolt::exif PROPERTIES
        IMPORTED_LOCATION ${YOLT_LIBEXIF_DLL}
        IMPORTED_IMPLIB ${libexif_library}
        INTERFACE_INCLUDE_DIRECTORIES ${libexif_install}/include)
else()
    add_library(yolt::exif STATIC IMPORTED)
    set_target_properties(yolt::exif PROPERTIES
        IMPORTED_LOCATION ${libexif_library}
        INTERFACE_INCLUDE_DIRECTORIES ${libexif_install}/include)
endif()

