# The layout builder parses layouts with pugixml.
find_package(pugixml REQUIRED)
target_link_libraries(osvan PUBLIC pugixml::pugixml)

# The project's layouts: their classes are generated into the game, and they are packed into the
# layout database of the application directory, which the dev build reads in place.
game_layouts(game ${PROJECT_SOURCE_DIR}/res/layouts PACK ${PROJECT_SOURCE_DIR}/res/Vessimo/ResRemote/osvan/ui.sth)
