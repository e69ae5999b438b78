# Pirate table: creating records and find-and-update in a table of 100,000.
tallyhand_bench(database_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/PirateTableBench.cpp
    LINKS th_settings)
