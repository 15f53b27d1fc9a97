# Build helpers. Each folder's sources are globbed, so adding a file needs no edit here.

function(vantrak_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# A section per function, so that the program can be laid out by vantrak_startup_layout.
function(vantrak_function_sections target)
  target_compile_options(${target} PRIVATE -ffunction-sections)
endfunction()

# vantrak_startup_layout(target): links target with the functions a start and an idle
# minute run (cmake/startup.order, made by scripts/startup-order) side by side at the front
# of its code, and without the functions nothing calls. The kernel maps a program's code in
# blocks around each page it touches, so code a start never runs would otherwise sit in
# memory beside the code it does run.
function(vantrak_startup_layout target)
  vantrak_function_sections(${target})
  include(CheckLinkerFlag)
  set(order ${PROJECT_SOURCE_DIR}/cmake/startup.order)
  check_linker_flag(CXX "-fuse-ld=gold;LINKER:--section-ordering-file=${order}"
                    VANTRAK_LINKER_ORDERS_SECTIONS)
  target_link_options(${target} PRIVATE LINKER:--gc-sections)
  if(VANTRAK_LINKER_ORDERS_SECTIONS)
    target_link_options(${target} PRIVATE -fuse-ld=gold LINKER:--section-ordering-file=${order})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${order})
  endif()
endfunction()

# vantrak_lookup_order(target libraries...): names these shared libraries first among the
# ones target needs, in this order. The dynamic linker looks every symbol up in that order,
# for the program, the libraries it loads and the plug-ins they load later, and most symbols are
# Qt's and the C and C++ run-time's: found near the front, each lookup is done sooner. An entry
# is a target, a file or a library's name (as for -l); one not found (`-NOTFOUND`) is left out.
function(vantrak_lookup_order target)
  set(files)
  foreach(library IN LISTS ARGN)
    if(TARGET ${library})
      list(APPEND files "$<TARGET_LINKER_FILE:${library}>")
    elseif(library MATCHES "/")
      list(APPEND files "${library}")
    elseif(library)
      list(APPEND files "-l${library}")
    endif()
  endforeach()
  list(JOIN files " " joined)
  # Before the program's own objects, and recorded whether or not anything uses them yet.
  target_link_options(${target} PRIVATE
    "SHELL:LINKER:--push-state,--no-as-needed ${joined} LINKER:--pop-state")
endfunction()

# vantrak_module(name SOURCES s... LIBS l...): a module the program loads itself when a feature
# first needs it (name.so beside the program in the build folder, in VANTRAK_MODULE_DIR when
# installed). Only the entry the program looks up is visible.
function(vantrak_module name)
  cmake_parse_arguments(arg "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${arg_SOURCES})
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${arg_LIBS})
  vantrak_warnings(${name})
  install(TARGETS ${name} LIBRARY DESTINATION ${VANTRAK_MODULE_DIR})
endfunction()

function(_vantrak_make_library name sources)
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(cpp)
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON POSITION_INDEPENDENT_CODE ON)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
    vantrak_warnings(${name})
    vantrak_function_sections(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# vantrak_library(name dir libs...): the .cpp files directly in dir.
function(vantrak_library name dir)
  # Headers are listed too, so moc sees every Q_OBJECT class.
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.h)
  _vantrak_make_library(${name} "${sources}" ${ARGN})
endfunction()

# vantrak_ui_library(name DIRS d... LIBS l...): the .cpp files of several folders in one library.
function(vantrak_ui_library name)
  cmake_parse_arguments(arg "" "" "DIRS;LIBS" ${ARGN})
  set(all)
  foreach(dir IN LISTS arg_DIRS)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND all ${sources})
  endforeach()
  if(NOT all)
    set(all ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${all})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_LIBS})
  vantrak_warnings(${name})
  vantrak_function_sections(${name})
  file(GLOB_RECURSE res RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/data/*)
  set(VANTRAK_RESOURCE_FILES ${res} PARENT_SCOPE)
endfunction()

# vantrak_tests(name dir main [ON_DISPLAY filter] libs...): one test program of the .cpp files
# in tests/dir. main is "core" (plain GoogleTest) or "gui" (a QApplication on the offscreen
# platform). The tests the GoogleTest filter ON_DISPLAY names use the run's real X display
# (windows, focus): they take turns on it with the end-to-end tests.
function(vantrak_tests name dir main)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "ON_DISPLAY" "")
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/main_${main}.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS} GTest::gtest GTest::gmock)
  if(main STREQUAL "gui")
    # Widget tests draw their pictures with the SVG drawer linked in, not the module.
    target_link_libraries(${name} PRIVATE vantrak_svgdraw)
  endif()
  vantrak_warnings(${name})
  set(environment "QT_QPA_PLATFORM=offscreen;VANTRAK_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  set(offscreen_only)
  if(arg_ON_DISPLAY)
    gtest_discover_tests(${name}
      TEST_FILTER ${arg_ON_DISPLAY}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 120 RESOURCE_LOCK vantrak_session)
    set(offscreen_only TEST_FILTER "-${arg_ON_DISPLAY}")
  endif()
  gtest_discover_tests(${name}
    ${offscreen_only}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 120)
endfunction()
