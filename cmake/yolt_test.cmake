# yolt_add_test(NAME SOURCES... LIBS... [OWN_MAIN]): one GoogleTest program per layer, run by CTest
# (under Wine in the Windows build, through CMAKE_CROSSCOMPILING_EMULATOR). OWN_MAIN: the sources
# bring their own main.
function(yolt_add_test name)
    cmake_parse_arguments(arg "OWN_MAIN" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    if(NOT arg_OWN_MAIN)
        target_sources(${name} PRIVATE $<TARGET_OBJECTS:yolt_test_main>)
    endif()
    target_link_libraries(${name} PRIVATE ${arg_LIBS} yolt_test_support GTest::gtest yolt_warnings)
    # Tests run once a build, so their own code is built for a quick compile: optimising hundreds
    # of test bodies and describing them for a debugger took most of an optimised build's time.
    # The code under test keeps the build's own flags.
    target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O0 -g0>)
    add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
    yolt_fail_on_crash(${name})
endfunction()

# Under Wine a program that crashes can still end with exit code 0 once the debugger has printed
# its backtrace: the crash report fails the test instead.
function(yolt_fail_on_crash name)
    if(WIN32)
        set_tests_properties(${name} PROPERTIES FAIL_REGULAR_EXPRESSION "wine: Unhandled")
    endif()
endfunction()
