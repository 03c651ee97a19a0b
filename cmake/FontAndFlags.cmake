# The font and the flags come from their packages, into the share folder.
set(share ${PROJECT_BINARY_DIR}/share/scrapwing)

find_path(PLAY_FONT_FOLDER Play-Bold.ttf PATHS ${CMAKE_SYSTEM_PREFIX_PATH} PATH_SUFFIXES share/fonts/truetype/play
          REQUIRED)
file(COPY ${PLAY_FONT_FOLDER}/Play-Bold.ttf ${PLAY_FONT_FOLDER}/Play-Regular.ttf DESTINATION ${share}/fonts)

find_path(FLAG_FOLDER us.png PATHS ${CMAKE_SYSTEM_PREFIX_PATH} PATH_SUFFIXES share/iso-flags-png-320x240 REQUIRED)
# With the badge, these fill the six rows of the country screen.
set(countries ae ar at au be br ca ch cl cn co cz de dk eg es fi fr gb gr hk hu id ie il in it jp ke kr mx my ng nl no nz
              pe ph pk pl pt ro ru sa se sg th tr tw ua us vn za)
file(REMOVE_RECURSE ${share}/flags)
file(MAKE_DIRECTORY ${share}/flags)
foreach(country ${countries})
    file(COPY_FILE ${FLAG_FOLDER}/${country}.png ${share}/flags/${country}_2x.png)
endforeach()
