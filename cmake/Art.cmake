# The art step: every assets/art/<Atlas>/<sprite>.svg is rasterised on its own (so only what changed is
# drawn again) and each atlas's pictures are packed into its pages (one texture, or more when it needs more
# than 4096 a side) plus the atlas file the engine reads,
# under <build>/packed/atlases/. The asset service reads those in place of assets/atlases/<Atlas>.json
# while packed/packed.json names the assets folder they were made from.
find_program(PELLORIN_RSVG_CONVERT rsvg-convert REQUIRED)

set(PELLORIN_ASSETS_DIR "${PROJECT_SOURCE_DIR}/assets")
set(PELLORIN_PACKED_DIR "${CMAKE_BINARY_DIR}/packed")
set(PELLORIN_RASTER_DIR "${CMAKE_BINARY_DIR}/art")

file(CONFIGURE OUTPUT "${PELLORIN_PACKED_DIR}/packed.json"
     CONTENT "{\"assets\": \"${PELLORIN_ASSETS_DIR}\"}\n" @ONLY)

file(GLOB pellorin_art_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS "${PELLORIN_ASSETS_DIR}/art/*")
set(pellorin_packed_outputs "")
foreach(dir ${pellorin_art_dirs})
    if(NOT IS_DIRECTORY "${dir}")
        continue()
    endif()
    get_filename_component(atlas "${dir}" NAME)
    set(source_json "${PELLORIN_ASSETS_DIR}/atlases/${atlas}.json")
    if(NOT EXISTS "${source_json}")
        message(WARNING "art: ${dir} has no atlas file atlases/${atlas}.json; it is not packed")
        continue()
    endif()
    file(GLOB svgs CONFIGURE_DEPENDS "${dir}/*.svg")
    set(pngs "")
    foreach(svg ${svgs})
        get_filename_component(sprite "${svg}" NAME_WE)
        set(png "${PELLORIN_RASTER_DIR}/${atlas}/${sprite}.png")
        add_custom_command(
            OUTPUT "${png}"
            COMMAND pack_atlas rasterise "${PELLORIN_RSVG_CONVERT}" "${svg}" "${png}"
            DEPENDS "${svg}" pack_atlas
            COMMENT "Rasterising ${atlas}/${sprite}.svg"
            VERBATIM)
        list(APPEND pngs "${png}")
    endforeach()
    set(packed_png "${PELLORIN_PACKED_DIR}/atlases/${atlas}.png")
    set(packed_json "${PELLORIN_PACKED_DIR}/atlases/${atlas}.json")
    add_custom_command(
        OUTPUT "${packed_json}"
        BYPRODUCTS "${packed_png}"
        COMMAND pack_atlas pack "${source_json}" "${dir}" "${PELLORIN_RASTER_DIR}/${atlas}"
                "${PELLORIN_PACKED_DIR}/atlases"
        DEPENDS ${pngs} ${svgs} "${source_json}" pack_atlas
        COMMENT "Packing ${atlas}"
        VERBATIM)
    list(APPEND pellorin_packed_outputs "${packed_json}")
endforeach()
add_custom_target(pellorin_art ALL DEPENDS ${pellorin_packed_outputs})

# Where the game and the tests of this build find the packed atlases.
target_compile_definitions(engine_assets PRIVATE PELLORIN_PACKED_ASSETS_DIR="${PELLORIN_PACKED_DIR}")
add_dependencies(pellorin pellorin_art)
