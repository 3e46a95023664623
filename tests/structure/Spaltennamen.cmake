cmake_minimum_required(VERSION 3.25)
# SQL text and field reads name tables and columns through the constants generated from the schema
# catalogue (schema/Spalten.h), never as text: then renaming or dropping a column in
# data/schema/tables.csv breaks the build wherever it is used. This finds names of the catalogue in
# string literals that read as SQL, and in field reads by name.
# Run: cmake -DROOT=<repository> -P Spaltennamen.cmake
file(READ ${ROOT}/data/schema/tables.csv katalog)
string(REPLACE ";" "," katalog "${katalog}")
string(REGEX MATCHALL "[^\n]+" zeilen "${katalog}")
set(namen "")
foreach(z IN LISTS zeilen)
  if(z MATCHES "^[^#,]*,([A-Za-z0-9_]+),([A-Za-z0-9_]+),")
    string(TOUPPER "${CMAKE_MATCH_1}" t)
    string(TOUPPER "${CMAKE_MATCH_2}" s)
    list(APPEND namen ${t} ${s})
  endif()
endforeach()
list(REMOVE_DUPLICATES namen)
list(REMOVE_ITEM namen TABELLE SPALTE) # the catalogue's header line

set(fehler "")
set(sql "(^\"|[ (])(SELECT|UPDATE|DELETE|INSERT|FROM|WHERE|AND|OR|SET|ORDER BY|DISTINCT)( |\"$)")
foreach(ordner app catalogue common editor outside)
  file(GLOB_RECURSE dateien ${ROOT}/${ordner}/*.cpp ${ROOT}/${ordner}/*.h)
  foreach(d ${dateien})
    file(RELATIVE_PATH r ${ROOT} ${d})
    file(READ ${d} text)
    string(REPLACE ";" "," text "${text}")
    string(REGEX REPLACE "//[^\n]*" "" text "${text}")
    string(REGEX MATCHALL "\"[^\"\n]*\"" literale "${text}")
    foreach(l IN LISTS literale)
      if(NOT l MATCHES "${sql}")
        continue()
      endif()
      string(REGEX REPLACE "'[^']*'" "" ohneText "${l}")
      string(REGEX MATCHALL "[:A-Za-z_][A-Za-z0-9_]*" woerter "${ohneText}")
      foreach(w IN LISTS woerter)
        string(TOUPPER "${w}" W)
        if(W IN_LIST namen)
          set(fehler "${fehler}\n${r}: ${w} in ${l}")
        endif()
      endforeach()
    endforeach()
    string(REGEX MATCHALL
      "(field[A-Za-z]*|setField|\\.text|\\.number|\\.integer|\\.value)\\((QStringLiteral\\(|QLatin1String\\()?\"[A-Za-z0-9_]+\""
      lesen "${text}")
    # A name handed to the database layer as text: the column of setColumnValue, the table of
    # insertRow and updateRows.
    string(REGEX MATCHALL
      "(setColumnValue|insertRow|updateRows)[ \t\n]*\\([^,]*,[ \t\n]*(QStringLiteral\\(|QLatin1String\\()?\"[A-Za-z0-9_]+\""
      namen_als_text "${text}")
    list(APPEND lesen ${namen_als_text})
    foreach(l IN LISTS lesen)
      string(REGEX MATCH "\"([A-Za-z0-9_]+)\"" _ "${l}")
      string(TOUPPER "${CMAKE_MATCH_1}" W)
      if(W IN_LIST namen)
        set(fehler "${fehler}\n${r}: ${l}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(fehler)
  message(FATAL_ERROR "Table or column names written as text (use schema/Spalten.h):${fehler}")
endif()
message(STATUS "SQL names come from the schema catalogue.")
