# Checks what one layer's code can include, with the include directories its library builds with:
# a header of every folder the layer uses must build, and a header of every other folder must not
# be found. Run by CTest (one test per layer, see CMakeLists.txt):
#   cmake -DCXX=<compiler> -DINCLUDES=<dirs> -DSKIP=<the compiler's own include dirs>
#         -DSEES=<headers> -DOTHERS=<headers> -P check_layer.cmake
cmake_minimum_required(VERSION 3.25)

set(flags -std=c++20 -fsyntax-only)
# The compiler's own folders (SKIP) are left to it, as a build leaves them.
list(REMOVE_DUPLICATES INCLUDES)
foreach(dir ${INCLUDES})
  if(NOT dir IN_LIST SKIP)
    list(APPEND flags -I${dir})
  endif()
endforeach()

function(compile header result_var output_var)
  set(probe ${CMAKE_CURRENT_BINARY_DIR}/layer_probe.cpp)
  file(WRITE ${probe} "#include \"${header}\"\n")
  execute_process(COMMAND ${CXX} ${flags} ${probe}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result_var} ${result} PARENT_SCOPE)
  set(${output_var} "${out}" PARENT_SCOPE)
endfunction()

set(failures 0)
foreach(header ${SEES})
  compile(${header} result out)
  if(NOT result EQUAL 0)
    message(SEND_ERROR "${header} should build here:\n${out}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
foreach(header ${OTHERS})
  compile(${header} result out)
  string(REGEX MATCH "No such file|file not found" missing "${out}")
  if(result EQUAL 0 OR NOT missing)
    message(SEND_ERROR "${header} belongs to a layer this one does not use, yet it was found:\n${out}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures EQUAL 0)
  list(LENGTH SEES n_sees)
  list(LENGTH OTHERS n_others)
  message(STATUS "${n_sees} folders seen, ${n_others} kept out")
endif()
