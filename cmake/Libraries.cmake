# The libraries, all from Debian's packages.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
# libzip's own CMake file is broken in Debian 12, so it is found through pkg-config with the others.
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET sqlite3 libcurl libcrypto zlib libzip)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(litehtml REQUIRED)

# libbacktrace comes with GCC and lies among that compiler's own headers. Its header is copied out, so that
# Clang's tools find it without being shown the others.
file(GLOB gcc_folders /usr/lib/gcc/${CMAKE_LIBRARY_ARCHITECTURE}/*)
find_file(BACKTRACE_HEADER include/backtrace.h PATHS ${gcc_folders} NO_DEFAULT_PATH REQUIRED)
find_library(BACKTRACE_LIBRARY backtrace PATHS ${gcc_folders} REQUIRED)
configure_file(${BACKTRACE_HEADER} include/backtrace/backtrace.h COPYONLY)
add_library(backtrace STATIC IMPORTED)
set_target_properties(backtrace PROPERTIES
    IMPORTED_LOCATION ${BACKTRACE_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${PROJECT_BINARY_DIR}/include/backtrace)
