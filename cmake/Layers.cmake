# One library per layer. Sources are found by globbing, so adding a file edits no list.
# Within a layer, the sources of each folder are compiled in batches.

# The sanitizer builds make each layer a shared library (MORVIK_SHARED_LAYERS): their programs then link the
# instrumented game by reference instead of each carrying a copy of it (190 MB for the shell's tests), so the build
# folder stays small and its links short. A shared library keeps every object, as a whole archive does.
option(MORVIK_SHARED_LAYERS "Build the layers as shared libraries" OFF)
if(MORVIK_SHARED_LAYERS)
    set(MORVIK_LAYER_TYPE SHARED)
    # Every compile is position-independent alike, the precompiled header's included, which must match its users'.
    add_compile_options(-fPIC)
    # A program keeps every layer it names, whether or not it calls into it itself.
    add_link_options(-Wl,--no-as-needed)
else()
    set(MORVIK_LAYER_TYPE STATIC)
endif()

# The precompiled header holds the standard library, fmt and the vector maths that nearly every file uses.
find_package(fmt REQUIRED)
find_package(Boost 1.81 EXACT REQUIRED)
# The one precompiled header, built by cmake/compile-pch so that it is the same file in every checkout.
set(MORVIK_PCH_HEADER ${CMAKE_SOURCE_DIR}/src/platform/core/Precompiled.h)
add_library(morvik_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/Precompiled.cpp)
set_target_properties(morvik_pch PROPERTIES CXX_COMPILER_LAUNCHER "${CMAKE_SOURCE_DIR}/cmake/compile-pch;${MORVIK_PCH_HEADER}")
set_source_files_properties(${CMAKE_SOURCE_DIR}/cmake/Precompiled.cpp PROPERTIES OBJECT_DEPENDS ${MORVIK_PCH_HEADER})
# Its users must see the same macros as the header was compiled with.
target_link_libraries(morvik_pch PRIVATE fmt::fmt Boost::headers)
set(MORVIK_PCH ${CMAKE_BINARY_DIR}/CMakeFiles/morvik_pch.dir/cmake/Precompiled.cpp.o)

# The test programs' own code (tests/) is compiled without optimisation: it is neither shipped nor measured, the game's
# code under test keeps its folder's level, and the optimiser took about half of a test batch's compile (three
# quarters under the sanitizers). Its precompiled header adds the test framework and is compiled the same way;
# tests/CMakeLists.txt makes it.
set(MORVIK_TEST_OPTIONS -O0)
set(MORVIK_TEST_PCH ${CMAKE_BINARY_DIR}/tests/CMakeFiles/morvik_test_pch.dir/support/TestPrecompiled.cpp.o)

# How much the optimiser does, folder by folder: FOLDER=LEVEL, FOLDER relative to the checkout, the longest listed
# folder that holds a source deciding; `build` is the build's own level, as for every folder listed nowhere.
# Under the sanitizers (-O1) the optimiser and the code generator take more than half of a game batch's compile, and the
# game's screens and menus are much code that the tests run little: their tests spend their time drawing in the software
# GL driver, which is neither ours nor instrumented. So the sanitizer build compiles them unoptimised, all but the parts
# a mission runs every frame (the HUD, the gameplay panels and the markers), which the levels' tests, the kill test and
# the monkey play. Below the game the engine and the data layer compile unoptimised too: sampled, they took 2% of the
# kill test's processor time, under 0.5% of a screen test's and of the levels' tests and 3% of the save's, where the
# platform took 10% to 31%; all but the baker's folder, whose own tests took eight times as long unoptimised. The rest
# keeps -O1: the platform, the mission, its actors, physics and bullets, the player's model, saving and syncing are what
# the tests run hardest, and the whole build unoptimised gave back in the runs more than it saved in the compile. The
# optimised build ships and is measured, so it keeps one level. The tests' own code is unoptimised in every build
# (MORVIK_TEST_OPTIONS, above). The game's and the showcase's mains only read their command lines, whose parser is a
# large header that took most of their compiles.
set(MORVIK_FOLDER_OPTIMISATION)
if(MORVIK_SANITIZE)
    set(MORVIK_FOLDER_OPTIMISATION
        src/game/ui=-O0
        src/game/ui/gameplay=build
        src/game/ui/hud=build
        src/game/ui/markers=build
        src/engine=-O0
        src/engine/bake=build
        src/data=-O0
        apps/morvik=-O0
        apps/morvik-showcase=-O0)
