set(SANITIZE "" CACHE STRING "The sanitizers to build with, as -fsanitize takes them")

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Werror)
# Leaving fields out of a designated initialiser is the point of one, and g++ 12 sees overlaps in `"text" + string`.
add_compile_options(-Wno-missing-field-initializers -Wno-restrict)
add_link_options(-fuse-ld=mold)

if(SANITIZE)
  add_compile_options(-fsanitize=${SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(-Wno-maybe-uninitialized) # instrumented code sets it off falsely
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${SANITIZE} -rdynamic)
  add_library(sanitizer_settings OBJECT cmake/sanitizer_settings.cpp)
endif()
