# The desktop package: `cmake --install` puts the program, its about page, a desktop entry, icons
# drawn by the program itself and AppStream metainfo in the standard places; CPack makes a .deb.
include(GNUInstallDirs)

set(HX_APP_ID "org.example.hexorbit" CACHE STRING "Desktop entry, icon and AppStream id")
set(HX_ABOUT_URL "" CACHE STRING "Address the settings' About link opens; empty: the about page shipped with the game")
set(HX_HOMEPAGE "https://hexorbit.example.org" CACHE STRING "Home page named in the metainfo")
set(HX_SCREENSHOT_BASE "https://hexorbit.example.org/screenshots" CACHE STRING
    "Where the metainfo's screenshots (share/hexorbit/screenshots/) are published")

set(HX_DATA_DESTINATION "${CMAKE_INSTALL_DATADIR}/hexorbit")
# The program finds its shipped files from its own folder: bin/ -> share/hexorbit.
file(RELATIVE_PATH HX_SHIPPED_DIR "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}"
     "${CMAKE_INSTALL_PREFIX}/${HX_DATA_DESTINATION}")
set_property(SOURCE src/settings/link_config.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             "HX_ABOUT_URL=\"${HX_ABOUT_URL}\"" "HX_SHIPPED_DIR=\"${HX_SHIPPED_DIR}\"")

# Shipped files sit beside the program in the build tree too, so a build runs as installed.
set(HX_SHIPPED_BUILD "${CMAKE_BINARY_DIR}")
configure_file(data/about.html.in "${HX_SHIPPED_BUILD}/about.html" @ONLY)
configure_file(data/hexorbit.desktop.in "${CMAKE_BINARY_DIR}/desktop/${HX_APP_ID}.desktop" @ONLY)
configure_file(data/metainfo.xml.in "${CMAKE_BINARY_DIR}/desktop/${HX_APP_ID}.metainfo.xml" @ONLY)

# Icons and screenshots, drawn headless by the program just built.
set(HX_ICON_SIZES 64 128 256 512)
set(_hx_drawn)
foreach(size ${HX_ICON_SIZES})
  set(_png "${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps/${HX_APP_ID}.png")
  add_custom_command(OUTPUT "${_png}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps"
    COMMAND hexorbit icon ${size} "${_png}"
    DEPENDS hexorbit
    COMMENT "Drawing the ${size} px icon" VERBATIM)
  list(APPEND _hx_drawn "${_png}")
endforeach()
set(_hx_shots "${CMAKE_BINARY_DIR}/screenshots")
set(_hx_shot_run --headless --seed 7 --store "${_hx_shots}/scratch/prefs.db" --clock 2026-12-23T10:00:00Z)
add_custom_command(OUTPUT "${_hx_shots}/menu.png" "${_hx_shots}/run.png"
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${_hx_shots}/scratch"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${_hx_shots}/scratch"
  COMMAND "${CMAKE_COMMAND}" -E env SDL_AUDIODRIVER=dummy $<TARGET_FILE:hexorbit> ${_hx_shot_run} --frames 121 --scene Menu
          --screenshot "${_hx_shots}/menu.png@120"
  COMMAND "${CMAKE_COMMAND}" -E env SDL_AUDIODRIVER=dummy $<TARGET_FILE:hexorbit> ${_hx_shot_run} --frames 421 --scene 1
          --autoplay --screenshot "${_hx_shots}/run.png@420"
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${_hx_shots}/scratch"
  DEPENDS hexorbit
  COMMENT "Taking the metainfo's screenshots" VERBATIM)
list(APPEND _hx_drawn "${_hx_shots}/menu.png" "${_hx_shots}/run.png")
# Sanitizer builds test the code, not the package: they draw nothing unless asked.
if(HX_SANITIZE)
  add_custom_target(hx_desktop_art DEPENDS ${_hx_drawn})
else()
  add_custom_target(hx_desktop_art ALL DEPENDS ${_hx_drawn})
endif()

install(TARGETS hexorbit RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${HX_SHIPPED_BUILD}/about.html" DESTINATION "${HX_DATA_DESTINATION}")
install(FILES "${_hx_shots}/menu.png" "${_hx_shots}/run.png" DESTINATION "${HX_DATA_DESTINATION}/screenshots")
install(DIRECTORY "${CMAKE_BINARY_DIR}/icons/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
install(FILES "${CMAKE_BINARY_DIR}/desktop/${HX_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_BINARY_DIR}/desktop/${HX_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The .deb: the libraries it links are found by dpkg-shlibdeps; the mixer and the image
# library are opened at run time and the font is read from its package, so those are named.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "hexorbit")
set(CPACK_PACKAGE_VENDOR "The Hexorbit developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait arcade game: steer through shrinking hexagonal rings")
set(CPACK_PACKAGE_DESCRIPTION "The hero circles the centre while hexagonal rings shrink towards it; hold left or right to slip through each ring's opening.")
set(CPACK_PACKAGE_CONTACT "The Hexorbit developers <hexorbit@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${HX_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libsdl2-mixer-2.0-0, libsdl2-image-2.0-0")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "hexorbit")
include(CPack)
