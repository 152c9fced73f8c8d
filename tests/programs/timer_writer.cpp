// Runs one countdown operation against a preferences file, prints "done" once it has returned, and
// waits to be killed. The kill test in tests/framework/TimerKillTest.cpp kills it and reads the file:
// what the operation flushed is there, what it only wrote is not.
//
//   timer_writer <preferences file> schedule|complete|invalidate|forceinit
//
// Every operation but "schedule" first schedules a countdown (which flushes), so the file holds one
// unless the operation's own erase reached the disk.
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/TestClock.h"
#include "framework/Excute.h"
#include "framework/Lifetime.h"
#include "framework/Timer.h"
#include "tests/programs/TimerWriterValues.h"

int main(int argc, char** argv) {
    const std::string step = argc == 3 ? argv[2] : "";
    if (step != "schedule" && step != "complete" && step != "invalidate" && step != "forceinit") {
        std::fprintf(stderr, "usage: timer_writer <preferences file> schedule|complete|invalidate|forceinit\n");
        return 2;
    }
    auto clock = std::make_unique<engine::TestClock>();
    engine::TestClock& time = *clock;
    engine::WorldOptions options;
    options.clock = std::move(clock);
    options.preferences = engine::Preferences::OpenFile(argv[1]);
    if (!options.preferences) return 1;
    engine::World world(std::move(options));
    world.CreateObject("Excute").AddComponent<Excute>();
    Lifetime owner;

    auto timer = Timer::Create(owner, timer_writer::kKey);
    timer->ScheduleTimer(timer_writer::kSpanTicks);
    if (step == "complete") {
        time.AdvanceTicks(timer_writer::kSpanTicks + 1);
        world.Step(1.0 / 60.0);
    } else if (step == "invalidate") {
        timer->Invalidate();
    } else if (step == "forceinit") {
        timer = Timer::Create(owner, timer_writer::kKey, true);
    }
    std::puts(timer->isActive == (step == "schedule") ? "done" : "unexpected state");
    std::fflush(stdout);
    while (true) pause();
}
