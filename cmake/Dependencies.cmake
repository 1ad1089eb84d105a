# Every third-party library comes from the distribution's packages.
add_library(hx_deps INTERFACE)
find_package(Threads REQUIRED)
if(EMSCRIPTEN)
  include(cmake/WebDependencies.cmake OPTIONAL)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf)
  # The mixer and the image library are opened on first use (engine/platform/late_library.hpp),
  # after the first frame: only their headers here.
  pkg_check_modules(SDL2_LATE REQUIRED sdl2 SDL2_mixer SDL2_image)
  target_include_directories(hx_deps INTERFACE ${SDL2_LATE_INCLUDE_DIRS})
  pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
  # Share codes of recorded runs are deflated.
  pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
  # Reminders reach the desktop's notification daemon over the session bus.
  pkg_check_modules(DBUS REQUIRED IMPORTED_TARGET dbus-1)
  find_package(box2d REQUIRED)
  find_package(fmt REQUIRED)
  target_link_libraries(hx_deps INTERFACE PkgConfig::SDL2 PkgConfig::SQLITE3 PkgConfig::ZLIB PkgConfig::DBUS box2d::box2d fmt::fmt
                        Threads::Threads)
endif()
