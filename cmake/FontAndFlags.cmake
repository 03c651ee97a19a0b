# The font and the flags come from their packages, into the share folder.
set(share ${PROJECT_BINARY_DIR}/share/scrapwing)

find_path(PLAY_FONT_FOLDER Play-Bold.ttf PATHS ${CMAKE_SYSTEM_PREFIX_PATH} PATH_SUFFIXES share/fonts/truetype/play
          REQUIRED)
file(COPY ${PLAY_FONT_FOLDER}/Play-Bold.ttf ${PLAY_FONT_FOLDER}/Play-Regular.ttf DESTINATION ${share}/fonts)

find_path(FLAG_FOLDER us.png PATHS ${CMAKE_SYSTEM_PREFIX_PATH} PATH_SUFFIXES share/iso-flags-png-320x240 REQUIRED)
file(GLOB flags ${FLAG_FOLDER}/[a-z][a-z].png)
file(MAKE_DIRECTORY ${share}/flags)
foreach(flag ${flags})
    cmake_path(GET flag STEM country)
    file(COPY_FILE ${flag} ${share}/flags/${country}_2x.png ONLY_IF_DIFFERENT)
endforeach()
