/*
 * Reads, replaces, lists and removes files for the bakers, which tell changes apart by
 * fingerprint. Writing goes through a `ScratchFile` that is renamed into place.
 */
#include "baker/files.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

namespace Baker {

namespace fs = std::filesystem;

std::string ReadFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that did not open gets size 0, and the read below then fails and throws. An empty
    // file gives an empty string.
    std::string bytes(in ? fs::file_size(file) : 0, '\0');
    if (!in.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

void WriteFile(const Path& file, std::string_view bytes) {
    if (fs::exists(file) && fs::file_size(file) == bytes.size() && ReadFile(file) == bytes) return;
    // Lies in the target's own folder, which it creates if needed, so the rename stays within one
    // file system.
    const ScratchFile scratch(file.parent_path(), ".part");
    std::ofstream out(scratch.path, std::ios::binary);
    out << bytes;
    // Closing flushes, so a full disk shows up in the check below.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
    fs::rename(scratch.path, file);
}

std::vector<Path> FilesUnder(const Path& folder) {
    std::vector<Path> files;
    if (!fs::exists(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory order is unspecified, and the cache keys depend on this order.
    std::ranges::sort(files);
    return files;
}

void RemoveAllBut(const Path& folder, const std::set<Path>& kept) {
    for (const Path& file : FilesUnder(folder)) {
        if (!kept.contains(file)) fs::remove(file);
    }
}

// 64-bit FNV-1a.
std::string Fingerprint(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

ScratchFile::ScratchFile(const Path& folder, std::string_view extension)
    : path(folder / fmt::format("scratch-{:x}-{:x}{}", std::random_device()(), std::random_device()(), extension)) {
    fs::create_directories(folder);
}

ScratchFile::~ScratchFile() {
    // After a rename there is nothing left to remove, and a destructor must not throw.
    std::error_code ignored;
    fs::remove(path, ignored);
}

}  // namespace Baker
