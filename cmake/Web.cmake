# The browser build: hexorbit.html/.js/.wasm/.data from the web driver and hx_app.

# The game's one font, preloaded into the page's file system.
set(HX_WEB_FONT_SOURCE "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH
    "Font file packed into hexorbit.data")
set(HX_WEB_FONT_PATH "/fonts/DejaVuSans.ttf")
if(NOT EXISTS "${HX_WEB_FONT_SOURCE}")
  message(FATAL_ERROR "${HX_WEB_FONT_SOURCE} is missing (Debian package fonts-dejavu-core)")
endif()
foreach(lib hx_engine hx_game hx_app)
  if(TARGET ${lib})
    target_compile_definitions(${lib} PUBLIC "HX_FONT_PATH=\"${HX_WEB_FONT_PATH}\"")
  endif()
endforeach()

file(GLOB HX_WEB_PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp)
add_executable(hexorbit src/app/main_web.cpp ${HX_WEB_PLATFORM_SOURCES})
target_link_libraries(hexorbit PRIVATE hx_app)
target_include_directories(hexorbit PRIVATE src)
hx_warnings(hexorbit)

set(HX_WEB_SHELL "${CMAKE_SOURCE_DIR}/web/shell.html")
set(HX_WEB_LIBRARY "${CMAKE_SOURCE_DIR}/web/hexorbit_library.js")
set_target_properties(hexorbit PROPERTIES
  SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}"
  LINK_DEPENDS "${HX_WEB_SHELL};${HX_WEB_LIBRARY}")

target_link_options(hexorbit PRIVATE
  "SHELL:--shell-file ${HX_WEB_SHELL}"
  "SHELL:--js-library ${HX_WEB_LIBRARY}"
  "SHELL:--preload-file ${HX_WEB_FONT_SOURCE}@${HX_WEB_FONT_PATH}"
  "SHELL:--closure 0"
  -sENVIRONMENT=web
  -sMINIFY_HTML=0
  # What the page's own script calls (its test hook).
  "-sEXPORTED_RUNTIME_METHODS=['ccall']"
  # The browser's animation frame drives the loop; main returns at once.
  -sEXIT_RUNTIME=0)
