# The folder that ships beside the programs: content/ and art/ as they stand, and what the tools make.
set(ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSET_DIR})
foreach(folder content art)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${ASSET_DIR}/${folder} SYMBOLIC)
endforeach()

# Whatever runs the game depends on this; each tool hangs what it makes on it.
add_custom_target(assets)

file(GLOB tools CONFIGURE_DEPENDS tools/*/CMakeLists.txt)
foreach(tool IN LISTS tools)
    cmake_path(GET tool PARENT_PATH folder)
    add_subdirectory(${folder})
endforeach()
