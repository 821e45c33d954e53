# Usage: cmake -DFUZZER=<program> -DFOLDER=<folder> -P FuzzerJobs.cmake
# Runs two jobs of the fuzzer, one after the other, in a folder of their own. Jobs share their corpus: the second must
# start from the seeds together with what the first added to them.

file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
execute_process(
    COMMAND ${FUZZER} -jobs=2 -workers=1 -seed=1 -runs=500 -use_cmp=0 -reload=0 -timeout=60 -malloc_limit_mb=4
        preset_seeds
    WORKING_DIRECTORY ${FOLDER}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The jobs answered ${result}")
endif()

foreach(job 0 1)
    file(READ ${FOLDER}/fuzz-${job}.log log)
    if(NOT log MATCHES "INFO: +([0-9]+) files found in preset_seeds")
        message(FATAL_ERROR "Job ${job} read no corpus:\n${log}")
    endif()
    set(found${job} ${CMAKE_MATCH_1})
    if(NOT log MATCHES "Done 500 runs")
        message(FATAL_ERROR "Job ${job} did not finish:\n${log}")
    endif()
endforeach()
if(NOT found1 GREATER found0)
    message(FATAL_ERROR "The second job found ${found1} inputs, and the first ${found0}")
endif()
message(STATUS "The first job found ${found0} inputs, the second ${found1}")
