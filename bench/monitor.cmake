tallyhand_bench(monitor_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/monitor.cpp ${CMAKE_CURRENT_LIST_DIR}/BenchVoyage.cpp
    LINKS th_session th_loader th_monitor th_booty th_crew th_settings Qt6::Core)
# The whole tick over generated voyages of 10k, 100k and 1M lines, and the worst tick on disk.
tallyhand_bench(tick_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/TickBench.cpp ${CMAKE_CURRENT_LIST_DIR}/BenchVoyage.cpp
            ${CMAKE_CURRENT_LIST_DIR}/VoyageGenerator.cpp
    LINKS th_session th_loader th_monitor th_booty th_crew th_settings Qt6::Core)
# Not a benchmark: writes a generated voyage as a chat log, to time the replay over it.
add_executable(voyage_log ${CMAKE_CURRENT_LIST_DIR}/VoyageLog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VoyageGenerator.cpp)
target_link_libraries(voyage_log PRIVATE th_core Qt6::Core)
tallyhand_warnings(voyage_log)
