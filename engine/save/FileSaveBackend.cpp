/*
 * Stores each save as a file through POSIX calls, turning errno into error messages. Write fills a
 * temporary file, optionally flushes it, closes it and renames it over the target, so any failure
 * before the rename leaves the previous save untouched. A missing file is not an error for Read,
 * Remove or Sync, but it is for Rename.
 */
#include "engine/save/FileSaveBackend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

// Reads errno, so it must run right after the failing call, before any cleanup that could
// overwrite it.
std::string ErrnoText(const char* what, const std::string& path) {
    return std::string(what) + " '" + path + "': " + std::strerror(errno);
}

// Closes on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Hands the descriptor to the caller, and the destructor then leaves it alone; Write uses this
    // to check the result of close itself.
    int Release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view data) {
    const char* cursor = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        // One call may take only part of the data: if 4 of 10 bytes are written, the loop goes on
        // with the other 6. An interrupted call is simply repeated, and empty data succeeds
        // without a call.
        ssize_t written = ::write(fd, cursor, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        cursor += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

int OpenForWriting(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // Directories are created only once an open has failed for lack of one. The result of creating
    // them is ignored because the second open reports any lasting problem through errno.
    if (fd < 0 && errno == ENOENT) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
    return fd;
}

// A rename is durable only once the directory entry itself has reached the disk.
void SyncDirectoryOf(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name such as "save.dat" has no parent part; its directory is the current one.
    if (parent.empty()) parent = ".";
    FileDescriptor dir(::open(parent.c_str(), O_RDONLY | O_CLOEXEC));
    if (dir.valid()) ::fsync(dir.get());
}

}  // namespace

std::string FileSaveBackend::TemporaryPathFor(const std::string& name) {
    return name + ".tmp";
}

SaveReadResult FileSaveBackend::Read(const std::string& name) {
    SaveReadResult result;
    FileDescriptor file(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) {
        // The result goes back with its initial status and no error text, which lets callers tell
        // a missing save from an unreadable one.
        if (errno == ENOENT) return result;
        result.status = SaveReadStatus::Failed;
        result.error = ErrnoText("cannot open", name);
        return result;
    }
    char buffer[16384];
    while (true) {
        ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            result.status = SaveReadStatus::Failed;
            result.error = ErrnoText("cannot read", name);
            // Drops the chunks already read, so a failed read never hands over a truncated save.
            result.data.clear();
            return result;
        }
        if (got == 0) break;
        result.data.append(buffer, static_cast<std::size_t>(got));
    }
    result.status = SaveReadStatus::Ok;
    return result;
}

bool FileSaveBackend::Write(const std::string& name, std::string_view data, bool sync, std::string& error) {
    const std::string temporary = TemporaryPathFor(name);
    FileDescriptor file(OpenForWriting(temporary));
    if (!file.valid()) {
        error = ErrnoText("cannot create", temporary);
        return false;
    }
    bool ok = WriteAll(file.get(), data);
    // The data must reach the disk before the rename; otherwise a power loss could leave the name
    // pointing at incomplete contents.
    if (ok && sync) ok = ::fsync(file.get()) == 0;
    if (!ok) {
        // The message is built before the unlink, which may change errno.
        error = ErrnoText("cannot write", temporary);
        ::unlink(temporary.c_str());
        return false;
    }
    // Closing can report a delayed write error, so it is checked before the old save is replaced.
    // Release prevents a second close by the destructor.
    if (::close(file.Release()) != 0) {
        error = ErrnoText("cannot finish writing", temporary);
        ::unlink(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), name.c_str()) != 0) {
        error = ErrnoText("cannot replace", name);
        ::unlink(temporary.c_str());
        return false;
    }
    if (sync) SyncDirectoryOf(name);
    return true;
}

bool FileSaveBackend::Remove(const std::string& name, std::string& error) {
    // An already missing file counts as deleted, so removing twice succeeds.
    if (::unlink(name.c_str()) == 0 || errno == ENOENT) return true;
    error = ErrnoText("cannot delete", name);
    return false;
}

bool FileSaveBackend::Rename(const std::string& from, const std::string& to, std::string& error) {
    // An existing file at the new name is replaced. Nothing is flushed here; Sync on the new name
    // does that.
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    error = ErrnoText("cannot rename", from);
    return false;
}

bool FileSaveBackend::Sync(const std::string& name, std::string& error) {
    FileDescriptor file(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) {
        if (errno == ENOENT) return true;
        error = ErrnoText("cannot open", name);
        return false;
    }
    // Flushes what an earlier Write without sync left in the system's cache, then the directory
    // entry its rename changed.
    if (::fsync(file.get()) != 0) {
        error = ErrnoText("cannot flush", name);
        return false;
    }
    SyncDirectoryOf(name);
    return true;
}

bool FileSaveBackend::Exists(const std::string& name) {
    struct stat info;
    // True for a directory as well, and false whenever stat fails, whatever the reason.
    return ::stat(name.c_str(), &info) == 0;
}

}  // namespace engine
