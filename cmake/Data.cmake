# The programs find their data in ../share/vantorra, in the build tree as in an installed prefix.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(data ${PROJECT_BINARY_DIR}/share/vantorra)
file(MAKE_DIRECTORY ${data}/assets)

file(GLOB drawn CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} assets/*)
foreach(folder config ${drawn})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${data}/${folder} SYMBOLIC)
endforeach()

# The cards, the felt and the sounds are generated beside the drawn assets.
file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS tools/art/*.py tools/art/*.svg assets/suits/*.svg)
add_custom_command(OUTPUT ${data}/assets/felt.svg
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/art/synthesise_sounds.py ${data}/assets
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/art/compose_pictures.py ${data}/assets
    DEPENDS ${art_sources}
    COMMENT "Generating the cards, the felt and the sounds")
add_custom_target(vantorra_assets ALL DEPENDS ${data}/assets/felt.svg)

install(DIRECTORY assets config DESTINATION share/vantorra)
install(DIRECTORY ${data}/assets/cards ${data}/assets/sounds DESTINATION share/vantorra/assets)
install(FILES ${data}/assets/felt.svg DESTINATION share/vantorra/assets)
