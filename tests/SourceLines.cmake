# Included by the source checks (cmake -P scripts).
# for_each_source_file(<root> <folders> <allowed> <function>): calls
# <function>(<file> <path>) for every .h and .cpp file under the folders (a
# list, relative to root), but for the allowed files (relative to root);
# <file> is the path relative to root.
function(for_each_source_file root folders allowed callback)
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE files ${root}/${folder}/*.h ${root}/${folder}/*.cpp)
    foreach(path IN LISTS files)
      file(RELATIVE_PATH shown ${root} ${path})
      if(NOT shown IN_LIST allowed)
        cmake_language(CALL ${callback} "${shown}" "${path}")
      endif()
    endforeach()
  endforeach()
endfunction()

# for_each_source_line(<root> <folders> <allowed> <function>): calls
# <function>(<file> <number> <line>) for every line of those files but
# comment lines. The line comes with the list's own separator and brackets
# kept out; report_source_line names it as written.
function(for_each_source_line root folders allowed callback)
  set(line_callback ${callback})
  for_each_source_file("${root}" "${folders}" "${allowed}" source_lines_of_file)
endfunction()

# One element a line; line_callback comes from the caller's scope.
function(source_lines_of_file shown path)
  file(READ ${path} content)
  string(REPLACE ";" "<semicolon>" content "${content}")
  string(REPLACE "[" "<open>" content "${content}")
  string(REPLACE "]" "<close>" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "^[ \t]*//")
      cmake_language(CALL ${line_callback} "${shown}" "${number}" "${line}")
    endif()
  endforeach()
endfunction()

# Names a line a check finds: its file, number and what it does (may be
# empty), with the line as it stands in its file.
function(report_source_line shown number line what)
  string(STRIP "${line}" text)
  string(REPLACE "<semicolon>" "" text "${text}")
  string(REPLACE "<open>" "[" text "${text}")
  string(REPLACE "<close>" "]" text "${text}")
  if(what)
    set(text "${what}: ${text}")
  endif()
  set_property(GLOBAL APPEND PROPERTY source_lines_found "${shown}:${number}: ${text}")
endfunction()

# The check's end: the lines found, one a line after the failure's text, or the success's text.
function(end_source_check failure success)
  get_property(found GLOBAL PROPERTY source_lines_found)
  if(found)
    list(JOIN found "\n  " text)
    message(FATAL_ERROR "${failure}:\n  ${text}")
  endif()
  message(STATUS "${success}")
endfunction()