endif()

# LEVEL names the optimisation a source of FOLDER (absolute) compiles at, or is empty for the build's own.
function(morvik_folder_level out folder)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${folder})
    set(level "")
    set(longest -1)
    foreach(entry IN LISTS MORVIK_FOLDER_OPTIMISATION)
        string(REGEX MATCH "^([^=]+)=(.+)$" matched "${entry}")
        set(listed ${CMAKE_MATCH_1})
        set(listed_level ${CMAKE_MATCH_2})
        string(LENGTH "${listed}" length)
        if((rel STREQUAL listed OR rel MATCHES "^${listed}/") AND length GREATER longest)
            set(longest ${length})
            set(level ${listed_level})
        endif()
    endforeach()
    if(level STREQUAL "build")
        set(level "")
    endif()
    set(${out} "${level}" PARENT_SCOPE)
endfunction()

# The levels other than the build's that the table names, for the precompiled headers' copies.
set(MORVIK_OTHER_LEVELS)
foreach(entry IN LISTS MORVIK_FOLDER_OPTIMISATION)
    string(REGEX REPLACE "^[^=]+=" "" level "${entry}")
    if(NOT level STREQUAL "build")
        list(APPEND MORVIK_OTHER_LEVELS ${level})
    endif()
endforeach()
list(REMOVE_DUPLICATES MORVIK_OTHER_LEVELS)

# The object a precompiled header PCH (a target's object) has in its copy at LEVEL: the copy is the target of the same
# name with the level's identifier appended, in the same folder.
function(morvik_pch_at_level out pch level)
    string(MAKE_C_IDENTIFIER "${level}" suffix)
    string(REGEX REPLACE "/([A-Za-z0-9_]+)\\.dir/" "/\\1${suffix}.dir/" copy "${pch}")
    set(${out} ${copy} PARENT_SCOPE)
endfunction()

# Makes a copy of the precompiled header TARGET for each level of the table that is not the build's: clang refuses a
# header compiled at another optimisation level than the source that includes it.
function(morvik_pch_levels target)
    foreach(level IN LISTS MORVIK_OTHER_LEVELS)
        string(MAKE_C_IDENTIFIER "${level}" suffix)
        get_target_property(sources ${target} SOURCES)
        add_library(${target}${suffix} OBJECT EXCLUDE_FROM_ALL ${sources})
        foreach(property IN ITEMS CXX_COMPILER_LAUNCHER COMPILE_OPTIONS INCLUDE_DIRECTORIES LINK_LIBRARIES)
            get_target_property(value ${target} ${property})
            if(value)
                set_target_properties(${target}${suffix} PROPERTIES ${property} "${value}")
            endif()
        endforeach()
        target_compile_options(${target}${suffix} PRIVATE ${level})
    endforeach()
endfunction()
morvik_pch_levels(morvik_pch)

