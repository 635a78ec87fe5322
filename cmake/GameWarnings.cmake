# Project-wide compiler flags: warnings, sanitizers, fuzzing instrumentation.
add_library(game_warnings INTERFACE)
target_compile_options(game_warnings INTERFACE -Wall -Wextra)
# GCC 12 at -O3 reports overlapping copies inside std::string concatenation that cannot happen
# (a known false positive of its -Wrestrict); that check is off there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(game_warnings INTERFACE -Wno-restrict)
endif()
if(GAME_WERROR)
  target_compile_options(game_warnings INTERFACE -Werror)
endif()

if(GAME_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "GAME_FUZZ needs clang (use the 'fuzz' preset)")
endif()
# clang leaves the sanitizer runtime to the program: a shared library of its own cannot resolve it.
set(GAME_CLANG_SANITIZERS OFF)
if((GAME_SANITIZE OR GAME_FUZZ) AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(GAME_CLANG_SANITIZERS ON)
endif()

if(GAME_SANITIZE OR GAME_FUZZ)
  set(_sanitize -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  if(GAME_CLANG_SANITIZERS)
    # fuzz/ubsan-ignore.txt names the one known harmless report clang's checks must not stop on.
    # Neither ninja nor ccache reads the list's content, so the copy compiled with carries its
    # digest in its name: a changed list is a changed command line and rebuilds everything.
    file(SHA1 ${PROJECT_SOURCE_DIR}/fuzz/ubsan-ignore.txt _digest)
    string(SUBSTRING ${_digest} 0 12 _digest)
    set(_ignore ${CMAKE_BINARY_DIR}/ubsan-ignore-${_digest}.txt)
    configure_file(${PROJECT_SOURCE_DIR}/fuzz/ubsan-ignore.txt ${_ignore} COPYONLY)
    list(APPEND _sanitize -fsanitize-ignorelist=${_ignore})
  endif()
  if(GAME_FUZZ)
    # Library code gets coverage instrumentation; the fuzz executables add -fsanitize=fuzzer
    # themselves. An undefined-behaviour report ends the run like a crash, so the fuzzer records
    # it as a finding.
    list(APPEND _sanitize -fsanitize=fuzzer-no-link)
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC's AddressSanitizer pads every record of the null and alignment checks as a global of its
    # own: four times the data, 400 MB of relocated pages in every test program and client, and a
    # suite beside the fuzz build ran the machine out of memory. A null dereference still stops at
    # the address sanitizer's report.
    list(APPEND _sanitize -fno-sanitize=null,alignment)
  endif()
  add_compile_options(${_sanitize})
  add_link_options(-fsanitize=address,undefined)
  # The sanitizer's descriptors of every global make millions of relative relocations, which
  # would take the main package past the largest file the preloader reads; packed, they take
  # almost nothing.
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" GAME_LINKER_PACKS_RELOCS)
  if(GAME_LINKER_PACKS_RELOCS)
    add_link_options(-Wl,-z,pack-relative-relocs)
  endif()
endif()
