#pragma once
// MoneyView: the HUD's coin counter. From Start it shows ToCurrency of the wallet's balance and then
// of every "On_Coin_Changed" balance; it stops listening when destroyed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class MoneyView : public engine::Component {
public:
    engine::Ref<engine::Text> coinText;

    void OnCoinChanged(const double& coins);

    void Start() override;
    void OnDestroy() override;
};
