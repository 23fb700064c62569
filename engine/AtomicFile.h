#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Replaces `path` with `content` so that the file on disk is always either the old or the new one: a
/// temporary file `<name>.tmp-XXXXXX` in the same folder (created with the folder when missing), written
/// and flushed, renamed over the old file, then the folder flushed. Returns the problem, or nothing. A
/// temporary left by a failure is removed; one left by a kill is recognised by isLeftoverTemporary.
std::optional<std::string> replaceFileAtomically(const std::filesystem::path& path, std::string_view content);

/// True for the name of a temporary that replaceFileAtomically(`<folder>/<file>`) left behind when it was
/// killed before its rename.
bool isLeftoverTemporary(std::string_view name, std::string_view file);

/// Writes all of `content` to the open file `fd` and flushes it to the disk; returns the problem, or nothing.
std::optional<std::string> writeDurably(int fd, std::string_view content);

/// Flushes a folder's list of names (after a rename or a removal in it). Failures are not reported: the
/// files in it are whole either way.
void syncFolder(const std::filesystem::path& folder);

/// Past a file-size limit the kernel would kill the game on its next save: makes the write fail instead,
/// as a full disk makes it. A SIGXFSZ handler someone else installed is left alone.
void surviveFileSizeLimit();

/// Tells the page, in the browser, that something in the saves folder changed, so that it copies the
/// folder to IndexedDB; nothing elsewhere.
void tellPageSavesChanged();

}  // namespace engine
