# GoogleTest for the Windows build: Debian's googletest package installs its sources in
# /usr/src/googletest, and they are compiled here with the mingw toolchain, statically, so a
# test program needs no DLL but HVCTRL32.dll. Its CMake file names the targets as
# find_package(GTest) does (GTest::gtest, GTest::gmock), so the tests' CMake files read the
# same in both builds.
set(HV_GOOGLETEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest's sources")
if(NOT EXISTS "${HV_GOOGLETEST_SOURCE}/CMakeLists.txt")
  message(FATAL_ERROR "GoogleTest's sources are not in ${HV_GOOGLETEST_SOURCE} "
                      "(tools/install-deps installs the googletest package)")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory("${HV_GOOGLETEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
foreach(lib gtest gmock)
  # GoogleTest's own code is not held to the project's warnings.
  target_compile_options(${lib} PRIVATE -w)
endforeach()
