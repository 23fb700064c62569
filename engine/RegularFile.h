#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What reading a file whole found.
enum class FileRead {
    Read,        ///< `bytes` holds the whole file
    Missing,     ///< nothing there (a symbolic link to nothing, a path through a file)
    NotRegular,  ///< a folder, FIFO, device or socket: refused without reading a byte
    TooLarge,    ///< larger than the bound: refused without reading it
    Failed,      ///< could not be opened or read (no permission, links in a loop, an I/O error)
};

/// The outcome of readRegularFile.
struct RegularFile {
    FileRead outcome = FileRead::Failed;
    std::string bytes;    ///< the file's bytes when read
    std::string problem;  ///< what went wrong, for messages ("is a FIFO, not a regular file")
};

/// The one way the game reads a file whole: only a regular file (symbolic links followed) of at most
/// `maxBytes` bytes is read. Never blocks: it opens without waiting for a FIFO's writer and looks at
/// what it opened before reading, so a FIFO, a device such as /dev/zero or a folder is refused as it is;
/// a file that grows past the bound while it is read is refused too.
RegularFile readRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

/// Writes `bytes` as the whole of `path` (created or truncated), checking every write and the close, so
/// a full disk is reported rather than leaving a short file that looks whole: returns the problem, or
/// nothing. A regular file left short by a failure is removed.
std::optional<std::string> writeWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
