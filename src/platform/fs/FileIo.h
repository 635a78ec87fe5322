#pragma once
// Whole-file reads and crash-safe whole-file writes on absolute paths. The storage classes check
// names first; this class only does the I/O.

#include "platform/data/Value.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform::fs {

class FileIo {
  public:
    // Files larger than this are refused rather than read into memory.
    // (The largest file read whole is a sanitizer build's main package, near 550 MiB.)
    static constexpr std::uintmax_t kMaxFileSize = 1024u * 1024 * 1024;

    // The whole file; nullopt when it does not exist. Throws FileError on any other failure.
    static std::optional<data::Bytes> read(const std::filesystem::path& path);
    // Writes a temporary file in the same folder, flushes it to disk and renames it over `path`,
    // so a crash leaves either the old file or the new one, never a part. Creates missing folders.
    static void writeAtomic(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size);
    // True when something was removed; a missing file is not an error.
    static bool remove(const std::filesystem::path& path);
    static bool isFile(const std::filesystem::path& path);
    // Temporary files of writes that never finished (the process died between create and rename).
    static std::size_t removeStaleTemporaries(const std::filesystem::path& folder);
    // Flushes a folder's entries (a rename or removal in it) to disk; a folder that cannot be
    // synced only weakens durability, so nothing is reported.
    static void syncFolder(const std::filesystem::path& folder);

    // Marks the temporary files of writeAtomic; real names never end in it.
    static constexpr const char* kTempSuffix = ".partial";
    // What the temporary name of a write adds to the file's name: ".", ".XXXXXX" and the suffix.
    static constexpr std::size_t kTempNameOverhead = 1 + 7 + std::char_traits<char>::length(kTempSuffix);
};

}  // namespace platform::fs
