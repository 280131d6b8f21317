# Builds the game alone in a fresh tree, as `scripts/play` does, installs it as the README says, and starts the
# installed game from another folder until it shows its home.
# cmake -DSOURCE=. -DBUILD=build/release -DTYPE=Release "-DFLAGS=-O2 -DNDEBUG" -DSANITIZE=OFF -P cmake/PlayInstallTest.cmake

string(RANDOM LENGTH 8 name)
# Beside the tree under test, at the same depth, so that the compiler cache serves this build too.
get_filename_component(tree "${BUILD}/../play-${name}" ABSOLUTE)
set(prefix "${tree}/installed")
set(data "${tree}/data")
string(TOUPPER "${TYPE}" type)

function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        file(REMOVE_RECURSE "${tree}")
        message(FATAL_ERROR "${what} failed (${status}):\n${output}")
    endif()
endfunction()

run("Configuring" ${CMAKE_COMMAND} -S "${SOURCE}" -B "${tree}" -G Ninja -DCMAKE_BUILD_TYPE=${TYPE}
    "-DCMAKE_CXX_FLAGS_${type}=${FLAGS}" -DGULPTOWN_SANITIZE=${SANITIZE})
run("Building the game alone" ${CMAKE_COMMAND} --build "${tree}" --parallel 3 --target gulptown)
run("Installing" ${CMAKE_COMMAND} --install "${tree}" --prefix "${prefix}")

foreach(file bin/gulptown share/gulptown/maps/city.map share/applications/gulptown.desktop
             share/icons/hicolor/128x128/apps/gulptown.png)
    if(NOT EXISTS "${prefix}/${file}")
        file(REMOVE_RECURSE "${tree}")
        message(FATAL_ERROR "The installation lacks ${file}")
    endif()
endforeach()

# The game runs until it is closed; a window without a display is enough to reach the home.
execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen "${prefix}/bin/gulptown" --data-dir "${data}"
                WORKING_DIRECTORY / TIMEOUT 20 OUTPUT_QUIET ERROR_VARIABLE errors)
set(analytics "")
if(EXISTS "${data}/analytics.jsonl")
    file(READ "${data}/analytics.jsonl" analytics LIMIT 1000000)
endif()
file(REMOVE_RECURSE "${tree}")
if(NOT analytics MATCHES "\"name\":\"mainview\"")
    message(FATAL_ERROR "The installed game did not reach its home from /:\n${errors}")
endif()
