/*
 * Keeps the player's level and oxygen in one lazily made instance, takes the level cap from a JSON
 * asset, and resumes from the preferences store or begins at level 1. A level change replaces
 * currentLevel, dispatches On_Level_Changed and refreshes the unlock indexes of the catalogue and
 * the board. AddOxigen changes memory only; NextLevel stores the new level with zero oxygen, and
 * Save writes both values and flushes the store.
 */
#include "board/LevelData.h"

#include <algorithm>
#include <cmath>

#include "ads/FirebaseEventName.h"
#include "ads/MyFirebase.h"
#include "board/BoardManager.h"
#include "board/TreeManager.h"
#include "engine/assets/JsonAssets.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/text/NumberText.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/TuningReader.h"

LevelData::Collaborators LevelData::collaborators;

namespace {

std::unique_ptr<LevelData> theInstance;

// After a reset the next Instance call loads again from the asset and the store, and hooks set for
// the previous state are no longer called.
engine::StaticState::Registration resetStatics([] {
    theInstance.reset();
    LevelData::collaborators.Clear();
});

engine::Preferences* Prefs() {
    if (!engine::World::HasCurrent()) {
        engine::Log::Error("LevelData: no World, so no preferences store");
        return nullptr;
    }
    return &engine::World::Current().preferences();
}

}  // namespace

LevelData& LevelData::Instance() {
    // theInstance is still empty while Load runs, so nothing Load calls may use Instance(), or it
    // would load again without end.
    if (!theInstance) theInstance = Load();
    return *theInstance;
}

std::unique_ptr<LevelData> LevelData::Load() {
    auto data = std::make_unique<LevelData>();
    const nlohmann::json asset = engine::JsonAssets::Load(Path);
    if (asset.is_object()) {
        TuningReader reader(Path, asset);
        reader.Read("levelMax", data->levelMax);
        reader.WarnAboutUnknownKeys();
    } else {
        engine::Log::Error("LevelData: the asset \"LevelData\" is missing; levelMax stays 3000");
    }
    // The cap has to be at least 1 before Begin or WakeUp runs, because std::clamp is undefined
    // when its upper bound is below its lower one.
    if (data->levelMax < 1) {
        engine::Log::Error("LevelData: levelMax " + std::to_string(data->levelMax) + " is below 1; using 1");
        data->levelMax = 1;
    }
    engine::Preferences* prefs = Prefs();
    if (prefs != nullptr && prefs->HasKey(CurrentLevelIndexKey)) {
        data->WakeUp();
    } else {
        data->Begin(1);
    }
    return data;
}

void LevelData::Begin(int levelIndex) {
    currentLevelIndex = std::clamp(levelIndex, 1, levelMax);
    currentLevel = Level(currentLevelIndex);
}

void LevelData::WakeUp() {
    const int stored = GetCurrentLevelIndex();
    // With a cap of 3000, a stored 0 resumes at 1 and a stored 3500 at 3000; the stored oxygen is
    // kept either way.
    currentLevelIndex = std::clamp(stored, 1, levelMax);
    if (currentLevelIndex != stored) {
        engine::Log::Error("LevelData: stored level " + std::to_string(stored) + " is outside 1.." +
                           std::to_string(levelMax) + "; resuming at " + std::to_string(currentLevelIndex));
    }
    currentLevel = Level(currentLevelIndex, GetCurrentOxigen());
}

int LevelData::GetCurrentLevelIndex() {
    engine::Preferences* prefs = Prefs();
    return prefs != nullptr ? prefs->GetInt(CurrentLevelIndexKey, 0) : 0;
}

double LevelData::GetCurrentOxigen() { return GetDoubleData(CurrentLevelOxigenKey); }

// Doubles are stored as text. A missing key reads as "0" and gives 0.0 silently, while text that
// does not parse logs an error and also gives 0.0.
double LevelData::GetDoubleData(const std::string& key) {
    engine::Preferences* prefs = Prefs();
    const std::string text = prefs != nullptr ? prefs->GetString(key, "0") : "0";
    if (const std::optional<double> value = engine::NumberText::ParseDoubleTolerant(text)) return *value;
    engine::Log::Error("Can't get data ???");
    return 0.0;
}

void LevelData::SetDoubleData(const std::string& key, double number) {
    // Refusing NaN and infinity leaves the last stored value in place.
    if (!std::isfinite(number)) {
        engine::Log::Error("LevelData: not writing a non-finite value under " + key);
        return;
    }
    if (engine::Preferences* prefs = Prefs()) prefs->SetString(key, engine::NumberText::FormatGeneral15(number));
}

void LevelData::AddOxigen(double addenOxigen) {
    // A NaN would survive the cap in AdditiveOxigen, since std::min returns its first argument
    // when the comparison is false, and would then spoil each later sum.
    if (!std::isfinite(addenOxigen)) return;
    if (currentLevel.CanAddOxigen()) currentLevel.AdditiveOxigen(addenOxigen);
}

const Level* LevelData::NextLevel() {
    if (currentLevelIndex >= levelMax) return nullptr;
    // The popup opens while the index still names the old level; the event below carries the new
    // one.
    collaborators.OpenLevelUpBonusPopup();
    ++currentLevelIndex;
    currentLevel = Level(currentLevelIndex);
    EventDispacher<int>::Dispatch(EventName::On_Level_Changed, currentLevelIndex);
    if (MyFirebase* analytics = MyFirebase::Instance.Get()) {
        analytics->SendLogEvent(FirebaseEventName::Fill(FirebaseEventName::UNLOCK_LEVEL_KEY,
                                                        FirebaseEventName::Padded4(currentLevelIndex)));
    }
    if (engine::Preferences* prefs = Prefs()) prefs->SetInt(CurrentLevelIndexKey, currentLevelIndex);
    // The bar of the new level starts empty in the store too, so a flush before the next save-all
    // cannot resume the new level with the old level's oxygen.
    SetDoubleData(CurrentLevelOxigenKey, 0.0);
    AfterLevelChanged();
    return &currentLevel;
}

const Level* LevelData::UpgradeToLevel(int level) {
    if (level < 1) {
        engine::Log::Error("LevelData: ignoring a jump of " + std::to_string(level) + " levels");
        return nullptr;
    }
    // The argument is a number of levels to add, not a destination: at level 10, a value of 5
    // gives 15. Capping the step first keeps a huge argument from overflowing the sum, which with
    // a cap of 3000 is at most 6000.
    const int target = std::min(level, levelMax) + currentLevelIndex;
    if (target >= levelMax) return nullptr;
    currentLevelIndex = target;
    currentLevel = Level(target);
    collaborators.OpenLevelUpBonusPopup();
    EventDispacher<int>::Dispatch(EventName::On_Level_Changed, currentLevelIndex);
    AfterLevelChanged();
    return &currentLevel;
}

void LevelData::AfterLevelChanged() const {
    // Without the catalogue there is no board yet either; each computes its offer when it is made.
    TreeManager* catalogue = TreeManager::Instance();
    if (catalogue == nullptr) return;
    catalogue->UpdateLastUnlockIndex();
    if (BoardManager* board = BoardManager::Instance()) board->UpdateLastUnlockIndex();
}

void LevelData::Save() const {
    // Level and oxygen are both set before the single flush, so the store is not flushed with only
    // one of them updated.
    SetDoubleData(CurrentLevelOxigenKey, currentLevel.CurrentOxigen());
    if (engine::Preferences* prefs = Prefs()) {
        prefs->SetInt(CurrentLevelIndexKey, currentLevelIndex);
        prefs->Save();
    }
}
