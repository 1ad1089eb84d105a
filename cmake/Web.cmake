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
