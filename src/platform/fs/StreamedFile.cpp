#include "platform/fs/StreamedFile.h"

#include "platform/fs/FileError.h"
#include "platform/fs/FileIo.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <string>

namespace platform::fs {

StreamedFile::StreamedFile(std::filesystem::path path) : path_(std::move(path)) {
    const std::filesystem::path folder = path_.parent_path();
    std::error_code ec;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec) throw FileError("cannot create folder " + folder.string() + ": " + ec.message());
    }
    // Named as FileIo's temporaries are, so that one a crash left behind is cleared with them.
    std::string temp =
        (folder / ("." + path_.filename().string() + ".XXXXXX")).string() + FileIo::kTempSuffix;
    fd_ = ::mkostemps(temp.data(), static_cast<int>(std::strlen(FileIo::kTempSuffix)), O_CLOEXEC);
    if (fd_ < 0) throw FileError("cannot create " + temp + ": " + std::strerror(errno));
    temp_ = temp;
}

StreamedFile::~StreamedFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(temp_.c_str());
}

bool StreamedFile::append(const std::uint8_t* data, std::size_t size) {
    if (failed_ || committed_ || fd_ < 0) return false;
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd_, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;
            error_ = n < 0 ? errno : ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    size_ += size;
    return true;
}

void StreamedFile::commit() {
    if (committed_) return;
    if (failed_ || fd_ < 0)
        throw FileError("cannot write " + path_.string() +
                        (error_ ? ": " + std::string(std::strerror(error_)) : ""));
    const int fd = fd_;
    fd_ = -1;
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        throw FileError("cannot flush " + path_.string() + ": " + std::strerror(err));
    }
    if (::close(fd) != 0) throw FileError("cannot close " + path_.string() + ": " + std::strerror(errno));
    if (::rename(temp_.c_str(), path_.c_str()) != 0)
        throw FileError("cannot replace " + path_.string() + ": " + std::strerror(errno));
    committed_ = true;
    FileIo::syncFolder(path_.parent_path());
}

}  // namespace platform::fs
