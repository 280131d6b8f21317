# Installs the build into a fresh prefix and plays the installed game from another folder.
# cmake -DBUILD=build/release -P cmake/InstallTest.cmake

string(RANDOM LENGTH 8 name)
set(prefix "${BUILD}/install-test-${name}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}" OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

foreach(file bin/gulptown share/gulptown/maps/city.map share/applications/gulptown.desktop
             share/icons/hicolor/128x128/apps/gulptown.png)
    if(NOT EXISTS "${prefix}/${file}")
        message(FATAL_ERROR "The installation lacks ${file}")
    endif()
endforeach()
file(READ "${prefix}/share/applications/gulptown.desktop" entry)
if(NOT entry MATCHES "Exec=\"${prefix}/bin/gulptown\"")
    message(FATAL_ERROR "The desktop entry does not start the installed game:\n${entry}")
endif()

file(WRITE "${prefix}/play.drive" "match Timer City\nautoplay on\nwait 3\nhome\nstate\n")
execute_process(COMMAND "${prefix}/bin/gulptown-drive" INPUT_FILE "${prefix}/play.drive" WORKING_DIRECTORY /
                OUTPUT_VARIABLE answers RESULT_VARIABLE status ERROR_QUIET)
file(REMOVE_RECURSE "${prefix}")
if(NOT status EQUAL 0 OR NOT answers MATCHES "\"state\":\"Home\"")
    message(FATAL_ERROR "The installed game did not play from /: status ${status}\n${answers}")
endif()
