/*
 * Fingerprints file contents by size and hash, and later checks the file on the disk against that
 * stamp, reading the contents only when the sizes agree.
 */
#include "model/FileStamp.h"

#include "model/SafeFile.h"

#include <exception>
#include <filesystem>
#include <system_error>

std::uint64_t ContentHash(std::string_view data) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : data) {
        // Without the cast, a byte above 127 would be sign-extended where char is signed and flip
        // the upper bits of h as well, giving another hash.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

TFileStamp StampOfData(const std::string& path, std::string_view data) {
    return {path, data.size(), ContentHash(data)};
}

bool FileChangedSince(const TFileStamp& stamp, size_t maxBytes) {
    if (stamp.Path.empty())
        return false;
    namespace fs = std::filesystem;
    const fs::path p(stamp.Path);
    std::error_code ec;
    if (!fs::exists(p, ec))
        return false;
    const std::uintmax_t size = fs::file_size(p, ec);
    if (ec || size != stamp.Size)
        return true;
    try {
        return ContentHash(ReadRegularFile(stamp.Path, maxBytes)) != stamp.Hash;
    } catch (const std::exception&) {
        return true;
    }
}
