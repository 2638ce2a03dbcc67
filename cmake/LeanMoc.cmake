# moc follows every #include it can resolve, and AUTOMOC hands it the compiler's own include folders
# too, so each run read the whole C++ library behind <QObject>: five times the work of a run without it,
# and most of a warm build's time. moc takes the compiler's macros from moc_predefs.h, not from those
# headers, and writes the same files without them.
option(KESTRAV_LEAN_MOC "Run moc without the compiler's own include folders" ON)

if(KESTRAV_LEAN_MOC AND CMAKE_HOST_UNIX)
  set(KESTRAV_MOC_SKIP "")
  foreach(dir IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    string(APPEND KESTRAV_MOC_SKIP " ['-I${dir}']=1")
  endforeach()
  configure_file(${CMAKE_CURRENT_LIST_DIR}/moc-lean.in ${CMAKE_BINARY_DIR}/moc-lean.in @ONLY)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/moc-lean INPUT ${CMAKE_BINARY_DIR}/moc-lean.in
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()

# kestrav_lean_moc(<dir>): every target under <dir> that runs AUTOMOC runs it through moc-lean.
function(kestrav_lean_moc dir)
  if(NOT KESTRAV_LEAN_MOC OR NOT CMAKE_HOST_UNIX)
    return()
  endif()
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${CMAKE_BINARY_DIR}/moc-lean)
    endif()
  endforeach()
  get_directory_property(subdirs DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    kestrav_lean_moc(${subdir})
  endforeach()
endfunction()
