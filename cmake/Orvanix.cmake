# The tests whose runs start Qt's own threads: the painter's thread pool (Qt's raster engine
# fills and draws large areas on its own threads), the file dialog's gatherer. The thread
# sanitizer cannot see the locks of Debian's uninstrumented Qt, so these tests also carry the
# label fils-qt, which the tsan test preset leaves out; every other test runs under it. Found
# by running each test of every window test program and noting the threads it starts whose
# code lies in Qt's libraries: for each program (by its folder), the test suites that do. A
# test run under the virtual display carries the label too (its own set_tests_properties):
# Qt's X11 platform reads its events on a thread. Mesa starts no thread of its own under the
# tsan preset (no shader cache, LP_NUM_THREADS=0).
set(ORVANIX_TESTS_FILS_QT
    "apps/CATIAOVN:FenetreCatiaovn"
    "apps/Kalvex8:FenetresKalvex8,ProgrammeKalvex8"
    "apps/Travex:Constructeur,ConstructionTravex,Langues/LibellesElement,PassationTravex"
    "apps/Wendrel:CExportDefinitionDlg,Page"
    "platform/ui:CadreEssaiTest,NCContexteGLFenetreTest"
    "ui/app:Application,Cameras/PiqueImageZb,DebogueurApplication,DebugCorrection,EchecsEcriture,EditionProgramme,FilmsZBuffer,ImageZbFenetres,Moteurs/CoupeKit,OngletInformation,OngletStatut,OngletsVariablesExecution,OngletsVariablesPanneau,ProprietesVues,Simulateur"
    "ui/batch:BatchGammeDlg,DialoguesBatch,DialoguesDeveloppeur,ImportConfigCadre,SelectComputerDlg"
    "ui/document:GammeDocFenetres"
    "ui/machine:PositionAxes"
    "ui/panels:TrajAffichage"
    "ui/plan:BullesArbre,EditionArbreGamme,LienArbreScene"
    "ui/preferences:PreferencesApplication,PreferencesFeuille"
    "ui/programs:Debogueur,VueProgramme,VueRiche"
    "ui/reports:ExportObjet,WizardXml"
    "ui/scene:DialogueAffichage,MesuresZb,SceneCommandes,SceneComparaison,SceneFilm,SceneKit,SceneSelection,VueSection,VueTournage"
    "ui/setup:DialoguesObjet,FctInitDlgTest,MachineDlgTest,PagesBrut,PagesModele,PlacementPiece,Positionnement"
    "ui/simulation:ElementsFonctionDlgTest,LumieresDlgTest,PlansCoupeDlgTest,SimulationDlgTest"
    "ui/tools:OutilsDlgTest,OutilsTournageTest,SousDialoguesOutilsTest"
    "ui/trees:OngletJournal"
    "ui/users:GestionUtilisateurs")

