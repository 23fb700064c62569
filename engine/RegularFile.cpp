/*
 * Reads a regular file whole within a byte bound, and writes one whole, reporting failures as text
 * meant to follow a path. On POSIX systems each call works on one file descriptor, so the type and
 * size checks apply to the very file that was opened; elsewhere they go by path through
 * std::filesystem and streams. Once a descriptor is open, it is closed before any return, and
 * errno is copied before the close, which may change it.
 */
#include "engine/RegularFile.h"

#include <cerrno>
#include <cstring>

#if defined(__unix__) || defined(__APPLE__) || defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define HOPSHOT_POSIX_FILES 1
#else
#include <fstream>
#include <system_error>
#endif

namespace engine {

namespace {

RegularFile refused(FileRead outcome, std::string problem) { return {outcome, {}, std::move(problem)}; }

std::string tooLarge(std::size_t maxBytes) { return "is larger than " + std::to_string(maxBytes) + " bytes"; }

#ifdef HOPSHOT_POSIX_FILES
std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISFIFO(mode)) return "is a FIFO, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
    if (S_ISSOCK(mode)) return "is a socket, not a regular file";
    return "is not a regular file";
}

std::string openProblem(int error) {
    if (error == ELOOP) return "cannot be opened: its symbolic links go round in a loop";
    return std::string("cannot be opened: ") + std::strerror(error);
}
#endif

}  // namespace

RegularFile readRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
#ifdef HOPSHOT_POSIX_FILES
    // O_NONBLOCK makes opening a FIFO for reading return at once even without a writer; otherwise
    // the call would wait here, before fstat could refuse it. O_CLOEXEC keeps the descriptor from
    // leaking into a program started by exec.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means the path runs through something that is not a folder, so nothing can exist
        // there either.
        if (errno == ENOENT || errno == ENOTDIR) return refused(FileRead::Missing, "does not exist");
        return refused(FileRead::Failed, openProblem(errno));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return refused(FileRead::Failed, std::string("cannot be read: ") + std::strerror(error));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return refused(FileRead::NotRegular, kindOf(info.st_mode));
    }
    // Tested after the type, since st_size is a content length only for a regular file. A file of
    // exactly maxBytes passes.
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        ::close(fd);
        return refused(FileRead::TooLarge, tooLarge(maxBytes));
    }
    RegularFile file{FileRead::Read, {}, {}};
    file.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            // A signal that arrives before any data gives EINTR, which is no failure: the read is
            // simply repeated.
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return refused(FileRead::Failed, std::string("cannot be read: ") + std::strerror(error));
        }
        // Checked before each append, because st_size was only a snapshot: with a bound of 100, a
        // file that measured 90 and has grown to 120 is refused here.
        if (file.bytes.size() + static_cast<std::size_t>(count) > maxBytes) {
            ::close(fd);
            return refused(FileRead::TooLarge, tooLarge(maxBytes));
        }
        file.bytes.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return file;
#else
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return refused(FileRead::Missing, "does not exist");
    if (error) return refused(FileRead::Failed, "cannot be opened: " + error.message());
    if (status.type() == std::filesystem::file_type::directory)
        return refused(FileRead::NotRegular, "is a folder, not a file");
    if (status.type() != std::filesystem::file_type::regular)
        return refused(FileRead::NotRegular, "is not a regular file");
    if (std::filesystem::file_size(path, error) > maxBytes) return refused(FileRead::TooLarge, tooLarge(maxBytes));
    std::ifstream in(path, std::ios::binary);
    if (!in) return refused(FileRead::Failed, "cannot be opened");
    RegularFile file{FileRead::Read, {}, {}};
    char buffer[16384];
    // The last block is usually short: read then reports failure, but gcount still tells how many
    // bytes came. A 20000-byte file gives 16384, then 3616, then 0, which ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        if (file.bytes.size() + static_cast<std::size_t>(in.gcount()) > maxBytes)
            return refused(FileRead::TooLarge, tooLarge(maxBytes));
        file.bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    // Reaching the end also sets failbit, so only badbit tells a real read error from the normal
    // end.
    if (in.bad()) return refused(FileRead::Failed, "cannot be read");
    return file;
#endif
}

std::optional<std::string> writeWholeFile(const std::filesystem::path& path, std::string_view bytes) {
#ifdef HOPSHOT_POSIX_FILES
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::string("cannot be created: ") + std::strerror(errno);
    int error = 0;
    // write may take fewer bytes than offered, so the part taken is cut from the front of the view
    // and the rest offered again. A call that takes nothing counts as an I/O error, which keeps
    // the loop from spinning.
    while (!bytes.empty() && error == 0) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
        else if (count == 0) error = EIO;
        else if (errno != EINTR) error = errno;
    }
    // Asked while the descriptor is still open, because it decides whether the path is removed
    // after a failure: a device or FIFO must stay.
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    // close can report a delayed write error; an earlier error is kept, being the first cause.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0) return std::nullopt;
    if (regular) ::unlink(path.c_str());
    return std::string("cannot be written: ") + std::strerror(error);
#else
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out) return std::string("cannot be created");
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a failure that shows only then is caught by the test that
        // follows.
        out.close();
        if (out) return std::nullopt;
    }
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path, ignored)) std::filesystem::remove(path, ignored);
    return std::string("cannot be written");
#endif
}

}  // namespace engine
