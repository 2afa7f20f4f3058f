if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Build with clang 19 or newer (./run does): g++ 12 miscompiles temporaries inside co_await.")
endif()

set(GIN_FLAVOUR "release" CACHE STRING "release, test or fuzz")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")

add_compile_options(-Wall -Wextra -Wshadow -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
                    -gline-tables-only "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold)

if(GIN_FLAVOUR STREQUAL "release")
    add_compile_options(-O2)
    add_compile_definitions(NDEBUG)
else()
    add_compile_options(-Werror -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
if(GIN_FLAVOUR STREQUAL "fuzz")
    add_compile_options(-O1 -fsanitize=fuzzer-no-link)
endif()

# A build without the precompiled header (-DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON, whose objects ccache can share between
# checkouts in different folders) includes it plainly, so that it compiles the same code.
if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    add_compile_options("SHELL:-include ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h")
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${CCACHE})
endif()
