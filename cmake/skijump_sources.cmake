# Source lists are globbed, areas included, so that adding a file to a folder needs no CMake edit.
function(skijump_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  set(${out} ${found} PARENT_SCOPE)
endfunction()
