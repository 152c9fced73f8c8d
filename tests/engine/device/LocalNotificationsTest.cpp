// The desktop notification service: what it records, what it keeps pending, and the schedule file
// in the data folder that outlives the run.

#include "engine/device/LocalNotifications.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/app/Files.h"
#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/TestClock.h"

namespace {

namespace fs = std::filesystem;
using engine::LocalNotifications;
using engine::NotificationRequest;

// Owns a fresh temporary folder for one test and removes it with its contents at the end. If the
// folder cannot be made, path stays empty, and the test must check for that before using it.
struct DataFolder {
    DataFolder() {
        std::string pattern = (fs::temp_directory_path() / "grove-notifications-XXXXXX").string();
        // mkdtemp replaces the X characters in the buffer itself, so pattern holds the real folder
        // name after a successful call.
        path = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    }
    ~DataFolder() {
        std::error_code error;
        // The overload with an error code does not throw on a file system error, which matters
        // inside a destructor.
        fs::remove_all(path, error);
    }
    std::string path;
};

// Stands for one run of the game: a world with its own clock and preferences held in memory. Two
// runs given the same data directory therefore share what is on disk and nothing else, and the
// start time lets a later run begin after a gap.
struct GameRun {
    explicit GameRun(const std::string& dataDirectory, int64_t utcTicks = engine::TestClock::kStartUtcTicks) {
        auto ownedClock = std::make_unique<engine::TestClock>(utcTicks);
        // The raw pointer is taken before ownership moves through the options into the world. It
        // lets tests advance the time, and is valid only while the world lives.
        clock = ownedClock.get();
        engine::WorldOptions options;
        options.clock = std::move(ownedClock);
        options.preferences = engine::Preferences::InMemory();
        options.dataDirectory = dataDirectory;
        world = std::make_unique<engine::World>(std::move(options));
    }
    LocalNotifications& notifications() { return world->GetSystem<LocalNotifications>(); }
    engine::TestClock* clock;
    std::unique_ptr<engine::World> world;
};

NotificationRequest Request(int id, int64_t delay, std::string title) {
    NotificationRequest request;
    request.id = id;
    request.delaySeconds = delay;
    request.title = std::move(title);
    request.message = "msg";
    return request;
}

TEST(LocalNotifications, KeepsOnePendingEntryPerIdAndRecordsEveryCallInOrder) {
    GameRun run("");
    LocalNotifications& service = run.notifications();
    engine::LogCapture log;
    service.Send(Request(7, 60, "first"));
    service.Send(Request(7, 120, "second"));  // same id: replaces
    service.Send(Request(8, 30, "other"));
    service.Cancel(8);
    service.Cancel(9);  // nothing pending: fine

    ASSERT_EQ(service.Pending().size(), 1u);
    // The second request for id 7 replaced the first, so the due time counts from 120 s and not
    // from 60 s.
    const auto& pending = service.Pending().at(7);
    EXPECT_EQ(pending.title, "second");
    EXPECT_EQ(pending.dueUtcTicks, engine::TestClock::kStartUtcTicks + 120 * engine::kTicksPerSecond);
    // Three sends and two cancels make five entries. The record keeps the replaced request and
    // also the cancel for id 9, which had nothing to remove.
    ASSERT_EQ(service.Calls().size(), 5u);
    EXPECT_FALSE(service.Calls()[2].cancel);
    EXPECT_TRUE(service.Calls()[3].cancel);
    EXPECT_EQ(service.Calls()[4].request.id, 9);
    EXPECT_TRUE(log.Contains("Local notification 7 scheduled in 120 s"));
    EXPECT_TRUE(service.FilePath().empty());
}

TEST(LocalNotifications, RefusesADelayBelowOneSecondAndDropsWhatIsDue) {
    GameRun run("");
    LocalNotifications& service = run.notifications();
    engine::LogCapture log;
    service.Send(Request(1, 0, "now"));
    service.Send(Request(2, -5, "past"));
    EXPECT_TRUE(service.Pending().empty());
    // A refused request is not recorded as a call either; the log is where it shows.
    EXPECT_TRUE(service.Calls().empty());
    EXPECT_TRUE(log.Contains("refused"));

    service.Send(Request(3, 10, "soon"));
    // The clock stands exactly at the due time, and that already counts as delivered. No frame is
    // stepped, so asking for Pending after the clock has moved must be enough.
    run.clock->AdvanceSeconds(10);  // due: delivered, so no longer pending
    EXPECT_TRUE(service.Pending().empty());
}

TEST(LocalNotifications, TheScheduleFileSurvivesTheRunAndADamagedFileIsReplaced) {
    // Declared before the runs, so the folder is removed after the last world using it is gone.
    DataFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string file = (fs::path(folder.path) / LocalNotifications::kFileName).string();
    {
        GameRun run(folder.path);
        run.notifications().Send(Request(99999, 3600, "daily"));
        run.notifications().Send(Request(44444, 60, "spin"));
        EXPECT_EQ(run.notifications().FilePath(), file);
        // A leftover temporary file beside the schedule would mean that a save had not been
        // completed.
        EXPECT_FALSE(engine::Files::Exists(file + ".tmp"));
    }
    {
        // This run starts 120 s after the first. The request due at 60 s has passed and is dropped
        // on loading, while the one due at 3600 s is still pending.
        GameRun later(folder.path, engine::TestClock::kStartUtcTicks + 120 * engine::kTicksPerSecond);
        const auto& pending = later.notifications().Pending();  // the spin one came while away
        ASSERT_EQ(pending.size(), 1u);
        EXPECT_EQ(pending.at(99999).title, "daily");
    }
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the next run reads the file.
    std::ofstream(file) << "{ not json";
    // Capturing starts before the world is built, so a message logged while the file is loaded
    // cannot be missed.
    engine::LogCapture log;
    GameRun damaged(folder.path);
    EXPECT_TRUE(damaged.notifications().Pending().empty());
    EXPECT_TRUE(log.Contains("is not a schedule"));
    EXPECT_EQ(*engine::Files::ReadAll(file), "{ not json");  // left alone until the next change
    damaged.notifications().Send(Request(5, 30, "fresh"));
    // The next change writes a whole new schedule over the damaged text, so one bad file does not
    // block later saves.
    EXPECT_NE(engine::Files::ReadAll(file)->find("\"fresh\""), std::string::npos);
}

}  // namespace
