# cmake -DROOT=<source root> -DFOLDERS=<folders, ','-separated> -DALLOWED=<files, ','-separated>
#       -P CheckDxfQuestions.cmake
# Every choice the DXF window asks gives up work on its Yes (a drawing not
# saved, what a file held that its save cannot keep): each is asked through
# DxfQuestion, which takes no key typed before the question showed.
# Reported here: every other question, and every other message that offers
# more than one button, from Prompt's name to the end of its statement.
cmake_minimum_required(VERSION 3.18)
include(${CMAKE_CURRENT_LIST_DIR}/SourceLines.cmake)
string(REPLACE "," ";" folders "${FOLDERS}")
string(REPLACE "," ";" allowed "${ALLOWED}")

set(asking "Prompt::(question|warning|critical|information|message)[ \t\r\n]*\\(")
function(check_questions_in shown path)
  # A statement ends at its semicolon: one character stands for it, none
  # is read as a list's separator.
  file(READ ${path} content)
  string(REPLACE "`" "'" content "${content}")
  string(REPLACE ";" "`" content "${content}")
  string(REPLACE "[" "<open>" content "${content}")
  string(REPLACE "]" "<close>" content "${content}")
  string(LENGTH "${content}" length)
  set(rest "${content}")
  while(rest MATCHES "${asking}")
    string(FIND "${rest}" "${CMAKE_MATCH_0}" at)
    string(SUBSTRING "${rest}" ${at} -1 rest)
    string(FIND "${rest}" "`" end)
    string(SUBSTRING "${rest}" 0 ${end} call)
    if(call MATCHES "^Prompt::question" OR call MATCHES "\\|")
      string(LENGTH "${rest}" left)
      math(EXPR before "${length} - ${left}")
      string(SUBSTRING "${content}" 0 ${before} head)
      string(REGEX REPLACE "[^\n]" "" breaks "${head}")
      string(LENGTH "${breaks}" number)
      math(EXPR number "${number} + 1")
      string(REGEX REPLACE "\n.*" "" first "${call}")
      report_source_line("${shown}" "${number}" "${first}" "a choice asked outside DxfQuestion")
    endif()
    string(SUBSTRING "${rest}" 1 -1 rest)
  endwhile()
endfunction()
for_each_source_file("${ROOT}" "${folders}" "${allowed}" check_questions_in)
end_source_check("DXF window questions that take a key typed before them"
                 "Every choice of the DXF window is asked through DxfQuestion")
