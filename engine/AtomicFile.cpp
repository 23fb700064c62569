/*
 * Saves files by writing a temporary beside the target and renaming it over the old file, so a
 * reader finds either the old content or the new. The order carries the guarantee: write, flush,
 * close, rename, then flush the folder. Problems travel back as text, with an empty optional for
 * success. The rest recognises abandoned temporaries, keeps a file-size limit from ending the
 * process and tells the browser page about changes.
 */
#include "engine/AtomicFile.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

// mkstemp replaces the six X; leftovers are recognised by this infix and length.
constexpr std::string_view kTempInfix = ".tmp-";
constexpr std::string_view kTempPattern = "XXXXXX";

std::string errnoText(int error) { return std::strerror(error); }

// A bare file name has an empty parent path, which could be neither created nor opened, so it
// becomes the current folder.
fs::path folderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t count = ::write(fd, data.data(), data.size());
        // A signal can interrupt the call before anything is written; that is no failure, so the
        // same bytes are tried again. A short write is handled below by dropping only what was
        // accepted.
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

#ifdef __EMSCRIPTEN__
// In the browser the saves folder is kept in memory over IndexedDB: the page copies it across.
// clang-format off
EM_JS(void, tellPage, (), { if (Module.hopshotStoreWritten) Module.hopshotStoreWritten(); });
// clang-format on
#else
void tellPage() {}
#endif

}  // namespace

std::optional<std::string> replaceFileAtomically(const fs::path& path, std::string_view content) {
    const fs::path folder = folderOf(path);
    std::error_code folderError;
    fs::create_directories(folder, folderError);
    if (folderError) return "cannot create folder " + folder.string() + ": " + folderError.message();
    // The temporary sits in the target's own folder because rename cannot move a file across file
    // systems.
    std::string temporary = path.string() + std::string(kTempInfix) + std::string(kTempPattern);
    // mkostemp overwrites the six X in this string, so the later rename and unlink use the real
    // name.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return "cannot create a file in " + folder.string() + ": " + errnoText(errno);
    std::optional<std::string> problem = writeDurably(fd, content);
    // The descriptor is closed even after a failed write, and the first problem is the one kept.
    if (::close(fd) != 0 && !problem) problem = "cannot close: " + errnoText(errno);
    if (!problem && ::rename(temporary.c_str(), path.c_str()) != 0) problem = "cannot rename: " + errnoText(errno);
    if (problem) {
        ::unlink(temporary.c_str());
        return problem;
    }
    syncFolder(folder);
    return std::nullopt;
}

std::optional<std::string> writeDurably(int fd, std::string_view content) {
    if (!writeAll(fd, content)) return "cannot write: " + errnoText(errno);
    // Flushed before the caller renames; otherwise a power cut could leave the new name on
    // incomplete data.
    if (::fsync(fd) != 0) return "cannot flush: " + errnoText(errno);
    return std::nullopt;
}

bool isLeftoverTemporary(std::string_view name, std::string_view file) {
    // For "a.dat" the length must be 5 + 5 + 6 = 16. The six final characters are not checked, and
    // the length test keeps substr within range.
    return name.size() == file.size() + kTempInfix.size() + kTempPattern.size() && name.starts_with(file) &&
           name.substr(file.size()).starts_with(kTempInfix);
}

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void surviveFileSizeLimit() {
#ifdef SIGXFSZ
    // signal reveals the old handler only by replacing it, so a custom one is put back afterwards.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    if (previous != SIG_DFL && previous != SIG_ERR) std::signal(SIGXFSZ, previous);
#endif
}

void tellPageSavesChanged() { tellPage(); }

}  // namespace engine
