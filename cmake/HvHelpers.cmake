# hv_test_dir(<dir> <target> [LIBS ...] [INTERNAL ...]): one GoogleTest executable made of every
# .cpp in <dir>, registered with CTest test by test. Each test directory owns its executable, so
# adding a test file never means editing a shared list.
#
# The library exports nothing but its listed names, so a test of an internal routine (a layout
# function, DrawBevel) names that routine's source under INTERNAL, relative to src/: the file is
# compiled into the test, which then includes the library's internal headers as the library does.
#
# In the Windows build the same executable is made against the real DLL, to run under Wine
# (tests/support/windows/run-windows-tests); directories and files that tests/support/windows/
# left-out.txt names are not built there.
function(hv_test_dir dir target)
  cmake_parse_arguments(ARG "" "" "LIBS;INTERNAL" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  if(WIN32)
    hv_windows_left_out("${CMAKE_CURRENT_SOURCE_DIR}/${dir}" sources)
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  if(ARG_INTERNAL)
    list(TRANSFORM ARG_INTERNAL PREPEND "${PROJECT_SOURCE_DIR}/src/")
    target_sources(${target} PRIVATE ${ARG_INTERNAL})
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/src")
  endif()
  if(WIN32)
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} hv_test_support hv_test_main
                                            GTest::gtest GTest::gmock)
    target_link_options(${target} PRIVATE -static)
    set_property(GLOBAL APPEND PROPERTY HV_TEST_PROGRAMS "$<TARGET_FILE:${target}>")
    return()
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} hv_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  # The library's tests (not the stand-in's own) are the ones the run under Wine counts.
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
  if(NOT rel MATCHES "^\\.\\.")
    set_property(GLOBAL APPEND PROPERTY HV_TEST_PROGRAMS "$<TARGET_FILE:${target}>")
  endif()
  # One value per property: gtest_discover_tests passes a list's items on as separate words,
  # and the second item of an ENVIRONMENT list would be read as a property name.
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "HVCTRL32_REGISTRY=${CMAKE_CURRENT_BINARY_DIR}/${target}.reg"
               ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=set:detect_leaks=1")
endfunction()

# hv_subdirs(<dir> <var>): the immediate subdirectories of <dir>.
function(hv_subdirs dir var)
  file(GLOB children LIST_DIRECTORIES true "${dir}/*")
  set(result "")
  foreach(child ${children})
    if(IS_DIRECTORY "${child}")
      get_filename_component(name "${child}" NAME)
      list(APPEND result "${name}")
    endif()
  endforeach()
  list(SORT result)
  set(${var} "${result}" PARENT_SCOPE)
endfunction()

# hv_windows_left_out(<dir> <sources-var>): empties <sources-var> when left-out.txt names <dir>
# (as "name/", relative to tests/), and drops the files it names ("name/file.cpp").
function(hv_windows_left_out dir var)
  file(STRINGS "${PROJECT_SOURCE_DIR}/tests/support/windows/left-out.txt" lines REGEX "^[^#]")
  get_filename_component(dir "${dir}" ABSOLUTE)
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/tests" "${dir}")
  set(sources ${${var}})
  foreach(line ${lines})
    string(REGEX MATCH "^[^ \t]+" pattern "${line}")
    if(pattern STREQUAL "${rel}/")
      set(sources "")
    elseif(pattern MATCHES "\\.cpp$")
      list(REMOVE_ITEM sources "${PROJECT_SOURCE_DIR}/tests/${pattern}")
    endif()
  endforeach()
  set(${var} "${sources}" PARENT_SCOPE)
endfunction()
