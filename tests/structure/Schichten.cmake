# Includes run one way: the UI layer uses the core, never the reverse; common/ and the calculation
# core reach the user through the core's message routing; the editor window knows its subsystems
# only through their interface (editor/frame/TTeilsystem.h) and the list in editor/Teilsysteme.cpp;
# the subsystems know the window only through its shared state (editor/frame/TEditorKontext.h)
# and each other through the services they publish (editor/<folder>/…Dienst.h, reached by
# Dienst<S>()) and the model of the current project, circuit and room, never by a control's name.
# The service headers, the folder circles, the writers of the tables and the reads of another
# folder's controls are checked by structure_tests (TeilsystemgrenzenTest, DienstkoepfeTest,
# SchreiberTest, FremdsteuerelementeTest). The map of the layers is docs/ARCHITECTURE.md.
# Run: cmake -DROOT=<repository> -P Schichten.cmake
set(fehler "")
# pruefe(files forbidden reason [ALLOWED regex] [EXCEPT regex] [CODE]): no file matching the glob
# `files` (minus those whose path relative to ROOT matches EXCEPT) includes a header matching
# `forbidden`, unless the include line also matches ALLOWED. With CODE every line counts, not only
# the includes.
function(pruefe muster verboten warum)
  cmake_parse_arguments(P "CODE" "ALLOWED;EXCEPT" "" ${ARGN})
  set(auswahl "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  if(P_CODE)
    set(auswahl "${verboten}")
  endif()
  file(GLOB_RECURSE dateien ${ROOT}/${muster})
  foreach(d ${dateien})
    file(RELATIVE_PATH r ${ROOT} ${d})
    if(P_EXCEPT AND r MATCHES "${P_EXCEPT}")
      continue()
    endif()
    file(STRINGS ${d} zeilen REGEX "${auswahl}")
    foreach(z ${zeilen})
      if(z MATCHES "${verboten}" AND NOT (P_ALLOWED AND z MATCHES "${P_ALLOWED}"))
        set(fehler "${fehler}\n${r}: ${z} (${warum})")
      endif()
    endforeach()
  endforeach()
  set(fehler "${fehler}" PARENT_SCOPE)
endfunction()

# Qt's widget headers, by the names the code uses (<QLabel>, <QtWidgets/...>).
set(widgets "<(QtWidgets/|Q(Widget|Label|LineEdit|ComboBox|CheckBox|RadioButton|PushButton|ToolButton|GroupBox|Frame|Dialog|MainWindow|Application|MessageBox|TableWidget|TreeWidget|TabWidget|PlainTextEdit|TextEdit|SpinBox|Menu|MenuBar|Action|Layout|[HV]BoxLayout|GridLayout|FormLayout|ScrollArea|Splitter)>)")

# The platform: core below UI, the system above both.
pruefe("platform/db/*" "platform/(ui|report|chart)/" "core includes UI")
pruefe("platform/sys/*" "platform/(ui|report|chart)/" "core includes UI")
pruefe("platform/*" "\"(app|editor|common|catalogue)/" "platform includes the system")
# Only the database layer knows the engine; only the UI layer shows Qt's message box. The
# benchmarks' floors (bench/engine/) measure the engine itself and reach it directly.
foreach(ordner app bench catalogue common editor outside platform tests)
  foreach(endung cpp h)
    pruefe("${ordner}/*.${endung}" "<(sqlite3\\.h|QSql[A-Za-z]*|QtSql/)" "the engine outside platform/db"
      EXCEPT "^(platform/db/|bench/engine/)")
    pruefe("${ordner}/*.${endung}" "<QMessageBox>" "a message box outside platform/ui (use platform::showMessage)"
      EXCEPT "^platform/ui/")
  endforeach()
endforeach()

# TBib_Felder.cpp is common's widget part (its own object library, linked with the UI layer): the
# number fields' checks sit on the UI layer's exit handlers and grid cells.
pruefe("common/*" "platform/(ui|report|chart)/" "common/ reaches the UI only through platform/sys/Messages.h"
  EXCEPT "^common/TBib_Felder\\.cpp$")
# The window reaches no subsystem; a subsystem reaches the window only through TEditorKontext.
pruefe("editor/frame/*" "\"editor/[a-z]+/" "the window includes a subsystem" ALLOWED "\"editor/frame/")
pruefe("editor/*" "\"editor/frame/TFrmVol\\.h\"" "a subsystem reaches the window past TEditorKontext"
  EXCEPT "^editor/frame/")
# Calculations and table access (the files of a subsystem named for a topic, not a T… class) work
# on records without a window: no widgets, no UI layer, no window class. The insulation-measure
# record is such a record (shared by the editor window and the envelope editor), so it may be
# included, and it includes no widget itself.
pruefe("editor/*" "(${widgets}|\"platform/(ui|report|chart)/|\"editor/[a-z]+/T[A-Z])"
  "a calculation needs a window" EXCEPT "(^editor/frame/|/T[A-Z][^/]*$|^editor/Teilsysteme\\.cpp$)"
  ALLOWED "\"editor/frame/TIoDataWdm\\.h\"")
pruefe("editor/frame/TIoDataWdm.*" "(${widgets}|\"platform/(ui|report|chart)/|\"editor/[a-z]+/T[A-Z])"
  "the measure record needs a window" ALLOWED "\"editor/frame/TIoDataWdm\\.h\"")
# The catalogue's records, log, data module and import work without a window: only the dialogs
# (TDlg…), the exported numeric edit control (TMEdit) and the exports that show them use widgets.
pruefe("catalogue/*" "(${widgets}|\"platform/(ui|report|chart)/|\"catalogue/T(Dlg|MEdit))"
  "the catalogue's data part needs a window" EXCEPT "^catalogue/(TDlg[^/]*|TMEdit\\.(h|cpp)|OstrelExports\\.cpp)$")
# The own-component editor's record and table work need no window either.
pruefe("outside/zyr/Zyr*" "(${widgets}|\"platform/(ui|chart)/|\"outside/zyr/T)"
  "the own-component editor's table work needs a window" EXCEPT "^outside/zyr/Zyr\\.cpp$")
# A subsystem reaches another's value through that subsystem's service or the model, never by
# looking a control up by its name (the name may sit on another page, or be gone, and the look-up
# then silently reads nothing). A literal name, also one on the next line, counts.
pruefe("editor/*" "findChild<[^>]*>\\([ \t]*(((QStringLiteral|QLatin1String|QString)\\([ \t]*)?u?\"|$)"
  "a control found by its name" EXCEPT "^editor/frame/" CODE)
# A subsystem never touches another folder's controls. Another folder's form header cannot be
# included (Teilsystemgrenzen), so this is the backstop for the one way left to a subsystem object,
# Teil<T>(): no member access to a control (Lab…, Ed…, CB…, RB…, Memo…, Grd…, Pnl…, GB…, Tree…) on
# Teil<T>() or on a name bound to it, for a T declared in another folder of editor/. A member
# followed by "(" is a method (a handler such as CBVHerst1Change) and counts as an interface.
set(steuerelement "(->|\\.)[ \t]*(Lab|Ed|CB|Cb|RB|Memo|Grd|Pnl|GB|Tree)[A-Za-z0-9_]*[ \t]*([^A-Za-z0-9_( \t]|$)")
file(GLOB ordner_liste LIST_DIRECTORIES true ${ROOT}/editor/*)
set(klassen_ordner "")
foreach(o ${ordner_liste})
  if(NOT IS_DIRECTORY ${o})
    continue()
  endif()
  get_filename_component(on ${o} NAME)
  file(GLOB koepfe ${o}/*.h)
  foreach(k ${koepfe})
    file(STRINGS ${k} decl REGEX "^class T[A-Za-z0-9_]+ : public TTeilsystem")
    foreach(z ${decl})
      string(REGEX REPLACE "^class (T[A-Za-z0-9_]+) .*" "\\1" kl "${z}")
      list(APPEND klassen_ordner "${kl}:${on}")
    endforeach()
  endforeach()
endforeach()
file(GLOB_RECURSE quellen ${ROOT}/editor/*.cpp ${ROOT}/editor/*.h)
foreach(d ${quellen})
  file(RELATIVE_PATH r ${ROOT} ${d})
  string(REGEX REPLACE "^editor/([^/]+)/.*" "\\1" eigen "${r}")
  file(STRINGS ${d} zeilen REGEX "Teil<")
  if(NOT zeilen)
    continue()
  endif()
  set(fremd "")
  foreach(ko ${klassen_ordner})
    string(REPLACE ":" ";" paar "${ko}")
    list(GET paar 0 kl)
    list(GET paar 1 on)
    if(NOT on STREQUAL eigen)
      list(APPEND fremd ${kl})
    endif()
  endforeach()
  # Teil<T>() itself and the names bound to it (T* s = frm.Teil<T>(); T& s = *…).
  set(ziele "")
  foreach(z ${zeilen})
    foreach(kl ${fremd})
      if(z MATCHES "Teil<${kl}>")
        list(APPEND ziele "Teil<${kl}>\\(\\)")
        if(z MATCHES "([A-Za-z_][A-Za-z0-9_]*)[ \t]*=[ \t]*\\*?[ \t]*[A-Za-z_.]*Teil<${kl}>")
          list(APPEND ziele "(^|[^A-Za-z0-9_])${CMAKE_MATCH_1}")
        endif()
      endif()
    endforeach()
  endforeach()
  if(NOT ziele)
    continue()
  endif()
  list(REMOVE_DUPLICATES ziele)
  list(JOIN ziele "|" ziele_rx)
  file(STRINGS ${d} alle)
  foreach(z ${alle})
    if(z MATCHES "(${ziele_rx})[ \t]*${steuerelement}")
      set(fehler "${fehler}\n${r}: ${z} (another subsystem's control)")
    endif()
  endforeach()
endforeach()
if(fehler)
  message(FATAL_ERROR "Against the layers:${fehler}")
endif()
message(STATUS "Includes run one way.")
