# yolt_add_test(NAME SOURCES... LIBS...): one GoogleTest program per layer, run by CTest (under
# Wine in the Windows build, through CMAKE_CROSSCOMPILING_EMULATOR).
function(yolt_add_test name)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBS} yolt_test_support GTest::gtest yolt_warnings)
    add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()
