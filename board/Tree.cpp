/*
 * Holds the rules of one species: what it costs, when it unlocks, how long it grows, what it earns
 * and when a bug may appear. The upgrader owns level and generation, and its change callback
 * refreshes the cached income; the methods here add the events and bug checks on top. Wakeup comes
 * first, as it resets the level and subscribes the callback, and a stored record is bound after
 * it.
 */
#include "board/Tree.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "board/LevelManager.h"
#include "board/PlantTreeData.h"
#include "board/TreeBug.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/RandomSource.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameConfigManager.h"
#include "framework/GameController.h"
#include "framework/GameSetting.h"
#include "framework/RecordJsonReader.h"
#include "framework/RecordJsonWriter.h"
#include "shell/TutorialManager.h"

namespace {

// A lasting empty string, because Icon and AvatarSkeleton return references and a temporary would
// be gone before the caller reads it.
const std::string kNoName;

int PlayerLevel() {
    const Level& level = LevelManager::Instance().CurrentLevel();
    return level.Index();
}

// Without a GameController the player counts as having no coins, so only a species that costs
// nothing passes the coin test in CanUnlocked.
double WalletCoins() {
    GameController* wallet = GameController::instance.Get();
    return wallet != nullptr ? wallet->GetCoin() : 0.0;
}

}  // namespace

// --- record -----------------------------------------------------------------------------------

void Tree::PersistentData::WriteMembers(RecordJsonWriter& out) const {
    // These names are the keys in stored records and must stay the same as those in ReadMembers.
    out.Write("collectCard", collectCard);
    out.Write("indexShowUI", indexShowUI);
    out.Write("plantting", plantting);
    out.Write("giftTreeActive", giftTreeActive);
    out.Write("canUnlockWithVideo", canUnlockWithVideo);
    out.WriteRecord("upgraderData", upgraderData.get());
}

void Tree::PersistentData::ReadMembers(RecordJsonReader& in) {
    in.Read("collectCard", collectCard);
    in.Read("indexShowUI", indexShowUI);
    in.Read("plantting", plantting);
    in.Read("giftTreeActive", giftTreeActive);
    in.Read("canUnlockWithVideo", canUnlockWithVideo);
    // Read as the tree upgrader's record whether or not the text carries its type tag.
    std::unique_ptr<TreeUpgrader::TreePersistentData> upgrade;
    in.ReadRecord("upgraderData", upgrade);
    // Replaced only when a record was read; otherwise upgraderData stays as it was, and
    // BindPersistentData leaves the upgrader alone when it is null.
    if (upgrade) upgraderData = std::move(upgrade);
}

Tree::~Tree() = default;

std::unique_ptr<AbstractPersistentData> Tree::GetPersistentData() const {
    auto data = std::make_unique<PersistentData>();
    data->collectCard = collectCard;
    data->indexShowUI = currentIndexShowUI;
    data->plantting = plantting;
    data->giftTreeActive = giftTreeActive;
    // The stored name reads the other way round from the field: true means that the video offer is
    // used up, which is also what lifts the level gate in CanUnlocked.
    data->canUnlockWithVideo = dontShowUnlockVideoButton;
    data->upgraderData = upgrader.GetPersistentData();
    return data;
}

void Tree::BindPersistentData(const AbstractPersistentData& data) {
    const auto* record = dynamic_cast<const PersistentData*>(&data);
    if (record == nullptr) {
        engine::Log::Error("Tree " + name + ": ignoring a " + std::string(data.TypeName()) + " record");
        return;
    }
    // The upgrader is bound first because the cached income at the end is computed from its
    // restored level.
    if (record->upgraderData) upgrader.BindPersistentData(*record->upgraderData);
    plantting = record->plantting;
    collectCard = record->collectCard;
    currentIndexShowUI = record->indexShowUI;
    giftTreeActive = record->giftTreeActive;
    dontShowUnlockVideoButton = record->canUnlockWithVideo;
    baseDpsValue = CalculateDps(upgrader.CurrentLevel());
}

// --- cards, unlocking, planting time -------------------------------------------------------------

void Tree::CollectedCard() { collectCard = std::min(collectCard + 1, cardRequire); }

double Tree::UnlockedCost() const { return unlockedFree ? 0.0 : upgrader.GetCost(0); }

// Only the first planting has a price; once a generation exists the result is 0.
double Tree::PlantCost() const { return upgrader.seed <= 0 ? UnlockedCost() : 0.0; }

bool Tree::CanUnlocked() const {
    if (specialTree) return MaxCollectCard();
    // The video replaces the level requirement only. A player of level 4 facing levelUnlocked 10
    // gets past the gate, but must still hold the coins for UnlockedCost.
    const bool videoLiftsGate = dontShowUnlockVideoButton && GameConfigManager::Config().unlockTreeWithVideo;
    if (PlayerLevel() < levelUnlocked && !videoLiftsGate) return false;
    return WalletCoins() >= UnlockedCost();
}

