# Compiler settings shared by every target of the project.

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

option(TAMBERLY_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_compile_options(-Wall -Wextra -Werror)
# The window classes hide their base's Create with their own, as the library
# they stand in for does; GCC's -Wall lets that pass, and clang's must too.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-Wno-overloaded-virtual)
endif()

set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
if(TAMBERLY_SANITIZE)
  add_compile_options(${sanitizers} -O1)
  add_link_options(${sanitizers})
endif()

# The fuzz build (fuzz/): clang's libFuzzer with coverage for every target and
# the same sanitizers; only the fuzz targets and what they link are built in it.
option(TAMBERLY_FUZZ "Build the libFuzzer targets of fuzz/ (clang only)" OFF)
if(TAMBERLY_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TAMBERLY_FUZZ needs clang (CC=clang-14 CXX=clang++-14)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link ${sanitizers} -O1 -g)
  add_link_options(${sanitizers})
endif()

include(GoogleTest)

# Folders the tests use in place of the user's temporary folder and registry,
# so that a test run never touches the machine's own.
set(TAMBERLY_TEST_TMPDIR "${CMAKE_BINARY_DIR}/test-tmp")
set(TAMBERLY_TEST_REGISTRY "${CMAKE_BINARY_DIR}/test-registry")
file(MAKE_DIRECTORY "${TAMBERLY_TEST_TMPDIR}" "${TAMBERLY_TEST_REGISTRY}")

# add_project_tests(<name> SOURCES <files...> LIBRARIES <targets...>)
# One GoogleTest executable, registered test by test with CTest.
function(add_project_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT
      "TMPDIR=${TAMBERLY_TEST_TMPDIR};WIN32_REGISTRY_DIR=${TAMBERLY_TEST_REGISTRY};PPT_SLIDE_PAGES=none;DSHOW_AUDIO_OUTPUT=none;ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
endfunction()
