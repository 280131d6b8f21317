# The game finds its data in ../share/gulptown, so it runs from any prefix.

install(TARGETS gulptown gulptown-drive RUNTIME DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/gulptown PATTERN README.md EXCLUDE)
install(FILES packaging/gulptown.png DESTINATION share/icons/hicolor/128x128/apps)

# The desktop entry names the program by its full path, which `cmake --install --prefix` settles last.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file(\"${CMAKE_SOURCE_DIR}/packaging/gulptown.desktop.in\" \"${CMAKE_BINARY_DIR}/gulptown.desktop\" @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/gulptown.desktop DESTINATION share/applications)

if(GULPTOWN_TESTS)
    enable_testing()
    add_test(NAME install.RunsFromAnyFolder
             COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/InstallTest.cmake)
endif()
