# The mask matcher (against a plain backtracking reference) and the language file loader. The
# monitor sources are compiled into each target so libFuzzer sees their coverage.
foreach(target IN ITEMS mask language)
    tallyhand_fuzz(fuzz_monitor_${target}
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/monitor.cpp ${PROJECT_SOURCE_DIR}/src/monitor/Mask.cpp
                ${PROJECT_SOURCE_DIR}/src/monitor/PatternTable.cpp
        LINKS th_core Qt6::Core)
    target_include_directories(fuzz_monitor_${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
endforeach()
target_compile_definitions(fuzz_monitor_mask PRIVATE FUZZ_MASK=1)
