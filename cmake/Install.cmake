# The programs look for share/scrapwing beside their own folder, so an installed tree can be moved anywhere.
set(built ${PROJECT_BINARY_DIR}/share/scrapwing)

install(TARGETS scrapwing scrapwing-server RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content DESTINATION share/scrapwing
        REGEX "/content/(music|sounds)$" EXCLUDE)
install(DIRECTORY ${built}/sounds ${built}/fonts ${built}/flags DESTINATION share/scrapwing)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/scrapwing.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/scrapwing.svg DESTINATION share/icons/hicolor/scalable/apps)
# The terms of the packages whose font, flags, instruments and voice the game carries go along with it.
foreach(package fonts-play iso-flags-png-320x240 timgm6mb-soundfont espeak-ng)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/scrapwing RENAME ${package}.copyright
            OPTIONAL)
endforeach()
