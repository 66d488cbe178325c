# Lets every checkout on a machine share one compiler cache.

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)

# Precompiles a header and sets `result` to the options that use it. A precompiled header records its own path, so
# ccache only hits across checkouts when they all use one copy, kept outside them under a hash of what went into it.
function(zanth_precompile header result)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
    set(compile ${CMAKE_CXX_COMPILER} ${flags} ${ZANTH_FLAGS} -x c++-header)

    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    execute_process(COMMAND ${compile} -E -P ${PROJECT_SOURCE_DIR}/${header}
        OUTPUT_VARIABLE expanded COMMAND_ERROR_IS_FATAL ANY)
    file(TIMESTAMP ${CMAKE_CXX_COMPILER} compiler_time UTC)
    string(MD5 hash "${compile} ${compiler_time} ${expanded}")

    cmake_path(GET node_modules PARENT_PATH packages)
    cmake_path(REPLACE_FILENAME packages pch-${hash} OUTPUT_VARIABLE folder)
    file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
    if(NOT EXISTS ${folder}/${header}.pch)
        message(STATUS "Precompiling ${header}")
        file(COPY cmake DESTINATION ${folder} FILES_MATCHING PATTERN *.h)
        execute_process(COMMAND ${compile} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
            ${folder}/${header} -o ${folder}/${header}.pch COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/${header}.pch)
    set(${result} -include-pch ${folder}/${header}.pch PARENT_SCOPE)
endfunction()
