# The browser build: hexorbit.html/.js/.wasm/.data from the web driver and hx_app.

# The game's one font (the desktop's), packed into the page's file system. Cut down
# to the scripts the game writes (Latin, Cyrillic, punctuation) when fonttools is
# there: 700 KB become about 100 KB of download.
set(HX_WEB_FONT_SOURCE "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf" CACHE FILEPATH
    "Font file packed into hexorbit.data")
if(NOT EXISTS "${HX_WEB_FONT_SOURCE}")
  message(FATAL_ERROR "${HX_WEB_FONT_SOURCE} is missing (Debian package fonts-dejavu-core)")
endif()
get_filename_component(_hx_font_name "${HX_WEB_FONT_SOURCE}" NAME)
set(HX_WEB_FONT_PATH "/fonts/${_hx_font_name}")

find_program(HX_PYFTSUBSET pyftsubset)
if(HX_PYFTSUBSET)
  set(HX_WEB_FONT_FILE "${CMAKE_BINARY_DIR}/fonts/${_hx_font_name}")
  set(_hx_font_ranges "U+0020-007E,U+00A0-00FF,U+0400-045F,U+0490-0491,U+2010-2027,U+2030-203A,U+20AC,U+20BD,U+2116,U+2122,U+2190-2195,U+25A0-25FF,U+2600-26FF")
  add_custom_command(
    OUTPUT "${HX_WEB_FONT_FILE}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/fonts"
    COMMAND "${HX_PYFTSUBSET}" "${HX_WEB_FONT_SOURCE}" "--unicodes=${_hx_font_ranges}"
            "--drop-tables+=FFTM" "--output-file=${HX_WEB_FONT_FILE}"
    DEPENDS "${HX_WEB_FONT_SOURCE}"
    COMMENT "Cutting the font down to the game's scripts"
    VERBATIM)
else()
  message(STATUS "pyftsubset not found (Debian package fonttools): packing the whole font")
  set(HX_WEB_FONT_FILE "${HX_WEB_FONT_SOURCE}")
endif()
add_custom_target(hx_web_font DEPENDS "${HX_WEB_FONT_FILE}")

foreach(lib hx_engine hx_game hx_app)
  target_compile_definitions(${lib} PUBLIC "HX_FONT_PATH=\"${HX_WEB_FONT_PATH}\"")
endforeach()

file(GLOB HX_WEB_PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp)
add_executable(hexorbit src/app/main_web.cpp ${HX_WEB_PLATFORM_SOURCES})
target_link_libraries(hexorbit PRIVATE hx_app)
target_include_directories(hexorbit PRIVATE src)
hx_warnings(hexorbit)
add_dependencies(hexorbit hx_web_font)

set(HX_WEB_SHELL "${CMAKE_SOURCE_DIR}/web/shell.html")
set(HX_WEB_LIBRARY "${CMAKE_SOURCE_DIR}/web/hexorbit_library.js")
set(HX_WEB_STORE_LOCK "${CMAKE_SOURCE_DIR}/web/store_lock.js")
set_target_properties(hexorbit PROPERTIES
  SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}"
  LINK_DEPENDS "${HX_WEB_SHELL};${HX_WEB_LIBRARY};${HX_WEB_STORE_LOCK};${HX_WEB_FONT_FILE}")

target_link_options(hexorbit PRIVATE
  "SHELL:--shell-file ${HX_WEB_SHELL}"
  "SHELL:--js-library ${HX_WEB_LIBRARY}"
  "SHELL:--pre-js ${HX_WEB_STORE_LOCK}"
  "SHELL:--preload-file ${HX_WEB_FONT_FILE}@${HX_WEB_FONT_PATH}"
  "SHELL:--closure 0"
  -sENVIRONMENT=web
  -sMINIFY_HTML=0
  # What the page's own script calls (its test hook).
  "-sEXPORTED_RUNTIME_METHODS=['ccall']"
  # The browser's animation frame drives the loop; main returns at once.
  -sEXIT_RUNTIME=0)

# The installable web app: icons drawn by the desktop program (HX_ICON_TOOL, a native build of
# hexorbit: scripts/build-web.sh passes build/release/hexorbit), the about page, the page's app
# script, then web/app/finish.mjs writes the manifest and the service worker over all of it.
set(HX_ICON_TOOL "" CACHE FILEPATH "A native hexorbit that draws the web app's icons ('hexorbit icon')")
set(HX_ABOUT_URL "" CACHE STRING "Address the settings' About link opens; empty: about.html beside the page")
set_property(SOURCE src/settings/link_config.cpp APPEND PROPERTY COMPILE_DEFINITIONS "HX_ABOUT_URL=\"${HX_ABOUT_URL}\"")
if(NOT EXISTS "${HX_ICON_TOOL}")
  message(FATAL_ERROR "HX_ICON_TOOL must name a native hexorbit build (scripts/build-web.sh sets it)")
endif()
find_program(HX_NODE node REQUIRED)
set(HX_WEB_APP_DIR "${CMAKE_SOURCE_DIR}/web/app")
if(NOT EXISTS "${HX_WEB_APP_DIR}/node_modules/workbox-build")
  message(FATAL_ERROR "web/app has no node_modules: run 'npm ci' there (scripts/build-web.sh does)")
endif()

set(_hx_web_icons)
foreach(icon "192;icon-192.png;" "512;icon-512.png;" "512;icon-maskable-512.png;--maskable")
  list(GET icon 0 _size)
  list(GET icon 1 _name)
  list(GET icon 2 _shape)
  set(_png "${CMAKE_BINARY_DIR}/icons/${_name}")
  add_custom_command(OUTPUT "${_png}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/icons"
    COMMAND "${HX_ICON_TOOL}" icon ${_size} "${_png}" ${_shape}
    DEPENDS "${HX_ICON_TOOL}"
    COMMENT "Drawing the web app's ${_name}" VERBATIM)
  list(APPEND _hx_web_icons "${_png}")
endforeach()
configure_file(data/about.html.in "${CMAKE_BINARY_DIR}/about.html" @ONLY)
configure_file("${HX_WEB_APP_DIR}/app.js" "${CMAKE_BINARY_DIR}/app.js" COPYONLY)

add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/sw.js" "${CMAKE_BINARY_DIR}/manifest.webmanifest"
                          "${CMAKE_BINARY_DIR}/version.js"
  COMMAND "${HX_NODE}" "${HX_WEB_APP_DIR}/finish.mjs" --dir "${CMAKE_BINARY_DIR}" --version "${HX_VERSION}"
  DEPENDS hexorbit ${_hx_web_icons} "${CMAKE_BINARY_DIR}/about.html" "${CMAKE_BINARY_DIR}/app.js"
          "${HX_WEB_APP_DIR}/finish.mjs"
  COMMENT "Writing the web app manifest and the offline service worker" VERBATIM)
add_custom_target(hx_web_app ALL DEPENDS "${CMAKE_BINARY_DIR}/sw.js")
