#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Baker {

using Path = std::filesystem::path;

std::string ReadFile(const Path& file);

/// Replaces the file in one step, so that no reader sees half of it, and only if it differs.
void WriteFile(const Path& file, std::string_view bytes);

/// Sorted; none when the folder does not exist.
std::vector<Path> FilesUnder(const Path& folder);

void RemoveAllBut(const Path& folder, const std::set<Path>& kept);

/// A short text that changes when `bytes` do.
std::string Fingerprint(std::string_view bytes);

/// A name for a file that no other thread or baker uses. The file is removed when this ends.
class ScratchFile {
public:
    ScratchFile(const Path& folder, std::string_view extension);
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile();

    const Path path;
};

}  // namespace Baker
