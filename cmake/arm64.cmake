# Builds for 64-bit ARM Linux, as the phones are, against the arm64 libraries that tools/arm64-sysroot lays out.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER clang++-19)

if(DEFINED ENV{ZANTH_ARM64_SYSROOT})
    set(zanth_sysroot $ENV{ZANTH_ARM64_SYSROOT})
else()
    set(zanth_sysroot $ENV{HOME}/.cache/zanth-arm64/sysroot)
endif()
if(NOT EXISTS ${zanth_sysroot}/usr/lib/aarch64-linux-gnu/libc.so)
    message(FATAL_ERROR "No arm64 libraries in ${zanth_sysroot}: run tools/setup arm64.")
endif()

# In the flags rather than CMAKE_SYSROOT, so that the precompiled headers are built for the same target.
set(CMAKE_CXX_FLAGS_INIT "--target=aarch64-linux-gnu --sysroot=${zanth_sysroot}")
set(CMAKE_EXE_LINKER_FLAGS_INIT -fuse-ld=lld)
set(CMAKE_FIND_ROOT_PATH ${zanth_sysroot})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${zanth_sysroot})
set(ENV{PKG_CONFIG_LIBDIR} ${zanth_sysroot}/usr/lib/aarch64-linux-gnu/pkgconfig:${zanth_sysroot}/usr/share/pkgconfig)
