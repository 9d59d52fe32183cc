// CMake needs one source file to build the precompiled library headers from.