# Compiles a target's sources with the precompiled header; GAME, with the game's own header where the build has one
# (src/CMakeLists.txt); TESTS, as test code with the tests' header and options; GAME_TESTS, as TESTS but with the game
# tests' header where the build has one (tests/CMakeLists.txt). A source that morvik_batches gave a level of its own
# (MORVIK_OPTIMISATION) takes the header's copy at that level.
function(morvik_use_pch target)
    set(pch ${MORVIK_PCH})
    if(ARGV1 STREQUAL "GAME" AND MORVIK_GAME_PCH)
        set(pch ${MORVIK_GAME_PCH})
    endif()
    if(ARGV1 STREQUAL "TESTS" OR ARGV1 STREQUAL "GAME_TESTS")
        set(pch ${MORVIK_TEST_PCH})
        if(ARGV1 STREQUAL "GAME_TESTS" AND MORVIK_GAME_TEST_PCH)
            set(pch ${MORVIK_GAME_TEST_PCH})
        endif()
        target_compile_options(${target} PRIVATE ${MORVIK_TEST_OPTIONS})
    endif()
    # Each compile waits for its header, and runs again when it changes. The compiler names the header in the
    # source's dependencies (-module-file-deps), so the compiler cache, which hashes what they name, tells apart
    # compiles against headers built with different options: a header's own options reach no command line of its
    # users, and without this a cached object compiled against an older header was taken for a new one.
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        get_source_file_property(level ${source} TARGET_DIRECTORY ${target} MORVIK_OPTIMISATION)
        set(header ${pch})
        set(options "")
        if(level)
            morvik_pch_at_level(header ${pch} ${level})
            set(options ${level})
        endif()
        set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS ${header}
            COMPILE_OPTIONS "${options};-Xclang;-include-pch;-Xclang;${header};-Xclang;-module-file-deps")
    endforeach()
endfunction()