int Tree::UnlockVideoCountRequire() const {
    // Raising the factor to at least 1 prevents a division by zero. With factor 5, index 14 gives
    // 3 + 10 / 5 = 5 videos, while index 3 stays at 3.
    const int factor = std::max(1, GameConfigManager::Config().treeUnlockVideoFactor);
    return std::max(3 + std::max(0, upgrader.index - 4) / factor, 3);
}

bool Tree::CanShowUnlockWithVideoUI() const {
    TutorialManager* tutorial = TutorialManager::instance.Get();
    GameController* wallet = GameController::instance.Get();
    if (tutorial == nullptr || wallet == nullptr) return false;
    // The offer is tied to the wallet's last unlocked index, so species further along the order do
    // not show it, and a completed offer does not come back.
    return tutorial->TutorialDone() && GameConfigManager::Config().unlockTreeWithVideo && !specialTree &&
           !giftTree && upgrader.index == wallet->LastTreeUnlockedIndex() && !dontShowUnlockVideoButton;
}

double Tree::TimePlant() const {
    if (GameSetting::FakeTimePlantZero) {
        engine::Log::Info("Fake Time Plant");
        return 1.0;
    }
    // Seed 0 means never planted, so the short time applies once; later plantings of the same
    // species follow the curve.
    if (!specialTree && upgrader.index == 1 && upgrader.seed == 0) return 3.0;
    // With a multiplier of 1, index 2 takes 3^1.35 * 6, about 26.4 seconds.
    return std::pow(upgrader.index + 1.0, kPlantTimeExponent) * 6.0 *
           GameConfigManager::Config().GameBalancingUpgradesTimeMultiplayer;
}

// --- looks ------------------------------------------------------------------------------------------

const TreeAvatar* Tree::AvatarFor(int level) const {
    if (treeAvatars.empty()) return nullptr;
    const int last = static_cast<int>(treeAvatars.size()) - 1;
    const int step = upgrader.stepInLevel;
    // The step of 0 is tested first to avoid dividing by it. With 4 avatars and a step of 10,
    // level 25 picks avatar 2, and level 80 is held at the last one, 3.
    const int number = step == 0 ? 0 : std::clamp(level / step, 0, last);
    return &treeAvatars[static_cast<size_t>(number)];
}

const std::string& Tree::Icon(int level) const {
    const TreeAvatar* avatar = AvatarFor(level);
    return avatar != nullptr ? avatar->icon : kNoName;
}

const std::string& Tree::AvatarSkeleton(int level) const {
    const TreeAvatar* avatar = AvatarFor(level);
    return avatar != nullptr ? avatar->skeletonDataAsset : kNoName;
}

float Tree::OxigenSpawnPosY(int seed) const {
    if (treeAvatars.empty()) return TreeAvatar{}.spawnOxigenPos;
    if (seed < upgrader.seed) return treeAvatars.back().spawnOxigenPos;
    // AvatarFor returns null only for an empty list, which the first line has already ruled out.
    return AvatarFor(upgrader.CurrentLevel())->spawnOxigenPos;
}

// --- income -------------------------------------------------------------------------------------------

double Tree::DpsAt(int index, double effectiveLevel) {
    // Written as a negation so that a NaN level also earns 0. As an example, index 1 at effective
    // level 10 gives 2.07 * 11.22 = 23.23, rounded to 23.
    if (!(effectiveLevel > 0.0)) return 0.0;
    return Upgrader::RoundHalfToEven(std::pow(index + 1.0, kIncomeExponent) * std::pow(effectiveLevel, kIncomeExponent));
}

double Tree::CalculateDps(int level) const { return DpsAt(upgrader.index, upgrader.EffectiveLevel(level)); }

double Tree::SpecialFactor() const {
    if (!specialTree && !giftTree) return 1.0;
    return static_cast<double>(GameConfigManager::Config().incomeIcreaseForSpecialTree);
}

double Tree::GetCurrentEffectiveDps() const { return baseDpsValue * SpecialFactor(); }

double Tree::GetCurrentEffectiveDps(int level, int seed) const {
    const double span = upgrader.GenerationSpan();
    const int maxLevel = upgrader.maxLevel;
    double effective = 0.0;
    // Suppose maxLevel is 50, the span 40 and the species is in generation 3. A copy of generation
    // 1 counts as level 50 and one of generation 2 as 50 + 80 = 130, whatever the current level; a
    // generation 3 copy at level 10 counts as 10 + 120 = 130.
    if (seed < upgrader.seed) {
        effective = seed == 1 ? maxLevel : maxLevel + seed * span;
    } else {
        effective = seed == 1 ? level : std::min(maxLevel, level) + seed * span;
    }
    return DpsAt(upgrader.index, effective) * SpecialFactor();
}

// --- upgrading and planting -----------------------------------------------------------------------------

double Tree::GetMaxUpgradeCost() const {
    return upgrader.GetTotalCost(upgrader.maxLevel) + upgrader.GetTotalCost(upgrader.CurrentLevel() + 1);
}

double Tree::Upgrade() {
    const double price = upgrader.Upgrade();
    RaiseUpgraded(false);
    // The check reads the level just reached, so it has to follow the upgrade; listeners of the
    // upgrade event have run by then.
    CheckBugAfterUpgrade();
    return price;
}

