/*
 * Checks two stores of small named texts, one in memory and one in a folder, first against a
 * contract they share and then the folder store alone against damaged, leftover or unwritable
 * files. The folder tests put files straight on disk, open a store on them, and compare three
 * things: the entries it offers, the warnings it prints to stderr while opening, and the files
 * left in the folder. Every store here is opened with the same tight limits, and every test works
 * in a temporary folder of its own.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TempFolder.h"
#include "TextFiles.h"
#include "engine/FolderEntryStore.h"
#include "engine/MemoryEntryStore.h"

namespace {

namespace fs = std::filesystem;
using testing_support::runInChild;
using testing_support::TempFolder;

// At most 3 entries of at most 16 bytes each, small enough for short literals to reach both
// bounds: 16 bytes are kept and 17 refused, a third entry fits and a fourth does not.
constexpr engine::EntryLimits kLimits{3, 16};

using testing_support::readText;
using testing_support::writeText;

// Keeps the order the store gives, without sorting, so comparing the result also checks that
// entries come sorted by name.
std::vector<std::string> namesIn(const std::vector<engine::Entry>& entries) {
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(e.name + "=" + e.text);
    return names;
}

// Sorted because directory iteration has no promised order. It takes names only and opens nothing,
// so pipes and broken links are listed like other files.
std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

int countWarnings(const std::string& log) {
    int count = 0;
    // Searching on from at + 1 steps past the match just counted; otherwise the loop would find it
    // forever.
    for (std::size_t at = log.find("warning:"); at != std::string::npos; at = log.find("warning:", at + 1)) ++count;
    return count;
}

// Both stores keep the same promises; the folder's are also checked by opening it again.
struct StoreMaker {
    explicit StoreMaker(bool persistent) : persistent(persistent) {}
    TempFolder dir;
    bool persistent;
    // Each call for the folder kind opens the same "kept" folder, so a later store sees what an
    // earlier one wrote. Nothing here creates that folder; the store has to. The memory kind
    // starts empty on each call.
    std::unique_ptr<engine::EntryStore> open() {
        if (persistent) return std::make_unique<engine::FolderEntryStore>(dir.path() / "kept", kLimits);
        return std::make_unique<engine::MemoryEntryStore>(kLimits);
    }
};

// The parameter is StoreMaker's persistent flag: true for the folder store, false for the one in
// memory.
class EntryStoreContract : public testing::TestWithParam<bool> {};

TEST_P(EntryStoreContract, WritesReplacesAndRemovesEntriesSortedByNameAndRefusesWhatBreaksItsBounds) {
    StoreMaker maker(GetParam());
    auto store = maker.open();
    EXPECT_TRUE(store->entries().empty());
    // Written out of name order, so the sorted listing below cannot come from insertion order.
    EXPECT_EQ(store->write("b-2", "second"), std::nullopt);
    EXPECT_EQ(store->write("a_1", "first"), std::nullopt);
    EXPECT_EQ(store->write("b-2", "second again"), std::nullopt);
    EXPECT_EQ(namesIn(store->entries()), (std::vector<std::string>{"a_1=first", "b-2=second again"}));
    EXPECT_TRUE(store->has("a_1"));
    EXPECT_FALSE(store->has("c"));

    struct Refusal {
        std::string name;
        std::string text;
        std::string says;
    };
    // Two of the three places are taken at this point, so none of these can be refused for lack of
    // room. The name cases cover an empty name, a path out of the folder, a dot, a space and 33
    // characters.
    const std::vector<Refusal> refusals = {
        {"", "x", "no entry name"},
        {"../up", "x", "no entry name"},
        {"a.txt", "x", "no entry name"},
        {"with space", "x", "no entry name"},
        {std::string(33, 'n'), "x", "no entry name"},
        {"a_1", std::string(17, 'x'), "larger than the 16 bytes"},
    };
    for (const auto& r : refusals) {
        const auto problem = store->write(r.name, r.text);
        ASSERT_TRUE(problem.has_value()) << r.name;
        // Looks for a part of the message only, so that each refusal is known to have the right
        // reason without fixing its full wording.
        EXPECT_NE(problem->find(r.says), std::string::npos) << *problem;
    }
    EXPECT_EQ(store->write("c", std::string(16, 'x')), std::nullopt) << "exactly the bound is kept";
    // a_1, b-2 and c fill the three places, so this new name is refused although its text fits.
    const auto full = store->write("d", "one too many");
    ASSERT_TRUE(full.has_value());
    EXPECT_NE(full->find("3 already"), std::string::npos) << *full;
    EXPECT_EQ(store->write("c", "replaced"), std::nullopt) << "replacing adds no entry";

    EXPECT_EQ(store->remove("a_1"), std::nullopt);
    // Removing a name that is not there counts as success.
    EXPECT_EQ(store->remove("never-there"), std::nullopt);
    EXPECT_FALSE(store->has("a_1"));
    const std::vector<std::string> expected = {"b-2=second again", "c=replaced"};
    EXPECT_EQ(namesIn(store->entries()), expected);
    if (GetParam()) {
        // A second store on the same folder, opened while the first still exists, can know the
        // entries only from disk.
        EXPECT_EQ(namesIn(maker.open()->entries()), expected) << "kept across opening again";
    }
}

// Gives the cases readable names in place of index numbers.
INSTANTIATE_TEST_SUITE_P(Stores, EntryStoreContract, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Folder" : "Memory"; });

// What can be found in the folder where one entry should be; each loses only itself.
struct Damage {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // Puts the damage at the given path, where nothing exists yet.
    void (*make)(const fs::path& file);
};

// TooLarge is one byte over the 16 allowed. Opening a FIFO for reading normally blocks until a
// writer comes, so a store that simply opened it would hang. The dangling link points to a file
// that does not exist, and the looping link names itself, so neither can be resolved.
const Damage kDamages[] = {
    {"TooLarge", [](const fs::path& f) { writeText(f, std::string(17, 'x')); }},
    {"Folder", [](const fs::path& f) { fs::create_directory(f); }},
    {"Fifo", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }},
    {"DanglingLink", [](const fs::path& f) { fs::create_symlink(f.parent_path() / "nowhere", f); }},
    {"LoopingLink", [](const fs::path& f) { fs::create_symlink(f.filename(), f); }},
};

class FolderEntryStoreDamage : public testing::TestWithParam<Damage> {};

// The damaged b.txt sits between two good entries, so the test shows that reading goes on after
// it. With a, b and c the limit of three is not passed, and notes.md must raise no warning either,
// so the single warning has to be about b.
TEST_P(FolderEntryStoreDamage, AnEntryThatCannotBeReadLosesOnlyItselfIsNamedOnceAndIsNeverWrittenOver) {
    TempFolder dir;
    const fs::path folder = dir.path() / "kept";
    fs::create_directory(folder);
    writeText(folder / "a.txt", "first");
    writeText(folder / "c.txt", "third");
    writeText(folder / "notes.md", "not an entry: left alone");
    GetParam().make(folder / "b.txt");
    const auto before = filesIn(folder);

    // Capturing has to begin before the store is built, since the constructor reads the folder and
    // prints the warnings.
    testing::internal::CaptureStderr();
    engine::FolderEntryStore store(folder, kLimits);
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(namesIn(store.entries()), (std::vector<std::string>{"a=first", "c=third"}));
    EXPECT_EQ(countWarnings(log), 1) << log;
    EXPECT_NE(log.find((folder / "b.txt").string()), std::string::npos) << log;
    // An unreadable entry is missing from entries() and yet has() reports it, so the two
    // deliberately disagree here.
    EXPECT_TRUE(store.has("b")) << "its name stays taken";
    EXPECT_EQ(filesIn(folder), before) << "nothing is moved or removed";
}

INSTANTIATE_TEST_SUITE_P(Damages, FolderEntryStoreDamage, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// A leftover is an entry's file name followed by ".tmp-" and six characters, as in
// a.txt.tmp-Ab12Cd, and goes when the store opens. Eight characters, or a base name not ending in
// .txt, mark a file as someone else's, and it stays.
TEST(FolderEntryStore, TemporariesOfAnInterruptedWriteAreRemovedAndOthersLeftAlone) {
    TempFolder dir;
    writeText(dir.path() / "a.txt", "kept");
    writeText(dir.path() / "a.txt.tmp-Ab12Cd", "half writ");
    writeText(dir.path() / "a.txt.tmp-toolong1", "not ours");
    writeText(dir.path() / "x.log.tmp-Ab12Cd", "not ours");
    engine::FolderEntryStore store(dir.path(), kLimits);
    EXPECT_EQ(namesIn(store.entries()), std::vector<std::string>{"a=kept"});
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"a.txt", "a.txt.tmp-toolong1", "x.log.tmp-Ab12Cd"}));
}

TEST(FolderEntryStore, EntriesPastTheBoundAreLeftOutWithOneWarningAndLeftOnDisk) {
    TempFolder dir;
    for (const char* name : {"a", "b", "c", "d", "e"}) writeText(dir.path() / (std::string(name) + ".txt"), name);
    testing::internal::CaptureStderr();
    engine::FolderEntryStore store(dir.path(), kLimits);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(store.entries().size(), 3u);
    EXPECT_EQ(countWarnings(log), 1) << log;
    // Five files against a limit of three leave two out, told in one summary instead of a warning
    // for each file.
    EXPECT_NE(log.find("2 entries past the 3 kept"), std::string::npos) << log;
    EXPECT_EQ(filesIn(dir.path()).size(), 5u);
}

// Uses a regular file where a folder is needed, once as the parent and once as the folder itself.
// Opening must succeed in both cases, and only the second warns at that point; the reason comes
// with each refused write.
TEST(FolderEntryStore, AFolderThatCannotBeMadeRefusesWritesWithAReasonAndNeverStopsPlay) {
    TempFolder dir;
    writeText(dir.path() / "blocker", "a regular file");
    const struct {
        const char* name;
        fs::path folder;
        int warnings;
    } cases[] = {
        {"under a file", dir.path() / "blocker" / "kept", 0},
        {"is a file", dir.path() / "blocker", 1},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        engine::FolderEntryStore store(c.folder, kLimits);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(countWarnings(log), c.warnings) << c.name << ": " << log;
        const auto problem = store.write("a", "text");
        ASSERT_TRUE(problem.has_value()) << c.name;
        // The path "blocker/kept" contains the path of "blocker", so one check serves both cases.
        EXPECT_NE(problem->find((dir.path() / "blocker").string()), std::string::npos) << *problem;
        EXPECT_TRUE(store.entries().empty()) << c.name;
        // Unlike removing an unknown name from a working store, removing fails here because the
        // folder cannot be used.
        EXPECT_TRUE(store.remove("a").has_value()) << c.name;
    }
    EXPECT_EQ(readText(dir.path() / "blocker"), "a regular file");
}

// The limit binds a whole process, so it is set in a child, where it cannot disturb other tests.
// Both files are written before that, because "first" is already longer than 4 bytes.
TEST(FolderEntryStore, AFailedWriteKeepsTheLastGoodEntriesInTheStoreAndOnDisk) {
    TempFolder dir;
    writeText(dir.path() / "a.txt", "first");
    writeText(dir.path() / "b.txt", "second");
    // A file-size limit makes the write fail part way, as a full disk would.
    const auto result = runInChild([&dir] {
        // By default this signal ends the process. Ignored, it lets the write return an error that
        // the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit, both 4 bytes. "a longer text" has 13, so it passes the store's own
        // bound of 16 and fails only while being written.
        const rlimit limit{4, 4};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        engine::FolderEntryStore store(dir.path(), kLimits);
        const bool refusedNew = store.write("c", "a longer text").has_value();
        const bool refusedReplace = store.write("a", "a longer text").has_value();
        // Checks the store's view in memory; the files are checked by the parent below.
        const bool kept = namesIn(store.entries()) == std::vector<std::string>{"a=first", "b=second"};
        // The exit code is how the child reports its result: 0 only if both writes were refused
        // and the old entries stayed.
        return refusedNew && refusedReplace && kept ? 0 : 1;
    });
    EXPECT_EQ(result.exitCode, 0) << result.log;
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"a.txt", "b.txt"})) << "no temporary left behind";
    EXPECT_EQ(readText(dir.path() / "a.txt"), "first");
}

}  // namespace
