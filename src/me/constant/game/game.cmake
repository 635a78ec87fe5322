# The configuration sample is a JSON data file in res/config/; the build embeds it as text.
set(_sample ${PROJECT_SOURCE_DIR}/res/config/GameConfigObj.json)
set(_embedded ${CMAKE_BINARY_DIR}/generated/me/constant/game/GameConfigObjText.cpp)
add_custom_command(
  OUTPUT ${_embedded}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${_sample} -DOUTPUT=${_embedded} -DNAMESPACE=me::constant::game
          -DSYMBOL=kGameConfigObjText -P ${CMAKE_CURRENT_LIST_DIR}/EmbedText.cmake
  DEPENDS ${_sample} ${CMAKE_CURRENT_LIST_DIR}/EmbedText.cmake
  COMMENT "Embedding the game-configuration sample"
  VERBATIM)
target_sources(game PRIVATE ${_embedded})
