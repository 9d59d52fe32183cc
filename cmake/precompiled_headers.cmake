# The library headers that nearly every file needs, compiled once for all targets.
#
# target_precompile_headers() would put the build folder's path into the result, and ccache could then share no object
# between two checkouts. With the headers named on the command line and a system header for the source, it holds
# system paths only.
find_file(STEEPWOOD_PCH_SOURCE cstddef PATHS ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES} NO_DEFAULT_PATH REQUIRED)

# steepwood_pch(<name> HEADERS <headers> DEFINITIONS <the -D options that their libraries ask for>)
function(steepwood_pch name)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;DEFINITIONS")
    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    get_directory_property(options COMPILE_OPTIONS)
    list(JOIN options " " options)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}} ${options}")
    list(TRANSFORM arg_HEADERS PREPEND --include= OUTPUT_VARIABLE includes)

    # An upgraded package keeps its files' old dates, but touches their folders.
    file(REAL_PATH ${CMAKE_CXX_COMPILER} compiler)
    cmake_path(GET compiler PARENT_PATH folders)
    foreach(folder ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
        file(GLOB libraries ${folder}/fmt ${folder}/glm ${folder}/gtest)
        list(APPEND folders ${folder} ${libraries})
    endforeach()

    set(pch ${CMAKE_BINARY_DIR}/${name}.pch)
    add_custom_command(OUTPUT ${pch}
        COMMAND ${CMAKE_CXX_COMPILER} ${flags} -std=c++${CMAKE_CXX_STANDARD} ${includes} ${arg_DEFINITIONS}
            -Xclang -fno-pch-timestamp -fpch-instantiate-templates -w -x c++-header ${STEEPWOOD_PCH_SOURCE}
            -o ${pch}.new
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${pch}.new ${pch}
        COMMAND ${CMAKE_COMMAND} -E rm ${pch}.new
        DEPENDS ${folders}
        COMMENT "Precompiling the headers of ${name}"
        VERBATIM)
    add_custom_target(steepwood_${name}_pch DEPENDS ${pch})
endfunction()

# steepwood_use_pch(<target> [<name>]), once the target has all its sources.
function(steepwood_use_pch target)
    set(name libraries)
    if(ARGN)
        set(name ${ARGN})
    endif()
    if(NOT TARGET steepwood_${name}_pch)
        return()
    endif()
    set(pch ${CMAKE_BINARY_DIR}/${name}.pch)
    add_dependencies(${target} steepwood_${name}_pch)
    target_compile_options(${target} PRIVATE "SHELL:-include-pch \"${pch}\"")
    get_target_property(sources ${target} SOURCES)
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${pch})
endfunction()

set(STEEPWOOD_LIBRARY_HEADERS algorithm array chrono cmath coroutine filesystem functional map memory optional ranges
    span string unordered_map variant vector fmt/format.h glm/glm.hpp glm/gtc/quaternion.hpp)
steepwood_pch(libraries HEADERS ${STEEPWOOD_LIBRARY_HEADERS} DEFINITIONS -DFMT_SHARED)
if(STEEPWOOD_TESTS)
    steepwood_pch(tests HEADERS ${STEEPWOOD_LIBRARY_HEADERS} gtest/gtest.h gmock/gmock.h
        DEFINITIONS -DFMT_SHARED -DGTEST_HAS_PTHREAD=1)
endif()
