# A folder is a target. Its sources are found, not listed, and what it may call is what it links.

# Declarations name only the members that matter to them, hence the one warning that is off.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fPIC -fvisibility-inlines-hidden)
# When it optimises, GCC 12 takes the unused alternatives of a std::variant for uninitialised.
add_compile_options($<$<CONFIG:Release>:-Wno-maybe-uninitialized>)
add_link_options(-fuse-ld=mold LINKER:--no-undefined LINKER:--no-as-needed)
include_directories(${PROJECT_SOURCE_DIR}/common ${PROJECT_SOURCE_DIR}/benevia)

# Three precompiled headers serve all targets. GCC accepts one only under the macros that it was made with, so
# all of Qt's module macros are defined everywhere.
add_compile_definitions(QT_CORE_LIB QT_GUI_LIB QT_NETWORK_LIB QT_PRINTSUPPORT_LIB QT_SQL_LIB QT_SVG_LIB QT_WIDGETS_LIB)
set(standard_headers <algorithm> <functional> <map> <memory> <optional> <ranges> <set> <span> <variant> <vector>)
function(benevia_precompile name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINK")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    target_precompile_headers(${name} PRIVATE ${standard_headers} ${arg_HEADERS})
endfunction()
benevia_precompile(pch_core HEADERS <QtCore> LINK Qt6::Core)
benevia_precompile(pch_widgets HEADERS <QtWidgets> LINK Qt6::Widgets)

# Gives `target` the sources under `folder`, but those of the subfolder EXCEPT.
function(benevia_sources target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "PCH;EXCEPT" "LINK")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/${arg_EXCEPT}/")
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC ${arg_LINK})
    target_precompile_headers(${target} REUSE_FROM pch_${arg_PCH})
endfunction()

# benevia_library(<name> <folder> PCH core|widgets|tests [EXCEPT <subfolder>] LINK <targets...>)
function(benevia_library name folder)
    add_library(${name})
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "" OUTPUT_NAME benevia_${name})
    benevia_sources(${name} ${folder} ${ARGN})
endfunction()

# Screens enter the catalogue by themselves, so a program must keep the objects that nothing refers to.
function(benevia_keep_screens program)
    get_property(screens GLOBAL PROPERTY screen_libraries)
    if(screens AND NOT BUILD_SHARED_LIBS)
        string(JOIN "," screens ${screens})
        set_target_properties(${program} PROPERTIES LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${screens}")
    endif()
endfunction()

configure_file(cmake/VersionMark.cpp.in VersionMark.cpp @ONLY)

# benevia_program(<name> <folder> PCH core|widgets|tests [EXCEPT <subfolder>] LINK <targets...>)
function(benevia_program name folder)
    add_executable(${name} ${PROJECT_BINARY_DIR}/VersionMark.cpp)
    benevia_sources(${name} ${folder} ${ARGN})
    benevia_keep_screens(${name})
    if(TARGET script_list) # without it a program cannot make its database
        add_dependencies(${name} script_list)
    endif()
endfunction()

add_library(companions INTERFACE)

# benevia_companion(<Name> <targets...>): a program of the calling folder. All but main/ is the library
# <name>_library, so that the tests drive its real window; `companions` stands for all of these.
function(benevia_companion name)
    string(TOLOWER ${name}_library library)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    benevia_library(${library} ${CMAKE_CURRENT_SOURCE_DIR} EXCEPT ${folder}/main PCH widgets LINK ${ARGN})
    target_include_directories(${library} PUBLIC ..)
    target_link_libraries(companions INTERFACE ${library})
    benevia_program(${name} ${CMAKE_CURRENT_SOURCE_DIR}/main PCH widgets LINK ${library})
endfunction()
