// The precompiled headers are made while this file is compiled; see Targets.cmake.
