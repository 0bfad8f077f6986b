# What a gauge module is, for the module itself and for the small modules the
# tests load in its place.

set(ORRIN_GAUGE_MAP ${PROJECT_SOURCE_DIR}/gauges/framework/Orrin.map)

# orrin_gauge_code(<target>)
#
# How gauge code compiles, whether into a module or into objects that one is
# built from: hidden symbols, position-independent, no exceptions, no RTTI.
# On Linux GCC would make some inline and template statics unique symbols,
# which keep a module mapped after dlclose; clang makes none to begin with.
function(orrin_gauge_code target)
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON POSITION_INDEPENDENT_CODE ON)
  target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions;-fno-rtti>")
  if(NOT WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fno-gnu-unique)
  endif()
endfunction()

# orrin_add_gauge_module(<target> OUTPUT_NAME <name> [OUTPUT_DIRECTORY <dir>]
#                        [ALL_SYMBOLS_DEFINED] SOURCES <source>...)
#
# A module library <name>.gau, without prefix, compiled as gauge code. On
# Linux the version script exports ImportTable and Linkage and nothing else.
# ALL_SYMBOLS_DEFINED makes a symbol the module leaves undefined a link
# error; under clang's sanitizers the module takes their runtime from the
# program that loads it (clang links it into executables only), so there the
# sanitizers' symbols stay open.
function(orrin_add_gauge_module target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "ALL_SYMBOLS_DEFINED" "OUTPUT_NAME;OUTPUT_DIRECTORY" "SOURCES")
  add_library(${target} MODULE ${arg_SOURCES})
  orrin_gauge_code(${target})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${arg_OUTPUT_NAME} PREFIX "" SUFFIX ".gau")
  if(arg_OUTPUT_DIRECTORY)
    set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${arg_OUTPUT_DIRECTORY})
  endif()
  if(WIN32)
    return()
  endif()
  target_link_options(${target} PRIVATE -Wl,--version-script=${ORRIN_GAUGE_MAP})
  set_target_properties(${target} PROPERTIES LINK_DEPENDS ${ORRIN_GAUGE_MAP})
  if(arg_ALL_SYMBOLS_DEFINED)
    target_link_options(${target} PRIVATE -Wl,-z,defs)
    if(ORRIN_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      target_link_options(${target} PRIVATE -Wl,-z,undefs)
    endif()
  endif()
endfunction()
