# The game finds its data in ../share/gulptown, so it runs from any prefix.

install(TARGETS gulptown RUNTIME DESTINATION bin)
# `scripts/play` builds the game alone; the driver goes in beside it only where it has been built.
install(TARGETS gulptown-drive RUNTIME DESTINATION bin OPTIONAL)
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
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    add_test(NAME install.WhatScriptsPlayBuildsInstallsAndPlays
             COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DBUILD=${CMAKE_BINARY_DIR}
                     -DTYPE=${CMAKE_BUILD_TYPE} "-DFLAGS=${CMAKE_CXX_FLAGS_${type}}" -DSANITIZE=${GULPTOWN_SANITIZE}
                     -P ${CMAKE_SOURCE_DIR}/cmake/PlayInstallTest.cmake)
endif()
