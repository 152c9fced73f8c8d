/*
 * Answers game code's requests to the surrounding program from the current World, the environment
 * and one process-wide state. That state holds the opened addresses and the overrides for
 * language, network and URL opening, and a StaticState reset returns it to defaults. OpenURL
 * filters an address, records it, then starts the opener unless only recording is wanted.
 */
#include "engine/app/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <thread>

#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

extern char** environ;

namespace engine {
namespace {

struct ApplicationState {
    std::vector<std::string> openedUrls;
    bool recordUrlsOnly = false;
    std::optional<SystemLanguage> language;
    bool networkReachable = true;
};

// A function-local static is built on first use, so it does not depend on the order in which files
// initialise their globals.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

const StaticState::Registration resetApplication([] { State() = ApplicationState{}; });

bool IsSafeUrl(const std::string& url) {
    const bool knownScheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || url.rfind("mailto:", 0) == 0;
    if (!knownScheme) return false;
    for (const char c : url) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and fail the `<= 0x20`
        // test; unsigned it is 195 and passes.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    return true;
}

void StartOpener(const std::string& url) {
    pid_t child = 0;
    std::string program = "xdg-open";
    std::string argument = url;
    // argv takes non-const char pointers, hence the local string copies.
    char* argv[] = {program.data(), argument.data(), nullptr};
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("OpenURL: no opener program could be started for " + url);
        return;
    }
    // The game keeps running while the browser starts; a detached waiter reaps the opener.
    std::thread([child] {
        // Without a wait, each finished opener would stay as a zombie process. `child` is captured
        // by value because StartOpener returns before the thread ends.
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
}

}  // namespace

void Application::Quit() {
    if (World::HasCurrent()) World::Current().RequestQuit();
}

bool Application::OpenURL(const std::string& url) {
    if (!IsSafeUrl(url)) {
        Log::Error("OpenURL refused an address that is not http, https or mailto: " + url);
        return false;
    }
    // Recorded before the start is tried, so an address stays listed, and the call returns true,
    // even when no opener could be started.
    State().openedUrls.push_back(url);
    if (!State().recordUrlsOnly) StartOpener(url);
    return true;
}

const std::vector<std::string>& Application::OpenedUrls() { return State().openedUrls; }

void Application::SetRecordUrlsOnly(bool recordOnly) { State().recordUrlsOnly = recordOnly; }

std::string Application::PersistentDataPath() {
    return World::HasCurrent() ? World::Current().dataDirectory() : std::string{};
}

SystemLanguage Application::LanguageFromLocale(const std::string& locale) {
    if (locale.empty() || locale == "C" || locale == "POSIX") return SystemLanguage::Unknown;
    // Region or script decides the variant: "zh_TW.UTF-8" gives ChineseTraditional, "zh_CN"
    // ChineseSimplified, plain "zh" Chinese.
    if (locale.rfind("zh", 0) == 0) {
        if (locale.find("TW") != std::string::npos || locale.find("HK") != std::string::npos ||
            locale.find("Hant") != std::string::npos) {
            return SystemLanguage::ChineseTraditional;
        }
        if (locale.find("CN") != std::string::npos || locale.find("SG") != std::string::npos ||
            locale.find("Hans") != std::string::npos) {
            return SystemLanguage::ChineseSimplified;
        }
        return SystemLanguage::Chinese;
    }
    if (locale.rfind("en", 0) == 0) return SystemLanguage::English;
    // Only the exact names "C" and "POSIX" count as Unknown, so "C.UTF-8" ends up here.
    return SystemLanguage::Other;
}

SystemLanguage Application::GetSystemLanguage() {
    if (State().language) return *State().language;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first non-empty variable decides: LC_ALL=C gives Unknown even when LANG is
        // "en_US.UTF-8".
        if (value != nullptr && *value != '\0') return LanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

void Application::SetSystemLanguage(std::optional<SystemLanguage> language) { State().language = language; }

NetworkReachability Application::InternetReachability() {
    return State().networkReachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Application::SetNetworkReachable(bool reachable) { State().networkReachable = reachable; }

}  // namespace engine
