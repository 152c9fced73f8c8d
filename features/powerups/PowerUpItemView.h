#pragma once
// PowerUpItemView: the upgrade row of one power-up in the power-up panel: icon, name, level,
// description, the next upgrade's price and the upgrade button.
//
// Rules:
// - From its start to its end it refreshes on every coin balance change ("On_Coin_Changed"), and
//   each time its panel shows it (the balance may have changed while the panel was hidden).
// - UpdateUI (nothing without a power-up): the power-up's icon, name, "Lv." level and description,
//   the next step's price (0 at the maximum level); affordable: button tappable with the can-upgrade
//   look, else not tappable, the can-not look and the coin icon at half alpha.
// - OnUpgradeButtonClick checks the balance again before it spends, then names the analytics events
//   of the upgrade (the power-up's booster name, then that name and the new level).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine
class AbstractPowerup;

class PowerUpItemView : public engine::Component {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> upgradeText;
    engine::Ref<engine::Text> upgradeTittleText;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> upgradeIcon;
    engine::Ref<engine::Image> upgradeButtonImage;
    engine::Ref<engine::Button> upgradeButton;
    const engine::Sprite* canUpgradeImage = nullptr;
    const engine::Sprite* canNotUpgradeImage = nullptr;
    engine::Color canUpgradeColor = engine::Color::White();
    engine::Color canNotUpgradeColor = engine::Color::White();
    // Owned by the registry, which keeps its power-ups until the World ends.
    AbstractPowerup* powerUp = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Init(AbstractPowerup* shown);
    void UpdateUI();
    void OnUpgradeButtonClick();
    void PlaySoundUpgradeButtonClick();
    void SetColor(engine::Color color);
    PowerUpItemView& GetItem() { return *this; }

    // The analytics name of a power-up's class ("BOOSTER_RAIN", ...), empty for any other.
    static std::string AnalyticsName(const AbstractPowerup& powerUp);

private:
    void OnCoinChanged(const double& balance);
    void ShowAffordable(bool affordable);
};
