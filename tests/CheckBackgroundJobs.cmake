# cmake -DNM=<nm> -DOBJECTS=<object files, '|'-separated> -DALLOWED=<source paths, ','-separated>
#       -DROOT=<source root> -DFOLDERS=<folders, ','-separated> -DLIST=<jobs without a stop>
#       -P CheckBackgroundJobs.cmake
# Every thread is started through BackgroundJobs, each job with its stop.
# Two checks:
# - No object file but BackgroundJobs' own (and those ALLOWED names) calls
#   what starts a thread: QThread::start, QThreadPool::start or tryStart,
#   std::thread, pthread_create, a QtConcurrent engine (QtConcurrent::run,
#   map and their blocking forms, in the caller's object as their templates
#   are). Work shared out and waited for runs on OpenCV's parallel loop.
# - No source file but those ALLOWED starts one by name, where no symbol
#   shows it: QMetaObject::invokeMethod(thread, "start"), a connection to
#   SLOT(start()).
# - Every job started without a stop (withoutStop, threadWithoutStop) is
#   named in LIST with the reason it needs none, and LIST names no other.
# The run-time check (tst_jobthreads) looks at the threads themselves.
cmake_minimum_required(VERSION 3.16)
string(REPLACE "|" ";" objects "${OBJECTS}")
string(REPLACE "," ";" allowed "${ALLOWED}")
string(REPLACE "," ";" folders "${FOLDERS}")

# One pattern for every kind of start, matched on one answer of nm for all
# objects: an nm and a loop over the symbols for each object took minutes
# on a busy machine.
set(start "(QThread::start|QThreadPool::start|QThreadPool::tryStart|std::thread::_M_start_thread|QtConcurrent::ThreadEngineBase::startThread)\\(|[ \t]U[ \t]+pthread_create")

set(found)
set(read)
foreach(object IN LISTS objects)
  set(skip FALSE)
  foreach(source IN LISTS allowed)
    if(object MATCHES "/${source}\\.o(bj)?$")
      set(skip TRUE)
    endif()
  endforeach()
  if(NOT skip)
    list(APPEND read "${object}")
  endif()
endforeach()
if(read)
  # Once for all objects, each line led by its object's path.
  execute_process(COMMAND ${NM} -A -C --undefined-only ${read}
                  OUTPUT_VARIABLE symbols RESULT_VARIABLE failed ERROR_VARIABLE error)
  if(failed)
    message(FATAL_ERROR "${NM} could not read the objects: ${error}")
  endif()
  string(REPLACE ";" "<semicolon>" symbols "\n${symbols}")
  string(REGEX MATCHALL "\n[^\n]*(${start})[^\n]*" lines "${symbols}")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^\n([^:]+\\.o(bj)?):[ \t]*U[ \t]+(.*)$")
      message(FATAL_ERROR "${NM} said what is not read here: ${line}")
    endif()
    set(symbol "${CMAKE_MATCH_3}")
    string(REGEX REPLACE "^.*/CMakeFiles/[^/]+\\.dir/(\\./)?" "" shown "${CMAKE_MATCH_1}")
    list(APPEND found "${shown}: ${symbol}")
  endforeach()
endif()

# The names in the list, one "name: reason" a line, '#' comments.
file(STRINGS ${LIST} entries)
set(listed)
foreach(entry IN LISTS entries)
  if(entry MATCHES "^[ \t]*(#|$)")
    continue()
  endif()
  if(NOT entry MATCHES "^([^:]+):[ \t]*[^ \t]")
    message(FATAL_ERROR "${LIST}: not \"name: reason\": ${entry}")
  endif()
  list(APPEND listed "${CMAKE_MATCH_1}")
endforeach()

set(space "[ \t\r\n]*")
set(named)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(path IN LISTS files)
    file(READ ${path} content)
    string(REGEX MATCHALL "[Ww]ithoutStop${space}\\(${space}\"[^\"]*\"" calls "${content}")
    file(RELATIVE_PATH shown ${ROOT} ${path})
    string(REGEX MATCHALL "invokeMethod${space}\\([^;]*\"start\"|SLOT${space}\\(${space}start${space}\\(" byName "${content}")
    if(byName AND NOT shown IN_LIST allowed)
      foreach(call IN LISTS byName)
        string(REGEX REPLACE "[ \t\r\n]+" " " call "${call}")
        list(APPEND found "${shown}: started by name: ${call}")
      endforeach()
    endif()
    foreach(call IN LISTS calls)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\"$" "\\1" name "${call}")
      list(APPEND named "${name}")
      if(NOT name IN_LIST listed)
        list(APPEND found "${shown}: \"${name}\" is started without a stop and not in the list")
      endif()
    endforeach()
  endforeach()
endforeach()
foreach(name IN LISTS listed)
  if(NOT name IN_LIST named)
    list(APPEND found "\"${name}\" is in the list of jobs without a stop, but no such job is started")
  endif()
endforeach()

if(found)
  list(SORT found)
  list(JOIN found "\n  " text)
  message(FATAL_ERROR "Threads started outside BackgroundJobs, or jobs without a stop not in the list:\n  ${text}")
endif()
message(STATUS "Every thread is started through BackgroundJobs, and every job without a stop is in the list")
