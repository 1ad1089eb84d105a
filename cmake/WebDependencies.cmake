# The web build's third-party libraries: cross-built by scripts/build-web-deps.sh
# from the same Debian sources the desktop build links, installed outside the tree
# (the default prefix as in that script).
if(DEFINED ENV{HX_WEB_PREFIX})
  set(_hx_web_prefix_default "$ENV{HX_WEB_PREFIX}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(_hx_web_prefix_default "$ENV{XDG_CACHE_HOME}/hexorbit-web-prefix-6")
else()
  set(_hx_web_prefix_default "$ENV{HOME}/.cache/hexorbit-web-prefix-6")
endif()
set(HX_WEB_PREFIX "${_hx_web_prefix_default}" CACHE PATH "Prefix holding the WebAssembly builds of the libraries")

if(NOT EXISTS "${HX_WEB_PREFIX}/.hexorbit-web-deps.stamp")
  message(FATAL_ERROR "No complete web library prefix at ${HX_WEB_PREFIX}: run scripts/build-web-deps.sh "
                      "(or scripts/build-web.sh), or set HX_WEB_PREFIX.")
endif()

# A prefix moved since the last configure: forget what was found in the old one.
if(DEFINED HX_WEB_PREFIX_FOUND AND NOT HX_WEB_PREFIX_FOUND STREQUAL HX_WEB_PREFIX)
  foreach(var SDL2_DIR SDL2_ttf_DIR SDL2_mixer_DIR box2d_DIR fmt_DIR HX_WEB_SQLITE3
              FREETYPE_LIBRARY_RELEASE FREETYPE_LIBRARY_DEBUG FREETYPE_INCLUDE_DIR_ft2build
              FREETYPE_INCLUDE_DIR_freetype2 freetype_DIR HX_WEB_ZLIB)
    unset(${var} CACHE)
  endforeach()
endif()
set(HX_WEB_PREFIX_FOUND "${HX_WEB_PREFIX}" CACHE INTERNAL "")

# Ours first: emscripten's sysroot carries an SDL2 config of its own that asks
# for its (unavailable) download port.
list(PREPEND CMAKE_FIND_ROOT_PATH "${HX_WEB_PREFIX}")

# Static installs export only the -static targets.
foreach(pkg SDL2 SDL2_ttf SDL2_mixer box2d fmt)
  find_package(${pkg} CONFIG REQUIRED NO_DEFAULT_PATH PATHS "${HX_WEB_PREFIX}/lib/cmake/${pkg}")
endforeach()

find_library(HX_WEB_SQLITE3 NAMES sqlite3 REQUIRED NO_DEFAULT_PATH PATHS "${HX_WEB_PREFIX}/lib")
add_library(hx_web_sqlite3 STATIC IMPORTED)
set_target_properties(hx_web_sqlite3 PROPERTIES
  IMPORTED_LOCATION "${HX_WEB_SQLITE3}"
  INTERFACE_INCLUDE_DIRECTORIES "${HX_WEB_PREFIX}/include")

find_library(HX_WEB_ZLIB NAMES z REQUIRED NO_DEFAULT_PATH PATHS "${HX_WEB_PREFIX}/lib")
add_library(hx_web_zlib STATIC IMPORTED)
set_target_properties(hx_web_zlib PROPERTIES
  IMPORTED_LOCATION "${HX_WEB_ZLIB}"
  INTERFACE_INCLUDE_DIRECTORIES "${HX_WEB_PREFIX}/include")

# Header-only libraries (tweeny) live in the prefix's include folder; SYSTEM keeps
# their warnings out of ours.
add_library(hx_web_headers INTERFACE)
target_include_directories(hx_web_headers SYSTEM INTERFACE "${HX_WEB_PREFIX}/include")

# C++20 library parts the web build's older libc++ lacks (<coroutine>, floating-point
# <charconv>), over the compiler's builtins and the C library.
target_include_directories(hx_deps SYSTEM BEFORE INTERFACE "${CMAKE_CURRENT_LIST_DIR}/../src/platform/web/compat")

target_link_libraries(hx_deps INTERFACE
  SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static
  hx_web_sqlite3 hx_web_zlib box2d::box2d fmt::fmt hx_web_headers)

# One thread (the page's), a heap that grows, and IndexedDB behind the store.
target_compile_options(hx_deps INTERFACE -sUSE_PTHREADS=0)
target_link_options(hx_deps INTERFACE
  -sUSE_PTHREADS=0
  -sALLOW_MEMORY_GROWTH=1
  -lidbfs.js)
