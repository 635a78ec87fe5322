# Helpers that keep the per-folder CMakeLists short.

# game_library(NAME SOURCES... [DEPS libs...])
function(game_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE game_warnings)
endfunction()

# game_test(NAME SOURCES... [DEPS libs...]) builds one GoogleTest executable and registers its cases.
function(game_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main game_warnings)
  target_compile_definitions(${name} PRIVATE GAME_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             GAME_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# game_bench(NAME SOURCES... [DEPS libs...])
function(game_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark game_warnings)
  target_compile_definitions(${name} PRIVATE GAME_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# game_fuzz(NAME SOURCES... [DEPS libs...]) builds one libFuzzer executable.
function(game_fuzz name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} game_warnings)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
  set_property(GLOBAL APPEND PROPERTY GAME_FUZZ_TARGETS ${name})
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
