# cmake -DROOT=<source root> -DFOLDERS=<folders, ','-separated> -DALLOWED=<files, ','-separated>
#       -P CheckPrintedFiles.cmake
# A printed file is written through the program's writer: Qt's PDF output
# writes in place and keeps a failed write to itself, so on a full disk a
# sound file is replaced by a broken one. Reported here: every line outside
# ALLOWED (files relative to ROOT) that names a printer, a PDF writer, a
# print dialog or preview, a print engine, or gives a printer a file.
cmake_minimum_required(VERSION 3.16)
string(REPLACE "," ";" folders "${FOLDERS}")
string(REPLACE "," ";" allowed "${ALLOWED}")
set(found)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(path IN LISTS files)
    file(RELATIVE_PATH shown ${ROOT} ${path})
    if(shown IN_LIST allowed)
      continue()
    endif()
    # One element a line: the list's own separator and brackets are kept out.
    file(READ ${path} content)
    string(REPLACE ";" "<semicolon>" content "${content}")
    string(REPLACE "[" "<open>" content "${content}")
    string(REPLACE "]" "<close>" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "^[ \t]*//")
        continue()
      endif()
      if(line MATCHES "Q(Printer|PdfWriter|PagedPaintDevice|PrintDialog|PrintPreviewDialog|PrintPreviewWidget|PrintEngine|PageSetupDialog)([^A-Za-z_0-9]|$)"
         OR line MATCHES "setOutputFileName[ \t]*\\(")
        string(STRIP "${line}" text)
        string(REPLACE "<semicolon>" "" text "${text}")
        string(REPLACE "<open>" "[" text "${text}")
        string(REPLACE "<close>" "]" text "${text}")
        list(APPEND found "${shown}:${number}: ${text}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(found)
  list(JOIN found "\n  " text)
  message(FATAL_ERROR "Printing outside the checked paths (a printer's file goes through PrintedFile, "
                      "a PDF drawn in memory through FileSaver):\n  ${text}")
endif()
message(STATUS "Every printed file goes through the program's writer")
