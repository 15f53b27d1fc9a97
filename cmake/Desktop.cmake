# Vantrak on a freedesktop desktop: the desktop entry, the icon theme's icons, the AppStream
# metainfo, the manual page and the help document, installed under the standard folders.
include(GNUInstallDirs)

set(VANTRAK_ICON_SIZES 16 22 24 32 48 64 128 256)
set(_desktop ${PROJECT_SOURCE_DIR}/desktop)

# The PNG icons are rendered from the SVG at build time, with Qt's own SVG renderer.
add_executable(vantrak_rendericon ${PROJECT_SOURCE_DIR}/tools/rendericon.cpp)
target_link_libraries(vantrak_rendericon PRIVATE Qt6::Gui Qt6::Svg)
vantrak_warnings(vantrak_rendericon)
set(_pngs)
foreach(size IN LISTS VANTRAK_ICON_SIZES)
  set(png ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps/vantrak.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps
    COMMAND vantrak_rendericon ${_desktop}/vantrak.svg ${size} ${png}
    DEPENDS vantrak_rendericon ${_desktop}/vantrak.svg
    COMMENT "Rendering the ${size} px icon" VERBATIM)
  list(APPEND _pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(vantrak_icons ALL DEPENDS ${_pngs})

install(FILES ${_desktop}/vantrak.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_desktop}/vantrak.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${_desktop}/org.vantrak.Vantrak.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_desktop}/vantrak.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The program reads its help from its resources; the same pages are installed to be read
# without it.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vantrak/help)
