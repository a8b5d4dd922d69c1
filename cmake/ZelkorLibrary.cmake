# zelkor_add_library(<name> <sources...>): a static library of one folder. Its headers are found as
# "<folder>/<file>.h" from the source root; what it may use comes from its own link line.
function(zelkor_add_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()
