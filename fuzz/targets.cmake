# Every fuzz target: fuzz/<name>.cpp, its seed corpus in fuzz/corpus/<name>/, and the libraries it
# reads through. Included by fuzz/ (the libFuzzer build) and by tests/fuzz/ (the corpora replayed
# as ordinary tests in every build).
tallyhand_fuzz_target(mask LINKS th_monitor)
tallyhand_fuzz_target(language LINKS th_monitor)
tallyhand_fuzz_target(chatlines LINKS th_monitor)
tallyhand_fuzz_target(config LINKS th_startup)
tallyhand_fuzz_target(settings LINKS th_startup)
tallyhand_fuzz_target(lists LINKS th_crew th_startup)
tallyhand_fuzz_target(autoresponses LINKS th_monitor)
tallyhand_fuzz_target(autochat LINKS th_crew)
tallyhand_fuzz_target(pillage LINKS th_booty)
tallyhand_fuzz_target(statspage LINKS th_records)
tallyhand_fuzz_target(crewpage LINKS th_records)
tallyhand_fuzz_target(clientlog LINKS th_crew)
tallyhand_fuzz_target(who LINKS th_crew)
tallyhand_fuzz_target(prefs LINKS th_platform_qt)
tallyhand_fuzz_target(course LINKS th_trainer)
