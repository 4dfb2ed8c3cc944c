# Precompiled headers. The standard library, the JSON library and GoogleTest cost seconds to parse in every
# file; each set is compiled once, in a small owner target, and every target of that kind reuses it. Reuse
# needs the same compile flags and definitions on both sides, which pellorin_options gives every target;
# a target with definitions of its own (engine_sdl, from the SDL packages) precompiles its own copy. CMake
# compiles with -Winvalid-pch, so under -Werror a header that no longer fits fails the build rather than
# being parsed again, unnoticed, in every file.
option(PELLORIN_PCH "Precompile the standard library, JSON and GoogleTest headers" ON)

set(PELLORIN_PCH_STD
    <algorithm> <array> <atomic> <cctype> <charconv> <chrono> <climits> <cmath> <compare> <coroutine>
    <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <deque> <filesystem> <fstream> <functional> <limits>
    <map> <memory> <mutex> <optional> <set> <span> <sstream> <string> <string_view> <system_error>
    <type_traits> <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector>)
set(PELLORIN_PCH_JSON ${PELLORIN_PCH_STD} <nlohmann/json.hpp>)
set(PELLORIN_PCH_TEST ${PELLORIN_PCH_JSON} <gtest/gtest.h> <gmock/gmock.h>)

# pellorin_pch_owner(<kind> <headers-variable> [<link targets>...]): the target pellorin_pch_<kind> whose
# precompiled header the others reuse.
function(pellorin_pch_owner kind headers)
    if(NOT PELLORIN_PCH)
        return()
    endif()
    set(owner pellorin_pch_${kind})
    add_library(${owner} OBJECT "${PROJECT_SOURCE_DIR}/cmake/PchAnchor.cpp")
    target_link_libraries(${owner} PRIVATE pellorin_options ${ARGN})
    target_precompile_headers(${owner} PRIVATE ${${headers}})
endfunction()

# pellorin_use_pch(<target> <kind>): the target's files start from the precompiled headers of that kind.
function(pellorin_use_pch target kind)
    if(NOT PELLORIN_PCH)
        return()
    endif()
    target_precompile_headers(${target} REUSE_FROM pellorin_pch_${kind})
endfunction()

# pellorin_own_pch(<target> <headers-variable>): for a target whose flags differ from the owners'.
function(pellorin_own_pch target headers)
    if(NOT PELLORIN_PCH)
        return()
    endif()
    target_precompile_headers(${target} PRIVATE ${${headers}})
endfunction()
