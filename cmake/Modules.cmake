# pellorin_module(<target> DIR <dirs...> [SOURCES <files...>] [EXCLUDE <dirs or files...>] [DEPS <targets...>]
#                 [PRIVATE_DEPS <targets...>] [PCH <kind>])
# One library per source folder. Sources are picked up by glob so adding a file needs no CMake edit;
# a folder without .cpp files yet becomes an interface library. DEPS are the libraries its headers expose
# (users get their include paths and definitions too); PRIVATE_DEPS only its own files use. PCH names the
# precompiled headers its files start from (cmake/Pch.cmake). SOURCES adds single files from other folders,
# EXCLUDE names folders or files inside DIR left out.
function(pellorin_module target)
    cmake_parse_arguments(M "" "PCH" "DIR;SOURCES;EXCLUDE;DEPS;PRIVATE_DEPS" ${ARGN})
    set(sources "")
    foreach(dir ${M_DIR})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
        list(APPEND sources ${found})
    endforeach()
    foreach(dir ${M_EXCLUDE})
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}(/|$)")
    endforeach()
    foreach(file ${M_SOURCES})
        list(APPEND sources "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
    endforeach()
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
        target_link_libraries(${target} PUBLIC pellorin_options ${M_DEPS})
        if(M_PRIVATE_DEPS)
            target_link_libraries(${target} PRIVATE ${M_PRIVATE_DEPS})
        endif()
        if(M_PCH)
            pellorin_use_pch(${target} ${M_PCH})
        endif()
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}/src")
        target_link_libraries(${target} INTERFACE pellorin_options ${M_DEPS} ${M_PRIVATE_DEPS})
    endif()
endfunction()

# pellorin_screens_guard(<target> [GUARD <name>] [REFUSED <words>] [RULES <dirs...>] [SOURCES <files...>]
#                        [EXCLUDE <regex>] SCREENS <globs...>)
# Rules code never sees a screen. Every header matching SCREENS (globs relative to src/) gets a stand-in of the
# same path that stops the compile with the header's name, and the target's sources under RULES (whole folders)
# and SOURCES (single files), both relative to src/, or every source of the target when neither is given,
# look in the stand-ins' folder first: a quoted include
# searches -iquote folders before the -I ones, so a rule that includes a screen fails to compile while screens
# include each other as before. EXCLUDE names the sources under RULES that put the game together and so see
# everything. GUARD names the stand-ins' folder under the build folder (screens_guard unless given) and REFUSED
# what the error calls the refused header ("a screen" unless given), so one call can refuse other headers the
# same way; a source under two guards hears from both.
function(pellorin_screens_guard target)
    cmake_parse_arguments(G "" "EXCLUDE;GUARD;REFUSED" "RULES;SOURCES;SCREENS" ${ARGN})
    if(NOT G_GUARD)
        set(G_GUARD screens_guard)
    endif()
    if(NOT G_REFUSED)
        set(G_REFUSED "a screen")
    endif()
    set(src "${PROJECT_SOURCE_DIR}/src")
    set(guard_dir "${CMAKE_BINARY_DIR}/${G_GUARD}/${target}")
    set(globs "")
    foreach(glob ${G_SCREENS})
        list(APPEND globs "${src}/${glob}")
    endforeach()
    file(GLOB_RECURSE screens CONFIGURE_DEPENDS RELATIVE "${src}" ${globs})
    set(wanted "")
    foreach(header ${screens})
        file(CONFIGURE OUTPUT "${guard_dir}/${header}"
             CONTENT "#error \"rules code may not include ${G_REFUSED}: ${header}\"\n" @ONLY)
        list(APPEND wanted "${guard_dir}/${header}")
    endforeach()
    # A header that moved out of the refused ones must not stay refused.
    file(GLOB_RECURSE stale "${guard_dir}/*")
    foreach(old ${stale})
        if(NOT old IN_LIST wanted)
            file(REMOVE "${old}")
        endif()
    endforeach()
    set(rules "")
    foreach(dir ${G_RULES})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${src}/${dir}/*.cpp")
        list(APPEND rules ${found})
    endforeach()
    foreach(source ${G_SOURCES})
        list(APPEND rules "${src}/${source}")
    endforeach()
    if(NOT G_RULES AND NOT G_SOURCES)
        get_target_property(rules ${target} SOURCES)
        list(FILTER rules INCLUDE REGEX "\\.cpp$")
    endif()
    if(G_EXCLUDE)
        list(FILTER rules EXCLUDE REGEX "${G_EXCLUDE}")
    endif()
    if(rules)
        # Appended, not set: a second guard on the same source keeps the first.
        set_property(SOURCE ${rules} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS "-iquote;${guard_dir}")
    endif()
endfunction()

# pellorin_test(<name> DIR <dir> LABEL <unit|integration> DEPS <targets...>)
# One test executable per test folder, registered test by test with CTest.
function(pellorin_test name)
    cmake_parse_arguments(T "" "DIR;LABEL" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${T_DIR}/*.cpp")
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    target_link_libraries(${name} PRIVATE ${T_DEPS} pellorin_test_support GTest::gtest GTest::gmock GTest::gtest_main)
    # Fixtures are found from here, not from __FILE__: ccache's base_dir turns that into a path relative to
    # the build folder, which the tests (run from the source folder) can't resolve.
    target_compile_definitions(${name} PRIVATE PELLORIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    pellorin_use_pch(${name} test)
    # Run from the build folder with no assets folder named: the tests find the shipped data the way the
    # game does, wherever they are started from.
    gtest_discover_tests(${name}
        WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
        PROPERTIES LABELS ${T_LABEL}
        DISCOVERY_TIMEOUT 60)
endfunction()
