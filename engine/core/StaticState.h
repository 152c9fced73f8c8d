#pragma once
// Game statics (bus tables, published instances, run-time flags) register a reset here so that every
// new World starts from a clean slate; tests build many Worlds in one process.
//
//   static StaticState::Registration reset([] { instance = {}; });

#include <functional>

namespace engine {

class StaticState {
public:
    struct Registration {
        explicit Registration(std::function<void()> reset) { StaticState::Register(std::move(reset)); }
    };

    static void Register(std::function<void()> reset);
    static void ResetAll();  // called by every new World
};

}  // namespace engine
