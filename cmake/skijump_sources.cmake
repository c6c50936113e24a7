# Source lists are globbed so that adding a file to a folder needs no CMake edit.
function(skijump_sources out dir)
  file(GLOB found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  set(${out} ${found} PARENT_SCOPE)
endfunction()
