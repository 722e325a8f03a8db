# The program is built in layers, app -> plot -> sheet -> figure -> analysis, with desktop at the bottom.
# Headers are included by their path from the repository root ("figure/area.h"), but no target sees the
# whole root: each folder is reachable only through a directory of its own in the build tree, which
# goes to the targets that link its library. An include of a higher layer, or of a layer a target does
# not link, then fails to compile rather than waiting for a reviewer.
function(orvik_layer target folder)
  set(root ${CMAKE_BINARY_DIR}/layers/${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
