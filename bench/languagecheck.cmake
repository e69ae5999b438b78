# The check of a chat log against a language file (tallyhand-check --chat-log).
tallyhand_bench(language_check_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/LanguageCheckBench.cpp
    LINKS th_monitor Qt6::Core)
