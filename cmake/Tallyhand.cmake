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
# under Xvfb. Without the desktop build, GUI and X11 tests are left out.
function(tallyhand_test name)
    cmake_parse_arguments(ARG "GUI;X11" "" "SOURCES;LINKS" ${ARGN})
    if((ARG_GUI OR ARG_X11) AND NOT TALLYHAND_DESKTOP)
        return()
    endif()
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

# tallyhand_require_headless(TARGET...)
# Fails the configuration when a logic library reaches the desktop, directly or through a library
# it links: Qt Widgets, Qt Multimedia, X11, xdo or a platform implementation. The logic runs with
# no widget, no sound device and no display; only the program, the tools and the tests of the
# implementations link those.
set(TALLYHAND_DESKTOP_LINKS Qt6::Widgets Qt6::Multimedia Qt6::MultimediaWidgets Qt6::Charts
                            PkgConfig::X11LIBS
                            th_platform_qt th_platform_media th_platform_x11)

# The libraries TARGET links, as its own link list says (an interface library's, for one).
function(_tallyhand_links target out)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
    else()
        get_target_property(links ${target} LINK_LIBRARIES)
    endif()
    if(NOT links)
        set(links "")
    endif()
    set(${out} "${links}" PARENT_SCOPE)
endfunction()

function(_tallyhand_desktop_link target out)
    _tallyhand_links(${target} links)
    set(found "")
    foreach(link IN LISTS links)
        if(link IN_LIST TALLYHAND_DESKTOP_LINKS OR link MATCHES "(^|/)libxdo[.]" OR link STREQUAL "${XDO_LIBRARY}")
            set(found "${target} links ${link}")
        elseif(link MATCHES "^th_" AND TARGET ${link})
            _tallyhand_desktop_link(${link} below)
            if(below)
                set(found "${target} -> ${below}")
            endif()
        endif()
        if(found)
            break()
        endif()
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(tallyhand_require_headless)
    foreach(target IN LISTS ARGN)
        if(TARGET ${target})
            _tallyhand_desktop_link(${target} chain)
            if(chain)
                message(FATAL_ERROR "${chain}: logic libraries link no widgets, media, X11 or "
                                    "platform implementation")
            endif()
        endif()
    endforeach()
endfunction()

# tallyhand_forbid_includes(TARGET DIR REGEX WHAT RULE)
# Fails the build of TARGET when a source or header under DIR includes a header whose name starts
# with a match of REGEX; WHAT says why, RULE names the check. Checked again whenever one of those
# files changes.
function(tallyhand_forbid_includes target dir forbidden what rule)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp)
    set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckIncludes.cmake)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_${rule}_includes.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DDIR=${dir} -DFORBIDDEN=${forbidden} -DWHAT=${what} -P ${script}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${files} ${script}
        COMMENT "Checking the ${rule} includes of ${target}"
        VERBATIM)
    add_custom_target(${target}_${rule}_includes DEPENDS ${stamp})
    add_dependencies(${target} ${target}_${rule}_includes)
endfunction()
