# Run as a script: configures and builds the layer fixture with CASE's fault. With EXPECTED empty
# both must succeed; otherwise one must fail and say EXPECTED.
file(REMOVE_RECURSE ${WORK})
# The fixture is copied, and a faulty source put in place only in the copy.
file(COPY ${CMAKE_CURRENT_LIST_DIR}/layers DESTINATION ${WORK})
set(source ${WORK}/layers)
foreach(fault ReachesUp Clipboard)
    if(EXISTS ${source}/src/low/${fault}.cpp.in)
        file(RENAME ${source}/src/low/${fault}.cpp.in ${source}/src/low/${fault}.cpp.off)
    endif()
endforeach()
if(CASE STREQUAL "unlinked_include")
    file(RENAME ${source}/src/low/ReachesUp.cpp.off ${source}/src/low/ReachesUp.cpp)
elseif(CASE STREQUAL "gui_include")
    file(RENAME ${source}/src/low/Clipboard.cpp.off ${source}/src/low/Clipboard.cpp)
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${source} -B ${WORK}/build -G ${GENERATOR}
            -DTALLYHAND_ROOT=${ROOT} -DCASE=${CASE}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(result EQUAL 0)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build
                    RESULT_VARIABLE result OUTPUT_VARIABLE build_out ERROR_VARIABLE build_out)
    string(APPEND out "${build_out}")
endif()
string(REGEX REPLACE "[ \t\r\n]+" " " flat "${out}")
if(EXPECTED STREQUAL "")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the sound layering was refused:\n${out}")
    endif()
elseif(result EQUAL 0)
    message(FATAL_ERROR "the fault of ${CASE} went through:\n${out}")
else()
    string(FIND "${flat}" "${EXPECTED}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${CASE} failed without saying \"${EXPECTED}\":\n${out}")
    endif()
endif()
