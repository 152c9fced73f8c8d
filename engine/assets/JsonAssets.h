#pragma once
// Design data (configs, tables, balance numbers) loaded synchronously by asset path.
//
// An asset path has no extension and is case-sensitive on every platform:
// "GameConfig/GameConfig" is the file <root>/GameConfig/GameConfig.json, and
// "gameconfig/GameConfig" is not found even where the file system ignores case.
//
// Rules:
// - Load never throws and never crashes. A missing file, a malformed file (the log line gives
//   the parse error's line and column) or a rejected path gives a null json and an error log
//   line naming the asset path.
// - A document nested deeper than kMaxDepth arrays and objects is broken like a malformed one
//   (null and an error log line), so no copy of a cached document can exhaust the stack.
// - Paths must stay inside the root: absolute paths, drive letters, backslashes, empty, "."
//   and ".." segments are rejected. JSON comments are not accepted.
// - Parsed documents are cached per asset path for the rest of the run, so the file is read
//   once; Load returns a copy of the cached document (callers may change theirs freely).
//   Failures are not cached: a later Load tries the file again (and logs again).
// - The root is process-wide. It defaults to GROVE_SOURCE_DIR + "/assets" (the build
//   defines GROVE_SOURCE_DIR for the engine), else "assets". SetRoot also clears the cache.
// - Safe to call from any thread.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonAssets {
public:
    static constexpr int kMaxDepth = 64;

    static void SetRoot(std::string_view root);
    static std::string Root();

    static nlohmann::json Load(std::string_view assetPath);
    // Whether the file of a valid asset path exists (exact case); it is not parsed.
    static bool Exists(std::string_view assetPath);

    // Forgets every cached document (tests, and hot reload while designing).
    static void ClearCache();
};

}  // namespace engine
