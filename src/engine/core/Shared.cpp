#include "engine/core/Shared.h"

#include <vector>

namespace mm::detail {
namespace {

struct Kept {
    std::shared_ptr<void> value;
    Object* object;
    void** slot;
};

std::vector<Kept> kept;

}  // namespace

void KeepShared(std::shared_ptr<void> value, Object* object, void*& slot) {
    kept.push_back({std::move(value), object, &slot});
}

void EndShared() {
    // A destructor may ask for shared state again, which then joins the end of the list.
    while (!kept.empty()) {
        Kept newest = std::move(kept.back());
        kept.pop_back();
        if (newest.object) newest.object->Retire();
        newest.value.reset();
        *newest.slot = nullptr;
    }
}

}  // namespace mm::detail