# One GoogleTest program a folder, labelled with the folder:
#   orvanix_tests(<folder> <sources...>)   e.g. orvanix_tests(core/files tests/NCFileTest.cpp)
# builds orvanix_tests_core_files. Test sources find their fixtures under
# ORVANIX_SOURCE_DIR (the repository root).
function(orvanix_tests folder)
  string(REPLACE "/" "_" name "orvanix_tests_${folder}")
  if(TARGET ${name})
    target_sources(${name} PRIVATE ${ARGN})
    return()
  endif()
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE orvanix_engine GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE ORVANIX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name} PROPERTIES LABELS ${folder} DISCOVERY_TIMEOUT 60)
  set(suites)
  foreach(entree IN LISTS ORVANIX_TESTS_FILS_QT)
    if(entree MATCHES "^${folder}:(.*)$")
      string(REPLACE "," "|" suites "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(suites)
    # gtest_discover_tests passes one label only: the tests it found of those suites get both
    # once CTest has read them (the include files run in order).
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_fils_qt.cmake)
    file(WRITE ${script} "foreach(t IN LISTS ${name}_TESTS)\n"
                         "  if(t MATCHES \"^(${suites})[.]\")\n"
                         "    set_tests_properties(\"\${t}\" PROPERTIES LABELS \"${folder};fils-qt\")\n"
                         "  endif()\n"
                         "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
  endif()
endfunction()

# A walk of a program as a person uses it: the real program under the virtual display
# (scripts/avec-affichage-virtuel) with a window manager (openbox, started by the walk), driven
# by real input events, every step's screen written as a picture (ORVANIX_PARCOURS_IMAGES names
# the folder; by default the walk's own), every dialog's controls checked inside the dialog.
#   orvanix_add_walk(<name> <source> PROGRAM <target> DEFINE <macro> [DEPENDS <targets...>]
#                    [TIMEOUT <seconds>])   (three times as long under the sanitizers)
# builds orvanix_parcours_<name> from the source, with <macro> naming the program's file, and
# adds the test parcours_<name>, labelled parcours, the folder and fils-qt (Qt's own threads).
function(orvanix_add_walk name source)
  cmake_parse_arguments(PARSE_ARGV 2 walk "" "PROGRAM;DEFINE;TIMEOUT" "DEPENDS")
  if(NOT walk_PROGRAM OR NOT walk_DEFINE)
    message(FATAL_ERROR "orvanix_add_walk(${name}): PROGRAM and DEFINE are required")
  endif()
  if(NOT walk_TIMEOUT)
    set(walk_TIMEOUT 1200)
  endif()
  # Under the sanitizers (a Debug build, every access checked) the programs run several times
  # slower: the walk has three times its time.
  if(ORVANIX_SANITIZE)
    math(EXPR walk_TIMEOUT "${walk_TIMEOUT} * 3")
  endif()
  find_package(Qt6 REQUIRED COMPONENTS Gui)
  set(target orvanix_parcours_${name})
  add_executable(${target} ${source})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  # xcb: the windows' rectangles asked of the X server.
  find_library(ORVANIX_XCB xcb REQUIRED)
  target_link_libraries(${target} PRIVATE Qt6::Gui ${ORVANIX_XCB} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE ORVANIX_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                               ${walk_DEFINE}="$<TARGET_FILE:${walk_PROGRAM}>")
  add_dependencies(${target} ${walk_PROGRAM} ${walk_DEPENDS})
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  add_test(NAME parcours_${name} COMMAND ${CMAKE_SOURCE_DIR}/scripts/avec-affichage-virtuel $<TARGET_FILE:${target}>)
  # A screen taller than the walks' area: the window manager the walk starts keeps the rest
  # free, so a maximised main window's client area is the walks' 1280 x 1024.
  set_tests_properties(parcours_${name} PROPERTIES LABELS "parcours;${folder};fils-qt" TIMEOUT ${walk_TIMEOUT}
                                                   ENVIRONMENT "ORVANIX_ECRAN=1280x1100x24")
endfunction()

# Adds every sub-folder of the current folder that has a CMakeLists.txt, in name order, except
# a sub-folder that is a floor of its own (ORVANIX_FLOORS adds it in its place).
function(orvanix_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  file(RELATIVE_PATH here ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(child IN LISTS children)
    if(here)
      set(folder "${here}/${child}")
    else()
      set(folder "${child}")
    endif()
    if(folder IN_LIST ORVANIX_FLOORS)
      continue()
    endif()
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# The targets of a folder and of every folder below it.
function(orvanix_cibles_sous dossier resultat)
  get_property(cibles DIRECTORY ${dossier} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(sous DIRECTORY ${dossier} PROPERTY SUBDIRECTORIES)
  foreach(s IN LISTS sous)
    orvanix_cibles_sous(${s} autres)
    list(APPEND cibles ${autres})
  endforeach()
  set(${resultat} ${cibles} PARENT_SCOPE)
endfunction()

# A test program: a folder's GoogleTest program, or a target whose sources all lie in a tests/
# folder (the walks, the cluster tests, the test peers).
function(orvanix_est_test cible resultat)
  set(${resultat} FALSE PARENT_SCOPE)
  if(cible MATCHES "^orvanix_tests_")
    set(${resultat} TRUE PARENT_SCOPE)
    return()
  endif()
  get_target_property(sources ${cible} SOURCES)
  if(NOT sources)
    return()
  endif()
  foreach(s IN LISTS sources)
    if(NOT s MATCHES "(^|/)tests/")
      return()
    endif()
  endforeach()
  set(${resultat} TRUE PARENT_SCOPE)
endfunction()

# orvanix_suite(<folder> <program>...): the target "suite", every program and library of the
# folder (its tests left out) and the programs named; ORVANIX_SUITE_INSTALLES, the programs and
# shared libraries among them, which cmake --install installs.
function(orvanix_suite dossier)
  orvanix_cibles_sous(${CMAKE_SOURCE_DIR}/${dossier} cibles)
  list(APPEND cibles ${ARGN})
  set(suite)
  set(installes)
  foreach(c IN LISTS cibles)
    get_target_property(genre ${c} TYPE)
    if(NOT genre MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY|STATIC_LIBRARY|UTILITY)$")
      continue()
    endif()
    orvanix_est_test(${c} test)
    list(FIND ARGN ${c} nomme)
    if(test AND nomme EQUAL -1)
      continue()
    endif()
    list(APPEND suite ${c})
    if(genre MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
      list(APPEND installes ${c})
    endif()
  endforeach()
  add_custom_target(suite)
  add_dependencies(suite ${suite})
  set(ORVANIX_SUITE_INSTALLES ${installes} PARENT_SCOPE)
endfunction()
