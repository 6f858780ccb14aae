#pragma once
// What a schedule file looked like when the document last read or wrote it:
// its size and a hash of its contents. Comparing it with the file on the disk
// tells whether someone else (another window on the same schedule) wrote the
// file since, so that a save does not silently replace newer work.
//
// The modification time is not trusted for this: a coarse file-system clock
// gives two quick writes the same time, and a copy or a touch changes the
// time without changing a byte. The size decides at once when it differs;
// otherwise the contents' hash does.

#include <cstdint>
#include <string>
#include <string_view>

struct TFileStamp {
    std::string Path; // UTF-8; empty: nothing was read or written yet
    std::uintmax_t Size = 0;
    std::uint64_t Hash = 0;
};

// The stamp of data as it was read from or written to path.
TFileStamp StampOfData(const std::string& path, std::string_view data);

// Whether the file at stamp.Path now differs from the stamp. A file that is
// gone, or a stamp of nothing, is no change: there is nothing newer to lose.
// A file that can no longer be read counts as changed.
bool FileChangedSince(const TFileStamp& stamp, size_t maxBytes);

// A 64-bit hash of the bytes (FNV-1a): it tells versions of one file apart,
// it is no protection against a file made to collide.
std::uint64_t ContentHash(std::string_view data);
