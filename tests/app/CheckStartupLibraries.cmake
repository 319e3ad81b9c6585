# cmake -DPROGRAM=<program> -DMODULE=<module> -P CheckStartupLibraries.cmake
# The libraries loaded with the program: OpenCV's picture-file and video
# libraries (and the codecs behind them) come only with the module, which
# must sit beside the program.
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE loaded RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "ldd ${PROGRAM} failed")
endif()
foreach(library IN ITEMS libopencv_imgcodecs libopencv_videoio)
  if(loaded MATCHES "${library}")
    message(FATAL_ERROR "${PROGRAM} loads ${library} at start")
  endif()
endforeach()
get_filename_component(folder ${PROGRAM} DIRECTORY)
get_filename_component(name ${MODULE} NAME)
if(NOT EXISTS ${folder}/${name})
  message(FATAL_ERROR "${name} is not beside ${PROGRAM}")
endif()
execute_process(COMMAND ldd ${MODULE} OUTPUT_VARIABLE moduleLoads)
if(NOT moduleLoads MATCHES "libopencv_videoio" OR NOT moduleLoads MATCHES "libopencv_imgcodecs")
  message(FATAL_ERROR "${MODULE} does not bring OpenCV's picture-file and video libraries")
endif()
