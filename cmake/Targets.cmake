# The settings that all of the project's own code is compiled with.
add_library(project_settings INTERFACE)
target_include_directories(project_settings INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(project_settings INTERFACE
    "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror;-Wnon-virtual-dtor>")
if(WIN32)
    target_compile_definitions(project_settings INTERFACE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0A00)
    # Wine maps a section only if it starts on a page of the file. Otherwise it reads all of it, down to the pictures
    # of the variants that are not shown.
    target_link_options(project_settings INTERFACE LINKER:--file-alignment,4096)
endif()

# ulto_add_library(<name> [SOURCES ...] [LIBRARIES ...] [WINDOWS_SOURCES ...] [WINDOWS_LIBRARIES ...])
#
# A static library. SOURCES are free of <windows.h> and are built natively too.
function(ulto_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES;WINDOWS_SOURCES;WINDOWS_LIBRARIES")
    if(WIN32)
        list(APPEND arg_SOURCES ${arg_WINDOWS_SOURCES})
        list(APPEND arg_LIBRARIES ${arg_WINDOWS_LIBRARIES})
    endif()
    if(arg_SOURCES)
        add_library(${name} STATIC ${arg_SOURCES})
        target_link_libraries(${name} PUBLIC project_settings ${arg_LIBRARIES})
    endif()
endfunction()
