# Installation and packaging: the shared library with its version links, the
# two public headers under include/tintwell/, a CMake package giving the
# target tintwell::tintwell, a pkg-config file, and a Debian package by CPack.
include(CMakePackageConfigHelpers)

set(TINTWELL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/tintwell)

install(TARGETS tintwell EXPORT tintwellTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES tintwell/tintwell2.h tintwell/tintwell.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tintwell)
install(EXPORT tintwellTargets NAMESPACE tintwell:: DESTINATION ${TINTWELL_CMAKE_DIR})

configure_package_config_file(cmake/tintwellConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/tintwellConfig.cmake INSTALL_DESTINATION ${TINTWELL_CMAKE_DIR})
# The SONAME carries the major version: any 1.x satisfies a request for 1.y <= x.
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/tintwellConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tintwellConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/tintwellConfigVersion.cmake DESTINATION ${TINTWELL_CMAKE_DIR})

# The .pc file finds the prefix from its own place, so the installed tree can
# be moved (cmake --install --prefix, DESTDIR, the Debian package).
file(RELATIVE_PATH TINTWELL_PC_TO_PREFIX "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
configure_file(cmake/tintwell.pc.in ${CMAKE_CURRENT_BINARY_DIR}/tintwell.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tintwell.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tintwell)
set(CPACK_PACKAGE_VENDOR "tintwell developers")
set(CPACK_PACKAGE_CONTACT "tintwell developers <tintwell@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "colour-science library: CIE XYZ conversions, CIECAM02, colour differences, RGB matrices")
set(CPACK_PACKAGE_DESCRIPTION
  "tintwell is a shared library for colorimetric arithmetic on CIE XYZ colours, with its C and
C++ headers, CMake and pkg-config files, and the tintwell command-line tool.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A parent project's own packaging is its own business.
if(PROJECT_IS_TOP_LEVEL)
  include(CPack)
endif()
