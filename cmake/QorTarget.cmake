# Warnings on for our own code; system headers (Qt, gtest) stay quiet.
function(qor_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# Version texts of the deliverables, set at build time.
set(QOR_VERSION_VELQOR "${PROJECT_VERSION}.0" CACHE STRING "Version text of Velqor")
set(QOR_VERSION_QORDLL "${PROJECT_VERSION}.0" CACHE STRING "Version text of qor_dll")
set(QOR_VERSION_OSTREL "${PROJECT_VERSION}.0" CACHE STRING "Version text of Ostrel")

# A library loaded by file name from the program folder: no "lib" prefix, ".so" suffix.
function(qor_plugin_library target)
  set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ".so")
endfunction()
