#pragma once
// Application: what game code may ask of the program around it.
//
// - Quit() ends the game after the end-of-frame pass of the current frame (quit notices, then teardown).
// - OpenURL accepts only http, https and mailto addresses without control characters or spaces; it
//   starts the desktop's opener program with the address as its one argument, never through a shell.
//   Every accepted address is also recorded (tests and headless runs read OpenedUrls; a headless run
//   sets RecordUrlsOnly so that nothing is started).
// - PersistentDataPath is the folder of the game's files (the --data-dir of the program).
// - The system language comes from LC_ALL, LC_MESSAGES or LANG, unless a test sets it.
// - Network reachability is a flag, true unless set otherwise.

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class SystemLanguage { Unknown, English, Chinese, ChineseSimplified, ChineseTraditional, Other };

enum class NetworkReachability { NotReachable, ReachableViaLocalAreaNetwork };

class Application {
public:
    static void Quit();

    static bool OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();
    static void SetRecordUrlsOnly(bool recordOnly);

    static std::string PersistentDataPath();

    static SystemLanguage GetSystemLanguage();
    static void SetSystemLanguage(std::optional<SystemLanguage> language);  // nullopt: from the environment
    static SystemLanguage LanguageFromLocale(const std::string& locale);

    static NetworkReachability InternetReachability();
    static void SetNetworkReachable(bool reachable);

    static bool IsEditor() { return false; }
    static bool IsAndroid() { return false; }
};

}  // namespace engine
