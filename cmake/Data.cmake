# The programs find their data in ../share/vantorra, in the build tree as in an installed prefix.
include(GNUInstallDirs)

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/share/vantorra)
foreach(folder assets config)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${PROJECT_BINARY_DIR}/share/vantorra/${folder} SYMBOLIC)
    install(DIRECTORY ${folder} DESTINATION share/vantorra)
endforeach()
