# Web page readers: splitting and reading a 100 KB pirate page and a crew page of 500 members.
tallyhand_bench(web_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/RecordsBench.cpp
    LINKS th_records)
target_compile_definitions(web_bench PRIVATE
    TALLYHAND_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
