# What lupdate reads, for the translations and their check alike: the core's
# folders, whose marked texts (VELMORA_TEXT, platform/files/CoreText.h) it takes as
# QT_TRANSLATE_NOOP, and the Qt side's. Set VELMORA_ROOT before including.
set(VELMORA_TEXT_FOLDERS game setup computer platform platform/files ui)
set(VELMORA_TEXT_SOURCES "")
# A script (the check) globs afresh each run; a build globs again when a file
# comes or goes.
if(CMAKE_SCRIPT_MODE_FILE)
  set(rescan "")
else()
  set(rescan CONFIGURE_DEPENDS)
endif()
foreach(folder ${VELMORA_TEXT_FOLDERS})
  file(GLOB found ${rescan} ${VELMORA_ROOT}/${folder}/*.cpp ${VELMORA_ROOT}/${folder}/*.h)
  list(APPEND VELMORA_TEXT_SOURCES ${found})
endforeach()
set(VELMORA_LUPDATE_OPTIONS -source-language ja_JP -no-obsolete -locations none
  -tr-function-alias QT_TRANSLATE_NOOP+=VELMORA_TEXT)
