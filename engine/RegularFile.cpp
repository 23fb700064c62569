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
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return refused(FileRead::Missing, "does not exist");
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
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return refused(FileRead::Failed, std::string("cannot be read: ") + std::strerror(error));
        }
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
    if (status.type() == std::filesystem::file_type::directory) return refused(FileRead::NotRegular, "is a folder, not a file");
    if (status.type() != std::filesystem::file_type::regular) return refused(FileRead::NotRegular, "is not a regular file");
    if (std::filesystem::file_size(path, error) > maxBytes) return refused(FileRead::TooLarge, tooLarge(maxBytes));
    std::ifstream in(path, std::ios::binary);
    if (!in) return refused(FileRead::Failed, "cannot be opened");
    RegularFile file{FileRead::Read, {}, {}};
    char buffer[16384];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        if (file.bytes.size() + static_cast<std::size_t>(in.gcount()) > maxBytes) return refused(FileRead::TooLarge, tooLarge(maxBytes));
        file.bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return refused(FileRead::Failed, "cannot be read");
    return file;
#endif
}

}  // namespace engine
