/*
 * Keeps each entry as one text file in a folder, with a sorted copy in memory. The constructor
 * loads the folder once; afterwards write and remove change the disk first and touch memory only
 * if that worked, so a reported failure leaves the lists as they were. entries_ holds the texts
 * that were read, while taken_ also holds names whose files were unreadable or past the entry
 * limit. Once load sets unusable_, write and remove return that reason without touching the disk.
 */
#include "engine/FolderEntryStore.h"

#include <system_error>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/RegularFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kExtension = ".txt";
// A warning names this many entries left out at most, so a folder of junk cannot flood the log.
constexpr int kMaxNamedProblems = 20;
// How many names of the folder are looked at: a folder of a million files is not read to its end.
constexpr int kMaxNamesLookedAt = 10000;

// The entry a file name holds ("level-3.txt" -> "level-3"), or nothing.
std::optional<std::string_view> entryNameOf(std::string_view file) {
    if (!file.ends_with(kExtension)) return std::nullopt;
    // This is a view into the caller's string, which must outlive the result. For ".txt" it is
    // empty and so fails the name check.
    const std::string_view name = file.substr(0, file.size() - kExtension.size());
    if (!isValidEntryName(name)) return std::nullopt;
    return name;
}

// A temporary that a write killed before its rename left: "<entry>.txt.tmp-XXXXXX".
bool isLeftover(std::string_view file) {
    const std::size_t infix = file.rfind(".tmp-");
    if (infix == std::string_view::npos) return false;
    const std::string_view base = file.substr(0, infix);
    // load deletes what matches, so the part before the marker must itself be an entry's file
    // name: "level-3.txt" qualifies, "notes.md" does not.
    return entryNameOf(base) && isLeftoverTemporary(file, base);
}

}  // namespace

FolderEntryStore::FolderEntryStore(fs::path folder, EntryLimits limits) : folder_(std::move(folder)), limits_(limits) {
    surviveFileSizeLimit();
    load();
}

void FolderEntryStore::load() {
    std::error_code error;
    const fs::file_status status = fs::status(folder_, error);
    // A folder that does not exist yet is simply an empty store. This test comes before the error
    // test because status may set the error for a missing path too.
    if (status.type() == fs::file_type::not_found) return;
    if (error || status.type() != fs::file_type::directory) {
        unusable_ = "the folder " + folder_.string() +
                    (error ? " cannot be read (" + error.message() + ")" : " is not a folder");
        logWarning(*unusable_ + "; nothing is kept there this run");
        return;
    }
    int problems = 0;
    int leftOut = 0;
    auto leaveOut = [&](const std::string& what) {
        if (++problems <= kMaxNamedProblems) logWarning(what + "; it is left out and left where it is");
    };
    int looked = 0;
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        if (++looked > kMaxNamesLookedAt) {
            logWarning("the folder " + folder_.string() + " holds more than " + std::to_string(kMaxNamesLookedAt) +
                       " names; only the first are looked at");
            break;
        }
        const std::string file = it->path().filename().string();
        if (isLeftover(file)) {
            // A separate error code keeps a failed delete from ending the loop, which stops as
            // soon as `error` is set.
            std::error_code ignored;
            if (it->is_regular_file(ignored)) fs::remove(it->path(), ignored);
            continue;
        }
        const std::optional<std::string_view> name = entryNameOf(file);
        if (!name) continue;
        // The name is recorded before the limit and the read are tried, so has() reports it even
        // when the text is left out.
        taken_.emplace(*name);
        // Only entries that were read count towards the limit. The order of a directory listing is
        // unspecified, so which entries fall past the limit is too.
        if (entries_.size() >= limits_.maxEntries) {
            ++leftOut;
            continue;
        }
        const RegularFile read = readRegularFile(it->path(), limits_.maxBytes);
        if (read.outcome == FileRead::Read) placeEntry(entries_, *name, read.bytes);
        else leaveOut("saved entry " + it->path().string() + " " + read.problem);
    }
    if (error) logWarning("the folder " + folder_.string() + " could not be read to its end (" + error.message() + ")");
    // With 25 unreadable entries, 20 get their own warning and this line reports 5 more.
    if (problems > kMaxNamedProblems)
        logWarning(std::to_string(problems - kMaxNamedProblems) + " more saved entries in " + folder_.string() +
                   " cannot be read and are left out");
    if (leftOut > 0)
        logWarning("the folder " + folder_.string() + " holds " + std::to_string(leftOut) + " entries past the " +
                   std::to_string(limits_.maxEntries) + " kept; they are left out and left where they are");
}

fs::path FolderEntryStore::fileOf(std::string_view name) const {
    return folder_ / (std::string(name) + std::string(kExtension));
}

bool FolderEntryStore::has(std::string_view name) const { return taken_.find(name) != taken_.end(); }

std::optional<std::string> FolderEntryStore::write(std::string_view name, std::string_view text) {
    if (unusable_) return unusable_;
    // This must come before fileOf, which puts the name into a path: a valid name has no '/' or
    // '.', so the file stays inside the folder.
    if (auto refused = refusedEntry(entries_, limits_, name, text)) return refused;
    if (auto problem = replaceFileAtomically(fileOf(name), text))
        return "cannot save it in " + folder_.string() + ": " + *problem;
    placeEntry(entries_, name, text);
    taken_.emplace(name);
    tellPageSavesChanged();
    return std::nullopt;
}

std::optional<std::string> FolderEntryStore::remove(std::string_view name) {
    if (unusable_) return unusable_;
    if (!isValidEntryName(name)) return "\"" + std::string(name) + "\" is no entry name";
    std::error_code error;
    // Removing a file that does not exist sets no error, so an absent entry counts as removed.
    fs::remove(fileOf(name), error);
    if (error) return "cannot remove " + fileOf(name).string() + ": " + error.message();
    syncFolder(folder_);
    dropEntry(entries_, name);
    // An entry that could not be read is in taken_ but not in entries_, so its name has to be
    // released separately from dropEntry.
    if (const auto at = taken_.find(name); at != taken_.end()) taken_.erase(at);
    tellPageSavesChanged();
    return std::nullopt;
}

}  // namespace engine
