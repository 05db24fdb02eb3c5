# Language level, warnings and the tools that keep rebuilds short.

option(SHELLBAY_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(SHELLBAY_WERROR "Treat warnings as errors" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# Designated initialisers leave members out on purpose. GCC 12 reports false overlaps inside std::string (-Wrestrict).
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-restrict)
if(SHELLBAY_WERROR)
  add_compile_options(-Werror)
endif()

if(SHELLBAY_SANITIZE)
  # The instrumented code makes GCC's flow analysis see uninitialised values that are not there.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
                      -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CMAKE_COMMAND}" -E env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
      "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
