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
/// Trouble never stops play: a corrupt file is renamed aside and play starts from an empty store; when
/// the file cannot be written, the values stay in memory and the last good file is left as it was.
class FileSettingsStore final : public SettingsStore {
public:
    /// Loads `path`; a missing file is an empty store. Removes temporary files that an interrupted save
    /// left next to it. A corrupt or unreadable file is renamed to `<name>.corrupt-<YYYYmmdd-HHMMSS>`
    /// (never overwriting an earlier one) and one warning naming it is logged.
    explicit FileSettingsStore(std::filesystem::path path);

    /// On Linux `$XDG_DATA_HOME/hopshot/settings.txt` when that variable holds an absolute path, else
    /// `$HOME/.local/share/hopshot/settings.txt`; elsewhere `settings.txt` in SDL's preferences folder.
    /// None when there is no such place: saves never go to the working folder.
    static std::optional<std::filesystem::path> defaultPath();

    bool has(const std::string& key) const override;
    int get(const std::string& key) const override;
    /// Stores the value; when it changed or the key is new, rewrites the file before returning
    /// (temporary file, fsync, rename over the old file, fsync of the folder), creating the folder if
    /// missing. A failed save logs one warning per store; later changes still try to save.
    /// A key that is empty or holds anything but letters, digits and '_' is a programming error:
    /// it asserts in debug builds and is ignored otherwise.
    void set(const std::string& key, int value) override;
    std::vector<std::pair<std::string, int>> entries() const override;

private:
    void load();
    void keepCorruptFileAside(const std::string& problem);
    void save();

    std::filesystem::path path_;
    std::map<std::string, int, std::less<>> values_;
    // False once a corrupt file could not be moved aside: saving would overwrite the player's only copy.
    bool saving_ = true;
    bool warnedSaveFailure_ = false;
};

}  // namespace engine
