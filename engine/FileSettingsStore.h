#pragma once

#include "engine/SettingsStore.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Settings kept in a text file of `Key=integer` lines sorted by key; '#' comment lines and blank lines
/// are ignored when read. Every change rewrites the whole file through a temporary file in the same
/// folder, so a crash at any moment leaves either the old or the new file whole.
/// Trouble never stops play and never loses what can be read: lines that cannot be read are dropped
/// (the original is kept aside first), a path that is not a regular file is left alone and play goes on
/// from memory, and when the file cannot be written the values stay in memory and the last good file is
/// left as it was.
class FileSettingsStore final : public SettingsStore {
public:
    /// Loads `path`; a missing file is an empty store. A symbolic link is followed, and its target is
    /// read and rewritten in its own folder (the link stays). Removes temporary files that an interrupted
    /// save left next to the file. Reading accepts a UTF-8 byte-order mark, CR or CRLF line ends and
    /// spaces around the key and the value; a key given twice keeps its last value. Lines that still
    /// cannot be read are dropped: the original file is first copied to
    /// `<name>.corrupt-<YYYYmmdd-HHMMSS>` (never overwriting an earlier one), then rewritten with what
    /// was read, and one warning names each dropped line (the first 20). A FIFO, device, folder or
    /// looping link is refused with one warning; then nothing is saved this run. An unreadable file is
    /// renamed aside as above. Also makes a file-size limit fail the save instead of killing the
    /// process (SIGXFSZ is ignored unless the program handles it).
    explicit FileSettingsStore(std::filesystem::path path);

    /// On Linux `$XDG_DATA_HOME/hopshot/settings.txt` when that variable holds an absolute path, else
    /// `$HOME/.local/share/hopshot/settings.txt`; elsewhere `settings.txt` in SDL's preferences folder.
    /// None when there is no such place: saves never go to the working folder.
    static std::optional<std::filesystem::path> defaultPath();

    bool has(const std::string& key) const override;
    int get(const std::string& key) const override;
    /// Stores the value; when it changed or the key is new, rewrites the file before returning (or, inside
    /// beginChanges, at the outermost endChanges) (temporary file, fsync, rename over the old file, fsync
    /// of the folder), creating the folder if
    /// missing. A failed save logs one warning per store; later changes still try to save.
    /// A key that is empty or holds anything but letters, digits and '_' is a programming error:
    /// it asserts in debug builds and is ignored otherwise.
    void set(const std::string& key, int value) override;
    std::vector<std::pair<std::string, int>> entries() const override;
    void beginChanges() override;
    /// The outermost end saves once what changed since the outermost begin.
    void endChanges() override;

private:
    void load();
    void refuse(const std::string& reason);
    void keepCorruptFileAside(const std::string& problem);
    void keepOriginalAside(const std::string& original, const std::string& droppedLines);
    void save();

    std::filesystem::path path_;
    std::filesystem::path file_;  // path_ with its symbolic links followed: the file read and replaced
    std::map<std::string, int, std::less<>> values_;
    // False once a file could not be kept aside or is not ours to replace: saving would overwrite it.
    bool saving_ = true;
    bool warnedSaveFailure_ = false;
    int changeGroups_ = 0;  // beginChanges calls not yet ended
    bool unsaved_ = false;  // a value changed inside them
};

}  // namespace engine
