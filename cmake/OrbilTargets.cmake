# Per-target build settings: warnings, sanitizers, fuzzing instrumentation.

# Warnings in our own code; they are errors with ORBIL_WERROR (on in `make` builds and CI, off for a
# plain build, so that a newer compiler's new warning does not stop a packager's build).
function(orbil_enable_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(ORBIL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

function(orbil_enable_sanitizers target)
  if(ORBIL_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  elseif(ORBIL_TSAN)
    target_compile_options(${target} PRIVATE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=thread)
  elseif(ORBIL_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
                                             -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# Settings every Orbil target gets.
function(orbil_target target)
  orbil_enable_warnings(${target})
  orbil_enable_sanitizers(${target})
endfunction()

# A shared library that loads from the program directory and finds its neighbours there. Every
# symbol must resolve when it is linked (sanitizer runtimes come from the executable, so not then).
function(orbil_program_rpath target)
  set_target_properties(${target} PROPERTIES BUILD_RPATH "$ORIGIN" INSTALL_RPATH "$ORIGIN")
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY" AND NOT ORBIL_SANITIZE AND NOT ORBIL_FUZZ AND NOT ORBIL_TSAN)
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

# A GoogleTest executable whose cases are registered with CTest one by one (PREFIX: put in front of
# each case's name).
function(orbil_add_test name)
  cmake_parse_arguments(T "" "PREFIX" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
  target_compile_definitions(${name} PRIVATE
    ORBIL_TEST_BACKEND_DIR="${ORBIL_TEST_BACKEND_DIR}/"
    ORBIL_BIN_DIR="${ORBIL_BIN_DIR}/"
    ORBIL_SOURCE_DIR="${PROJECT_SOURCE_DIR}/")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  orbil_target(${name})
  gtest_discover_tests(${name} TEST_PREFIX "${T_PREFIX}" DISCOVERY_TIMEOUT 60)
endfunction()
