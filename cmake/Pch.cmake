# Precompiled headers: Qt's headers are parsed once per build, not once per file.
# Two donors, since a precompiled header is only taken by code compiled with the same flags: one for the
# libraries (position-independent code) and one for the test programs (executables). Each target that
# reuses a donor gets the same Qt modules' definitions as the donor, so the compiler never refuses the
# header; -Winvalid-pch (an error with KESTRAV_WERROR) says so if it ever does.
option(KESTRAV_PCH "Parse Qt's headers once per build (precompiled headers)" ON)

if(KESTRAV_PCH)
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Winvalid-pch>)
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    # ccache hashes the precompiled header only when the preprocessed text names it.
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fpch-preprocess>)
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      # Clang writes each header's time into the precompiled header, also that of the one CMake writes anew
      # at each configuring: every file that takes the header would miss the cache in a new build folder.
      add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-Xclang -fno-pch-timestamp>")
    endif()
  endif()
  # Debug information without the compiler's options: a build through ccache has -fpch-preprocess, moved
  # behind the others when ccache compiles itself, and one without ccache has not, which would give the
  # same program other bytes (and another build id).
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-gno-record-gcc-switches>)
endif()

set(KESTRAV_PCH_DIR ${CMAKE_CURRENT_LIST_DIR})

# kestrav_empty_moc_without_pch(<target>): AUTOMOC's mocs_compilation.cpp of a target with no Q_OBJECT in
# its headers holds nothing (a test includes its own .moc), yet loading a precompiled header of some
# hundred megabytes costs seconds per file: a quarter of a whole build's compiler time over all the tests.
function(kestrav_empty_moc_without_pch target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    # AUTOMOC also reads the header beside each source file.
    string(REGEX REPLACE "\\.(cpp|h)$" ".h" header "${source}")
    if(NOT IS_ABSOLUTE "${header}")
      set(header ${source_dir}/${header})
    endif()
    if(EXISTS "${header}")
      file(STRINGS "${header}" meta_objects REGEX "Q_(OBJECT|GADGET|NAMESPACE)")
      if(meta_objects)
        return()
      endif()
    endif()
  endforeach()
  get_target_property(binary_dir ${target} BINARY_DIR)
  set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
                              TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# kestrav_qt_library_pch(<target>): a library of ours that uses Qt Widgets.
function(kestrav_qt_library_pch target)
  if(NOT TARGET kestrav_library_pch)
    add_library(kestrav_library_pch STATIC ${KESTRAV_PCH_DIR}/pch_library.cpp)
    set_target_properties(kestrav_library_pch PROPERTIES AUTOMOC OFF)
    target_link_libraries(kestrav_library_pch PUBLIC Qt6::Widgets Qt6::PrintSupport)
    if(KESTRAV_PCH)
      target_precompile_headers(kestrav_library_pch PRIVATE <QtWidgets>)
    endif()
  endif()
  target_link_libraries(${target} PRIVATE kestrav_library_pch)
  if(KESTRAV_PCH)
    target_precompile_headers(${target} REUSE_FROM kestrav_library_pch)
    kestrav_empty_moc_without_pch(${target})
  endif()
endfunction()

# kestrav_test_pch(<target>): a test program.
function(kestrav_test_pch target)
  if(NOT TARGET kestrav_test_pch)
    add_executable(kestrav_test_pch ${KESTRAV_PCH_DIR}/pch_program.cpp)
    set_target_properties(kestrav_test_pch PROPERTIES AUTOMOC OFF)
    target_link_libraries(kestrav_test_pch PRIVATE Qt6::Widgets Qt6::PrintSupport Qt6::Test)
    if(KESTRAV_PCH)
      target_precompile_headers(kestrav_test_pch PRIVATE <QtTest> <QtWidgets>)
    endif()
  endif()
  target_link_libraries(${target} PRIVATE Qt6::Widgets Qt6::PrintSupport Qt6::Test)
  if(KESTRAV_PCH)
    target_precompile_headers(${target} REUSE_FROM kestrav_test_pch)
    kestrav_empty_moc_without_pch(${target})
  endif()
endfunction()
