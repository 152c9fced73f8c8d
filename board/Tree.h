#pragma once
// Tree: one species of the tree catalogue ("TreeResource"): its design values (name, unlock level,
// flags, card count, looks, price curve) and the player's live state for it (level and generation in
// `upgrader`, collected cards, planting flag, gift flag, video-unlock flag, cached income). The
// catalogue asset owns every species for the whole run; everyone else refers to them.
//
// Economy (RHE = round half to even; e = 1.05 as a float widened to double, 1.0499999523162842):
// - Income of the species' own generation at level n, CalculateDps(n) = RHE((index + 1)^e * L'^e) with
//   L' the upgrader's effective level; level 0 earns 0. `baseDpsValue` caches it for the current level
//   and is refreshed on every level change and when the stored record is bound.
// - Income of a copy of generation g at `level` (what a planted tree earns), GetCurrentEffectiveDps:
//   an older generation (g below the species') earns as fully grown, L' = maxLevel for g = 1, else
//   maxLevel + g * K; the species' generation or newer uses L' = level for g = 1, else
//   min(maxLevel, level) + g * K. Special and gift species multiply the rounded value by the tuning's
//   special-tree factor (a float, default 1.5), not rounded again.
// - TimePlant: 1 s while the developer switch FakeTimePlantZero is on; 3 s for the very first planting
//   of the normal species of index 1 (the tutorial's tree); otherwise (index + 1)^1.35 (as a float,
//   1.350000023841858) * 6 * the tuning's time multiplier.
// - CanUnlocked: a special species exactly when its cards are complete (no coins needed); any other
//   species needs the player's level to reach levelUnlocked (unless its video offer was completed and
//   the tuning allows unlocking trees by video) and coins >= UnlockedCost.
// - UnlockVideoCountRequire = max(3 + max(0, index - 4) div factor, 3), the factor at least 1.
// - Cards are complete when CollectCard >= cardRequire (a design that lowers cardRequire keeps
//   already collected trees complete).
// - Upgrade / UpgradeX10 charge the wallet, raise "On_Upgrade_Tree" (PlantTreeData) and then run the
//   bug check, which may raise "On_Invoke_Bug" (TreeBug):
//     single step: a forced bug when the bug tutorial may start and the new level is above 9;
//       otherwise only at new level 10: a roll, except for the normal species of index 1, which
//       raises "no bug" in generation 1, rolls above it and does nothing below it.
//     by a count (n >= 1; n <= 0 does nothing): when the level reached lies in 11..19, a forced bug
//       when the bug tutorial may start and the species is not index 1 in generation 1, else a roll.
//     A forced bug logs "Bug true"; a roll draws 0..99 and sets the bug below the tuning's bug percent.
// - Plant starts the next generation at level 1 for free and raises "On_Upgrade_Tree"; no bug check.
// - Listeners of both events run inside these calls, after the wallet was charged.
// - Its record (Tree+PersistentData) holds the cards, the tab position, the planting, gift and video
//   flags and the upgrader's record; a record of another class is logged and ignored.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/TreeAvatar.h"
#include "board/TreeUpgrader.h"
#include "framework/AbstractPersistentData.h"
#include "framework/IDataPersistent.h"

class Tree : public IDataPersistent {
public:
    class PersistentData : public AbstractPersistentData {
    public:
        static constexpr std::string_view kTypeName = "Tree+PersistentData";

        int collectCard = 0;
        int indexShowUI = -1;
        bool plantting = false;
        bool giftTreeActive = false;
        bool canUnlockWithVideo = false;
        std::unique_ptr<AbstractPersistentData> upgraderData;  // stored with its type tag

        std::string_view TypeName() const override { return kTypeName; }
        void WriteMembers(RecordJsonWriter& out) const override;
        void ReadMembers(RecordJsonReader& in) override;
    };

    // The exponent of the income curve: 1.05 as a float, widened.
    static constexpr double kIncomeExponent = static_cast<double>(1.05f);
    // The exponent of the planting time: 1.35 as a float, widened.
    static constexpr double kPlantTimeExponent = static_cast<double>(1.35f);

    // --- design values ----------------------------------------------------------------------------
    std::string name;       // the design name; gift trees are found by it ("OLLY", "C-PAIN", "OCTUS")
    std::string assetName;  // the name of the species' own design asset: the text players read on the
                            // special tab and the wheel's card prize; may differ from `name`
    int levelUnlocked = 1;
    bool unlockedFree = false;
    bool specialTree = false;
    bool giftTree = false;
    int cardRequire = 10;
    int defaultIndexShowUI = -1;  // nothing reads it
    std::string idString;         // the species key (a GUID text)
    std::string cardRewardIcon;
    std::vector<TreeAvatar> treeAvatars;
    TreeUpgrader upgrader;

