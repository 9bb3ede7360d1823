# Finding the optional parts' dependencies: a missing one stops the configure
# with one message naming the Debian package that provides it and the option
# that turns off the part needing it.

macro(tintwell_find_package option debian name)
  find_package(${name} ${ARGN} QUIET)
  if(NOT ${name}_FOUND)
    message(FATAL_ERROR "${name} not found. Install Debian's ${debian}, "
                        "or configure with -D${option}=OFF.")
  endif()
endmacro()

# Little CMS, an independent reference for the tests and the benchmarks.
macro(tintwell_find_lcms2 option)
  tintwell_find_package(${option} pkg-config PkgConfig)
  if(NOT TARGET PkgConfig::LCMS2)
    pkg_check_modules(LCMS2 QUIET IMPORTED_TARGET lcms2)
    if(NOT LCMS2_FOUND)
      message(FATAL_ERROR "Little CMS (lcms2) not found. Install Debian's liblcms2-dev, "
                          "or configure with -D${option}=OFF.")
    endif()
  endif()
endmacro()
