# Settings shared by every target of our own code.
function(eurovek_ziel ziel)
  if(MSVC)
    target_compile_options(${ziel} PRIVATE /W4 /utf-8)
  else()
    target_compile_options(${ziel} PRIVATE -Wall -Wextra)
  endif()
  # Developers and the test command turn every warning into an error; a package build turns
  # this off, so a newer compiler's new warning cannot break a user's build.
  if(EUROVEK_WERROR)
    target_compile_options(${ziel} PRIVATE $<IF:$<BOOL:${MSVC}>,/WX,-Werror>)
  endif()
  target_compile_definitions(${ziel} PRIVATE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_USE_QSTRINGBUILDER QT_NO_KEYWORDS)
endfunction()

# Test code needs no optimisation, only line tables for readable backtraces: this compiles it
# two to three times faster than the build type's flags (gcc's -Og beats its -O0 here; clang's
# -Og is -O1, so clang takes -O0). The core keeps its build type, which the benchmarks measure.
function(eurovek_testziel ziel)
  eurovek_ziel(${ziel})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${ziel} PRIVATE -Og -g1)
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${ziel} PRIVATE -O0 -g1)
  endif()
  # The sanitizers watch the program's code, which the tests drive; the runtime linked into the
  # test programs still catches every fault the instrumented core makes. Instrumenting the test
  # code itself only doubles its compile time.
  if(EUROVEK_SANITIZE AND NOT MSVC)
    target_compile_options(${ziel} PRIVATE -fno-sanitize=all)
  endif()
endfunction()
