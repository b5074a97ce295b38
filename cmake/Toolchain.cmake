# Compiler, linker, cache and warning policy shared by every target.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    # g++ 12 destroys co_await temporaries twice; the game's tasks rely on that being right.
    message(FATAL_ERROR "Morvik needs clang 19 or newer (found ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}). Use the presets: cmake --preset default")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

find_program(MORVIK_CCACHE ccache)
if(MORVIK_CCACHE)
    # The base dir makes paths relative, so worktrees and fresh clones share hits. Include files are checked for being
    # newer than the compile: a file saved while it compiles must not file the object built from its old text under
    # its new one, which every worktree would then take from the shared cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 ${MORVIK_CCACHE})
endif()

find_program(MORVIK_MOLD mold)
if(MORVIK_MOLD)
    # Every test program links the whole game; compressing its debug sections halves the build folder on disk.
    add_link_options(-fuse-ld=mold -Wl,--compress-debug-sections=zstd)
endif()

add_compile_options(
    -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers
    -Wno-gnu-zero-variadic-macro-arguments
    -ffp-contract=off
    -fno-fast-math
    -Xclang -fno-pch-timestamp)

# The vector maths library reads its settings when it is first included, which may be in the precompiled header, so
# every compile gets them: the world is left-handed, and the quaternion extensions are used.
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)

# Name tables of long enumerations (ENUM_NAMES) go past the preprocessor library's default of 64 arguments.
add_compile_definitions(BOOST_PP_LIMIT_VARIADIC=256 BOOST_PP_LIMIT_TUPLE=256)

option(MORVIK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(MORVIK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# ThreadSanitizer cannot share a build with the address sanitizer; it watches the game's worker threads (saving,
# the server connection) for data races.
option(MORVIK_TSAN "Build with ThreadSanitizer" OFF)
if(MORVIK_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
    # What the build itself runs (the bake) reads the suppressions of libraries that are not built with the sanitizer;
    # the tsan test preset gives the tests the same.
    set(MORVIK_RUN_ENV ${CMAKE_COMMAND} -E env TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/tsan.supp:ignore_noninstrumented_modules=1)
endif()


# Fuzz targets (tests/fuzz): every library is built with coverage feedback for the fuzzer and with the sanitizers, so a
# fault deep in a reader is found and reported where it happens.
option(MORVIK_FUZZ "Build the fuzz targets, with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(MORVIK_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
