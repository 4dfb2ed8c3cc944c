# Compiler flags shared by every target of the project.
add_library(pellorin_options INTERFACE)
target_compile_options(pellorin_options INTERFACE -Wall -Wextra -Wshadow)
if(PELLORIN_WERROR)
    target_compile_options(pellorin_options INTERFACE -Werror)
endif()
if(PELLORIN_SANITIZE)
    target_compile_options(pellorin_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                      -fno-sanitize-recover=undefined)
    target_link_options(pellorin_options INTERFACE -fsanitize=address,undefined)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Coroutine frames trip a known false positive of this warning in GCC 12.
    target_compile_options(pellorin_options INTERFACE -Wno-mismatched-new-delete)
endif()
