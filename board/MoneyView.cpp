/*
 * Shows the wallet's coin balance as currency text: it subscribes in Start, draws once by hand,
 * then redraws on each event until OnDestroy unsubscribes.
 */
#include "board/MoneyView.h"

#include "engine/ui/Text.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameController.h"
#include "framework/StringExtension.h"

void MoneyView::Start() {
    EventDispacher<double>::AddListener(EventName::On_Coin_Changed, Callback<double>(*this, &MoneyView::OnCoinChanged));
    GameController* wallet = GameController::instance.Get();
    // Draws the current balance without waiting for an event; no wallet counts as 0.
    OnCoinChanged(wallet != nullptr ? wallet->GetCoin() : 0.0);
}

void MoneyView::OnDestroy() {
    EventDispacher<double>::RemoveListener(EventName::On_Coin_Changed, Callback<double>(*this, &MoneyView::OnCoinChanged));
}

void MoneyView::OnCoinChanged(const double& coins) {
    if (engine::Text* text = coinText.Get()) text->SetText(StringExtension::ToCurrency(coins));
}
