#pragma once
// A file written piece by piece as its bytes arrive (a download), into a temporary beside its name
// that takes the name only when committed: until then the name keeps what it held, a crash leaves
// a temporary that FileIo::removeStaleTemporaries clears, and a dropped file removes its own.

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace platform::fs {

class StreamedFile {
  public:
    // Creates missing folders and the temporary; throws FileError when it cannot.
    explicit StreamedFile(std::filesystem::path path);
    // Removes the temporary unless committed.
    ~StreamedFile();
    StreamedFile(const StreamedFile&) = delete;
    StreamedFile& operator=(const StreamedFile&) = delete;

    // False when the bytes could not be written (a full or read-only disk); the file is of no use then.
    bool append(const std::uint8_t* data, std::size_t size);
    std::uintmax_t size() const { return size_; }
    // The bytes written so far, for a reader of its own.
    const std::filesystem::path& temporary() const { return temp_; }
    // Flushes the bytes to disk and renames the temporary over the path (a failed append is
    // reported here); throws FileError.
    void commit();

  private:
    std::filesystem::path path_, temp_;
    int fd_ = -1;
    std::uintmax_t size_ = 0;
    int error_ = 0;
    bool failed_ = false, committed_ = false;
};

}  // namespace platform::fs
