# Headers that nearly every file pulls in, compiled once per build and shared by every
# module (and, with GoogleTest added, by every test): parsing them again in each file
# was most of the build's time.
set(GAME_PCH_HEADERS <string> <vector> <memory> <map> <functional> <optional> <algorithm> <nlohmann/json.hpp>)

# The targets that own the shared precompiled headers; created on first use so that
# project_options exists by then.
function(game_pch_owner name)
  if(NOT TARGET ${name})
    # Written only when it changes, so a configure does not rebuild the headers.
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "// compiles the shared precompiled headers\n")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE project_options nlohmann_json::nlohmann_json ${ARGN})
    if(ARGN)
      target_precompile_headers(${name} PRIVATE ${GAME_PCH_HEADERS} <gtest/gtest.h>)
    else()
      target_precompile_headers(${name} PRIVATE ${GAME_PCH_HEADERS})
    endif()
  endif()
endfunction()

# game_library(NAME SOURCES ... DEPS ...): a static library of the given .cpp files
# (an interface library when there are none), seeing src/ as its include root.
function(game_library name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS" ${ARGN})
  if(M_SOURCES)
    add_library(${name} STATIC ${M_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC project_options ${M_DEPS})
    game_pch_owner(game_pch)
    target_link_libraries(${name} PRIVATE nlohmann_json::nlohmann_json)
    target_precompile_headers(${name} REUSE_FROM game_pch)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE project_options ${M_DEPS})
  endif()
endfunction()

# game_module(NAME DEPS ...): a static library of every .cpp in the calling folder
# (recursively). Keeping each subsystem its own library means a broken module only
# breaks the modules and tests that depend on it.
function(game_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  game_library(${name} SOURCES ${srcs} DEPS ${M_DEPS})
endfunction()

# game_test(NAME SOURCES ... DEPS ...): one GoogleTest executable; its cases are listed
# to CTest right after it links. (Listing them when the tests run instead trips a CMake
# 3.25 bug: a re-configure can leave the generated include file including itself.)
function(game_test name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main GTest::gmock project_options)
  game_pch_owner(game_test_pch GTest::gtest)
  target_precompile_headers(${name} REUSE_FROM game_test_pch)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()

# game_bench(NAME SOURCES ... DEPS ...): a Google Benchmark executable under bench/.
function(game_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_DEPS} benchmark::benchmark project_options)
endfunction()
