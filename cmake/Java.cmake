# The bridge's real Java side is built where a JDK is found. Only its headers are used: the virtual machine's
# library is opened at run time, and only when asked for.

find_package(Java QUIET COMPONENTS Development)
if(Java_FOUND AND NOT JAVA_HOME)
    file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
    cmake_path(GET javac PARENT_PATH javaPrograms)
    cmake_path(GET javaPrograms PARENT_PATH JAVA_HOME)
endif()
find_package(JNI QUIET COMPONENTS JVM)

gulptown_sources(jniSources ${CMAKE_SOURCE_DIR}/src/host/java/jni)
if(JNI_FOUND)
    set(unused ${CMAKE_SOURCE_DIR}/src/host/java/NoJvm.cpp)
    set_source_files_properties(${jniSources} TARGET_DIRECTORY host PROPERTIES
        INCLUDE_DIRECTORIES "${JNI_INCLUDE_DIRS}"
        COMPILE_DEFINITIONS GULPTOWN_JVM_LIBRARY="${JAVA_JVM_LIBRARY}")
    target_link_libraries(host PRIVATE ${CMAKE_DL_LIBS})
else()
    set(unused ${jniSources})
endif()
set_source_files_properties(${unused} TARGET_DIRECTORY host PROPERTIES HEADER_FILE_ONLY ON)

if(TARGET platform_bridge_tests)
    set(tests ${CMAKE_SOURCE_DIR}/tests/platform_bridge)
    if(JNI_FOUND AND Java_FOUND)
        file(GLOB javaSources CONFIGURE_DEPENDS ${tests}/java/*.java)
        set(classes ${CMAKE_BINARY_DIR}/share/test-classes)
        add_custom_command(OUTPUT ${classes}/com/gulptown/host/GamePlayer.class
            COMMAND ${Java_JAVAC_EXECUTABLE} -encoding UTF-8 -d ${classes} ${javaSources}
            DEPENDS ${javaSources})
        add_custom_target(test_classes DEPENDS ${classes}/com/gulptown/host/GamePlayer.class)
        add_dependencies(platform_bridge_tests test_classes)
    else()
        message(STATUS "No JDK: the tests against a real Java virtual machine are left out")
        set_source_files_properties(${tests}/JvmTest.cpp TARGET_DIRECTORY platform_bridge_tests
            PROPERTIES HEADER_FILE_ONLY ON)
    endif()
endif()
