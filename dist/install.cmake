# Installing the game (cmake --install; scripts/package builds the Debian
# packages from it). Everything lands under GNUInstallDirs: the program in bin/
# (games/ in the packages), its assets in share/starhall, the menu entry,
# icons, AppStream metainfo and the man page.
set(STAR_APP_ID com.brontel.star)

if(TARGET starhall)
  # The game's core, libstarhall.so, is the program's private library: it sits
  # in lib/starhall, where starhall looks for it relative to itself.
  set(star_private_libdir ${CMAKE_INSTALL_LIBDIR}/starhall)
  file(RELATIVE_PATH star_bin_to_lib ${CMAKE_INSTALL_FULL_BINDIR}
    ${CMAKE_INSTALL_PREFIX}/${star_private_libdir})
  set_target_properties(starhall PROPERTIES INSTALL_RPATH "$ORIGIN/${star_bin_to_lib}")
  install(TARGETS starhall RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS starhall_library LIBRARY DESTINATION ${star_private_libdir} NAMELINK_SKIP)
  # The icons are installed where menus look for them, not with the game's assets.
  install(DIRECTORY ${STAR_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/starhall
    PATTERN desktop EXCLUDE)
  foreach(size 16 24 32 48 64 128 256 512)
    install(FILES ${STAR_ASSET_DIR}/desktop/icons/starhall-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME starhall.png)
  endforeach()
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/starhall.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME ${STAR_APP_ID}.desktop)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/${STAR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/starhall.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/starhall.zh_CN.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/zh_CN/man6
    RENAME starhall.6)

  # ./check installs into a temporary prefix and plays the installed copy.
  if(STAR_TESTS)
    add_test(NAME installed_copy_plays
      COMMAND ${CMAKE_CURRENT_LIST_DIR}/installed_copy_test.sh ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_LIST_DIR}/smoke.script
              ${CMAKE_CROSSCOMPILING_EMULATOR})
    set_tests_properties(installed_copy_plays PROPERTIES RUN_SERIAL TRUE)
  endif()
endif()