double Tree::UpgradeX10(int total) {
    // Leaving here also skips the event, so listeners hear nothing of an empty purchase.
    if (total <= 0) return 0.0;
    const double price = upgrader.Upgrade(total);
    RaiseUpgraded(true);
    CheckBugAfterUpgradeByCount();
    return price;
}

double Tree::Plant() {
    const double price = upgrader.Plant();
    RaiseUpgraded(false);
    return price;
}

void Tree::RaiseUpgraded(bool byCount) const {
    const PlantTreeData data(idString, AvatarSkeleton(upgrader.CurrentLevel()), upgrader.seed, byCount);
    EventDispacher<PlantTreeData>::Dispatch(EventName::On_Upgrade_Tree, data);
}

bool Tree::BugTutorialCanStart() {
    TutorialManager* tutorial = TutorialManager::instance.Get();
    return tutorial != nullptr && tutorial->CanActivate(TutorialType::BugTutorial, true, true);
}

void Tree::CheckBugAfterUpgrade() const {
    const int level = upgrader.CurrentLevel();
    // While the tutorial may start, any single step that reaches level 10 or more forces a bug, so
    // a species already past 10 can still provide it. Without the tutorial only the step onto 10
    // counts.
    if (BugTutorialCanStart() && level > 9) {
        SpawnBug();
        return;
    }
    if (level != 10) return;
    if (specialTree || giftTree || upgrader.index != 1) {
        RandomAndSpawnBug();
    } else if (upgrader.seed == 1) {
        // This still raises the event, with the bug flag off, so listeners learn the outcome
        // instead of hearing nothing.
        RaiseBug(false);
    } else if (upgrader.seed > 1) {
        RandomAndSpawnBug();
    }
}

void Tree::CheckBugAfterUpgradeByCount() const {
    const int level = upgrader.CurrentLevel();
    // Buying ten levels from 1 to 9 jumps over level 10, where single steps are checked, and lands
    // here: 4 becomes 14. Only the landing level is tested, so going from 12 to 15 counts too.
    if (level < 11 || level > 19) return;
    const bool tutorialTree = upgrader.index == 1 && upgrader.seed == 1;
    if (BugTutorialCanStart() && !tutorialTree) {
        SpawnBug();
    } else {
        RandomAndSpawnBug();
    }
}

void Tree::SpawnBug() const {
    engine::Log::Info("Bug true");
    RaiseBug(true);
}

void Tree::RandomAndSpawnBug() const {
    if (!engine::World::HasCurrent()) {
        engine::Log::Error("Tree " + name + ": no World to roll a bug with");
        return;
    }
    const int draw = engine::World::Current().random().Range(0, 100);
    // A percentage of 30 makes draws 0 to 29 a bug; 0 never gives one and 100 always does. The
    // event goes out either way.
    RaiseBug(draw < GameConfigManager::Config().percentTreeHasBug);
}

void Tree::RaiseBug(bool bug) const {
    const TreeBug payload(idString, upgrader.seed, bug);
    EventDispacher<TreeBug>::Dispatch(EventName::On_Invoke_Bug, payload);
}

// --- lifecycle --------------------------------------------------------------------------------------------

void Tree::Wakeup() {
    upgrader.TreeWakeUp(static_cast<int>(treeAvatars.size()));
    const Callback<Upgrader&> handler(*this, &Tree::OnUpgraderChanged);
    upgrader.OnUpgraded -= handler;  // a second wake-up keeps one handler
    upgrader.OnUpgraded += handler;
    // Filled in directly so that the cache matches the reset level without waiting for the first
    // change callback.
    baseDpsValue = CalculateDps(upgrader.CurrentLevel());
}

void Tree::OnUpgraderChanged(Upgrader& changed) { baseDpsValue = CalculateDps(changed.CurrentLevel()); }

void Tree::InstanceID() {
    // An existing key is kept, because Key() identifies the species and the events carry it; a new
    // one would no longer match what was stored under the old.
    if (idString.empty()) idString = NewGuid();
}

std::string Tree::NewGuid() {
    // One source is seeded once and then carried on. Seeding from the time on each call could give
    // two species made in quick succession the same key.
    static engine::RandomSource source = [] {
        engine::RandomSource seeded;
        seeded.SeedFromTime();
        return seeded;
    }();
    uint32_t words[4];
    for (uint32_t& word : words) word = source.NextUInt32();
    // The low half of this word prints as the third group, so its first digit becomes 4:
    // 0x1234ABCD turns into 0x12344BCD and prints as 1234-4bcd.
    words[1] = (words[1] & 0xFFFF0FFFu) | 0x00004000u;  // version 4
    words[2] = (words[2] & 0x3FFFFFFFu) | 0x80000000u;  // RFC 4122 variant
    // 32 hex digits, 4 hyphens and the closing zero make 37 characters.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%04x%08x", words[0], words[1] >> 16, words[1] & 0xFFFFu,
                  words[2] >> 16, words[2] & 0xFFFFu, words[3]);
    return text;
}
