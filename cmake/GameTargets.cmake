# Helpers that keep the per-folder CMakeLists short.

# game_library(NAME SOURCES... [DEPS libs...])
function(game_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE game_warnings)
endfunction()

option(GAME_TESTS_SHARED "Tests and benchmarks of the game link it as one shared library (OFF: each links the static game)" ON)

# A test or benchmark of the game links it as the one shared library (first, so that the static
# libraries after it add none of its objects again), as the client loads the game as its main
# package; tests of a lower layer link that layer's static libraries alone, where an upward call
# fails to link.
macro(_game_shared_deps deps)
  list(FIND ${deps} game _game)
  if(GAME_TESTS_SHARED AND NOT _game EQUAL -1)
    list(REMOVE_ITEM ${deps} game)
    list(PREPEND ${deps} game_shared)
  endif()
endmacro()

option(GAME_TESTS_WHOLE "Each test program is one ctest test that runs all its cases in one process (OFF: one ctest test a case)" OFF)

# game_test(NAME SOURCES... [DEPS libs...]) builds one GoogleTest executable and registers its cases,
# each alone, or (GAME_TESTS_WHOLE) the program whole, where a case that leans on or spoils what
# another left behind fails.
function(game_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  _game_shared_deps(ARG_DEPS)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main game_warnings)
  target_compile_definitions(${name} PRIVATE GAME_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             GAME_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(GAME_TESTS_WHOLE)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 900)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
  endif()
endfunction()

# game_bench(NAME SOURCES... [DEPS libs...])
function(game_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  _game_shared_deps(ARG_DEPS)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark game_warnings)
  target_compile_definitions(${name} PRIVATE GAME_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# game_fuzz(NAME SOURCES... [DEPS libs...] [MAX_LEN bytes] [RSS_LIMIT_MB mb] [MALLOC_LIMIT_MB mb])
# builds one libFuzzer executable and records the options scripts/fuzz runs it with. The memory
# limits are low on purpose: an input of a few bytes that costs hundreds of megabytes is a finding.
# MAX_LEN is for targets whose interesting inputs are larger than libFuzzer's default 4096 bytes.
set(GAME_FUZZ_RSS_LIMIT_MB 1024 CACHE STRING "Default -rss_limit_mb of every fuzz target")
set(GAME_FUZZ_MALLOC_LIMIT_MB 256 CACHE STRING "Default -malloc_limit_mb (largest single allocation)")
function(game_fuzz name)
  cmake_parse_arguments(ARG "" "MAX_LEN;RSS_LIMIT_MB;MALLOC_LIMIT_MB" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} game_warnings)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
  if(NOT ARG_RSS_LIMIT_MB)
    set(ARG_RSS_LIMIT_MB ${GAME_FUZZ_RSS_LIMIT_MB})
  endif()
  if(NOT ARG_MALLOC_LIMIT_MB)
    set(ARG_MALLOC_LIMIT_MB ${GAME_FUZZ_MALLOC_LIMIT_MB})
  endif()
  set(_options "-rss_limit_mb=${ARG_RSS_LIMIT_MB} -malloc_limit_mb=${ARG_MALLOC_LIMIT_MB}")
  if(ARG_MAX_LEN)
    string(APPEND _options " -max_len=${ARG_MAX_LEN}")
  endif()
  set_property(GLOBAL APPEND PROPERTY GAME_FUZZ_TARGETS "${name} ${_options}")
  # `fuzzers` builds every fuzz target and only what they link.
  if(NOT TARGET fuzzers)
    add_custom_target(fuzzers)
  endif()
  add_dependencies(fuzzers ${name})
endfunction()

# game_resource_package(TARGET FOLDER OUTPUT) packs res/FOLDER (its manifest.json and files) into
# OUTPUT with our own resource-package tool, behind a custom target named TARGET.
function(game_resource_package target folder output)
  file(GLOB_RECURSE _assets ${PROJECT_SOURCE_DIR}/res/${folder}/*)
  get_filename_component(_dir ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
    COMMAND respack ${PROJECT_SOURCE_DIR}/res/${folder}/manifest.json ${output}
    DEPENDS respack ${_assets}
    COMMENT "Packing res/${folder}")
  add_custom_target(${target} DEPENDS ${output})
endfunction()
