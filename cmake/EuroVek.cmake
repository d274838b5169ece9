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
