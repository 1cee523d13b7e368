# Every library comes from the system; packages.txt names the packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

foreach(package sdl2 epoxy bullet openal sndfile freetype2 stb sqlite3 pugixml yaml-cpp libcurl zlib tbb imgui fmt
                librsvg-2.0 fluidsynth gtest gmock benchmark)
    pkg_check_modules(${package} REQUIRED IMPORTED_TARGET ${package})
endforeach()

foreach(library Recast Detour tinygltf meshoptimizer)
    find_library(${library}_LIBRARY ${library} REQUIRED)
endforeach()

# Its package passes on macros that it does not need itself, and that would rule out the precompiled headers.
set_property(TARGET PkgConfig::fluidsynth PROPERTY INTERFACE_COMPILE_OPTIONS "")
