# Link settings that Debian's package checker asks of installed libraries.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  # A module that calls no C function itself would lose the C library from its needed
  # list under --as-needed (the default of Debian's compiler); name it all the same.
  foreach(kind MODULE SHARED)
    string(APPEND CMAKE_${kind}_LINKER_FLAGS " -Wl,--push-state,--no-as-needed,-lc,--pop-state")
  endforeach()
endif()
