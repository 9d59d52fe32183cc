// CMake needs a source file in every library, even one that consists of headers alone.
