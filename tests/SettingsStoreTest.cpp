/*
 * Checks the settings stores by what can be observed from outside: values read back, the exact
 * bytes of the file, the names left in its folder and the warnings on stderr. One typed contract
 * runs against both the in-memory and the file-backed store, and the later tests put the
 * file-backed store through damaged content, unusual paths, failing writes and kills. Work that
 * sets process limits, may hang or has to die happens in a child process, so the test runner is
 * not affected. The kill tests carry the last values seen from round to round, so their rounds
 * depend on running in order.
 */
#include "engine/FileSettingsStore.h"
#include "engine/MemorySettingsStore.h"

#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "TextFiles.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using testing_support::ChildResult;
using testing_support::runInChild;
namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, int>>;

// A fresh folder per test, removed afterwards even when a test made it read-only.
class TempDir {
public:
    // The process id keeps parallel test processes apart, the counter keeps folders of one process
    // apart, and the random number avoids a folder left by an earlier process with the same id.
    explicit TempDir(const fs::path& parent = fs::temp_directory_path()) {
        static std::atomic<int> counter{0};
        std::random_device random;
        for (;;) {
            path_ = parent / ("hopshot-store-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                              std::to_string(random()));
            // A false result means the name was already taken, so the loop tries another. Other
            // failures, such as a missing parent, throw and so cannot loop forever.
            if (fs::create_directory(path_)) {
                return;
            }
        }
    }
    ~TempDir() {
        std::error_code ignored;
        // Removing entries needs write and search permission on the folder, which a test may have
        // taken away. The overloads with an error code are used because a destructor must not
        // throw.
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time, perhaps while the other object still uses
    // it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

using testing_support::readText;
using testing_support::writeText;

// Counts the marker that begins a warning, so one warning that names many bad lines still counts
// once.
int countWarnings(const std::string& log) {
    int count = 0;
    for (std::size_t at = log.find("hopshot: warning:"); at != std::string::npos;
         at = log.find("hopshot: warning:", at + 1)) {
        ++count;
    }
    return count;
}

// Directory iteration has no fixed order, so the names are sorted to make them comparable with a
// literal list. Dot files are listed too, so a forgotten temporary shows up whatever its name.
std::vector<std::string> fileNamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Opens a store while capturing what it logs.
std::pair<std::unique_ptr<engine::FileSettingsStore>, std::string> openLogged(const fs::path& file) {
    // gtest allows one stderr capture at a time, so the caller must not have another running. Only
    // the constructor is covered: a test that wants the log of a later set() starts its own
    // capture after this returns.
    testing::internal::CaptureStderr();
    auto store = std::make_unique<engine::FileSettingsStore>(file);
    return {std::move(store), testing::internal::GetCapturedStderr()};
}

// --- The contract both stores share --------------------------------------------------------------

template <typename Store>
struct StoreMaker;

// The primary template is only declared, so a type added to StoreTypes without its own StoreMaker
// does not compile.
template <>
struct StoreMaker<engine::MemorySettingsStore> {
    std::unique_ptr<engine::SettingsStore> make() { return std::make_unique<engine::MemorySettingsStore>(); }
};

template <>
struct StoreMaker<engine::FileSettingsStore> {
    TempDir dir;
    std::unique_ptr<engine::SettingsStore> make() {
        return std::make_unique<engine::FileSettingsStore>(dir.path() / "settings.txt");
    }
};

template <typename Store>
class SettingsStoreContract : public testing::Test {
protected:
    // Declared before the store, so it is built first and destroyed last. For the file store this
    // keeps the temporary folder in place for as long as the store lives.
    StoreMaker<Store> maker;
    std::unique_ptr<engine::SettingsStore> store = maker.make();
};

using StoreTypes = testing::Types<engine::MemorySettingsStore, engine::FileSettingsStore>;
TYPED_TEST_SUITE(SettingsStoreContract, StoreTypes);

// The second has() catches a get() that inserts a default, as operator[] of std::map does. The
// fixture is a dependent base in a typed test, so its members need this->.
TYPED_TEST(SettingsStoreContract, MissingKeyReadsZeroAndIsNotCreatedByReading) {
    EXPECT_FALSE(this->store->has("Schet"));
    EXPECT_EQ(this->store->get("Schet"), 0);
    EXPECT_FALSE(this->store->has("Schet"));
    EXPECT_TRUE(this->store->entries().empty());
}

// Keys go in unsorted and Zahod goes in twice, 3 and then 0. The later 0 must win and still count
// as present, which get() alone could not tell from a missing key. INT_MIN and INT_MAX cover the
// ends of the value range.
TYPED_TEST(SettingsStoreContract, SetOverwritesAndEntriesAreSortedByKey) {
    auto& store = *this->store;
    store.set("Zahod", 3);
    store.set("MaxLevel", INT_MAX);
    store.set("Schet_Live", -1);
    store.set("Schet", INT_MIN);
    store.set("Zahod", 0);

    EXPECT_TRUE(store.has("Zahod"));
    EXPECT_EQ(store.get("Zahod"), 0);
    EXPECT_EQ(store.get("Schet_Live"), -1);
    EXPECT_EQ(store.entries(), (Entries{{"MaxLevel", INT_MAX}, {"Schet", INT_MIN}, {"Schet_Live", -1}, {"Zahod", 0}}));
}

TYPED_TEST(SettingsStoreContract, BadKeysAreRefused) {
    // Several of these would change the meaning of a Key=value line: a newline or a second '='
    // would split it differently, and a leading '#' would turn it into a comment.
    for (const std::string key : {"", "Sch et", "a=b", "Schet\n", "#Schet", "Schet-Live", "\xd0\x9a"}) {
        SCOPED_TRACE(testing::PrintToString(key));
        // With assertions on, gtest runs the statement in a child that has to die with this
        // message, so the store here is never touched. With NDEBUG it runs in this process and
        // need not die, and then the has() below shows that the key was refused.
        EXPECT_DEBUG_DEATH(this->store->set(key, 1), "settings keys");
        EXPECT_FALSE(this->store->has(key));
    }
    EXPECT_TRUE(this->store->entries().empty());
}

// --- The file-backed store ----------------------------------------------------------------------

class SettingsStoreFile : public testing::Test {
protected:
    TempDir dir;
    // Only a path: nothing is created, so each test decides whether the file exists before a store
    // opens it. It is built from dir, which therefore has to be declared first.
    fs::path file = dir.path() / "settings.txt";
};

TEST_F(SettingsStoreFile, ValuesSurviveReopeningAndTheFileIsSortedKeyEqualsValueLines) {
    {
        // The scope ends this store before another opens the file, so the values compared
        // afterwards can only have come from disk.
        engine::FileSettingsStore store(file);
        store.set("Vibro", 1);
        store.set("MaxLevel", 40);
        store.set("Schet_Live", -3);
        store.set("Schet", 2147483647);
        // The digits alone exceed int, so the literal has a wider type until the minus brings it
        // back to INT_MIN, which fits.
        store.set("Smerti_schet", -2147483648);
    }
    EXPECT_EQ(readText(file), "MaxLevel=40\nSchet=2147483647\nSchet_Live=-3\nSmerti_schet=-2147483648\nVibro=1\n");

    auto [reopened, log] = openLogged(file);
    EXPECT_EQ(log, "");
    EXPECT_EQ(
        reopened->entries(),
        (Entries{
            {"MaxLevel", 40}, {"Schet", 2147483647}, {"Schet_Live", -3}, {"Smerti_schet", -2147483648}, {"Vibro", 1}}));
}

TEST_F(SettingsStoreFile, CommentsBlankLinesAndCarriageReturnsAreIgnored) {
    // The last line has no newline and still has to count. A line of blanks, an indented comment
    // and a carriage return before the newline must not pass for bad lines either, or a second
    // file would appear in the folder.
    writeText(file, "# saved by hand\n\nZahod=8\n   \n\t# indented comment\nMaxLevel=4\r\n  Schet=-2  \nSong=0");
    auto [store, log] = openLogged(file);
    EXPECT_EQ(log, "");
    EXPECT_EQ(store->entries(), (Entries{{"MaxLevel", 4}, {"Schet", -2}, {"Song", 0}, {"Zahod", 8}}));
    EXPECT_EQ(fileNamesIn(dir.path()), std::vector<std::string>{"settings.txt"});
}

TEST_F(SettingsStoreFile, FileIsRewrittenOnlyWhenAValueChangesOrAKeyIsNew) {
    engine::FileSettingsStore store(file);
    store.set("Schet", 5);
    // The inode number tells a replaced file from an untouched one where equal contents cannot.
    // This relies on a save putting a new file in place of the old one; rewriting in place would
    // keep the number. The word struct is needed because stat is also the name of a function.
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    store.set("Schet", 5);
    struct stat same {};
    ASSERT_EQ(::stat(file.c_str(), &same), 0);
    EXPECT_EQ(same.st_ino, before.st_ino) << "an unchanged value must not rewrite the file";

    // A missing key reads 0 as well, so a store that compared only get() with the new value would
    // skip this write.
    store.set("Zahod", 0);
    EXPECT_EQ(readText(file), "Schet=5\nZahod=0\n") << "a new key holding 0 is still written";
    store.set("Schet", 6);
    EXPECT_EQ(readText(file), "Schet=6\nZahod=0\n");
}

TEST_F(SettingsStoreFile, MissingFoldersAreCreatedOnFirstSave) {
    // Two levels are missing here, data and hopshot, so creating just the last folder would not be
    // enough.
    const fs::path nested = dir.path() / "data" / "hopshot" / "settings.txt";
    engine::FileSettingsStore store(nested);
    EXPECT_FALSE(fs::exists(nested.parent_path())) << "opening alone must not create anything";
    store.set("MaxLevel", 2);
    EXPECT_EQ(readText(nested), "MaxLevel=2\n");
}

TEST_F(SettingsStoreFile, TemporariesLeftByAnInterruptedSaveAreRemovedOnOpen) {
    writeText(file, "Schet=1\n");
    // This is the only one of the three to go: the store's own file name, then .tmp- and six
    // characters. The next one belongs to another file name, and the last ends in seven
    // characters, so both must stay. The half line inside must not reach the store either.
    writeText(dir.path() / "settings.txt.tmp-a1B2c3", "Schet=");
    writeText(dir.path() / "other.txt.tmp-a1B2c3", "kept");
    writeText(dir.path() / "settings.txt.tmp-notmine", "kept");
    engine::FileSettingsStore store(file);
    EXPECT_EQ(store.get("Schet"), 1);
    EXPECT_EQ(fileNamesIn(dir.path()),
              (std::vector<std::string>{"other.txt.tmp-a1B2c3", "settings.txt", "settings.txt.tmp-notmine"}));
}

// One damaged file, what can be rescued from it and which lines have to be reported.
struct CorruptCase {
    // Also becomes part of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    // A std::string, because the Binary case contains a NUL that would end a C string. That case
    // therefore gives its length by hand: 10 bytes for its first line and 13 for the second make
    // 23.
    std::string content;
    Entries salvaged;  // what the store holds after reading
    // Counted from 1, with blank lines included, as the log numbers them. In "Song=1, x, blank,
    // Zahod=2, y=" the bad lines are 2 and 5.
    std::vector<int> droppedLines;
};

// gtest finds this by the type of its argument. Without it, a failure would print the raw bytes of
// the struct.
void PrintTo(const CorruptCase& corrupt, std::ostream* out) { *out << corrupt.name; }

// SettingsStoreFile already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class SettingsStoreCorruptFile : public SettingsStoreFile, public testing::WithParamInterface<CorruptCase> {};

// True for empty text, so callers check the length themselves. Comparing with '0' and '9' avoids
// the locale and the trouble isdigit has with negative char values.
bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// `settings.txt.corrupt-YYYYmmdd-HHMMSS`
bool isAsideName(std::string_view name) {
    constexpr std::string_view prefix = "settings.txt.corrupt-";
    if (!name.starts_with(prefix)) {
        return false;
    }
    const std::string_view stamp = name.substr(prefix.size());
    // Eight digits, a dash and six digits make 15 characters. The size is checked first, which
    // keeps stamp[8] and the substr calls in range. Only the shape is checked, not whether the
    // digits form a real date and time.
    return stamp.size() == 15 && allDigits(stamp.substr(0, 8)) && stamp[8] == '-' && allDigits(stamp.substr(9));
}

// Builds the exact text a save writes. It does not sort, so the entries must already be in key
// order.
std::string formatted(const Entries& entries) {
    std::string text;
    for (const auto& [key, value] : entries) {
        text += key + "=" + std::to_string(value) + "\n";
    }
    return text;
}

// Moves on by one character after each hit, so overlapping hits would count separately.
int occurrences(const std::string& text, const std::string& piece) {
    int count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
        ++count;
    }
    return count;
}

TEST_P(SettingsStoreCorruptFile, BadLinesAreDroppedEachNamedOnceAndTheOriginalIsKeptAside) {
    const CorruptCase& c = GetParam();
    writeText(file, c.content);

    auto [store, log] = openLogged(file);
    // One warning for the whole file, however many lines are bad.
    EXPECT_EQ(countWarnings(log), 1) << log;
    EXPECT_NE(log.find(file.string()), std::string::npos) << log;
    for (const int line : c.droppedLines) {
        EXPECT_EQ(occurrences(log, "line " + std::to_string(line) + " ("), 1) << log;
    }
    // Counting without a number catches good lines that are reported by mistake, which the loop
    // above would not notice.
    EXPECT_EQ(occurrences(log, "line "), static_cast<int>(c.droppedLines.size())) << log;
    EXPECT_EQ(store->entries(), c.salvaged);
    EXPECT_EQ(readText(file), formatted(c.salvaged)) << "the file holds what was read";
    const std::vector<std::string> names = fileNamesIn(dir.path());
    // Exactly the rewritten file and the copy of the original. The plain name sorts first because
    // it is a prefix of the other.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "settings.txt");
    EXPECT_TRUE(isAsideName(names[1])) << names[1];
    const fs::path aside = dir.path() / names[1];
    EXPECT_EQ(readText(aside), c.content);

    // A later save must leave the kept copy alone. Vibro occurs in none of the cases, so the store
    // grows by exactly one entry, and reopening must be silent because the bad lines are no longer
    // in the file.
    store->set("Vibro", 0);
    EXPECT_EQ(readText(aside), c.content);
    auto [reopened, reopenLog] = openLogged(file);
    EXPECT_EQ(reopenLog, "");
    EXPECT_EQ(reopened->get("Vibro"), 0);
    EXPECT_EQ(reopened->entries().size(), c.salvaged.size() + 1);
}

// No prefix, so that every case is named after the suite.
INSTANTIATE_TEST_SUITE_P(
    , SettingsStoreCorruptFile,
    testing::Values(
        CorruptCase{"NoEquals", "Schet\n", {}, {1}}, CorruptCase{"Prose", "hello world\n", {}, {1}},
        CorruptCase{"EmptyValue", "Schet=\n", {}, {1}}, CorruptCase{"WordValue", "Schet=abc\n", {}, {1}},
        CorruptCase{"TrailingJunk", "Schet=5x\n", {}, {1}}, CorruptCase{"Fraction", "Schet=1.5\n", {}, {1}},
        CorruptCase{"PlusSign", "Schet=+5\n", {}, {1}}, CorruptCase{"TwoEquals", "Schet=1=2\n", {}, {1}},
        CorruptCase{"AboveIntRange", "Schet=2147483648\n", {}, {1}},
        CorruptCase{"BelowIntRange", "Schet=-2147483649\n", {}, {1}},
        CorruptCase{"HugeValue", "Schet=99999999999999999999\n", {}, {1}}, CorruptCase{"EmptyKey", "=5\n", {}, {1}},
        CorruptCase{"SpaceInKey", "Sch et=5\n", {}, {1}}, CorruptCase{"DashInKey", "Schet-Live=5\n", {}, {1}},
        CorruptCase{"NonAsciiKey", "Sch\xc3\xa9t=1\n", {}, {1}},
        CorruptCase{"BadLineAfterGoodOnes", "MaxLevel=3\nSchet=7\n???\n", {{"MaxLevel", 3}, {"Schet", 7}}, {3}},
        CorruptCase{"CutAfterEquals", "MaxLevel=3\nSchet=", {{"MaxLevel", 3}}, {2}},
        CorruptCase{"BadLinesAmongGoodOnes", "Song=1\nx\n\nZahod=2\ny=\n", {{"Song", 1}, {"Zahod", 2}}, {2, 5}},
        CorruptCase{"BomInTheMiddle", "MaxLevel=3\n\xEF\xBB\xBFSchet=7\n", {{"MaxLevel", 3}}, {2}},
        CorruptCase{"Binary", std::string("Sc\0het=\x01\xff\nSchet_Live=4\n", 23), {{"Schet_Live", 4}}, {1}}),
    [](const testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreFile, WhatTextEditorsDoToTheFileIsReadWithoutAWord) {
    struct Case {
        const char* what;
        std::string content;
        Entries expected;
    };
    const std::vector<Case> cases = {
        {"byte-order mark", "\xEF\xBB\xBFMaxLevel=12\nSchet=3\n", {{"MaxLevel", 12}, {"Schet", 3}}},
        {"CRLF line ends", "MaxLevel=12\r\nSchet=3\r\n", {{"MaxLevel", 12}, {"Schet", 3}}},
        {"CR line ends", "MaxLevel=12\rSchet=3\r", {{"MaxLevel", 12}, {"Schet", 3}}},
        {"spaces around the key and the value", " MaxLevel = 12\nSchet\t=\t3 \n", {{"MaxLevel", 12}, {"Schet", 3}}},
        {"a key given twice keeps its last value", "Schet=1\nMaxLevel=12\nSchet=3\n", {{"MaxLevel", 12}, {"Schet", 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeText(file, c.content);
        auto [store, log] = openLogged(file);
        EXPECT_EQ(log, "");
        EXPECT_EQ(store->entries(), c.expected);
        EXPECT_EQ(readText(file), c.content) << "nothing is rewritten until a value changes";
        EXPECT_EQ(fileNamesIn(dir.path()), std::vector<std::string>{"settings.txt"});
    }
}

TEST_F(SettingsStoreFile, AFileOfJunkNamesItsFirstTwentyBadLinesAndCountsTheRest) {
    std::string junk = "MaxLevel=5\n";
    for (int i = 0; i < 25; ++i) {
        junk += "junk\n";
    }
    writeText(file, junk);
    auto [store, log] = openLogged(file);
    EXPECT_EQ(countWarnings(log), 1) << log;
    EXPECT_EQ(occurrences(log, "line 21 ("), 1) << log;  // the 20th bad line
    EXPECT_EQ(occurrences(log, "line 22 ("), 0) << log;
    EXPECT_NE(log.find("and 5 more"), std::string::npos) << log;
    EXPECT_EQ(store->entries(), (Entries{{"MaxLevel", 5}}));
}

// A file far beyond any settings file (a link to a huge log, say) is not read whole: it is kept aside.
TEST_F(SettingsStoreFile, AFileOfMoreThanAMebibyteIsKeptAsideUnreadAndPlayStartsEmpty) {
    // 11 bytes and 1048576 more make 1048587, just over the limit. The tail is one long comment
    // line, so the size alone is what gets this file refused.
    writeText(file, "MaxLevel=5\n" + std::string(1 << 20, '#'));
    auto [store, log] = openLogged(file);
    EXPECT_EQ(countWarnings(log), 1) << log;
    EXPECT_NE(log.find("is larger than 1048576 bytes"), std::string::npos) << log;
    EXPECT_TRUE(store->entries().empty());
    // Unlike after bad lines, no new settings.txt is written on opening. It appears with the first
    // change.
    const std::vector<std::string> names = fileNamesIn(dir.path());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0].starts_with("settings.txt.corrupt-")) << names[0];
    store->set("MaxLevel", 2);
    EXPECT_EQ(readText(file), "MaxLevel=2\n");
}

// Values grouped by beginChanges and endChanges are read at once and written together at the outermost end.
TEST_F(SettingsStoreFile, GroupedChangesAreSavedTogetherAtTheOutermostEnd) {
    engine::FileSettingsStore store(file);
    {
        // The group lasts as long as this object, so it needs a name: an unnamed temporary would
        // end at the semicolon and every set() after it would be saved separately.
        const engine::StoreChanges purchase(store);
        store.set("Schet_Live", 6);
        {
            // When this one goes out of scope the outer group is still open, so its end must not
            // save yet.
            const engine::StoreChanges inner(store);
            store.set("Schet", 10);
        }
        EXPECT_EQ(store.get("Schet"), 10);
        EXPECT_FALSE(fs::exists(file)) << "saved before the outermost end";
    }
    EXPECT_EQ(readText(file), "Schet=10\nSchet_Live=6\n");
    store.set("Schet", 11);
    EXPECT_EQ(readText(file), "Schet=11\nSchet_Live=6\n") << "outside a group each change is saved at once";
}

TEST_F(SettingsStoreFile, ASecondCorruptFileDoesNotReplaceTheFirstKeptAside) {
    writeText(file, "first=bad=\n");
    // The returned store is dropped at once, which closes it before the file is damaged again.
    openLogged(file);
    writeText(file, "second bad\n");
    openLogged(file);

    std::vector<std::string> contents;
    for (const std::string& name : fileNamesIn(dir.path())) {
        if (name == "settings.txt") {
            continue;
        }
        // The two openings usually fall within the same second, the finest step of the time stamp,
        // so the second name may need something beyond the stamp to differ. Only the prefix is
        // checked for that reason.
        EXPECT_TRUE(name.starts_with("settings.txt.corrupt-")) << name;
        contents.push_back(readText(dir.path() / name));
    }
    // The order of the names need not be the order in which the files were set aside.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first=bad=\n", "second bad\n"}));
}

// Opening must not block on a FIFO: a child that hangs is stopped by the alarm and fails the test.
TEST_F(SettingsStoreFile, PathsThatAreNotRegularFilesAreRefusedWithOneWarningAndPlayGoesOnFromMemory) {
    const fs::path folder = dir.path() / "folder";
    fs::create_directory(folder);
    // Content inside the folder shows afterwards that it was neither moved nor replaced.
    writeText(folder / "inside", "player data");
    const fs::path fifo = dir.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path loop = dir.path() / "loop";
    // The link's target is its own name, so following it never reaches a file and opening fails.
    fs::create_symlink("loop", loop);

    for (const fs::path& path : {folder, fifo, loop}) {
        SCOPED_TRACE(path.string());
        // The store lives only in the child, so its entries are compared there and the verdict
        // comes back as the exit code. The warnings come back in the log.
        const ChildResult result = runInChild([&path] {
            ::alarm(5);
            engine::FileSettingsStore store(path);
            store.set("Schet", 4);
            store.set("MaxLevel", 2);
            return store.entries() == Entries{{"MaxLevel", 2}, {"Schet", 4}} ? 0 : 1;
        });
        EXPECT_EQ(result.exitCode, 0) << result.log;
        // The opening and two changes together may warn only once.
        EXPECT_EQ(countWarnings(result.log), 1) << result.log;
        EXPECT_NE(result.log.find(path.string()), std::string::npos) << result.log;
    }
    EXPECT_EQ(readText(folder / "inside"), "player data");
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_symlink(loop));
    // No temporaries and nothing set aside: the three objects stay where they were.
    EXPECT_EQ(fileNamesIn(dir.path()), (std::vector<std::string>{"fifo", "folder", "loop"}));
}

TEST_F(SettingsStoreFile, ASymbolicLinkIsFollowedAndItsTargetRewrittenWhereItIs) {
    const fs::path synced = dir.path() / "synced";
    fs::create_directory(synced);
    writeText(synced / "progress.txt", "MaxLevel=3\n");
    fs::create_symlink("synced/progress.txt", file);  // relative to the link's folder
    // The target does not exist yet but its folder does. Opening is silent, as for any missing
    // file, and the first save has to create the target, not replace the link.
    const fs::path dangling = dir.path() / "dangling.txt";
    fs::create_symlink(synced / "new.txt", dangling);

    {
        auto [store, log] = openLogged(file);
        EXPECT_EQ(log, "");
        EXPECT_EQ(store->get("MaxLevel"), 3);
        store->set("Schet", 5);
        auto [fresh, freshLog] = openLogged(dangling);
        EXPECT_EQ(freshLog, "");
        fresh->set("Song", 0);
    }
    // Renaming a new file over the link's own path would leave a regular file here and the old
    // data in the target.
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(readText(synced / "progress.txt"), "MaxLevel=3\nSchet=5\n");
    EXPECT_EQ(readText(synced / "new.txt"), "Song=0\n");
    EXPECT_EQ(fileNamesIn(synced), (std::vector<std::string>{"new.txt", "progress.txt"}));
    EXPECT_EQ(fileNamesIn(dir.path()), (std::vector<std::string>{"dangling.txt", "settings.txt", "synced"}));
}

// Root ignores directory permissions; then a folder that cannot exist (its parent is a regular
// file) stands in for the unwritable one.
bool chmodStopsWrites(const fs::path& folder) {
    // Creating a real file answers for root and also for file systems that ignore modes, which a
    // look at the user id would not. The probe is removed again, because the caller compares the
    // folder's names later.
    const fs::path probe = folder / "probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
        return true;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
}

TEST_F(SettingsStoreFile, UnwritableFolderKeepsPlayInMemoryWithOneWarningAndLeavesTheFileAlone) {
    const std::string oldContent = "MaxLevel=3\nSchet=7\n";
    writeText(file, oldContent);
    fs::path target = file;
    // Without write permission the file can still be found and read, but no file can be created
    // beside it, so opening works and saving fails.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (!chmodStopsWrites(dir.path())) {
        // The chmod had no effect here. A path that leads through a regular file cannot be created
        // by any user, root included.
        fs::permissions(dir.path(), fs::perms::owner_all);
        writeText(dir.path() / "blocker", "a regular file");
        target = dir.path() / "blocker" / "settings.txt";
    }

    // Silent on both routes: the file is either readable or counts as missing. The trouble shows
    // only at the first save.
    auto [store, openLog] = openLogged(target);
    EXPECT_EQ(openLog, "");
    testing::internal::CaptureStderr();
    // Three changes, so three chances to fail, and yet one warning. The last value of Schet must
    // win in memory.
    store->set("Schet", 8);
    store->set("Zahod", 1);
    store->set("Schet", 9);
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(countWarnings(log), 1) << log;
    EXPECT_NE(log.find(target.string()), std::string::npos) << log;
    EXPECT_EQ(store->get("Schet"), 9);
    EXPECT_EQ(store->get("Zahod"), 1);
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(readText(file), oldContent);
    if (target != file) {
        EXPECT_EQ(readText(dir.path() / "blocker"), "a regular file");
    }
    // The names depend on which route was taken above, since only the second one adds the blocker.
    const std::vector<std::string> expectedNames =
        target == file ? std::vector<std::string>{"settings.txt"} : std::vector<std::string>{"blocker", "settings.txt"};
    EXPECT_EQ(fileNamesIn(dir.path()), expectedNames);
}

TEST_F(SettingsStoreFile, AFailedWriteLeavesTheLastGoodFileWhole) {
    const std::string oldContent = "MaxLevel=3\nSchet=7\n";
    writeText(file, oldContent);

    // A file-size limit makes writing the temporary file fail part way, as a full disk would.
    const ChildResult result = runInChild([this] {
        // By default this signal ends the process when the limit is passed. Ignored, it lets the
        // write return an error, which is the failure wanted here.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{48, 48};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        engine::FileSettingsStore store(file);
        store.set("A_key_long_enough_to_pass_the_size_limit", 1);
        store.set("Another_key_long_enough_to_pass_the_limit", 2);
        // Schet was read before the failure, so a failed save must lose neither the new values nor
        // the old ones.
        const bool keptInMemory = store.get("A_key_long_enough_to_pass_the_size_limit") == 1 &&
                                  store.get("Another_key_long_enough_to_pass_the_limit") == 2 &&
                                  store.get("Schet") == 7;
        return keptInMemory ? 0 : 1;
    });

    EXPECT_EQ(result.exitCode, 0) << "values set after the failure must stay readable";
    EXPECT_EQ(countWarnings(result.log), 1) << result.log;
    EXPECT_NE(result.log.find("cannot write"), std::string::npos) << result.log;
    EXPECT_EQ(readText(file), oldContent);
    EXPECT_EQ(fileNamesIn(dir.path()), std::vector<std::string>{"settings.txt"}) << "no temporary left behind";
}

TEST_F(SettingsStoreFile, AFileSizeLimitFailsTheSaveInsteadOfKillingTheGame) {
    writeText(file, "MaxLevel=3\n");
    const ChildResult result = runInChild([this] {
        // This child does not ignore SIGXFSZ, so the store has to keep the signal from ending the
        // process. With a limit of 0 even the first byte fails.
        const rlimit limit{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        engine::FileSettingsStore store(file);
        store.set("Schet", 7);
        return store.get("Schet") == 7 && store.get("MaxLevel") == 3 ? 0 : 1;
    });
    EXPECT_EQ(result.exitCode, 0) << "killed by the limit? " << result.log;
    EXPECT_EQ(countWarnings(result.log), 1) << result.log;
    EXPECT_NE(result.log.find("cannot write"), std::string::npos) << result.log;
    EXPECT_EQ(readText(file), "MaxLevel=3\n");
}

// Restates the key rule apart from the store, so parseWrittenFile does not rely on the code under
// test. ASCII only.
bool isKeyCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Parses the file as strictly as it is written: sorted, unique `Key=integer` lines, nothing else.
std::optional<std::map<std::string, long long>> parseWrittenFile(std::string_view text) {
    // Empty text gives an empty map, not a failure, and a file cut exactly between two lines also
    // parses. Callers therefore check for the keys they expect as well.
    std::map<std::string, long long> values;
    std::string previousKey;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        // A last line without its newline counts as torn even when it looks complete: "A=12" could
        // be the start of "A=123".
        if (newline == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0) {
            return std::nullopt;
        }
        const std::string key(line.substr(0, equals));
        std::string_view number = line.substr(equals + 1);
        // The sign is removed only for the digit check. The conversion below takes the text from
        // after the '=' again, sign included.
        if (number.starts_with('-')) {
            number.remove_prefix(1);
        }
        // Requiring each key to be greater than the one before refuses disorder and duplicates in
        // one comparison. The first key passes because it is not empty.
        if (!std::all_of(key.begin(), key.end(), isKeyCharacter) || number.empty() || !allDigits(number) ||
            key <= previousKey) {
            return std::nullopt;
        }
        values[key] = std::stoll(std::string(line.substr(equals + 1)));
        previousKey = key;
    }
    return values;
}

[[noreturn]] void writeUntilKilled(const fs::path& file) {
    ::alarm(30);  // never outlive a parent that failed to kill us
    engine::FileSettingsStore store(file);
    // Keeps B equal to A or one behind it in every saved file. Killed after saving A=8 with B
    // still 7, the next writer first saves B=8 and only then A=9. When the two are already equal,
    // this changes nothing.
    store.set("B", store.get("A"));  // finish a pair that the previous writer was killed in
    for (int n = store.get("A");;) {
        ++n;
        store.set("A", n);
        store.set("B", n);
    }
}

TEST_F(SettingsStoreFile, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    {
        // Keep is written once and never again by the writers, so its absence later means that a
        // save lost a key it should have carried over.
        engine::FileSettingsStore store(file);
        store.set("Keep", 7);
    }
    // The seed is shown when a check fails. It repeats the chosen delays, though not the
    // scheduling of the processes.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);

    long long lastA = 0;
    int roundsWithProgress = 0;
    constexpr int kRounds = 50;
    for (int round = 0; round < kRounds; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The call does not return, so the child never goes on into gtest's code or the next
        // round.
        if (child == 0) {
            writeUntilKilled(file);
        }
        // Let the writer save at least once (however loaded the machine is), then kill it at a random moment.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            const auto seen = parseWrittenFile(readText(file));
            // A beyond the last round's value proves a save by this writer. If the deadline passes
            // first, the round goes on and merely counts as one without progress.
            if (seen && seen->contains("A") && seen->at("A") > lastA) break;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // Up to 3 ms more, so the kill falls on different steps of later saves.
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child first means nothing can write to the file while it is examined. If
        // its own alarm had ended it, the next check would show another signal.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself";

        const std::string text = readText(file);
        const auto values = parseWrittenFile(text);
        ASSERT_TRUE(values.has_value()) << "round " << round << ": torn file:\n" << text;
        ASSERT_TRUE(values->contains("Keep") && values->at("Keep") == 7) << "round " << round << ": lost a key\n"
                                                                         << text;
        // A missing key counts as 0, which is also what the writer starts from.
        const long long a = values->contains("A") ? values->at("A") : 0;
        const long long b = values->contains("B") ? values->at("B") : 0;
        // A is saved before B, so B may be equal or one behind. For A=9, B can be 9 or 8; anything
        // else mixes two states.
        ASSERT_TRUE(b == a || b == a - 1) << "round " << round << ": mixed state\n" << text;
        ASSERT_GE(a, lastA) << "a saved value went back";
        // Without this count the test could pass although hardly any writer got as far as saving.
        // At least 25 of the 50 rounds must move A forward.
        roundsWithProgress += a > lastA ? 1 : 0;
        lastA = a;
    }
    EXPECT_GE(roundsWithProgress, kRounds / 2) << "the writer was too rarely killed while saving";

    // Opening comes before the folder check because it removes the temporary that a killed save
    // may have left.
    auto [store, log] = openLogged(file);
    EXPECT_EQ(log, "");
    EXPECT_EQ(store->get("A"), lastA);
    EXPECT_EQ(fileNamesIn(dir.path()), std::vector<std::string>{"settings.txt"});
}

// --- The whole game, killed while it saves --------------------------------------------------------

// Starts the game with `args` (output discarded) and kills it after `killAfter` unless it ended first.
// Returns true when it was killed.
bool runGameKilledAfter(const std::vector<std::string>& args, std::chrono::microseconds killAfter) {
    std::vector<std::string> all{HOPSHOT_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    // The pointers lead into the strings of all, which must stay alive and unchanged until the
    // exec. Everything is built before the fork, so the child has only system calls left to make.
    std::vector<char*> argv;
    for (std::string& arg : all) {
        argv.push_back(arg.data());
    }
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + killAfter;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (::waitpid(child, &status, WNOHANG) == child) {
            // A failed exec ends the child with 127 and is reported here too, if it is seen before
            // the deadline.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game failed by itself";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    // The game may end between the last poll and the kill. The status then shows a normal exit,
    // and the result is false.
    return WIFSIGNALED(status);
}

// The run has to end by itself within 60 seconds. It is a real run on the store named in args, so
// its changes stay in that file.
std::chrono::microseconds timeOfAWholeRun(const std::vector<std::string>& args) {
    const auto began = std::chrono::steady_clock::now();
    EXPECT_FALSE(runGameKilledAfter(args, std::chrono::seconds(60)));
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);
}

// A kill loses nothing that reached the kernel, so memory-backed files show the same, hundreds of times faster
// than a disk that honours every fsync.
fs::path fastFolder() { return fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path(); }

// Taps on `button` at random frames from 2 to `lastFrame`, in the headless input format.
std::string tapsAtRandomFrames(const std::string& button, int lastFrame, std::mt19937& random) {
    // Each frame gets a tap with a chance of 0.7, so frames 2 to 30 give about 20 taps with uneven
    // gaps. One line reads like "5 tap But_Shop_Up_1".
    std::string taps;
    for (int frame = 2; frame <= lastFrame; ++frame) {
        if (std::bernoulli_distribution(0.7)(random)) {
            taps += std::to_string(frame) + " tap " + button + "\n";
        }
    }
    return taps;
}

// Purchases in the shop, gifts in the main menu and level clears, each killed at a random moment: every
// file left is whole and holds the state before or after each change, never half a purchase or a gift.
TEST(SettingsStoreKill, TheGameKilledAtAnyMomentOfAPurchaseAGiftOrALevelClearLeavesEveryChangeWholeOrUndone) {
    const TempDir dir(fastFolder());
    // Enough for the whole test: if each of the 29 possible taps buys something for 15 coins, a
    // run spends 435, and 121 shop runs spend 52,635.
    constexpr long long kCoins = 100'000'000;
    constexpr int kLives = 5;
    // Each store gets a folder of its own, so the last check can require that settings.txt is
    // alone in it.
    const fs::path shopStore = dir.path() / "shop" / "settings.txt";
    const fs::path giftStore = dir.path() / "gift" / "settings.txt";
    const fs::path levelStore = dir.path() / "level" / "settings.txt";
    for (const fs::path& store : {shopStore, giftStore, levelStore}) {
        fs::create_directories(store.parent_path());
    }
    writeText(shopStore, "Schet=" + std::to_string(kCoins) + "\nSchet_Live=" + std::to_string(kLives) + "\n");
    // Every key the main menu writes is there already, so a visit writes only the entry count: 7 -> 8 shows
    // the gift, and taking it writes the count, the lives and the coins.
    const std::string giftBefore = "MaxLevel=3\nSchet=40\nSchet_Live=2\nSmerti_schet=0\nSong=1\nVibro=1\nZahod=7\n";
    const fs::path purchases = dir.path() / "purchases.txt";
    const fs::path gift = dir.path() / "gift.txt";
    writeText(gift, "3 tap But_OK\n");
    const std::vector<std::string> shop = {"--headless", "--scene",          "Shop",    "--frames",        "32",
                                           "--store",    shopStore.string(), "--input", purchases.string()};
    const std::vector<std::string> menu = {"--headless", "--scene",          "Main",    "--frames",   "6",
                                           "--store",    giftStore.string(), "--input", gift.string()};
    const std::vector<std::string> level = {"--headless",
                                            "--scene",
                                            "Level_1",
                                            "--frames",
                                            "896",
                                            "--clock-ms",
                                            "1000",
                                            "--store",
                                            levelStore.string(),
                                            "--input",
                                            std::string(HOPSHOT_TEST_DIR) + "/replays/level_01_seed1.txt"};
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Each scenario first runs once undisturbed. That gives the length from which kill moments are
    // drawn, and for the gift and the level it also proves that the input really brings about the
    // change.
    writeText(purchases, tapsAtRandomFrames("But_Shop_Up_1", 30, random));
    const auto shopTime = timeOfAWholeRun(shop);
    writeText(giftStore, giftBefore);
    const auto giftTime = timeOfAWholeRun(menu);
    // Taking the gift turns 40 coins into 55, 2 lives into 3 and the count into 0. These are the
    // values the trials compare with.
    ASSERT_EQ(readText(giftStore), "MaxLevel=3\nSchet=55\nSchet_Live=3\nSmerti_schet=0\nSong=1\nVibro=1\nZahod=0\n")
        << "the gift is taken";
    writeText(levelStore, "MaxLevel=1\n");
    const auto levelTime = timeOfAWholeRun(level);
    // A file that does not parse becomes an empty map, where MaxLevel reads 0, so this fails with
    // its message where value() would throw.
    ASSERT_EQ(parseWrittenFile(readText(levelStore)).value_or(std::map<std::string, long long>{})["MaxLevel"], 2)
        << "the replay clears level 1";

    // The file's fate does not depend on the sanitizers, which only make each run ten times slower.
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kTrials = 40;
#else
    // With trial % 4 as the kind, 240 trials are 120 shop runs, 60 gifts and 60 levels.
    constexpr int kTrials = 240;
#endif
    int killed = 0;
    int cleared = 0;
    int gifts = 0;
    long long bought = 0;
    // The amount before the timing run, so the first shop trial's difference also contains what
    // that run bought. The check still holds, since the 15 to 1 ratio applies to any sum of
    // purchases.
    long long lastCoins = kCoins;
    long long lastLives = kLives;
    for (int trial = 0; trial < kTrials; ++trial) {
        const int kind = trial % 4;  // 0 and 1: the shop, 2: the gift, 3: a level
        const std::vector<std::string>& args = kind < 2 ? shop : kind == 2 ? menu : level;
        const fs::path& store = kind < 2 ? shopStore : kind == 2 ? giftStore : levelStore;
        const auto whole = kind < 2 ? shopTime : kind == 2 ? giftTime : levelTime;
        // The shop's store is carried from trial to trial and only gets new taps. The other two
        // are put back to their starting state, because a gift already taken or a level already
        // cleared would leave nothing to interrupt.
        if (kind < 2) {
            writeText(purchases, tapsAtRandomFrames("But_Shop_Up_1", 30, random));
        } else {
            writeText(store, kind == 2 ? giftBefore : "MaxLevel=1\n");
        }
        // Any moment from the start to the full length of an undisturbed run, so kills also hit
        // the start-up and the last frames.
        const auto delay =
            std::chrono::microseconds(std::uniform_int_distribution<long long>(0, whole.count())(random));
        killed += runGameKilledAfter(args, delay) ? 1 : 0;

        const std::string text = readText(store);
        // Not const, since operator[] inserts missing keys. A lost key thus reads 0.
        auto values = parseWrittenFile(text);
        ASSERT_TRUE(values.has_value()) << "trial " << trial << ": torn file:\n" << text;
        if (kind == 3) {
            const long long maxLevel = (*values)["MaxLevel"];
            ASSERT_TRUE(maxLevel == 1 || maxLevel == 2) << "trial " << trial << "\n" << text;
            cleared += maxLevel == 2 ? 1 : 0;
            continue;
        }
        if (kind == 2) {
            const long long zahod = (*values)["Zahod"];
            // The count tells the three states apart: 7 before the visit is saved, 8 after it, 0
            // once the gift is taken. Lives and coins must match it, so 0 with 40 coins would be
            // half a gift.
            const bool taken = zahod == 0;
            ASSERT_TRUE(zahod == 7 || zahod == 8 || taken) << "trial " << trial << "\n" << text;
            ASSERT_EQ((*values)["Schet_Live"], taken ? 3 : 2) << "trial " << trial << ": half a gift\n" << text;
            ASSERT_EQ((*values)["Schet"], taken ? 55 : 40) << "trial " << trial << ": half a gift\n" << text;
            gifts += taken ? 1 : 0;
            continue;
        }
        // Each purchase of the first upgrade takes 15 coins and gives one life, in one write.
        const long long spent = lastCoins - (*values)["Schet"];
        const long long lives = (*values)["Schet_Live"] - lastLives;
        // A run may save several purchases before the kill, so a multiple of 15 is expected. 45
        // coins spent must go with exactly 3 lives gained.
        ASSERT_TRUE(spent >= 0 && spent % 15 == 0) << "trial " << trial << "\n" << text;
        ASSERT_EQ(lives, spent / 15) << "trial " << trial << ": coins and lives apart\n" << text;
        bought += spent / 15;
        // The next shop trial starts from this file, so what it spends is measured from here.
        lastCoins -= spent;
        lastLives += lives;
    }
    std::printf(
        "%d trials, %d killed mid-run, %lld purchases, %d gifts and %d level clears saved; whole runs: shop "
        "%lld us, gift %lld us, level %lld us\n",
        kTrials, killed, bought, gifts, cleared, static_cast<long long>(shopTime.count()),
        static_cast<long long>(giftTime.count()), static_cast<long long>(levelTime.count()));
    // Kill moments span a whole run as timed once; a busy machine stretches some runs and shortens others.
    EXPECT_GE(killed, kTrials / 4) << "the game was too rarely killed mid-run";
    EXPECT_GT(bought, 0) << "no purchase was ever saved";
    for (const fs::path& store : {shopStore, giftStore, levelStore}) {
        engine::FileSettingsStore reopened(store);  // also removes what a killed save left behind
        EXPECT_EQ(fileNamesIn(store.parent_path()), std::vector<std::string>{"settings.txt"});
    }
}

// --- Where the file lives -----------------------------------------------------------------------

class SettingsStoreDefaultPath : public testing::Test {
protected:
    // Copies the values, because a later setenv may invalidate the pointer getenv returned. An
    // unset variable is kept as nullopt, apart from one set to an empty string.
    void SetUp() override {
        for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    // Also runs after a failed check, so later tests in this process see the environment as it
    // was.
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            setVariable(name, value);
        }
    }
    // nullopt removes the variable, while an empty string sets it to nothing. The cases below need
    // both.
    static void setVariable(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(SettingsStoreDefaultPath, FollowsTheDataHomeThenHome) {
    struct Case {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        std::optional<fs::path> expected;
    };
    // The data home is used only when it is an absolute path: unset, empty and relative ones fall
    // back to .local/share under HOME. If HOME is unset or empty as well, there is no path at all.
    const std::vector<Case> cases = {
        {"/xdg/data", "/home/ann", "/xdg/data/hopshot/settings.txt"},
        {std::nullopt, "/home/ann", "/home/ann/.local/share/hopshot/settings.txt"},
        {"", "/home/ann", "/home/ann/.local/share/hopshot/settings.txt"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/hopshot/settings.txt"},
        {"/xdg/data", std::nullopt, "/xdg/data/hopshot/settings.txt"},
        {std::nullopt, std::nullopt, std::nullopt},  // never the working folder
        {std::nullopt, "", std::nullopt},
    };
    for (const Case& c : cases) {
        // Both variables are set or removed for every case, so none depends on the one before.
        setVariable("XDG_DATA_HOME", c.dataHome);
        setVariable("HOME", c.home);
        EXPECT_EQ(engine::FileSettingsStore::defaultPath(), c.expected)
            << "XDG_DATA_HOME=" << c.dataHome.value_or("(unset)") << " HOME=" << c.home.value_or("(unset)");
    }
}

}  // namespace
