/*
 * Owns the registry of power-ups from bootstrap to the end of the World. InitInstance loads the
 * definitions, wraps them in a manager and calls Load, which lists raw pointers to the power-ups
 * and binds their stored records. The resource owns the objects and the list only points at them,
 * so clearing the list destroys nothing. Queries walk that list on each call and hold no results,
 * and Save copies the records into the storage before writing it.
 */
#include "features/powerups/PowerUpManager.h"

#include <algorithm>

#include "engine/core/StaticState.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "features/powerups/AntiBugPowerUp.h"
#include "features/powerups/BeLikeBeePowerUp.h"
#include "features/powerups/MiracleRainPowerUp.h"
#include "features/powerups/PowerUpCollaborators.h"
#include "features/powerups/ScareCrowPowerUp.h"

namespace {

struct Registries {
    std::unique_ptr<PowerUpManager> current;
    // Registries forgotten by ReleaseInstance stay alive until the World ends: views point at their
    // power-ups for the whole run.
    std::vector<std::unique_ptr<PowerUpManager>> released;
};

// Never destroyed at exit: the power-ups' lives must not end after the engine's object table has.
Registries& TheRegistries() {
    static auto* registries = new Registries();
    return *registries;
}

// Assigning a fresh struct destroys the current registry and the released ones together with their
// power-ups, so no pointer to a power-up may be used past this point.
engine::StaticState::Registration resetStatics([] { TheRegistries() = Registries{}; });

}  // namespace

void PowerUpManager::InitInstance() {
    std::unique_ptr<PowerUpManager>& theInstance = TheRegistries().current;
    if (theInstance) {
        engine::Log::Error("Instance already existed");
        return;
    }
    std::unique_ptr<PowerUpResource> resource = PowerUpResource::Load(PowerUpResource::PATH);
    // Load and later queries count on a resource being there, so a failed load is replaced by an
    // empty one instead of a null pointer.
    if (!resource) resource = std::make_unique<PowerUpResource>();
    // The instance is set before Load runs, so Instance() already answers while records are being
    // bound.
    theInstance = std::make_unique<PowerUpManager>(std::move(resource));
    theInstance->Load();
}

PowerUpManager* PowerUpManager::Instance() { return TheRegistries().current.get(); }

void PowerUpManager::ReleaseInstance() {
    Registries& registries = TheRegistries();
    if (!registries.current) return;
    // Anyone still holding the old registry now finds an empty list and gets none, 0 or false from
    // its queries. The power-ups themselves live on in its resource.
    registries.current->powerups.clear();
    registries.released.push_back(std::move(registries.current));
}

PowerUpManager::PowerUpManager(std::unique_ptr<PowerUpResource> definitions)
    : resource(std::move(definitions)), storage(std::make_unique<PowerUpStorage>()) {}

void PowerUpManager::Load() {
    if (loaded) engine::Log::Error("PowerUpManager is already loaded");
    // Starting from an empty list keeps a repeated Load from listing each power-up twice.
    powerups.clear();
    for (const auto& powerUp : resource->powerUps) powerups.push_back(powerUp.get());
    for (AbstractPowerup* powerUp : powerups) {
        if (const AbstractPersistentData* record = storage->Get(powerUp->Key())) powerUp->BindPersistentData(*record);
    }
    loaded = true;
}

bool PowerUpManager::Save() {
    // The records are gathered first, so levels changed since the last SetDataDirty are part of
    // the write.
    PersistAllData();
    return storage->Save();
}

void PowerUpManager::PersistAllData() {
    for (const AbstractPowerup* powerUp : powerups) SetDataDirty(*powerUp);
}

void PowerUpManager::SetDataDirty(const AbstractPowerup& powerUp) { storage->Set(powerUp.Key(), powerUp.GetPersistentData()); }