# Links the layers (and static libraries) named after SCOPE into a target whole, so that classes which register
# themselves by name are never dropped.
function(morvik_link_whole target scope)
    foreach(dep IN LISTS ARGN)
        # The programs name the layers before their folder is added (CMakeLists.txt); the layers are all of one type.
        if(TARGET ${dep})
            get_target_property(type ${dep} TYPE)
        else()
            set(type ${MORVIK_LAYER_TYPE}_LIBRARY)
        endif()
        if(type STREQUAL "STATIC_LIBRARY")
            target_link_libraries(${target} ${scope} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
        else()
            target_link_libraries(${target} ${scope} ${dep})
        endif()
    endforeach()
endfunction()

# EXCLUDE names sources of the folder that the layer leaves to programs of their own choosing; ONLY, when given, names
# the folders (each with its subfolders) and single sources below DIR that the library takes, and it takes nothing else;
# WITHOUT names folders below DIR (each with its subfolders) and single sources that it leaves out, the rest taken;
# BATCH_SIZE overrides MORVIK_BATCH_SIZE for a layer whose sources are heavy; PCH names the precompiled header as
# morvik_use_pch takes it.
function(morvik_layer name dir)
    cmake_parse_arguments(ARG "" "BATCH_SIZE;PCH" "DEPS;PACKAGES;EXCLUDE;ONLY;WITHOUT" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(ARG_EXCLUDE)
        list(REMOVE_ITEM sources ${ARG_EXCLUDE})
    endif()
    foreach(part IN LISTS ARG_ONLY ARG_WITHOUT)
        if(NOT EXISTS ${dir}/${part})
            message(FATAL_ERROR "${name}: ${dir}/${part} does not exist")
        endif()
    endforeach()
    if(ARG_ONLY)
        set(taken)
        foreach(part IN LISTS ARG_ONLY)
            foreach(source IN LISTS sources)
                if(source STREQUAL "${dir}/${part}" OR source MATCHES "^${dir}/${part}/")
                    list(APPEND taken ${source})
                endif()
            endforeach()
        endforeach()
        set(sources ${taken})
    endif()
    foreach(part IN LISTS ARG_WITHOUT)
        list(FILTER sources EXCLUDE REGEX "^${dir}/${part}(/|$)")
    endforeach()
    add_library(${name} ${MORVIK_LAYER_TYPE} ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    foreach(dep IN LISTS ARG_DEPS)
        if(dep MATCHES "^morvik_")
            morvik_link_whole(${name} PUBLIC ${dep})
        else()
            target_link_libraries(${name} PUBLIC ${dep})
        endif()
    endforeach()
    target_link_libraries(${name} PRIVATE ${ARG_PACKAGES})
    # A static layer hands its packages on to the programs that link it; a shared one must name them for its users,
    # whose tests call some of them (GL) themselves. Only the libraries: their compile flags stay the layer's own.
    if(MORVIK_SHARED_LAYERS)
        foreach(package IN LISTS ARG_PACKAGES)
            target_link_libraries(${name} INTERFACE "$<LINK_ONLY:${package}>")
        endforeach()
        # Where folders compile at different levels, a shared layer calls its own copy of a header's function that it
        # did not inline, not the copy of the first library loaded: the platform's canvases ran the game's unoptimised
        # copies of the platform's own templates so. Data, and so every function's static variables, stay one.
        if(MORVIK_OTHER_LEVELS)
            target_link_options(${name} PRIVATE -Wl,-Bsymbolic-functions)
        endif()
    endif()
    if(NOT ARG_BATCH_SIZE)
        set(ARG_BATCH_SIZE ${MORVIK_BATCH_SIZE})
    endif()
    morvik_batches(${name} ${dir} "${sources}" ${ARG_BATCH_SIZE})
    morvik_use_pch(${name} ${ARG_PCH})
endfunction()

# Compiles a target's sources in batches, each of up to SIZE files of one folder. The batch files include
# their sources by relative paths, so that they read the same in every checkout and the compiler cache can hit across
# worktrees and fresh clones. A source with compile properties of its own is compiled alone, and so is one marked
# MORVIK_COMPILE_ALONE: a heavy source in a batch makes every change to one of its headers wait for the whole batch.
# A batch of eight parses the headers its sources share once; a change to one of them compiles all eight again.
set(MORVIK_BATCH_SIZE 8)
# The sanitizer presets are built whole, from nothing, once for each ./check, and seldom again source by source: there
# each folder is one batch, the heavy sources among them, whatever its layer asks for, so that the headers a folder's
# sources share are parsed once (the game's interface folders took a fifth less processor time so).
option(MORVIK_WHOLE_FOLDER_BATCHES "Compile each folder as one batch, for builds made once from nothing" OFF)
function(morvik_batches target root sources size)
    if(MORVIK_WHOLE_FOLDER_BATCHES)
        set(size 0)
    endif()
    set(groups)
    foreach(source IN LISTS sources)
        get_source_file_property(definitions ${source} COMPILE_DEFINITIONS)
        get_source_file_property(includes ${source} INCLUDE_DIRECTORIES)
        get_source_file_property(alone ${source} MORVIK_COMPILE_ALONE)
        if(alone AND MORVIK_WHOLE_FOLDER_BATCHES)
            set(alone OFF)
        endif()
        get_filename_component(folder ${source} DIRECTORY)
        if(definitions OR includes OR alone)
            morvik_folder_level(level ${folder})
            if(level)
                set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES MORVIK_OPTIMISATION ${level})
            endif()
            continue()
        endif()
        file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${folder})
        string(MAKE_C_IDENTIFIER "${rel}" group)
        list(APPEND groups ${group})
        list(APPEND files_${group} ${source})
        set(folder_${group} ${folder})
    endforeach()
    list(REMOVE_DUPLICATES groups)
    set(batch_dir ${CMAKE_BINARY_DIR}/batches/${target})
    set(batches)
    foreach(group IN LISTS groups)
        list(SORT files_${group})
        morvik_folder_level(level ${folder_${group}})
        set(group_batches)
        set(batch 0)
        set(count 0)
        set(content "")
        foreach(source IN LISTS files_${group})
            file(RELATIVE_PATH rel ${batch_dir} ${source})
            string(APPEND content "#include \"${rel}\"\n")
            set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
            math(EXPR count "${count} + 1")
            if(count EQUAL size)
                file(CONFIGURE OUTPUT ${batch_dir}/${group}_${batch}.cpp CONTENT "${content}" @ONLY)
                list(APPEND group_batches ${batch_dir}/${group}_${batch}.cpp)
                math(EXPR batch "${batch} + 1")
                set(count 0)
                set(content "")
            endif()
        endforeach()
        if(count GREATER 0)
            file(CONFIGURE OUTPUT ${batch_dir}/${group}_${batch}.cpp CONTENT "${content}" @ONLY)
            list(APPEND group_batches ${batch_dir}/${group}_${batch}.cpp)
        endif()
        if(level)
            set_source_files_properties(${group_batches} TARGET_DIRECTORY ${target} PROPERTIES MORVIK_OPTIMISATION ${level})
        endif()
        list(APPEND batches ${group_batches})
    endforeach()
    target_sources(${target} PRIVATE ${batches})
endfunction()

# A test program per folder below tests/, named test_<layer>_<folder>; PCH names the precompiled header as
# morvik_use_pch takes it (TESTS by default). THREADED_DEPS, when given, is what the layer's programs among
# MORVIK_THREADED_TESTS link under ThreadSanitizer in place of DEPS.
function(morvik_tests dir)
    cmake_parse_arguments(ARG "" "PCH" "DEPS;THREADED_DEPS" ${ARGN})
    if(NOT ARG_PCH)
        set(ARG_PCH TESTS)
    endif()
    file(GLOB children CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/*)
    foreach(child IN LISTS children)
        if(IS_DIRECTORY ${dir}/${child})
            file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/${child}/*.cpp)
            if(sources)
                get_filename_component(layer ${dir} NAME)
                set(target test_${layer}_${child})
                add_executable(${target} ${sources})
                set(deps ${ARG_DEPS})
                if(MORVIK_TSAN AND ARG_THREADED_DEPS AND "${layer}/${child}" IN_LIST MORVIK_THREADED_TESTS)
                    set(deps ${ARG_THREADED_DEPS})
                endif()
                morvik_link_whole(${target} PRIVATE ${deps})
                target_link_libraries(${target} PRIVATE morvik_test_main)
                target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
                morvik_batches(${target} ${dir}/${child} "${sources}" ${MORVIK_BATCH_SIZE})
                morvik_use_pch(${target} ${ARG_PCH})
                morvik_add_gtest(${layer}/${child} ${target})
            endif()
        endif()
    endforeach()
endfunction()

# Long test programs run as several ctest entries, LAYER/FOLDER/1 to LAYER/FOLDER/N, each a share of the program's
# tests (GoogleTest's own sharding), so that one long process does not hold up the end of a run while the other cores
# wait. MORVIK_TEST_SHARDS lists them as LAYER/FOLDER=N; it is set before the folders are added. COST, a rough guess
# of a program's or a shard's seconds, starts the longest first in a build folder whose tests have not run yet, where
# ctest knows no times: MORVIK_TEST_COSTS lists the guesses as LAYER/FOLDER=SECONDS, a shard's without one 40.
function(morvik_add_gtest name target)
    string(REGEX REPLACE "/.*" "" layer ${name})
    set(shards 1)
    foreach(entry IN LISTS MORVIK_TEST_SHARDS)
        if(entry MATCHES "^${name}=([0-9]+)$")
            set(shards ${CMAKE_MATCH_1})
        endif()
    endforeach()
    set(cost 0)
    if(shards GREATER 1)
        set(cost 40)
    endif()
    foreach(entry IN LISTS MORVIK_TEST_COSTS)
        if(entry MATCHES "^${name}=([0-9]+)$")
            set(cost ${CMAKE_MATCH_1})
        endif()
    endforeach()
    set(labels "unit;${layer};${name}")
    if(name IN_LIST MORVIK_THREADED_TESTS)
        list(APPEND labels threaded)
    endif()
    # The run's folder of decoded images (MORVIK_DECODED_IMAGES in tests/CMakeLists.txt), which its fixture empties
    # before the first program and removes after the last.
    set(decoded "MORVIK_DECODED_IMAGES=${MORVIK_DECODED_IMAGES}")
    if(shards EQUAL 1)
        add_test(NAME ${name} COMMAND ${target} --gtest_brief=1)
        set_tests_properties(${name} PROPERTIES LABELS "${labels}" TIMEOUT 600 COST ${cost} ENVIRONMENT "${decoded}"
                                                FIXTURES_REQUIRED decoded_images)
        return()
    endif()
    foreach(index RANGE 1 ${shards})
        math(EXPR shard "${index} - 1")
        add_test(NAME ${name}/${index} COMMAND ${target} --gtest_brief=1)
        set_tests_properties(${name}/${index} PROPERTIES LABELS "${labels}" TIMEOUT 600 COST ${cost}
                             ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard};${decoded}"
                             FIXTURES_REQUIRED decoded_images)
    endforeach()
endfunction()
