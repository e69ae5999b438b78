# Shared build helpers: warning flags, one call per module library and per test binary.

function(tallyhand_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(TALLYHAND_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# tallyhand_module(NAME SOURCES ... LINKS ...)
# A module library `th_<name>`, its headers reachable as "<name>/Header.h" from src/.
function(tallyhand_module name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(th_${name} STATIC ${ARG_SOURCES})
    target_include_directories(th_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(th_${name} PUBLIC ${ARG_LINKS})
    tallyhand_warnings(th_${name})
endfunction()

# tallyhand_test(NAME SOURCES ... LINKS ... [GUI] [X11])
# A GoogleTest binary registered with CTest. Tests get a QCoreApplication (or QApplication with
# GUI) from tests/support/TestMain.cpp; X11 tests are labelled so the test script runs them
# under Xvfb.
function(tallyhand_test name)
    cmake_parse_arguments(ARG "GUI;X11" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE th_testsupport ${ARG_LINKS} GTest::gtest)
    if(ARG_GUI OR ARG_X11)
        target_compile_definitions(${name} PRIVATE TALLYHAND_TEST_GUI=1)
        if(ARG_X11)
            target_compile_definitions(${name} PRIVATE TALLYHAND_TEST_X11=1)
        endif()
        target_link_libraries(${name} PRIVATE Qt6::Widgets)
    endif()
    tallyhand_warnings(${name})
    target_compile_definitions(${name} PRIVATE
        TALLYHAND_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
        TALLYHAND_SHARE_DIR="${PROJECT_SOURCE_DIR}/share")
    # X11 tests share one display, focus and clipboard: they must never run at the same time.
    if(ARG_X11)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
            PROPERTIES LABELS x11 RESOURCE_LOCK x11-display)
    else()
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS unit)
    endif()
endfunction()
