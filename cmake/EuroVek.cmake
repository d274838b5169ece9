# Settings shared by every target of our own code.
function(eurovek_ziel ziel)
  target_compile_options(${ziel} PRIVATE -Wall -Wextra -Werror)
  target_compile_definitions(${ziel} PRIVATE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_USE_QSTRINGBUILDER QT_NO_KEYWORDS)
endfunction()
