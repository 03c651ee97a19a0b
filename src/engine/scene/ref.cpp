#include "engine/scene/ref.h"

#include <deque>
#include <vector>

namespace engine {
namespace {

struct Cells {
    std::deque<uint64_t> all;
    std::vector<uint64_t*> unused;
    uint64_t lastId = 0;
};

// Never destroyed: handles in static variables may be read while the program ends.
Cells& cells() {
    static Cells* const instance = new Cells;
    return *instance;
}

}  // namespace

Entity::Entity() {
    Cells& pool = cells();
    if (pool.unused.empty()) pool.unused.push_back(&pool.all.emplace_back());
    cell = pool.unused.back();
    pool.unused.pop_back();
    *cell = ++pool.lastId;
}

Entity::~Entity() {
    *cell = 0;
    cells().unused.push_back(cell);
}

}  // namespace engine
