# Shared build helpers: one place for warnings, library and test registration.

function(pellavan_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wno-sign-conversion)
  if(PELLAVAN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# pellavan_add_library(name [QT | GUI] SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# Static library pellavan_<name> with alias pellavan::<name>; include root is src/.
# Libraries without QT or GUI cannot see Qt headers, and GUI libraries see Qt but no widgets
# (pellavan_check_qt_free proves both at configure time): the layers below the windows stay
# Qt-free, and what only draws stays free of widgets.
function(pellavan_add_library name)
  cmake_parse_arguments(L "QT;GUI" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  set(target pellavan_${name})
  add_library(${target} STATIC ${L_SOURCES})
  add_library(pellavan::${name} ALIAS ${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${L_DEPS} PRIVATE ${L_PRIVATE_DEPS})
  pellavan_warnings(${target})
  set_property(GLOBAL APPEND PROPERTY PELLAVAN_LIBRARIES ${target})
  if(L_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  elseif(L_GUI)
    set_property(GLOBAL APPEND PROPERTY PELLAVAN_WIDGET_FREE_TARGETS ${target})
  else()
    set_property(GLOBAL APPEND PROPERTY PELLAVAN_QT_FREE_TARGETS ${target})
  endif()
endfunction()

# Stops the configuration when a library added without QT or GUI links Qt, or one added with GUI
# links Qt's widgets or printing, directly or through another target: the engine, the model and
# the workbook filler stay free of Qt, the chart drawing free of widgets. Run once, after every
# library has been added.
function(pellavan_check_qt_free)
  get_property(qt_free GLOBAL PROPERTY PELLAVAN_QT_FREE_TARGETS)
  get_property(widget_free GLOBAL PROPERTY PELLAVAN_WIDGET_FREE_TARGETS)
  foreach(library IN LISTS qt_free widget_free)
    if(library IN_LIST qt_free)
      set(forbidden "^Qt[0-9]*::")
      set(what "without Qt")
    else()
      set(forbidden "^Qt[0-9]*::(Widgets|PrintSupport)$")
      set(what "without Qt widgets")
    endif()
    set(pending ${library})
    set(seen "")
    while(pending)
      list(POP_FRONT pending current)
      if(current IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${current})
      if(current MATCHES "${forbidden}")
        message(FATAL_ERROR "${library} is built ${what} but links ${current}")
      endif()
      if(NOT TARGET ${current})
        continue()
      endif()
      get_target_property(aliased ${current} ALIASED_TARGET)
      if(aliased)
        list(APPEND pending ${aliased})
        continue()
      endif()
      get_target_property(imported ${current} IMPORTED)
      if(imported)
        continue()
      endif()
      get_target_property(links ${current} LINK_LIBRARIES)
      if(links)
        list(APPEND pending ${links})
      endif()
    endwhile()
  endforeach()
endfunction()

# The pellavan libraries `target` links, directly or through others.
function(pellavan_linked_libraries target out_var)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      set(current ${aliased})
    endif()
    if(current IN_LIST seen OR NOT current MATCHES "^pellavan_")
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(links ${current} LINK_LIBRARIES)
    if(links)
      list(APPEND pending ${links})
    endif()
  endwhile()
  set(${out_var} ${seen} PARENT_SCOPE)
endfunction()

# The rank of each folder of src/: a library may link and include only libraries of its own rank
# or below, so that the layers point down. The longest folder that holds a library's sources
# gives its rank; a library in a folder without one stops the configuration.
set(PELLAVAN_RANKS
    model=0 sheet=0
    platform=1 sheet_view=1
    loads=2 workbook=2
    reports=3 update=3
    program_state=4
    systems=5
    app=6)

# The rank of `library`, by the folder of its CMakeLists.txt below src/.
function(pellavan_rank library out_var)
  get_target_property(dir ${library} SOURCE_DIR)
  cmake_path(RELATIVE_PATH dir BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/src)
  set(best "")
  set(rank "")
  foreach(entry IN LISTS PELLAVAN_RANKS)
    string(REPLACE "=" ";" entry "${entry}")
    list(GET entry 0 folder)
    list(GET entry 1 value)
    string(LENGTH "${folder}" length)
    string(LENGTH "${best}" best_length)
    if((dir STREQUAL folder OR dir MATCHES "^${folder}/") AND length GREATER best_length)
      set(best ${folder})
      set(rank ${value})
    endif()
  endforeach()
  if(rank STREQUAL "")
    message(FATAL_ERROR "${library} lies in src/${dir}, which has no rank in PELLAVAN_RANKS")
  endif()
  set(${out_var} ${rank} PARENT_SCOPE)
endfunction()

# The libraries a file of src/ belongs to: the library of the file itself or of the source of its
# name, else those whose sources lie in its folder, or in the nearest folder above that has some.
# Reads the owner_* and owners_* tables of pellavan_check_includes.
function(pellavan_header_owners file out_var)
  set(src ${PROJECT_SOURCE_DIR}/src)
  string(MAKE_C_IDENTIFIER "${file}" file_key)
  set(owners ${owner_${file_key}})
  if(NOT owners)
    string(REGEX REPLACE "\\.h$" ".cpp" source "${file}")
    string(MAKE_C_IDENTIFIER "${source}" file_key)
    set(owners ${owner_${file_key}})
  endif()
  cmake_path(GET file PARENT_PATH folder)
  while(NOT owners AND folder MATCHES "^${src}/")
    string(MAKE_C_IDENTIFIER "${folder}" key)
    set(owners ${owners_${key}})
    cmake_path(GET folder PARENT_PATH folder)
  endwhile()
  set(${out_var} ${owners} PARENT_SCOPE)
endfunction()

# Stops the configuration when a library of src/ links a library of a higher rank, or includes a
# header of a library it does not link or of a higher rank: the layers include only what they
# depend on (the model not the engine's books, the engine not the platform, the load calculation
# not the filler), and only downwards. A header belongs to the library
# of the source file of its name, else to the libraries whose sources lie in its folder, or in
# the nearest folder above that has some. Run once, after every library has been added.
function(pellavan_check_includes)
  set(src ${PROJECT_SOURCE_DIR}/src)
  get_property(libraries GLOBAL PROPERTY PELLAVAN_LIBRARIES)
  set(folders "")
  foreach(library IN LISTS libraries)
    get_target_property(dir ${library} SOURCE_DIR)
    if(NOT dir MATCHES "^${src}")
      continue()
    endif()
    pellavan_linked_libraries(${library} allowed_${library})
    pellavan_rank(${library} rank_${library})
    get_target_property(sources ${library} SOURCES)
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE path)
      if(NOT path MATCHES "^${src}/")
        continue()
      endif()
      string(MAKE_C_IDENTIFIER "${path}" key)
      set(owner_${key} ${library})
      list(APPEND checks "${path}|${library}")
      cmake_path(GET path PARENT_PATH folder)
      string(MAKE_C_IDENTIFIER "${folder}" key)
      list(APPEND owners_${key} ${library})
      list(APPEND folders ${folder})
    endforeach()
  endforeach()
  foreach(library IN LISTS libraries)
    if(NOT DEFINED rank_${library})
      continue()
    endif()
    get_target_property(links ${library} LINK_LIBRARIES)
    foreach(link IN LISTS links)
      if(TARGET ${link})
        get_target_property(aliased ${link} ALIASED_TARGET)
        if(aliased)
          set(link ${aliased})
        endif()
      endif()
      if(DEFINED rank_${link} AND rank_${link} GREATER rank_${library})
        message(FATAL_ERROR "${library} (rank ${rank_${library}}) links ${link} "
                            "(rank ${rank_${link}}), which ranks above it")
      endif()
    endforeach()
  endforeach()
  # Every header of src/ is checked, also in folders that hold no sources of their own.
  list(REMOVE_DUPLICATES folders)
  foreach(folder IN LISTS folders)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    list(REMOVE_DUPLICATES owners_${key})
  endforeach()
  file(GLOB_RECURSE headers ${src}/*.h)
  foreach(header IN LISTS headers)
    pellavan_header_owners(${header} owners)
    if(owners)
      string(JOIN "," owners ${owners})
      list(APPEND checks "${header}|${owners}")
    endif()
  endforeach()
  foreach(check IN LISTS checks)
    string(REPLACE "|" ";" check "${check}")
    list(GET check 0 file)
    list(GET check 1 file_owners)
    string(REPLACE "," ";" file_owners "${file_owners}")
    set(allowed "")
    foreach(owner IN LISTS file_owners)
      list(APPEND allowed ${allowed_${owner}})
    endforeach()
    file(STRINGS ${file} includes REGEX "^#include \"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      if(NOT EXISTS ${src}/${header})
        continue()
      endif()
      pellavan_header_owners(${src}/${header} owners)
      set(ok FALSE)
      foreach(owner IN LISTS owners)
        if(owner IN_LIST allowed)
          set(ok TRUE)
        endif()
      endforeach()
      foreach(owner IN LISTS owners)
        foreach(file_owner IN LISTS file_owners)
          if(rank_${owner} GREATER rank_${file_owner})
            cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
            message(FATAL_ERROR "${file} (${file_owner}, rank ${rank_${file_owner}}) includes "
                                "${header} of ${owner} (rank ${rank_${owner}}), which ranks above it")
          endif()
        endforeach()
      endforeach()
      if(owners AND NOT ok)
        cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(JOIN ", " owners ${owners})
        string(JOIN ", " file_owners ${file_owners})
        message(FATAL_ERROR "${file} (${file_owners}) includes ${header} of ${owners}, which it does not link")
      endif()
    endforeach()
  endforeach()
endfunction()

# pellavan_add_test(name [GUI] SOURCES ... [LIBS ...] [ENV NAME=value ...])
# One GoogleTest binary registered as one CTest, or one CTest per case where a case can skip. GUI
# tests run on the offscreen platform. A run with a skipped test and no failure shows as skipped,
# not passed; a failure always fails.
function(pellavan_add_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/skip_report.cpp
                         ${PROJECT_SOURCE_DIR}/tests/built_data_dir.cpp)
  set_source_files_properties(${PROJECT_SOURCE_DIR}/tests/built_data_dir.cpp TARGET_DIRECTORY ${name}
                              PROPERTIES COMPILE_DEFINITIONS
                              "PELLAVAN_BUILT_DATA_DIR=\"${PELLAVAN_DATA_DIR}\"")
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  if(T_GUI)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/gui_test_main.cpp)
    target_link_libraries(${name} PRIVATE Qt6::Widgets)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
                                           AUTOMOC ON)
  pellavan_warnings(${name})
  set(env "PELLAVAN_DATA_DIR=${PELLAVAN_DATA_DIR}" ${T_ENV})
  if(T_GUI)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  # A binary that can skip runs one CTest per case, so that a skipped case shows as skipped
  # beside the passes of the others.
  set(can_skip FALSE)
  foreach(source IN LISTS T_SOURCES)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE path)
    file(STRINGS ${path} skips REGEX "GTEST_SKIP")
    if(skips)
      set(can_skip TRUE)
    endif()
  endforeach()
  if(can_skip)
    gtest_discover_tests(${name} TEST_PREFIX "${name}." TEST_LIST ${name}_cases
                         DISCOVERY_TIMEOUT 60)
    # Set after discovery, from a script of our own: the discovery's PROPERTIES would split a
    # list of several variables into property names.
    set(properties ${CMAKE_CURRENT_BINARY_DIR}/${name}_case_properties.cmake)
    file(WRITE ${properties}
         "set_tests_properties(\${${name}_cases} PROPERTIES ENVIRONMENT \"${env}\" TIMEOUT 600\n"
         "  SKIP_REGULAR_EXPRESSION \"Skipped without failure: \")\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${properties})
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600
                                            SKIP_REGULAR_EXPRESSION "Skipped without failure: ")
  endif()
endfunction()

# pellavan_add_bench(name SOURCES ... [LIBS ...])
function(pellavan_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  pellavan_warnings(${name})
endfunction()

# pellavan_embed_text(target VAR name FILES ...)
# Generates a source that holds the given text files as string constants, for built-in templates.
function(pellavan_embed_text out_var symbol)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${symbol}_embedded.cpp)
  # The file list travels with "|" between names: a ";" would split the command line.
  string(REPLACE ";" "|" files "${ARGN}")
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DSYMBOL=${symbol} "-DFILES=${files}"
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
    DEPENDS ${ARGN} ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
    COMMENT "Embedding ${symbol}"
    VERBATIM)
  set(${out_var} ${out} PARENT_SCOPE)
endfunction()

# Adds every direct subdirectory that has a CMakeLists.txt, so that a new layer needs no edit here.
function(pellavan_add_subdirectories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
