# cmake -DROOT=<source root> -DFOLDERS=<folders, ','-separated> -DALLOWED=<files, ','-separated>
#       -P CheckPrintedFiles.cmake
# A printed file is written through the program's writer: Qt's PDF output
# writes in place and keeps a failed write to itself, so on a full disk a
# sound file is replaced by a broken one. Reported here: every line outside
# ALLOWED (files relative to ROOT) that names a printer, a PDF writer, a
# print dialog or preview, a print engine, or gives a printer a file.
cmake_minimum_required(VERSION 3.18)
include(${CMAKE_CURRENT_LIST_DIR}/SourceLines.cmake)
string(REPLACE "," ";" folders "${FOLDERS}")
string(REPLACE "," ";" allowed "${ALLOWED}")

function(check_line shown number line)
  if(line MATCHES "Q(Printer|PdfWriter|PagedPaintDevice|PrintDialog|PrintPreviewDialog|PrintPreviewWidget|PrintEngine|PageSetupDialog)([^A-Za-z_0-9]|$)"
     OR line MATCHES "setOutputFileName[ \t]*\\(")
    source_line_text(text "${line}")
    set_property(GLOBAL APPEND PROPERTY printing "${shown}:${number}: ${text}")
  endif()
endfunction()
for_each_source_line("${ROOT}" "${folders}" "${allowed}" check_line)

get_property(found GLOBAL PROPERTY printing)
if(found)
  list(JOIN found "\n  " text)
  message(FATAL_ERROR "Printing outside the checked paths (a printer's file goes through PrintedFile, "
                      "a PDF drawn in memory through FileSaver):\n  ${text}")
endif()
message(STATUS "Every printed file goes through the program's writer")
