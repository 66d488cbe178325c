if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Zanth needs clang 19 or later: g++ 12 silently miscompiles coroutines. Run ./play or ./test.")
endif()

option(ZANTH_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(ZANTH_FUZZ "Build the fuzz targets, with the game instrumented for them and for the sanitizers" OFF)
option(ZANTH_TSAN "Build with the thread sanitizer" OFF)

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1 -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# The precompiled headers are built with exactly these. The second line makes every phone compute the same battle.
set(ZANTH_FLAGS
    -std=c++20 -pthread -fPIE -DGLM_FORCE_CTOR_INIT -DGLM_ENABLE_EXPERIMENTAL -DFMT_SHARED
    -fwrapv -ffp-contract=off -fsigned-char)
if(ZANTH_SANITIZE OR ZANTH_FUZZ)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    list(APPEND ZANTH_FLAGS ${sanitizers})
    add_link_options(${sanitizers})
endif()
if(ZANTH_FUZZ)
    # Coverage for the fuzzer everywhere; only the fuzz targets link its main. Optimised, as it runs millions of inputs.
    list(APPEND ZANTH_FLAGS -fsanitize=fuzzer-no-link)
    set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g1 -D_GLIBCXX_ASSERTIONS")
endif()
if(ZANTH_TSAN)
    set(sanitizers -fsanitize=thread -fno-omit-frame-pointer)
    list(APPEND ZANTH_FLAGS ${sanitizers})
    add_link_options(${sanitizers})
endif()

add_compile_options(${ZANTH_FLAGS}
    -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers $<$<CONFIG:Debug>:-Werror>)
add_link_options(-pthread -fuse-ld=lld -Wl,--as-needed)
