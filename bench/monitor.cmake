tallyhand_bench(monitor_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/monitor.cpp LINKS th_monitor Qt6::Core)
