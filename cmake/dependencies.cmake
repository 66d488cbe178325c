find_package(PkgConfig REQUIRED)
pkg_check_modules(system REQUIRED
    sdl2 SDL2_image glesv2 egl freetype2 harfbuzz openal theoradec theoraenc ogg
    simdjson libfyaml libcurl libwebsockets sqlite3 zlib openssl libpcre2-8 fmt)
find_package(GTest CONFIG REQUIRED)
find_package(benchmark CONFIG REQUIRED)

include_directories(SYSTEM ${system_INCLUDE_DIRS})
set(ZANTH_LIBRARIES ${system_LINK_LIBRARIES})

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS tools/package.json tools/package-lock.json)
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/node-modules
    OUTPUT_VARIABLE node_modules OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE node_modules_failed)
if(node_modules_failed)
    message(FATAL_ERROR "The npm packages of tools/package.json are missing; the lines above say why.")
endif()
# The folder changes with the lockfile, so only the files that read it are told where it is: new packages recompile
# those alone.
set_property(SOURCE src/engine/ui/art/icon_set.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    ZANTH_ICONS_FILE="${node_modules}/@iconify-json/game-icons/icons.json")
set_property(SOURCE tests/client/real_server_test.cpp tests/journeys/two_clients_test.cpp APPEND PROPERTY
    COMPILE_DEFINITIONS ZANTH_NODE_MODULES="${node_modules}")
