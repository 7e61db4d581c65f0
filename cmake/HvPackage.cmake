# What `cmake --install` gives a host developer, and the CMake package and pkg-config file
# that find it.
#
# Windows: bin/HVCTRL32.dll (and HVCTRL32.dll.debug), lib/libHVCTRL32.dll.a for MinGW,
# lib/HVCTRL32.lib (the common format) and lib/HVCTRL32.def (the common syntax) for other
# toolchains, include/hvctrl32.h.
# Linux: lib/libhvctrl32.so and lib/libstandin.so, include/hvctrl32.h, and the stand-in's
# Win32 headers in include/hvctrl32-platform (windows.h and standin.h with their parts).
# Both: lib/cmake/HVCTRL32 (find_package(HVCTRL32) gives the imported target
# HVCTRL32::hvctrl32, and the toolchain files of the two builds lie beside it); Linux also
# lib/pkgconfig/hvctrl32.pc, whose link line puts the library's folder in the run path.
include(CMakePackageConfigHelpers)

set(HV_PACKAGE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/HVCTRL32")

install(FILES "${PROJECT_SOURCE_DIR}/include/hvctrl32.h" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")

if(WIN32)
  install(TARGETS hvctrl32 RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}"
                           ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}")
  install(FILES "$<TARGET_FILE:hvctrl32>.debug" DESTINATION "${CMAKE_INSTALL_BINDIR}")
  get_target_property(hv_def hvctrl32 HV_DEF_FILE)
  get_target_property(hv_coff_implib hvctrl32 HV_COFF_IMPLIB)
  install(FILES "${hv_def}" "${hv_coff_implib}" DESTINATION "${CMAKE_INSTALL_LIBDIR}")
else()
  # The library finds the stand-in beside it wherever the two are installed.
  set_target_properties(hvctrl32 PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS hvctrl32 standin LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}")
  install(DIRECTORY "${PROJECT_SOURCE_DIR}/platform/include/"
          DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/hvctrl32-platform")
  configure_file("${PROJECT_SOURCE_DIR}/cmake/package/hvctrl32.pc.in"
                 "${PROJECT_BINARY_DIR}/hvctrl32.pc" @ONLY)
  install(FILES "${PROJECT_BINARY_DIR}/hvctrl32.pc" DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
endif()

configure_package_config_file("${PROJECT_SOURCE_DIR}/cmake/package/HVCTRL32Config.cmake.in"
  "${PROJECT_BINARY_DIR}/HVCTRL32Config.cmake" INSTALL_DESTINATION "${HV_PACKAGE_DIR}"
  PATH_VARS CMAKE_INSTALL_BINDIR CMAKE_INSTALL_LIBDIR CMAKE_INSTALL_INCLUDEDIR)
# The Linux targets carry -m32 themselves, so a host configured for 64 bits may use them too;
# the DLL's package keeps CMake's check that the host is 32-bit.
if(WIN32)
  set(hv_arch_independent "")
else()
  set(hv_arch_independent ARCH_INDEPENDENT)
endif()
write_basic_package_version_file("${PROJECT_BINARY_DIR}/HVCTRL32ConfigVersion.cmake"
  COMPATIBILITY SameMajorVersion ${hv_arch_independent})
install(FILES "${PROJECT_BINARY_DIR}/HVCTRL32Config.cmake"
              "${PROJECT_BINARY_DIR}/HVCTRL32ConfigVersion.cmake"
              "${PROJECT_SOURCE_DIR}/cmake/mingw-i686.cmake"
              "${PROJECT_SOURCE_DIR}/cmake/linux-i386.cmake"
        DESTINATION "${HV_PACKAGE_DIR}")
