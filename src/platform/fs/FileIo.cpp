/*
 * Does the file work below the folder classes: whole reads, atomic replacement, deletion and the
 * clearing of leftover temporaries. Reading and deleting treat a missing file as a normal result
 * and throw FileError for other failures. Writing goes through StreamedFile, and a deletion is
 * followed by a sync of the parent folder.
 */
#include "platform/fs/FileIo.h"

#include "platform/fs/FileDescriptor.h"
#include "platform/fs/FileError.h"
#include "platform/fs/StreamedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <string>

namespace platform::fs {

namespace {

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& path, int err) {
    throw FileError(what + " " + path.string() + ": " + std::strerror(err));
}

bool endsWith(const std::string& s, std::string_view tail) {
    // The length test must come first: with s shorter than tail, the unsigned subtraction would
    // wrap to a huge position and compare() would throw.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::optional<data::Bytes> FileIo::read(const std::filesystem::path& path) {
    // Non-blocking so that a pipe or device under the name cannot stall the frame; it is refused below.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        // ENOTDIR means that a parent in the path is a plain file, so the wanted file cannot exist
        // either.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        fail("cannot open", path, errno);
    }
    struct stat st {};
    // Asks the open descriptor and not the path, so the checks hold for the very file being read
    // even if the name is replaced meanwhile.
    if (::fstat(fd.get(), &st) != 0) fail("cannot stat", path, errno);
    if (!S_ISREG(st.st_mode)) throw FileError("not a file: " + path.string());
    // Checked before the buffer is made, so an oversized file costs no memory.
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxFileSize)
        throw FileError("file too large: " + path.string());
    data::Bytes out(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    for (;;) {
        // Also how the end is found: a 10000-byte file fills the buffer, then a probe returns 0.
        // Had it grown by 5000, probes would add 4096 and 904 bytes first. An empty file starts
        // here.
        if (got == out.size()) {
            // Read to the size first; only a file that grew since fstat grows the buffer (a
            // resize at the end would double a large file's buffer for nothing).
            std::uint8_t probe[4096];
            ssize_t n = ::read(fd.get(), probe, sizeof probe);
            if (n < 0) {
                if (errno == EINTR) continue;
                fail("cannot read", path, errno);
            }
            if (n == 0) break;
            out.insert(out.end(), probe, probe + n);
            got += static_cast<std::size_t>(n);
            if (got > kMaxFileSize) throw FileError("file too large: " + path.string());
            continue;
        }
        ssize_t n = ::read(fd.get(), out.data() + got, out.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("cannot read", path, errno);
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
        if (got > kMaxFileSize) throw FileError("file too large: " + path.string());
    }
    // Trims the buffer when the file shrank after fstat and the reads ended early.
    out.resize(got);
    return out;
}

void FileIo::writeAtomic(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
    StreamedFile file(path);
    // If this throws, commit() is not reached and the file does not take its name.
    file.append(data, size);
    file.commit();
}

void FileIo::syncFolder(const std::filesystem::path& folder) {
    // An empty folder comes from parent_path() of a bare file name and means the current
    // directory. Failure to open or sync is not reported.
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

bool FileIo::remove(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) == 0) {
        // The removal changes the folder's entries, so it is the folder that must be synced for
        // the deletion to survive a power loss.
        syncFolder(path.parent_path());
        return true;
    }
    if (errno == ENOENT || errno == ENOTDIR) return false;
    fail("cannot delete", path, errno);
}

bool FileIo::isFile(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code overload makes a missing or unreachable path false instead of throwing.
    return std::filesystem::is_regular_file(path, ec);
}

std::size_t FileIo::removeStaleTemporaries(const std::filesystem::path& folder) {
    std::size_t removed = 0;
    std::error_code ec;
    auto it = std::filesystem::recursive_directory_iterator(folder, ec);
    if (ec) return 0;
    for (auto end = std::filesystem::recursive_directory_iterator(); it != end; it.increment(ec)) {
        if (ec) break;
        const std::string name = it->path().filename().string();
        // Name and file type alone decide, not age, so this must not run while a write below the
        // folder still has its temporary open, and no lasting file may use such a name.
        if (name.size() > 1 && name[0] == '.' && endsWith(name, kTempSuffix) && it->is_regular_file(ec)) {
            if (::unlink(it->path().c_str()) == 0) ++removed;
        }
    }
    return removed;
}

}  // namespace platform::fs
