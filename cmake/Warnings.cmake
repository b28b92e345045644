# One warnings setting for every target the project compiles, given to each target
# PRIVATE so that it never leaks to a user of a library. GLYPHORA_WARNINGS_AS_ERRORS
# turns every warning into an error (CI builds that way).
option(GLYPHORA_WARNINGS_AS_ERRORS "Fail the build on any compiler warning" OFF)

function(glyphora_apply_warnings directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /permissive-
          $<$<BOOL:${GLYPHORA_WARNINGS_AS_ERRORS}>:/WX>)
      else()
        target_compile_options(${target} PRIVATE -Wall -Wextra
          $<$<BOOL:${GLYPHORA_WARNINGS_AS_ERRORS}>:-Werror>)
      endif()
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    glyphora_apply_warnings(${subdirectory})
  endforeach()
endfunction()
