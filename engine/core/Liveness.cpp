/*
 * Hands out ids made of a slot and a generation, and judges an id alive while its generation
 * matches the slot's. Acquire and Release both advance the generation: a new slot goes to 1, then
 * 2 on release, then 3 on reuse. Old ids therefore stop matching at release.
 */
#include "engine/core/Liveness.h"

#include <vector>

namespace engine {
namespace {

struct Table {
    std::vector<uint32_t> generations{0};  // slot 0 is never used
    std::vector<uint32_t> freeSlots;
};

Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

ObjectId Liveness::Acquire() {
    Table& table = TheTable();
    uint32_t slot = 0;
    if (!table.freeSlots.empty()) {
        slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(table.generations.size());
        table.generations.push_back(0);
    }
    uint32_t& generation = table.generations[slot];
    generation = generation + 1 == 0 ? 1 : generation + 1;
    return {slot, generation};
}

void Liveness::Release(ObjectId id) {
    // Stops a second release from listing the slot as free twice, which would give two objects the
    // same slot.
    if (!IsAlive(id)) return;
    Table& table = TheTable();
    uint32_t& generation = table.generations[id.slot];
    generation = generation + 1 == 0 ? 1 : generation + 1;
    table.freeSlots.push_back(id.slot);
}

bool Liveness::IsAlive(ObjectId id) {
    const Table& table = TheTable();
    return id.generation != 0 && id.slot < table.generations.size() && table.generations[id.slot] == id.generation;
}

}  // namespace engine
