# cmake -DROOT=<source root> -DFOLDERS=<folders, ','-separated> -DALLOWED=<files, ','-separated>
#       [-DPAINTING=<files, ','-separated>] -P CheckPrintedFiles.cmake
# A printed file is written through the program's writer: Qt's PDF output
# writes in place and keeps a failed write to itself, so on a full disk a
# sound file is replaced by a broken one. Reported here: every line outside
# ALLOWED (files relative to ROOT) that names a printer, a PDF writer, a
# print dialog or preview, a print engine, or gives a printer a file. In
# PAINTING, files that only paint on a printer or a PDF writer of a memory
# buffer, still each line that gives a printer a file or a PDF writer a name.
cmake_minimum_required(VERSION 3.18)
include(${CMAKE_CURRENT_LIST_DIR}/SourceLines.cmake)
string(REPLACE "," ";" folders "${FOLDERS}")
string(REPLACE "," ";" allowed "${ALLOWED}")
string(REPLACE "," ";" painting "${PAINTING}")

function(check_line shown number line)
  if(shown IN_LIST painting)
    if(line MATCHES "setOutputFileName[ \t]*\\("
       OR line MATCHES "QPdfWriter([ \t]+[A-Za-z_0-9]+)?[ \t]*[({][ \t]*[^&) \t}]")
      report_source_line("${shown}" "${number}" "${line}" "")
    endif()
  elseif(line MATCHES "Q(Printer|PdfWriter|PagedPaintDevice|PrintDialog|PrintPreviewDialog|PrintPreviewWidget|PrintEngine|PageSetupDialog)([^A-Za-z_0-9]|$)"
     OR line MATCHES "setOutputFileName[ \t]*\\(")
    report_source_line("${shown}" "${number}" "${line}" "")
  endif()
endfunction()
for_each_source_line("${ROOT}" "${folders}" "${allowed}" check_line)
end_source_check("Printing outside the checked paths (a printer's file goes through PrintedFile, a PDF drawn in memory through FileSaver)"
                 "Every printed file goes through the program's writer")