    // --- live values ------------------------------------------------------------------------------
    bool Activated = false;  // nothing sets it
    int currentIndexShowUI = -1;
    bool giftTreeActive = false;
    double baseDpsValue = 0;
    bool plantting = false;
    bool dontShowUnlockVideoButton = false;

    Tree() = default;
    ~Tree() override;
    // The upgrader calls back into its species: a species stays where it was made.
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;

    std::string Key() const override { return idString; }
    std::unique_ptr<AbstractPersistentData> GetPersistentData() const override;
    void BindPersistentData(const AbstractPersistentData& data) override;

    const std::string& Name() const { return name; }
    const std::string& AssetName() const { return assetName; }
    void SetName(std::string value) { name = std::move(value); }
    bool SpecialTree() const { return specialTree; }
    void SetSpecialTree(bool value) { specialTree = value; }
    bool GiftTree() const { return giftTree; }
    void SetGiftTree(bool value) { giftTree = value; }
    int LevelUnlocked() const { return levelUnlocked; }
    void SetLevelUnlocked(int value) { levelUnlocked = value; }
    int CollectCard() const { return collectCard; }
    void SetCollectCard(int value) { collectCard = value; }
    int IndexShowUI() const { return currentIndexShowUI; }
    void SetIndexShowUI(int value) { currentIndexShowUI = value; }
    bool Plantting() const { return plantting; }
    void SetPlantting(bool value) { plantting = value; }
    bool GiftTreeActive() const { return giftTree && giftTreeActive; }
    void SetGiftTreeActive(bool value) { giftTreeActive = value; }
    bool ShowUnlockVideoButton() const { return !dontShowUnlockVideoButton; }
    void SetShowUnlockVideoButton(bool value) { dontShowUnlockVideoButton = !value; }

    int Index() const { return upgrader.index; }
    int Seed() const { return upgrader.seed; }
    int CurrentLevel() const { return upgrader.CurrentLevel(); }
    int MaxLevel() const { return upgrader.maxLevel; }

    bool MaxCollectCard() const { return collectCard >= cardRequire; }
    // One more card, up to cardRequire.
    void CollectedCard();
    bool Unlocked() const { return upgrader.seed > 0; }
    double UnlockedCost() const;
    double PlantCost() const;
    bool CanUnlocked() const;
    int UnlockVideoCountRequire() const;
    bool CanShowUnlockWithVideoUI() const;
    double TimePlant() const;

    // The avatar shown at a level: number min(level div stepInLevel, avatars - 1), 0 when stepInLevel
    // is 0. Empty names when the species has no avatar.
    const std::string& Icon(int level) const;
    const std::string& AvatarSkeleton(int level) const;
    float OxigenSpawnPosY(int seed) const;

    bool CanUpgrade(int level, double coin) const { return upgrader.CanUpgrade(coin, level); }
    // The coins the tutorial grants for the first tree: every step left, plus the steps of
    // GetTotalCost(level + 1), both counted from the current level.
    double GetMaxUpgradeCost() const;
    double Upgrade();
    double UpgradeX10(int total);
    double Plant();

    double GetBaseDps() const { return CalculateDps(upgrader.CurrentLevel()); }
    double GetBaseDps(int level) const { return CalculateDps(level); }
    double CalculateDps(int level) const;
    double GetCurrentEffectiveDps() const;
    double GetCurrentEffectiveDps(int level) const { return CalculateDps(level); }
    double GetCurrentEffectiveDps(int level, int seed) const;
    double GetTotalEffectiveDps() const { return 0; }

    // Start of run: level 0, generation 0, the avatar count; the cached income follows every level
    // change from now on.
    void Wakeup();
    // Gives the species a new GUID key when it has none (catalogue maintenance).
    void InstanceID();

    // RHE((index + 1)^e * L'^e); 0 for L' <= 0.
    static double DpsAt(int index, double effectiveLevel);
    static std::string NewGuid();

private:
    void OnUpgraderChanged(Upgrader& changed);
    double SpecialFactor() const;
    const TreeAvatar* AvatarFor(int level) const;
    void RaiseUpgraded(bool byCount) const;
    void CheckBugAfterUpgrade() const;
    void CheckBugAfterUpgradeByCount() const;
    static bool BugTutorialCanStart();
    void SpawnBug() const;
    void RandomAndSpawnBug() const;
    void RaiseBug(bool bug) const;

    int collectCard = 0;
};
