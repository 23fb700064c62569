#include "engine/FileSettingsStore.h"

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/RegularFile.h"
#include "engine/SettingsKey.h"
#include "engine/sdl/SdlPaths.h"

#include <cassert>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

using Values = std::map<std::string, int, std::less<>>;

std::string errnoText(int error) { return std::strerror(error); }

fs::path folderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// A settings file is a few short lines: one far larger is not ours to read whole.
constexpr std::size_t kMaxFileBytes = 1 << 20;

// Follows symbolic links to the file they end at, which need not exist yet; nothing when they loop.
std::optional<fs::path> followLinks(fs::path path) {
    constexpr int kMaxLinks = 40;
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(path, error)) {
            return path;
        }
        const fs::path target = fs::read_symlink(path, error);
        if (error) {
            return path;
        }
        path = target.is_absolute() ? target : folderOf(path) / target;
    }
    return std::nullopt;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Returns the problem with the line, or nothing when it is a good `Key=integer` line. Spaces around the
// key and the value are allowed.
std::optional<std::string> parseEntry(std::string_view line, std::string& key, int& value) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return "not Key=integer";
    }
    const std::string_view keyText = trimmed(line.substr(0, equals));
    const std::string_view valueText = trimmed(line.substr(equals + 1));
    if (!isValidSettingsKey(keyText)) {
        return "the key must be letters, digits and '_'";
    }
    const auto [end, error] = std::from_chars(valueText.data(), valueText.data() + valueText.size(), value);
    if (error == std::errc::result_out_of_range) {
        return "the value is out of integer range";
    }
    if (error != std::errc() || end != valueText.data() + valueText.size()) {
        return "the value is not an integer";
    }
    key = keyText;
    return std::nullopt;
}

// A warning names this many dropped lines at most, so a file of junk cannot flood the log.
constexpr int kMaxNamedLines = 20;

struct Dropped {
    int count = 0;
    std::string lines;  // "line 3 (not Key=integer), line 7 (...)"
};

// Fills `values` from the file's text, line by line, and returns the lines that could not be read.
// A byte-order mark and CR or CRLF line ends are accepted; a key given twice keeps its last value.
Dropped parseSettings(std::string_view text, Values& values) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    Dropped dropped;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = trimmed(text.substr(0, end));
        if (end != std::string_view::npos && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
            ++end;
        }
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::string key;
        int value = 0;
        if (auto problem = parseEntry(line, key, value)) {
            if (++dropped.count <= kMaxNamedLines) {
                dropped.lines +=
                    (dropped.lines.empty() ? "line " : ", line ") + std::to_string(lineNumber) + " (" + *problem + ")";
            }
            continue;
        }
        values[std::move(key)] = value;
    }
    if (dropped.count > kMaxNamedLines) {
        dropped.lines += " and " + std::to_string(dropped.count - kMaxNamedLines) + " more";
    }
    return dropped;
}

std::string formatSettings(const Values& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        text += key;
        text += '=';
        text += std::to_string(value);
        text += '\n';
    }
    return text;
}

std::string localTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames without ever replacing `to`; returns 0 or the errno value.
int renameWithoutReplacing(const fs::path& from, const fs::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
#endif
    // The file system cannot refuse to replace by itself: check first, accepting the tiny race.
    std::error_code ignored;
    if (fs::exists(to, ignored)) {
        return EEXIST;
    }
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Puts something at `<path>.corrupt-<stamp>`, or at that name with "-2", "-3", ... while `place` reports
// the name taken (EEXIST); `place` returns 0 or an errno value. Returns the name used.
template <typename Place>
std::optional<fs::path> placeAside(const fs::path& path, std::string& error, Place place) {
    const std::string base = path.string() + ".corrupt-" + localTimeStamp();
    constexpr int kMaxAttempts = 1000;
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        const fs::path candidate = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        const int result = place(candidate);
        if (result == 0) {
            return candidate;
        }
        if (result != EEXIST) {
            error = errnoText(result);
            return std::nullopt;
        }
    }
    error = "too many kept-aside files";
    return std::nullopt;
}

std::optional<fs::path> renameAside(const fs::path& path, std::string& error) {
    return placeAside(path, error, [&path](const fs::path& aside) { return renameWithoutReplacing(path, aside); });
}

// A save killed before its rename leaves its temporary file behind; nothing else reads those.
void removeLeftoverTemporaries(const fs::path& path) {
    const std::string file = path.filename().string();
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folderOf(path), error)) {
        if (entry.is_regular_file(error) && isLeftoverTemporary(entry.path().filename().string(), file)) {
            fs::remove(entry.path(), error);
        }
    }
}

// Writes `content` durably to a new file `to`; returns 0 or the errno value (EEXIST when `to` exists).
int writeNewFile(const fs::path& to, std::string_view content) {
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return errno;
    }
    const bool written = !writeDurably(fd, content);
    // EEXIST would send the caller on to the next name: any failure here is plain I/O trouble.
    const int error = errno != 0 && errno != EEXIST ? errno : EIO;
    if (::close(fd) != 0 || !written) {
        ::unlink(to.c_str());
        return written ? EIO : error;
    }
    syncFolder(folderOf(to));
    return 0;
}

