# Every test binary, tool and bench links the whole game statically, and a sanitized executable runs to about a
# gigabyte, most of it debug sections and the sanitizers' tables; with both presets built the tree would outgrow a
# small disk. Archives only point at their objects instead of holding a second copy, executables keep their debug
# sections compressed (gdb, valgrind and the sanitizers' symbolizer read them as they are), and their relocations
# of pointers into themselves (millions, in the sanitizers' tables) packed.
if(CMAKE_HOST_UNIX AND NOT APPLE)
    execute_process(COMMAND "${CMAKE_AR}" --version OUTPUT_VARIABLE pellorin_ar_version ERROR_QUIET)
    if(pellorin_ar_version MATCHES "GNU")
        foreach(lang C CXX)
            set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
            set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
        endforeach()
    endif()
endif()

include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,--compress-debug-sections=zlib" PELLORIN_LINKER_COMPRESSES_DEBUG)
if(PELLORIN_LINKER_COMPRESSES_DEBUG)
    target_link_options(pellorin_options INTERFACE -Wl,--compress-debug-sections=zlib)
endif()
# Packed relocations need the C library's loader to know them too, so the check runs what it linked.
include(CheckCXXSourceRuns)
set(CMAKE_REQUIRED_LINK_OPTIONS -Wl,-z,pack-relative-relocs)
check_cxx_source_runs("int main() { return 0; }" PELLORIN_LINKER_PACKS_RELOCS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(PELLORIN_LINKER_PACKS_RELOCS)
    target_link_options(pellorin_options INTERFACE -Wl,-z,pack-relative-relocs)
endif()
