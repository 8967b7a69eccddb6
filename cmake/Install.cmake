# The game and its server, with a desktop entry and an icon. Data.cmake installs what they read.
install(TARGETS vantorra vantorra-server DESTINATION bin)
install(FILES assets/pictures/app-icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME vantorra.svg)

# The entry names the program by its whole path, and `cmake --install --prefix` settles that only now.
install(CODE "
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX OUTPUT_VARIABLE prefix)
    configure_file(\"${PROJECT_SOURCE_DIR}/cmake/vantorra.desktop.in\" \"${PROJECT_BINARY_DIR}/vantorra.desktop\")")
install(FILES ${PROJECT_BINARY_DIR}/vantorra.desktop DESTINATION share/applications)
