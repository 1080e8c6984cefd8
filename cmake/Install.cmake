# `cmake --install` lays out bin/quembry, the package in share/quembry, and a desktop entry with its icon. The
# game finds the package from where its executable stands, so the tree may be moved as a whole.

set(package share/quembry)
install(TARGETS quembry DESTINATION bin)
install(DIRECTORY res DESTINATION ${package})
install(DIRECTORY src/deploy DESTINATION ${package}/src)
file(GLOB configuration CONFIGURE_DEPENDS src/config*.json)
install(FILES ${configuration} DESTINATION ${package}/src)
foreach(name IN LISTS QUEMBRY_FONT_NAMES)
    install(FILES ${QUEMBRY_FONT} DESTINATION ${package}/res/font RENAME ${name})
endforeach()

install(FILES res/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME quembry.png)
install(FILES cmake/quembry.desktop DESTINATION share/applications)
