# The library headers that nearly every file needs, compiled once for all layers.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_library(steepwood_pch OBJECT cmake/libraries.cpp)
    target_link_libraries(steepwood_pch PRIVATE fmt::fmt glm::glm)
    target_precompile_headers(steepwood_pch PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges>
        <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
endif()

function(steepwood_use_pch target)
    if(TARGET steepwood_pch)
        target_precompile_headers(${target} REUSE_FROM steepwood_pch)
    endif()
endfunction()

# steepwood_layer(<folder of src> <arguments of target_link_libraries>)
function(steepwood_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/src/app/main\\.cpp$")
    add_library(steepwood_${name} STATIC ${sources} cmake/libraries.cpp)
    target_include_directories(steepwood_${name} PUBLIC src)
    target_link_libraries(steepwood_${name} ${ARGN})
    steepwood_use_pch(steepwood_${name})
endfunction()
