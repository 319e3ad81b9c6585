# cmake -DROOT=<source root> -DFOLDERS=<folders, ','-separated> -DALLOWED=<files, ','-separated>
#       -P CheckWindowLists.cmake
# The application's windows are gone through only by TopLevelWindows: a
# list of them taken at once goes stale as soon as one close or hide in it
# deletes another further on (a window takes the views shown inside it
# along), and the next touch is of freed memory. Reported here: every
# other call of QApplication's topLevelWidgets or allWidgets.
cmake_minimum_required(VERSION 3.18)
include(${CMAKE_CURRENT_LIST_DIR}/SourceLines.cmake)
string(REPLACE "," ";" folders "${FOLDERS}")
string(REPLACE "," ";" allowed "${ALLOWED}")

function(check_line shown number line)
  if(line MATCHES "(topLevelWidgets|allWidgets)[ \t]*\\(")
    report_source_line("${shown}" "${number}" "${line}" "a list of the windows (or widgets) taken at once")
  endif()
endfunction()
for_each_source_line("${ROOT}" "${folders}" "${allowed}" check_line)
end_source_check("Windows gone through outside TopLevelWindows"
                 "Every list of the windows is gone through by TopLevelWindows")
