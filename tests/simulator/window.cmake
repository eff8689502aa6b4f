# GUI suites of the main window and start-up; they run under the offscreen platform.
if(TARGET quorbel_simulator)
  add_executable(simulator_window_tests
    ${CMAKE_CURRENT_LIST_DIR}/MainWinFixture.h
    ${CMAKE_CURRENT_LIST_DIR}/StartupTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainWinTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RunControlTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DisasmViewTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileCommandsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClipboardTest.cpp
  )
  # The wiring of the other windows, once their rooms are built.
  if(TARGET quorbel_editor AND TARGET quorbel_help)
    target_sources(simulator_window_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/WindowsWiringTest.cpp)
  endif()
  target_link_libraries(simulator_window_tests PRIVATE
    quorbel_simulator quorbel_gui_test_main GTest::gtest Qt6::Widgets Qt6::Test)
  gtest_discover_tests(simulator_window_tests
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
    DISCOVERY_MODE PRE_TEST)
endif()
