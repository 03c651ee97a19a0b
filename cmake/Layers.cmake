# add_layer(NAME [EXCLUDE file...]): a library of every source file in and below the current folder.
# A layer links only the layers beneath it, so a call the wrong way does not build.
function(add_layer name)
    cmake_parse_arguments(arg "" "" EXCLUDE ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    list(REMOVE_ITEM sources ${arg_EXCLUDE})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# add_test_program(FOLDER library...): FOLDER_tests, of every source file in and below tests/FOLDER.
# CTest runs each test in a process of its own.
function(add_test_program folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${folder}_tests ${sources})
    set_target_properties(${folder}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    target_include_directories(${folder}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    # Test bodies are long and run once: optimising them costs more than it saves.
    target_compile_options(${folder}_tests PRIVATE -O0)
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock_main)
    gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()

# add_fuzzer(NAME [RUNS count] library...): NAME_fuzzer, from tests/fuzz/NAME.cpp (see fuzz/target.h).
# CTest gives it that many inputs, from libFuzzer with SCRAPWING_FUZZ and otherwise from a seeded mutator.
function(add_fuzzer name)
    cmake_parse_arguments(arg "" RUNS "" ${ARGN})
    if(NOT arg_RUNS)
        set(arg_RUNS 20000)
    endif()
    set(target ${name}_fuzzer)
    add_executable(${target} fuzz/${name}.cpp)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${target} PRIVATE ${arg_UNPARSED_ARGUMENTS})
    if(SCRAPWING_FUZZ)
        target_sources(${target} PRIVATE fuzz/driver/write_seeds.cpp)
        target_link_options(${target} PRIVATE -fsanitize=fuzzer)
        add_test(NAME fuzz.${name} COMMAND ${target} -runs=${arg_RUNS} ${name}_corpus)
    else()
        target_sources(${target} PRIVATE fuzz/driver/mutate.cpp)
        add_test(NAME fuzz.${name} COMMAND ${target} ${arg_RUNS})
    endif()
endfunction()

# add_benchmark(NAME library...): NAME_benchmark, from benchmarks/NAME.cpp.
function(add_benchmark name)
    add_executable(${name}_benchmark ${name}.cpp)
    set_target_properties(${name}_benchmark PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    target_link_libraries(${name}_benchmark PRIVATE ${ARGN} benchmark::benchmark_main)
endfunction()
