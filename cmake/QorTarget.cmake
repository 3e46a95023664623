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

# The schema catalogue (tables.csv, indexes.csv) compiled into a target as the resources
# ":/schema/<file>", with further files of data/schema named after it.
function(qor_schema_catalogue_resource target)
  set(files tables.csv indexes.csv ${ARGN})
  set(paths)
  foreach(f ${files})
    set_source_files_properties(${CMAKE_SOURCE_DIR}/data/schema/${f} PROPERTIES QT_RESOURCE_ALIAS ${f})
    list(APPEND paths ${CMAKE_SOURCE_DIR}/data/schema/${f})
  endforeach()
  qt_add_resources(${target} ${target}_schema PREFIX /schema FILES ${paths})
endfunction()