// The scarecrow has no kind and so cannot be reached here, only through the class template. The
// return after the switch covers a value outside the three kinds.
TimedPowerup* PowerUpManager::Get(PowerUpType kind) const {
    switch (kind) {
        case PowerUpType::MiracleRain: return Get<MiracleRainPowerUp>();
        case PowerUpType::AntiBug: return Get<AntiBugPowerUp>();
        case PowerUpType::BeLikeBee: return Get<BeLikeBeePowerUp>();
    }
    return nullptr;
}

std::vector<TimedPowerup*> PowerUpManager::TimedPowerups() const {
    std::vector<TimedPowerup*> timed;
    for (AbstractPowerup* powerUp : powerups) {
        // Unlike the exact match in Get, this cast also accepts classes derived from TimedPowerup,
        // so a new timed power-up joins the two queries below by itself.
        if (auto* t = dynamic_cast<TimedPowerup*>(powerUp)) timed.push_back(t);
    }
    return timed;
}

// An absent or stopped countdown gives 0 without its time being read. Ticks are divided down and
// any fraction is dropped, so 90.5 seconds' worth gives 90.
int PowerUpManager::WholeSecondsLeft(const Timer* countdown) {
    if (countdown == nullptr || !countdown->isActive) return 0;
    return static_cast<int>(countdown->GetTimeLeft() / engine::kTicksPerSecond);
}

double PowerUpManager::ScareCrowValue() const {
    const ScareCrowPowerUp* scarecrow = Get<ScareCrowPowerUp>();
    return scarecrow != nullptr ? scarecrow->GetCurrentValue() : 0.0;
}

int PowerUpManager::AntibugActivateTime() const {
    // Reads activedTimer, the effect's countdown; AntiBugRemainerTime reads timer, the recharge.
    const AntiBugPowerUp* antiBug = Get<AntiBugPowerUp>();
    return antiBug != nullptr ? WholeSecondsLeft(antiBug->activedTimer.get()) : 0;
}

int PowerUpManager::MiracleRainRemainerTime() const {
    const MiracleRainPowerUp* powerUp = Get<MiracleRainPowerUp>();
    return powerUp != nullptr ? WholeSecondsLeft(powerUp->timer.get()) : 0;
}

int PowerUpManager::AntiBugRemainerTime() const {
    const AntiBugPowerUp* powerUp = Get<AntiBugPowerUp>();
    return powerUp != nullptr ? WholeSecondsLeft(powerUp->timer.get()) : 0;
}

int PowerUpManager::BeLikeBeeRemainerTime() const {
    const BeLikeBeePowerUp* powerUp = Get<BeLikeBeePowerUp>();
    return powerUp != nullptr ? WholeSecondsLeft(powerUp->timer.get()) : 0;
}

bool PowerUpManager::AllPowerupRemaining() const {
    const std::vector<TimedPowerup*> timed = TimedPowerups();
    // all_of is true for an empty range, so the emptiness test is what makes a registry without
    // timed power-ups answer false.
    return !timed.empty() && std::all_of(timed.begin(), timed.end(), [](const TimedPowerup* p) { return p->Recharging(); });
}

bool PowerUpManager::AnyPowerupActive() const {
    const std::vector<TimedPowerup*> timed = TimedPowerups();
    return std::any_of(timed.begin(), timed.end(), [](const TimedPowerup* p) { return p->EffectRunning(); });
}

void PowerUpManager::CheckNotification() const {
    const bool anyRecharging =
        std::any_of(powerups.begin(), powerups.end(), [](const AbstractPowerup* p) { return p->Recharging(); });
    // The hook receives true to show the badge, hence the negation: with one of three recharging
    // it gets false.
    PowerUpCollaborators::Get().UpdatePowerupNotification(!anyRecharging);
}

void PowerUpManager::ResetWatchingTimer() const {
    for (AbstractPowerup* powerUp : powerups) {
        if (powerUp->Recharging()) powerUp->timer->Invalidate();
    }
    // Comes after the loop so that the refreshed buttons see every recharge already ended.
    PowerUpCollaborators::Get().OnWatchVideoCompleted();
}
