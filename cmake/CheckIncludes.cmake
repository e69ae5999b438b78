# Run as a script (cmake -DDIR=<folder> -DFORBIDDEN=<regex> -DWHAT=<text> -P CheckIncludes.cmake):
# fails when a source or header under DIR includes a header whose name starts with FORBIDDEN.
file(GLOB_RECURSE files ${DIR}/*.h ${DIR}/*.cpp)
foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](${FORBIDDEN})")
    if(lines)
        list(GET lines 0 first)
        string(STRIP "${first}" first)
        message(FATAL_ERROR "${file}: ${first}: ${WHAT}")
    endif()
endforeach()
