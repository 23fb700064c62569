// The headless command line as people and scripts use it: exit codes, messages, the store and the dump.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "CliRun.h"

namespace {

// Runs the built game through a shell and judges it by its exit code, its two output streams and
// the files it leaves. hopshot() joins the command line and hands it to runCli; scripts, stores
// and pictures go to scratch() paths, whose process id keeps test processes running at once apart.
// Most of the runs before the picture tests use the small content in kContent, the picture tests
// the real first level. Dumps are compared as parsed JSON, pictures byte for byte.
std::filesystem::path scratch(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("hopshot-cli-" + std::to_string(::getpid()) + "-" + name);
}

/// Runs the game with `args`; `feed` is a shell pipeline whose output becomes its standard input, and
/// `setUp` shell commands run first in the game's shell (limits, traps).
CliRun hopshot(const std::string& args, const std::string& feed = "", const std::string& setUp = "") {
    // The parts are joined as they are, so `setUp` must end in its own separator such as "; " and
    // arguments must carry their own shell quotes. An empty `feed` drops the pipe as well, since a
    // command cannot begin with one.
    return runCli(setUp + (feed.empty() ? "" : feed + " | ") + std::string(HOPSHOT_BINARY) + " " + args,
                  scratch("stderr.txt"));
}

// Ends in a space so that options can be appended directly.
const std::string kContent = std::string("--content ") + HOPSHOT_TEST_DIR + "/fixtures/cli_content ";

TEST(HeadlessCli, HelpAndVersion) {
    const CliRun help = hopshot("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("usage: hopshot"), std::string::npos);
    const CliRun version = hopshot("--version");
    EXPECT_EQ(version.exitCode, 0);
    // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
    // test.
    EXPECT_EQ(version.out.rfind("hopshot ", 0), 0u);
}

TEST(HeadlessCli, MistakesGetAClearMessageAndExitCode2) {
    struct Case {
        std::string args;
        std::string message;
    };
    const auto input = scratch("bad-input.txt");
    std::ofstream(input) << "1 tap But_Play\n2 wiggle\n";
    // Messages are fragments searched for in standard error, so the text around them may change
    // freely.
    std::vector<Case> cases = {
        {"--headless --frames 1 --bogus", "unknown option \"--bogus\""},
        {"--headless --frames ten", "--frames: not a number"},
        {"--headless --frames 3 --network maybe", "--network expects on or off"},
        {"--headless --frames 3 --fresh-store --store /tmp/x", "exclude each other"},
        {kContent + "--headless --fresh-store --frames 3 --scene Nowhere", "unknown scene \"Nowhere\""},
        {kContent + "--headless --fresh-store", "--headless needs --frames N"},
        {kContent + "--fresh-store --screenshot x.png", "--screenshot and --record need --frames N"},
        {kContent + "--fresh-store --frames 3 --screenshot x.png --fps", "--no-vsync and --fps pace a window"},
        {kContent + "--fresh-store --frames 3 --record frames --no-vsync", "--no-vsync and --fps pace a window"},
        {kContent + "--headless --fresh-store --frames 3 --record-every 2", "--record-every needs --record DIR"},
        {kContent + "--fresh-store --frames 3 --record frames --record-every 0", "--record-every must be 1 or more"},
        {std::string("--content ") + HOPSHOT_TEST_DIR +
             "/fixtures/window_broken_sprite --fresh-store --frames 1 --screenshot x.png",
         "window_broken_sprite/sprites/crate.png: cannot read the image"},
        {kContent + "--headless --fresh-store --frames 3 --input " + input.string(),
         input.string() + ":2: unknown action \"wiggle\""},
        {std::string("--content ") + HOPSHOT_TEST_DIR + "/fixtures/broken_content --headless --fresh-store --frames 1",
         "bad.json: object \"Crate\": field \"collider.size\": expected a number"},
        {std::string("--content ") + HOPSHOT_TEST_DIR + "/fixtures/missing_music --headless --fresh-store --frames 1",
         "field \"music\": no track file " + std::string(HOPSHOT_TEST_DIR) + "/fixtures/missing_music/music/Theme.ogg"},
    };
    const auto folder = scratch("input-folder");
    std::filesystem::create_directory(folder);
    // Values at the edges: 4000000000 does not fit a signed 32-bit integer, and
    // 9223372036854775807 is the largest signed 64-bit one. A nan compares false with every
    // number, so a plain "0 or less" test would let it through. The shell turns '' into an empty
    // argument. /dev/zero never ends and holds no line break, so only a limit on line length can
    // stop the reading.
    const std::vector<Case> more = {
        {"--headless --frames 1 --set bad-key=1", "--set: unknown store key \"bad-key\""},
        {"--headless --frames 1 --set Schet_live=1", "unknown store key \"Schet_live\""},
        {"--headless --frames 1 --set Schet=4000000000", "--set Schet: not a number"},
        {"--headless --frames 1 --clock-ms 9223372036854775807", "--clock-ms: expected milliseconds from 0 to"},
        {"--headless --frames 1 --clock-ms -5", "--clock-ms: expected milliseconds from 0 to"},
        {"--headless --frames 1 --dt nan", "--dt: expected seconds above 0"},
        {"--headless --frames 1 --store ''", "--store needs a path"},
        {kContent + "--headless --fresh-store --frames 3 --input " + folder.string(),
         folder.string() + ": is a folder"},
        {kContent + "--headless --fresh-store --frames 3 --input /nowhere/moves.txt",
         "/nowhere/moves.txt: does not exist"},
        {kContent + "--headless --fresh-store --frames 3 --input /dev/zero", "/dev/zero:1: longer than 4096 bytes"},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    for (const Case& c : cases) {
        const CliRun run = hopshot(c.args);
        // EXPECT rather than ASSERT, so that one failing row does not hide the rows after it.
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << "\n" << run.err;
    }
    std::filesystem::remove(input);
    std::filesystem::remove(folder);
}

TEST(HeadlessCli, AnEndlessPipeOfInputIsReadOnlyAsFarAsTheRunGoes) {
    // The feed writes one touch line per frame and never ends, so a game that read its whole input
    // before running would hang here. The exit code checked is the game's, as a shell reports the
    // last command of a pipeline.
    const CliRun run = hopshot(kContent + "--headless --fresh-store --frames 120 --input /dev/stdin --dump -",
                               "awk 'BEGIN { for (n = 1; ; n++) print n \" touch 0 0\" }'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["frames"], 120);
}

TEST(HeadlessCli, DumpShowsTheRunTheStoreAndEveryObject) {
    const auto input = scratch("input.txt");
    std::ofstream(input) << "2 tap But_Play\n";
    const CliRun run = hopshot(kContent + "--headless --fresh-store --set Schet=3 --set Zahod=-2 --frames 40 --input " +
                               input.string() + " --dump -");
    std::filesystem::remove(input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto dump = nlohmann::json::parse(run.out);
    EXPECT_EQ(dump["frames"], 40);
    EXPECT_EQ(dump["scene"], "Main");
    EXPECT_EQ(dump["time_scale"], 1.0);
    // Compares the whole store: both --set values arrive, the negative one included, and the run
    // adds no key of its own.
    EXPECT_EQ(dump["store"], (nlohmann::json{{"Schet", 3}, {"Zahod", -2}}));
    // The tap in frame 2 loads nothing, as the button has no behaviours in this content; the one
    // entry is the start scene.
    EXPECT_EQ(dump["scene_loads"], nlohmann::json::parse(R"([{"frame": 0, "scene": "Main"}])"));
    EXPECT_EQ(dump["quit"], false);
    EXPECT_EQ(dump["music"], nlohmann::json::parse(R"({"playing": null, "paused": false, "events": []})"));
    ASSERT_EQ(dump["objects"].size(), 3u);
    const auto& button = dump["objects"][0];
    EXPECT_EQ(button["name"], "But_Play");
    EXPECT_EQ(button["collider"], (nlohmann::json{{"enabled", true}, {"trigger", false}}));
    EXPECT_EQ(button["behaviours"], nlohmann::json::array());
    const auto& crate = dump["objects"][2];
    EXPECT_LT(crate["y"].get<float>(), 0.0f);  // it fell for 40 frames
    // The key itself must be absent; a null value would fail too.
    EXPECT_FALSE(crate.contains("state"));
}

// The real first level: minimised for six seconds, it waits on its pause panel with its lives kept.
TEST(HeadlessCli, FocusLinesPauseTheRealLevelUntilThePlayerResumes) {
    const auto input = scratch("focus.txt");
    // Focus is away for 420 - 60 = 360 frames, six seconds at 60 frames a second.
    std::ofstream(input) << "60 focus-lost\n420 focus-gained\n";
    auto controller = [](const nlohmann::json& dump) {
        for (const auto& object : dump["objects"])
            if (object["name"] == "Control") return object["behaviours"][0]["fields"];
        // Without a "Control" object the result is null, so the field checks below fail instead of
        // reading a wrong object.
        return nlohmann::json();
    };
    const std::string run =
        "--headless --fresh-store --scene Level_1 --input " + input.string() + " --dump - --frames ";
    // Frame 300 falls inside the absence, frame 480 comes 60 frames after the return.
    const CliRun away = hopshot(run + "300");
    const CliRun back = hopshot(run + "480");
    std::filesystem::remove(input);
    ASSERT_EQ(away.exitCode, 0) << away.err;
    ASSERT_EQ(back.exitCode, 0) << back.err;
    const auto awayDump = nlohmann::json::parse(away.out);
    const auto backDump = nlohmann::json::parse(back.out);
    EXPECT_EQ(awayDump["suspended"], true);
    EXPECT_EQ(awayDump["sound_paused"], true);
    EXPECT_EQ(backDump["suspended"], false);
    EXPECT_EQ(backDump["sound_paused"], false);
    // The log counts from 0, so the focus loss scripted for frame 60 shows as 59. Both dumps must
    // match this list, which means that regaining focus adds no resume event.
    const auto held = nlohmann::json::parse(R"({"playing": "meadow", "paused": true, "events": [
        {"frame": 0, "event": "start", "track": "meadow"}, {"frame": 59, "event": "pause", "track": "meadow"}]})");
    EXPECT_EQ(awayDump["music"], held) << "the track waits on the pause panel, as the level does";
    EXPECT_EQ(backDump["music"], held);
    // Focus coming back ends the suspension, but the pause stays until the player lifts it, so
    // these values hold in both runs. Lives are compared with the away run, which shows that none
    // is lost between frames 300 and 480.
    for (const auto* dump : {&awayDump, &backDump}) {
        EXPECT_EQ((*dump)["scene"], "Level_1");
        EXPECT_EQ((*dump)["time_scale"], 0.0);
        EXPECT_EQ(controller(*dump)["isPause"], true);
        EXPECT_EQ(controller(*dump)["Exit_state"], false);
        EXPECT_EQ((*dump)["store"]["Schet_Live"], awayDump["store"]["Schet_Live"]);
    }
}

TEST(HeadlessCli, StoreFileKeepsWritesAcrossRuns) {
    const auto store = scratch("settings.txt");
    // A file left by an earlier process with the same id would otherwise be read as the store.
    std::filesystem::remove(store);
    ASSERT_EQ(hopshot(kContent + "--headless --frames 1 --store " + store.string() + " --set MaxLevel=7").exitCode, 0);
    // No --set this time, so the 7 can come only from the file.
    const CliRun second = hopshot(kContent + "--headless --frames 1 --store " + store.string() + " --dump -");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(nlohmann::json::parse(second.out)["store"]["MaxLevel"], 7);
    std::filesystem::remove(store);
}

std::string bytes(const std::filesystem::path& file) {
    // A file that cannot be opened gives an empty string, so two missing files would compare
    // equal; callers that need the file to exist must check for that.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Pictures are drawn from the very run --headless makes with the same options: its input, its virtual
// clock, its set-up flags.
TEST(PictureCli, AScreenshotIsTheLastFrameOfTheHeadlessRun) {
    const auto input = scratch("jump.txt");
    std::ofstream(input) << "20 tap But_Jump\n";
    // The clock is fixed because the level builder picks enemy variants by it; with differing
    // clocks two pictures could differ for that reason alone.
    const std::string run = "--fresh-store --scene Level_1 --frames 40 --clock-ms 7000 --set Schet=12 ";
    const std::string withInput = run + "--input " + input.string() + " ";
    const auto shot = [](const std::string& name) { return scratch(name).string(); };
    // Picture and dump come from one run, so comparing this dump with the headless one speaks for
    // the run that drew the picture.
    ASSERT_EQ(hopshot(withInput + "--screenshot " + shot("a.png") + " --dump " + shot("a.json")).exitCode, 0);
    ASSERT_EQ(hopshot(withInput + "--screenshot " + shot("b.png")).exitCode, 0);
    ASSERT_EQ(hopshot(withInput + "--headless --dump " + shot("headless.json")).exitCode, 0);
    // The same run without the tap. The jump starts in frame 20 and the picture is taken at frame
    // 40, while he is still well off the floor.
    ASSERT_EQ(hopshot(run + "--screenshot " + shot("still.png")).exitCode, 0);

    EXPECT_FALSE(bytes(shot("a.png")).empty());
    EXPECT_EQ(bytes(shot("a.png")), bytes(shot("b.png"))) << "screenshots repeat";
    EXPECT_EQ(nlohmann::json::parse(bytes(shot("a.json"))), nlohmann::json::parse(bytes(shot("headless.json"))));
    EXPECT_NE(bytes(shot("a.png")), bytes(shot("still.png"))) << "the jump in the input shows";
    for (const char* name : {"a.png", "b.png", "a.json", "headless.json", "still.png"})
        std::filesystem::remove(scratch(name));
    std::filesystem::remove(input);
}

TEST(PictureCli, RecordWritesEveryNthFrame) {
    const auto folder = scratch("frames");
    const std::string run = "--fresh-store --scene Level_1 --clock-ms 3000 ";
    // With 10 frames and every 4th kept, frames 4 and 8 are written; 12 lies past the end, and
    // neither the first nor the last frame is added.
    ASSERT_EQ(hopshot(run + "--frames 10 --record " + folder.string() + " --record-every 4").exitCode, 0);
    // A screenshot shows the last frame, so a run of 8 frames must give the same picture as the
    // recording's frame 8.
    ASSERT_EQ(hopshot(run + "--frames 8 --screenshot " + scratch("eighth.png").string()).exitCode, 0);
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        written.push_back(entry.path().filename().string());
    // A directory iterator returns entries in no set order.
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"frame_00004.png", "frame_00008.png"}));
    EXPECT_EQ(bytes(folder / "frame_00008.png"), bytes(scratch("eighth.png")));
    std::filesystem::remove_all(folder);
    std::filesystem::remove(scratch("eighth.png"));
}

// Pictures that cannot be written fail the run with a message, as a dump does, and leave no short file.
TEST(PictureCli, AFullDiskFailsTheScreenshotAndTheRecordingWithAMessage) {
    const std::string run = "--fresh-store --scene Level_1 --frames 2 ";
    // On Linux each write to /dev/full fails as if the disk had no space left.
    const CliRun full = hopshot(run + "--screenshot /dev/full");
    // A failed write exits with 1, apart from the 2 that mistakes in the options give.
    EXPECT_EQ(full.exitCode, 1) << full.err;
    EXPECT_NE(full.err.find("the picture /dev/full cannot be written: No space left on device"), std::string::npos)
        << full.err;

    // A file-size limit of 512 bytes (room for the message) fails the picture's write as a full disk would.
    const auto folder = scratch("full-frames");
    // Going over the limit raises XFSZ, which by default kills the process before it can report
    // anything. The empty trap makes the shell ignore the signal, the game inherits that, and the
    // write returns an error instead.
    const CliRun limited = hopshot(run + "--record " + folder.string(), "", "trap '' XFSZ; ulimit -f 1; ");
    EXPECT_EQ(limited.exitCode, 1) << limited.err;
    EXPECT_NE(
        limited.err.find("the picture " + (folder / "frame_00001.png").string() + " cannot be written: File too large"),
        std::string::npos)
        << limited.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "frame_00001.png")) << "a short picture was left";
    std::filesystem::remove_all(folder);
}

}  // namespace
