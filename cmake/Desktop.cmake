# The desktop host: SDL2 window and input, OpenGL 3.3 renderer, audio mixer. Only engine/sdl/ and
# app/DesktopMain.cpp see these libraries.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)

file(GLOB ENGINE_SDL_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/engine/sdl/*.cpp)
add_library(engine_sdl STATIC ${ENGINE_SDL_SRC})
target_link_libraries(engine_sdl PUBLIC engine PkgConfig::SDL2 PkgConfig::SDL2_TTF PkgConfig::EPOXY
                                        PkgConfig::FONTCONFIG PkgConfig::PNG)
target_compile_options(engine_sdl PRIVATE ${DRIFTBLADE_WARNINGS})

# app/desktop/ holds the render tests' and benches' own scenes: they go into driftblade_testbed (the same
# program plus those scenes) and the desktop bench, never into the game.
file(GLOB DESKTOP_APP_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app/desktop/*.cpp)
function(driftblade_desktop_program name)
  add_executable(${name} app/DesktopMain.cpp ${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  driftblade_link_game(${name})
  target_link_libraries(${name} PRIVATE engine_sdl app_common)
  target_compile_options(${name} PRIVATE ${DRIFTBLADE_WARNINGS})
endfunction()
driftblade_desktop_program(driftblade)

# Render tests: the real executable under Xvfb with Mesa's software renderer (label `render`).
if(DRIFTBLADE_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)
  file(GLOB RENDER_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/render/*.cpp)
  if(RENDER_TEST_SRC)
    driftblade_desktop_program(driftblade_testbed ${DESKTOP_APP_SRC})
    add_executable(render_tests ${RENDER_TEST_SRC})
    driftblade_link_game(render_tests)
    target_link_libraries(render_tests PRIVATE engine_sdl GTest::gtest GTest::gtest_main)
    target_include_directories(render_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    target_compile_options(render_tests PRIVATE ${DRIFTBLADE_WARNINGS})
    target_compile_definitions(render_tests PRIVATE DRIFTBLADE_GAME_BINARY="$<TARGET_FILE:driftblade>"
                                                    DRIFTBLADE_TESTBED_BINARY="$<TARGET_FILE:driftblade_testbed>"
                                                    DRIFTBLADE_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
    add_dependencies(render_tests driftblade driftblade_testbed)
    gtest_discover_tests(render_tests PROPERTIES LABELS render DISCOVERY_TIMEOUT 60)
  endif()
endif()

# The desktop under Xvfb: frames per second, start-up and long frames of the main scene, and the
# process's peak memory (bench/desktop is outside the bench glob; each file is one program).
if(DRIFTBLADE_BENCH)
  find_package(benchmark QUIET)
  file(GLOB DESKTOP_BENCH_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/desktop/*.cpp)
  if(benchmark_FOUND)
    foreach(src IN LISTS DESKTOP_BENCH_SRC)
      get_filename_component(name ${src} NAME_WE)
      add_executable(bench_${name} ${src} ${DESKTOP_APP_SRC})
      set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
      target_include_directories(bench_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
      driftblade_link_game(bench_${name})
      target_link_libraries(bench_${name} PRIVATE engine_sdl benchmark::benchmark)
      target_compile_options(bench_${name} PRIVATE ${DRIFTBLADE_WARNINGS})
      target_compile_definitions(bench_${name} PRIVATE DRIFTBLADE_GAME_BINARY="$<TARGET_FILE:driftblade>")
      add_dependencies(bench_${name} driftblade)
    endforeach()
  endif()
endif()
