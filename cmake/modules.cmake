# peaks_module(NAME DIR [DEPS ...]): a static library of every .cpp below DIR.
# Folders are the architecture, so a new file needs no edit here. A folder named dev/ below DIR
# holds development-build code and is left to a module of its own.
function(peaks_module name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/(.*/)?dev/")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${ARGN})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
endfunction()

# peaks_test(NAME DIR DEPS ...): one test binary per folder of tests/, so a change relinks one small binary.
function(peaks_test name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(FILTER sources EXCLUDE REGEX ".*_bench\\.cpp$")
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main peaks_test_support)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

# peaks_bench(NAME DIR DEPS ...): the *_bench.cpp files of a folder, built into one benchmark binary.
function(peaks_bench name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*_bench.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark benchmark::benchmark_main)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endfunction()
