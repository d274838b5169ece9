cmake_policy(SET CMP0057 NEW) # IN_LIST
# Fails when a file of the core includes a header of Qt Gui or Qt Widgets, by any spelling:
# <QtWidgets/QWidget>, <QWidget>, "qwidget.h", <QtGui>. The link check alone misses a header
# that only declares, or inline code that needs no library.
#
# Input: KERN_LISTE (a file naming one source per line), GUI_LISTE (a file with the lower-case
# names of every header of those two modules, one per line), STEMPEL (touched on success).
file(STRINGS "${KERN_LISTE}" quellen)
file(STRINGS "${GUI_LISTE}" gui_namen)
set(verbotene_module qtgui qtwidgets qtopengl qtopenglwidgets qtcharts qtmultimediawidgets qtprintsupport)

set(funde)
foreach(quelle IN LISTS quellen)
  file(STRINGS "${quelle}" zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(zeile IN LISTS zeilen)
    if(NOT zeile MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
      continue()
    endif()
    string(TOLOWER "${CMAKE_MATCH_1}" pfad)
    string(REPLACE "\\" "/" pfad "${pfad}")
    get_filename_component(name "${pfad}" NAME)
    string(REGEX MATCH "^[^/]+" erster "${pfad}")
    if(erster IN_LIST verbotene_module OR name IN_LIST verbotene_module OR name IN_LIST gui_namen)
      list(APPEND funde "${quelle}: ${zeile}")
    endif()
  endforeach()
endforeach()

if(funde)
  list(JOIN funde "\n  " text)
  message(FATAL_ERROR "The core must not include Qt Gui or Qt Widgets headers:\n  ${text}")
endif()
file(TOUCH "${STEMPEL}")
