# The battle rules must give the same numbers on every compiler and build: no fused multiply-add
# contraction of their real arithmetic (the project builds without fast-math).
file(GLOB_RECURSE _fight_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
set_property(SOURCE ${_fight_sources} APPEND PROPERTY COMPILE_OPTIONS -ffp-contract=off)
# Calls among the rules' own functions bind directly (and may be inlined) in the shared build of
# the tests and benchmarks too, as in the static game: a battle makes thousands of them.
set_property(SOURCE ${_fight_sources} APPEND PROPERTY COMPILE_OPTIONS -fno-semantic-interposition)
