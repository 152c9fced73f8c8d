/*
 * Builds the single LevelManager around LevelData's instance on first use and drops it when static
 * state is reset.
 */
#include "board/LevelManager.h"

#include <memory>

#include "engine/core/StaticState.h"

namespace {

std::unique_ptr<LevelManager> theInstance;

engine::StaticState::Registration resetStatics([] { theInstance.reset(); });

}  // namespace

LevelManager& LevelManager::Instance() {
    if (!theInstance) theInstance = std::make_unique<LevelManager>(LevelData::Instance());
    return *theInstance;
}
