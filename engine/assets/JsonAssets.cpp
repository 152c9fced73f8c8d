/*
 * Loads JSON documents by asset path and keeps the parsed ones in memory. Load first refuses paths
 * that could leave the root, then looks in the cache; on a miss it finds the file, reads it,
 * parses it under a depth limit and stores the result. The root and the cache live in one
 * process-wide store behind one mutex. Callers get their own copy of a document, or JSON null
 * after a logged failure.
 */
#include "engine/assets/JsonAssets.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// The plain "assets" is relative, so without GROVE_SOURCE_DIR the files are looked for under the
// process's working directory until SetRoot is called.
std::string DefaultRoot() {
#ifdef GROVE_SOURCE_DIR
    return std::string(GROVE_SOURCE_DIR) + "/assets";
#else
    return "assets";
#endif
}

struct AssetStore {
    std::mutex mutex;
    std::string root = DefaultRoot();
    std::unordered_map<std::string, nlohmann::json> cache;
};

// Built on the first call, so other static objects can use it while they are being constructed.
AssetStore& Store() {
    static AssetStore store;
    return store;
}

std::string Quoted(std::string_view assetPath) {
    // Built by appending: g++ 12 at -O3 reports a false overlap for "'" + std::string(...).
    std::string quoted;
    quoted.reserve(assetPath.size() + 2);
    quoted.push_back('\'');
    quoted.append(assetPath);
    quoted.push_back('\'');
    return quoted;
}

// The path's segments, or nullopt (with a log line) if it could leave the root.
std::optional<std::vector<std::string>> SplitAssetPath(std::string_view assetPath) {
    // The length 3 is given because the list ends in a NUL character, which a plain C string would
    // lose.
    const bool suspicious = assetPath.empty() || assetPath.front() == '/' ||
                            assetPath.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos;
    std::vector<std::string> segments;
    size_t start = 0;
    while (!suspicious) {
        const size_t slash = assetPath.find('/', start);
        // For "ui/menu" this takes "ui", then "menu", where no slash is left and substr stops at
        // the end. A trailing slash, as in "ui/", leaves an empty last segment, which is refused
        // below.
        const std::string_view segment = assetPath.substr(start, slash - start);
        if (segment.empty() || segment == "." || segment == "..") break;
        segments.emplace_back(segment);
        if (slash == std::string_view::npos) return segments;
        start = slash + 1;
    }
    Log::Error("JsonAssets: refused asset path " + Quoted(assetPath) +
               ": it must be relative segments joined by '/', with no '.', '..', "
               "empty segments, backslashes or drive letters");
    return std::nullopt;
}

// The file of the asset, if it exists with exactly this case. Walks the folders by name so a
// case-insensitive file system cannot hide a wrong-case path that would fail elsewhere.
std::optional<fs::path> FindExactFile(const std::string& root, std::vector<std::string> segments) {
    // Needs at least one segment, which SplitAssetPath guarantees. The list is a copy, so the
    // caller's stays as it was; "ui/menu" looks for the folder "ui" and then the file "menu.json".
    segments.back() += ".json";
    fs::path current = root;
    std::error_code error;
    for (size_t i = 0; i < segments.size(); ++i) {
        const bool isLast = i + 1 == segments.size();
        bool found = false;
        // A folder that cannot be opened or listed sets the error code instead of throwing, and
        // the asset then counts as not found.
        for (fs::directory_iterator it(current, error), end; !error && it != end; it.increment(error)) {
            if (it->path().filename() != segments[i]) continue;
            found = isLast ? it->is_regular_file(error) : it->is_directory(error);
            break;
        }
        if (!found || error) return std::nullopt;
        current /= segments[i];
    }
    return current;
}

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    if (stream.bad()) return std::nullopt;
    return std::move(contents).str();
}

