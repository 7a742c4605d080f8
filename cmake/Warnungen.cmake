# Compiler settings every target of the project shares.
add_library(veltrino_optionen INTERFACE)
target_compile_options(veltrino_optionen INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor>
  $<$<AND:$<CXX_COMPILER_ID:GNU,Clang>,$<BOOL:${VELTRINO_WERROR}>>:-Werror>)
if(VELTRINO_SANITIZE)
  target_compile_options(veltrino_optionen INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(veltrino_optionen INTERFACE -fsanitize=address,undefined)
endif()
