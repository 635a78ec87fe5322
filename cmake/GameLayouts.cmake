# game_layouts(TARGET DIR [PACK file]) generates the layout class of every layout XML file under DIR
# (me/view/ui/<folders>/<name>UI.{h,cpp}) into the build tree and compiles them into TARGET; with
# PACK it also packs the files into that layout database ("ui.sth").
function(game_layouts target dir)
  cmake_parse_arguments(ARG "" "PACK" "" ${ARGN})
  if(NOT IS_DIRECTORY ${dir})
    return()
  endif()
  file(GLOB_RECURSE _xml CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/*.xml)
  if(NOT _xml)
    return()
  endif()
  # Named from the folder's place in the tree, not its absolute path, so that two checkouts of the
  # tree build the same commands (a compiler cache shared between them then serves both).
  file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${dir})
  string(MD5 _tag "${target}${_rel}")
  set(_out ${CMAKE_BINARY_DIR}/generated/layouts-${_tag})
  set(_outputs)
  set(_sources)
  set(_deps)
  foreach(rel ${_xml})
    string(REGEX REPLACE "\\.xml$" "UI" _stem ${rel})
    list(APPEND _outputs ${_out}/me/view/ui/${_stem}.h ${_out}/me/view/ui/${_stem}.cpp)
    list(APPEND _sources ${_out}/me/view/ui/${_stem}.cpp)
    list(APPEND _deps ${dir}/${rel})
  endforeach()
  add_custom_command(OUTPUT ${_outputs}
    COMMAND layoutgen ${dir} ${_out}
    DEPENDS layoutgen ${_deps}
    COMMENT "Generating layout classes of ${dir}")
  target_sources(${target} PRIVATE ${_sources})
  target_include_directories(${target} PUBLIC ${_out})
  if(ARG_PACK)
    add_custom_command(OUTPUT ${ARG_PACK}
      COMMAND layoutpack ${dir} ${ARG_PACK}
      DEPENDS layoutpack ${_deps}
      COMMENT "Packing layouts of ${dir} into ${ARG_PACK}")
    add_custom_target(${target}_layoutdb ALL DEPENDS ${ARG_PACK})
  endif()
endfunction()
