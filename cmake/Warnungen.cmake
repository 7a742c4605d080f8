# Compiler settings every target of the project shares.
add_library(veltrino_optionen INTERFACE)
target_compile_options(veltrino_optionen INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Wnon-virtual-dtor>
  $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
  # GCC 12 reports false -Wrestrict overlaps inside std::string at -O3 (GCC bug 105329)
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
  $<$<AND:$<CXX_COMPILER_ID:GNU,Clang>,$<BOOL:${VELTRINO_WERROR}>>:-Werror>)
if(VELTRINO_SANITIZE)
  target_compile_options(veltrino_optionen INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(veltrino_optionen INTERFACE -fsanitize=address,undefined)
endif()
if(VELTRINO_FUZZ)
  # The fuzz targets are only as good as the coverage of the libraries they drive: instrument every
  # target of the project for libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer.
  target_compile_options(veltrino_optionen INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  target_link_options(veltrino_optionen INTERFACE -fsanitize=address,undefined)
endif()
