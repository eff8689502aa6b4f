# cmake -DPROGRAM=p -DARGS="a;b" -DSTATUS=n -P ExpectStatus.cmake: runs the
# program without a display and fails unless it exits with status n.
set(ENV{DISPLAY} "")
set(ENV{WAYLAND_DISPLAY} "")
set(ENV{QT_QPA_PLATFORM} xcb)
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "${PROGRAM} ${ARGS}: exit status ${status}, expected ${STATUS}\n${err}")
endif()
