# The target expat, built from the source package that scripts/setup.sh unpacks.
set(expat_source ${PROJECT_SOURCE_DIR}/build/expat)
if(NOT EXISTS ${expat_source}/CMakeLists.txt)
    message(FATAL_ERROR "The source of expat is missing: run scripts/setup.sh.")
endif()

block()
    set(CMAKE_MESSAGE_LOG_LEVEL WARNING)
    foreach(option BUILD_DOCS BUILD_EXAMPLES BUILD_PKGCONFIG BUILD_TESTS BUILD_TOOLS DTD ENABLE_INSTALL SHARED_LIBS)
        set(EXPAT_${option} OFF)
    endforeach()
    add_subdirectory(${expat_source} expat EXCLUDE_FROM_ALL SYSTEM)
endblock()
target_compile_options(expat PRIVATE -w)
