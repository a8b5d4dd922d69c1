include(GoogleTest)

# zelkor_add_test(NAME <name> SOURCES <files...> [LIBS <libs...>] [GUI] [AT_2X] [LABELS <labels...>]
#                 [PROPERTIES <ctest property> <value>...])
# One GoogleTest executable; every test in it is registered with ctest, with the environment
# the tests need: the offscreen platform, a private XDG_RUNTIME_DIR and a UTF-8 locale. AT_2X
# registers every test a second time, named ...@2x, with the screen scaled by 2.
# Labels: unit (fast, no window), gui (offscreen windows), browser, xvfb, install, fuzz.
function(zelkor_add_test)
  cmake_parse_arguments(ARG "GUI;AT_2X" "NAME" "SOURCES;LIBS;LABELS;PROPERTIES" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  if(ARG_GUI)
    target_link_libraries(${ARG_NAME} PRIVATE zelkor_test_gui ${ARG_LIBS})
  else()
    target_link_libraries(${ARG_NAME} PRIVATE zelkor_test_core ${ARG_LIBS})
  endif()
  set(labels ${ARG_LABELS})
  if(NOT labels)
    if(ARG_GUI)
      set(labels gui)
    else()
      set(labels unit)
    endif()
  endif()
  set(runtime_dir ${CMAKE_BINARY_DIR}/tests/xdg-runtime)
  file(MAKE_DIRECTORY ${runtime_dir})
  file(CHMOD ${runtime_dir} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(environment "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${runtime_dir};LANG=C.UTF-8;ZELKOR_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZELKOR_BINARY_DIR=${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${ARG_NAME}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      LABELS "${labels}"
      ENVIRONMENT "${environment}"
      ${ARG_PROPERTIES}
  )
  if(ARG_AT_2X)
    gtest_discover_tests(${ARG_NAME}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      TEST_SUFFIX "@2x"
      PROPERTIES
        LABELS "${labels}"
        ENVIRONMENT "${environment};QT_SCALE_FACTOR=2"
        ${ARG_PROPERTIES}
    )
  endif()
endfunction()

# zelkor_add_x_test(NAME <name> SOURCES <files...> WINDOW_MANAGERS <none|openbox...>)
# One GoogleTest executable whose tests run on a real X server: each test starts an Xvfb of its
# own (tests/support/x_test_main.cpp), once per window manager named, which ends the test's name
# (".none", ".openbox"). Label xvfb.
function(zelkor_add_x_test)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;WINDOW_MANAGERS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE zelkor_test_x)
  set(runtime_dir ${CMAKE_BINARY_DIR}/tests/xdg-runtime)
  foreach(manager ${ARG_WINDOW_MANAGERS})
    gtest_discover_tests(${ARG_NAME}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      TEST_SUFFIX .${manager}
      NO_PRETTY_VALUES
      PROPERTIES
        LABELS xvfb
        ENVIRONMENT "ZELKOR_TEST_WINDOW_MANAGER=${manager};XDG_RUNTIME_DIR=${runtime_dir};LANG=C.UTF-8;ZELKOR_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZELKOR_BINARY_DIR=${CMAKE_BINARY_DIR}"
    )
  endforeach()
endfunction()
