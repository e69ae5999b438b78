# Typing one message into the game simulator end to end under X11 (needs a display).
if(NOT TALLYHAND_DESKTOP)
    return()
endif()
tallyhand_bench(bench_platform
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/TypingBench.cpp
            ${PROJECT_SOURCE_DIR}/tests/e2e/GameSimProcess.cpp
    LINKS th_bridge th_platform_qt th_platform_x11 Qt6::Widgets)
target_include_directories(bench_platform PRIVATE ${PROJECT_SOURCE_DIR}/tests/e2e)
add_dependencies(bench_platform tallyhand-gamesim)
target_compile_definitions(bench_platform PRIVATE
    TALLYHAND_GAMESIM="$<TARGET_FILE:tallyhand-gamesim>")
