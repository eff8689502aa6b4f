# The main window with start-up (quorbel_simulator) and the program (Vantle).
add_library(quorbel_simulator STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Startup.cpp ${CMAKE_CURRENT_LIST_DIR}/Startup.h
  ${CMAKE_CURRENT_LIST_DIR}/MainWin.cpp ${CMAKE_CURRENT_LIST_DIR}/MainWin.h
  ${CMAKE_CURRENT_LIST_DIR}/DisasmList.cpp ${CMAKE_CURRENT_LIST_DIR}/DisasmList.h
  ${CMAKE_CURRENT_LIST_DIR}/LabelGrid.cpp ${CMAKE_CURRENT_LIST_DIR}/LabelGrid.h
  ${CMAKE_CURRENT_LIST_DIR}/ButtonImages.cpp ${CMAKE_CURRENT_LIST_DIR}/ButtonImages.h
)
target_link_libraries(quorbel_simulator PUBLIC quorbel_controls quorbel_machine Qt6::Widgets)
if(TARGET quorbel_simulator_dialogs)
  target_link_libraries(quorbel_simulator PUBLIC quorbel_simulator_dialogs)
endif()
if(TARGET quorbel_editor)
  target_link_libraries(quorbel_simulator PUBLIC quorbel_editor)
  target_compile_definitions(quorbel_simulator PRIVATE QUORBEL_HAVE_EDITOR=1)
endif()
if(TARGET quorbel_help)
  target_link_libraries(quorbel_simulator PUBLIC quorbel_help)
  target_compile_definitions(quorbel_simulator PRIVATE QUORBEL_HAVE_HELP=1)
endif()

add_executable(Vantle ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(Vantle PRIVATE quorbel_simulator)
