# The package is the folder that holds res/ and src/. The build lays it out in share/quembry beside bin/, as
# an installation does, but out of links into the checkout, so that an edited layout shows without a rebuild.

set(QUEMBRY_PACKAGE ${PROJECT_BINARY_DIR}/share/quembry)

find_file(QUEMBRY_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
set(QUEMBRY_FONT_NAMES "ARLRDBD.TTF" "Frutiger CE 65 Bold.ttf")

file(GLOB packaged CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
     res/* res/font/* src/config*.json src/deploy*)
list(REMOVE_ITEM packaged res/font)

file(MAKE_DIRECTORY ${QUEMBRY_PACKAGE}/res/font ${QUEMBRY_PACKAGE}/src)
foreach(entry IN LISTS packaged)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${entry} ${QUEMBRY_PACKAGE}/${entry} SYMBOLIC)
endforeach()
foreach(name IN LISTS QUEMBRY_FONT_NAMES)
    configure_file(${QUEMBRY_FONT} "${QUEMBRY_PACKAGE}/res/font/${name}" COPYONLY)
endforeach()
