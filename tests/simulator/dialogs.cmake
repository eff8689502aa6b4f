# GUI suites of the Clear dialog and the one-instruction dialog.
foreach(suite clear_dialog_test assemble_dialog_test)
  if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${suite}.cpp)
    add_executable(simulator_${suite} ${CMAKE_CURRENT_LIST_DIR}/${suite}.cpp)
    target_link_libraries(simulator_${suite} PRIVATE
      quorbel_simulator_dialogs quorbel_gui_test_main GTest::gtest Qt6::Widgets Qt6::Test)
    gtest_discover_tests(simulator_${suite} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  endif()
endforeach()
