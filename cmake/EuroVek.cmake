# Settings shared by every target of our own code.
function(eurovek_ziel ziel)
  target_compile_options(${ziel} PRIVATE -Wall -Wextra)
  # Developers and the test command turn every warning into an error; a package build turns
  # this off, so a newer compiler's new warning cannot break a user's build.
  if(EUROVEK_WERROR)
    target_compile_options(${ziel} PRIVATE -Werror)
  endif()
  target_compile_definitions(${ziel} PRIVATE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_USE_QSTRINGBUILDER QT_NO_KEYWORDS)
endfunction()