// Keeps a copy of the file's original bytes aside, leaving the file itself in place until it is replaced.
std::optional<fs::path> copyAside(const fs::path& path, std::string_view original, std::string& error) {
    return placeAside(path, error, [original](const fs::path& aside) { return writeNewFile(aside, original); });
}

}  // namespace

FileSettingsStore::FileSettingsStore(fs::path path) : path_(std::move(path)), file_(path_) {
    surviveFileSizeLimit();
    load();
}

std::optional<fs::path> FileSettingsStore::defaultPath() {
#if !defined(__linux__) || defined(__ANDROID__)
    const std::optional<fs::path> folder = preferencesFolder();
    if (!folder) return std::nullopt;
    return *folder / "settings.txt";
#else
    // Relative values of XDG_DATA_HOME are to be ignored, like an unset one.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') {
        return fs::path(dataHome) / "hopshot" / "settings.txt";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return fs::path(home) / ".local" / "share" / "hopshot" / "settings.txt";
    }
    return std::nullopt;
#endif
}

bool FileSettingsStore::has(const std::string& key) const { return values_.contains(key); }

int FileSettingsStore::get(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second;
}

void FileSettingsStore::set(const std::string& key, int value) {
    assert(isValidSettingsKey(key) && "settings keys are letters, digits and '_'");
    if (!isValidSettingsKey(key)) {
        return;
    }
    const auto [entry, isNew] = values_.try_emplace(key, value);
    if (!isNew) {
        if (entry->second == value) {
            return;
        }
        entry->second = value;
    }
    if (changeGroups_ > 0) {
        unsaved_ = true;
    } else if (saving_) {
        save();
    }
}

void FileSettingsStore::beginChanges() { ++changeGroups_; }

void FileSettingsStore::endChanges() {
    if (changeGroups_ == 0 || --changeGroups_ > 0 || !unsaved_) {
        return;
    }
    unsaved_ = false;
    if (saving_) {
        save();
    }
}

std::vector<std::pair<std::string, int>> FileSettingsStore::entries() const { return {values_.begin(), values_.end()}; }

void FileSettingsStore::load() {
    const auto target = followLinks(path_);
    if (!target) {
        refuse("its symbolic links go round in a loop");
        return;
    }
    file_ = *target;
    removeLeftoverTemporaries(file_);
    const RegularFile file = readRegularFile(file_, kMaxFileBytes);
    switch (file.outcome) {
        case FileRead::Missing: return;
        case FileRead::NotRegular: refuse("it is not a regular file"); return;
        case FileRead::TooLarge:
        case FileRead::Failed: keepCorruptFileAside(file.problem); return;
        case FileRead::Read: break;
    }
    const Dropped dropped = parseSettings(file.bytes, values_);
    if (dropped.count > 0) {
        keepOriginalAside(file.bytes, dropped.lines);
    }
}

void FileSettingsStore::refuse(const std::string& reason) {
    saving_ = false;
    logWarning("settings file " + path_.string() + " is not used (" + reason +
               "); play goes on with settings kept in memory and nothing is saved");
}

void FileSettingsStore::keepCorruptFileAside(const std::string& problem) {
    const std::string start = "settings file " + path_.string() + " is unusable (" + problem + "); ";
    std::string renameProblem;
    if (const auto aside = renameAside(file_, renameProblem)) {
        logWarning(start + "kept it as " + aside->string() + " and started from empty settings");
        return;
    }
    saving_ = false;
    logWarning(start + "could not keep it aside (" + renameProblem +
               "), so it is left in place and nothing will be saved this run");
}

void FileSettingsStore::keepOriginalAside(const std::string& original, const std::string& droppedLines) {
    const std::string start = "settings file " + path_.string() + ": dropped " + droppedLines + "; ";
    std::string copyProblem;
    const auto aside = copyAside(file_, original, copyProblem);
    if (!aside) {
        saving_ = false;
        logWarning(start + "could not keep the original aside (" + copyProblem +
                   "), so it is left in place and nothing will be saved this run");
        return;
    }
    // The file now holds what was read, so the next start does not drop the same lines again.
    const auto saveProblem = replaceFileAtomically(file_, formatSettings(values_));
    logWarning(start + "kept the original as " + aside->string() +
               (saveProblem ? " but could not rewrite the file (" + *saveProblem + ")" : ""));
}

void FileSettingsStore::save() {
    const auto problem = replaceFileAtomically(file_, formatSettings(values_));
    if (!problem) {
        tellPageSavesChanged();
        return;
    }
    if (warnedSaveFailure_) {
        return;
    }
    warnedSaveFailure_ = true;
    logWarning("cannot save settings to " + path_.string() + " (" + *problem +
               "); play goes on with the settings kept in memory");
}

}  // namespace engine
