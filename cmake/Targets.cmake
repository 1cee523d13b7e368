# Three optimisation levels keep the build short: hot for the engine and the bake, mild for game rules, cold for tests.
set(OPTIMISE_hot -O2)
set(OPTIMISE_mild -O1)
set(OPTIMISE_cold -O0)

foreach(heat hot mild cold)
    if(BRUMVEX_SANITIZE OR CMAKE_BUILD_TYPE STREQUAL "Debug")
        set(OPTIMISE_${heat} -O0)
    endif()
    add_library(precompiled-${heat} OBJECT ${CMAKE_SOURCE_DIR}/cmake/Precompiled.cpp)
    target_compile_options(precompiled-${heat} PRIVATE ${OPTIMISE_${heat}})
    target_precompile_headers(precompiled-${heat} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <numeric> <optional>
        <ranges> <set> <span> <string> <unordered_map> <unordered_set> <utility> <variant> <vector>
        <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
endforeach()
target_precompile_headers(precompiled-cold PRIVATE <gtest/gtest.h> <gmock/gmock.h>)

function(brumvex_compile_as target heat)
    target_compile_options(${target} PRIVATE ${OPTIMISE_${heat}})
    target_precompile_headers(${target} REUSE_FROM precompiled-${heat})
endfunction()

# brumvex_module(NAME FOLDER HEAT [LIBRARY...]) compiles a folder's sources, main.cpp aside. Whatever links NAME gets
# all of its objects, because components and tables register themselves and no code names them.
function(brumvex_module name folder heat)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} INTERFACE)
    if(sources)
        add_library(${name}-objects OBJECT ${sources})
        brumvex_compile_as(${name}-objects ${heat})
        target_link_libraries(${name}-objects PRIVATE ${ARGN})
        target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}-objects>)
        add_dependencies(${name} ${name}-objects)
        foreach(library ${ARGN})
            target_link_libraries(${name} INTERFACE $<LINK_ONLY:${library}>)
        endforeach()
    endif()
endfunction()

# brumvex_program(NAME FOLDER [MODULE...]) links a folder's main.cpp with modules.
function(brumvex_program name folder)
    file(GLOB main CONFIGURE_DEPENDS ${folder}/main.cpp)
    if(main)
        add_executable(${name} ${main})
        target_compile_definitions(${name} PRIVATE BRUMVEX_VERSION="${PROJECT_VERSION}")
        target_link_libraries(${name} PRIVATE ${ARGN})
    endif()
endfunction()
