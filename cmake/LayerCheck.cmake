# Fails on an include that points to a higher layer. Run as a script:
#   cmake -DROOT=<tree with src/> [-DSTAMP=<file>] -P cmake/LayerCheck.cmake
# The table below is the layer table of docs/ARCHITECTURE.md; keep the two alike.
#
# A layer is named by the paths of its sources, relative to src/ (a folder ends in "/", a root
# class is its name with a "."), and may include the layers listed after "may". Quoted includes
# are resolved the same way; an include that names no layer (a generated file, a third-party
# header) is not judged.

cmake_minimum_required(VERSION 3.25)

set(_layers platform preloader osvan fw game)
set(_paths_platform "platform/")
set(_paths_osvan "osvan/" "interfaces/" "App." "Config." "ErrorManager." "AppConfig.")
set(_paths_fw "fw/" "com/" "touch/")
set(_paths_preloader "preloader/" "REgengxinMustInit.")
set(_paths_game "me/" "extendsion/" "ZumbraClientMobile.")
set(_may_platform platform)
set(_may_preloader platform preloader)
set(_may_osvan platform osvan)
set(_may_fw platform osvan fw)
set(_may_game platform osvan fw game)

if(NOT ROOT)
  message(FATAL_ERROR "LayerCheck: ROOT is not set")
endif()

# The layer of a path relative to src/, or "" for none.
function(_layer_of path out)
  foreach(layer ${_layers})
    foreach(p ${_paths_${layer}})
      string(FIND "${path}" "${p}" at)
      if(at EQUAL 0)
        set(${out} ${layer} PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

get_filename_component(ROOT "${ROOT}" ABSOLUTE)
file(GLOB_RECURSE _files RELATIVE ${ROOT}/src ${ROOT}/src/*.h ${ROOT}/src/*.hpp ${ROOT}/src/*.cpp)
list(SORT _files)
set(_faults "")
foreach(f ${_files})
  _layer_of("${f}" _from)
  if(NOT _from)
    continue()
  endif()
  file(STRINGS ${ROOT}/src/${f} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${_lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" inc "${line}")
    _layer_of("${inc}" _to)
    if(_to AND NOT _to IN_LIST _may_${_from})
      list(APPEND _faults "src/${f}: ${_from} may not include \"${inc}\" (${_to})")
    endif()
  endforeach()
endforeach()

if(_faults)
  list(LENGTH _faults n)
  string(REPLACE ";" "\n  " text "${_faults}")
  message(FATAL_ERROR "Upward includes (${n}):\n  ${text}\nSee the layer table in docs/ARCHITECTURE.md.")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
message(STATUS "Layers: no upward include")
