# The Clear dialog and the one-instruction dialog.
add_library(quorbel_simulator_dialogs STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Clear.cpp ${CMAKE_CURRENT_LIST_DIR}/Clear.h
  ${CMAKE_CURRENT_LIST_DIR}/Assembler.cpp ${CMAKE_CURRENT_LIST_DIR}/Assembler.h
)
target_link_libraries(quorbel_simulator_dialogs PUBLIC quorbel_controls quorbel_machine Qt6::Widgets)