// Parses the text, refusing documents nested deeper than kMaxDepth: copying or comparing a
// document recurses once per level, so a hostile file could otherwise overflow the stack.
std::optional<nlohmann::json> Parse(const std::string& text, std::string_view assetPath) {
    bool tooDeep = false;
    const auto limitDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        // The outermost object or array opens at depth 0, so exactly kMaxDepth levels are allowed:
        // with a limit of 3, "[[[]]]" passes and a fourth bracket does not.
        if (opens && depth >= JsonAssets::kMaxDepth) tooDeep = true;
        return !tooDeep;  // once too deep, nothing more is built
    };
    try {
        nlohmann::json document = nlohmann::json::parse(text, limitDepth, /*allow_exceptions=*/true,
                                                         /*ignore_comments=*/false);
        // Refusing a value in the callback does not make parse throw, so the flag has to be
        // checked even after a normal return.
        if (!tooDeep) return document;
        Log::Error("JsonAssets: asset " + Quoted(assetPath) + " is nested deeper than " +
                   std::to_string(JsonAssets::kMaxDepth) + " levels; treated as broken");
    } catch (const nlohmann::json::parse_error& error) {
        Log::Error("JsonAssets: malformed JSON in asset " + Quoted(assetPath) + ": " + error.what());
    } catch (const std::exception& error) {
        // Catches what is not a syntax error, such as a number too large for a double. It has to
        // come second, as parse_error is itself a std::exception.
        Log::Error("JsonAssets: could not parse asset " + Quoted(assetPath) + ": " + error.what());
    }
    return std::nullopt;
}

}  // namespace

void JsonAssets::SetRoot(std::string_view root) {
    AssetStore& store = Store();
    const std::lock_guard lock(store.mutex);
    store.root = std::string(root);
    // The keys do not include the root, so entries kept from the old root would be returned for
    // the new one.
    store.cache.clear();
}

std::string JsonAssets::Root() {
    AssetStore& store = Store();
    const std::lock_guard lock(store.mutex);
    return store.root;
}

nlohmann::json JsonAssets::Load(std::string_view assetPath) {
    const auto segments = SplitAssetPath(assetPath);
    if (!segments) return nullptr;

    AssetStore& store = Store();
    // Held through the search, read and parse, so two threads asking for the same new asset load
    // it once. The mutex is not recursive: nothing called from here on may call back into
    // JsonAssets.
    const std::lock_guard lock(store.mutex);
    const std::string key(assetPath);
    if (const auto cached = store.cache.find(key); cached != store.cache.end()) {
        return cached->second;
    }

    const std::optional<fs::path> file = FindExactFile(store.root, *segments);
    const std::optional<std::string> text = file ? ReadWholeFile(*file) : std::nullopt;
    if (!text) {
        Log::Error("JsonAssets: asset " + Quoted(assetPath) + " not found (looked for " +
                   (fs::path(store.root) / (key + ".json")).string() + ")");
        return nullptr;
    }
    std::optional<nlohmann::json> document = Parse(*text, assetPath);
    // Failures are not cached: the next Load tries the file again, and logs again if it is still
    // broken.
    if (!document) return nullptr;
    return store.cache.emplace(key, std::move(*document)).first->second;
}

bool JsonAssets::Exists(std::string_view assetPath) {
    const auto segments = SplitAssetPath(assetPath);
    if (!segments) return false;
    AssetStore& store = Store();
    const std::lock_guard lock(store.mutex);
    // Does not parse, so a malformed file exists too. A cached asset goes on existing after its
    // file is deleted, until ClearCache or SetRoot empties the cache.
    return store.cache.count(std::string(assetPath)) > 0 || FindExactFile(store.root, *segments);
}

void JsonAssets::ClearCache() {
    AssetStore& store = Store();
    const std::lock_guard lock(store.mutex);
    // Documents already handed out are copies and stay valid; the next Load of a path reads its
    // file again.
    store.cache.clear();
}

}  // namespace engine
