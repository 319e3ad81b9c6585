# cmake -DROOT=<source root> -DFOLDERS=<folders, ','-separated> -DALLOWED=<files, ','-separated>
#       -P CheckPictureReaders.cmake
# A user's picture is read by its path only through the program's bounded
# reader: a decoder given a path reserves what the file's header claims and
# works as long as its data asks. Reported here: an image, pixmap or icon
# made from a path, an image loaded from one, an image reader given a file
# name, OpenCV's imread. ALLOWED names the files (relative to ROOT) that may.
cmake_minimum_required(VERSION 3.18)
include(${CMAKE_CURRENT_LIST_DIR}/SourceLines.cmake)
string(REPLACE "," ";" folders "${FOLDERS}")
string(REPLACE "," ";" allowed "${ALLOWED}")
set(name "[A-Za-z_][A-Za-z_0-9]*")
# What a path is called: the argument is taken for a path when its text names one.
set(pathy "[A-Za-z_0-9.>()-]*([Pp]ath|[Ff]ile[Nn]ame|[Ff]ile\\(|[Pp]icked|[Cc]hosen)")

function(check_line shown number line)
  set(what)
  if(line MATCHES "imread[ \t]*\\(")
    set(what "OpenCV's imread")
  elseif(line MATCHES "QImageReader[ \t]+${name}[ \t]*[({][ \t]*[^&) \t}]")
    set(what "an image reader given a file name")
  elseif(line MATCHES "[Rr]eader[ \t]*(\\.|->)[ \t]*setFileName[ \t]*\\(")
    set(what "an image reader given a file name")
  elseif(line MATCHES "(QImage|QPixmap)::load[ \t]*\\(" OR line MATCHES "\\.load[ \t]*\\([ \t]*${pathy}")
    set(what "a picture loaded from a path")
  elseif(line MATCHES "Q(Image|Pixmap|Icon)([ \t]+${name})?[ \t]*[({][ \t]*(${pathy})")
    # The program's own icons are read as Qt reads them.
    if(NOT CMAKE_MATCH_3 MATCHES "[Ii]con")
      set(what "a picture made from a path")
    endif()
  endif()
  if(what)
    report_source_line("${shown}" "${number}" "${line}" "${what}")
  endif()
endfunction()
for_each_source_line("${ROOT}" "${folders}" "${allowed}" check_line)
end_source_check("Pictures read by their path outside the bounded reader"
                 "Every picture is read through the bounded reader")
