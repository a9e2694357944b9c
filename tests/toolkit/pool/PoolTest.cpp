/*
 * Checks a pool that keeps returned items on a stack and asks its factory for more when the stack
 * runs out, first with plain numbers and then with scene components that wait under the pool's
 * root.
 */
#include "support/EngineTest.h"
#include "toolkit/pool/ComponentPool.h"

namespace mm {
namespace {

using testing::ElementsAre;
using Pool = EngineTest;

struct Counter : FactorySO<int> {
    int Create() override { return ++made; }
    int made = 0;
};

struct Marker : Component {};

TEST_F(Pool, HandsOutItsStockLastInFirstOutAndThenMakesMore) {
    Counter factory;
    PoolSO<int> pool("Numbers");
    pool.Factory = factory;
    pool.Prewarm(3);
    pool.Prewarm(3);
    // Prewarming made 1, 2 and 3 only once; the last comes out first, and the fourth item has to
    // be made.
    EXPECT_THAT(pool.Request(4), ElementsAre(3, 2, 1, 4));
    pool.Return({2, 4});
    EXPECT_THAT(pool.Request(3), ElementsAre(4, 2, 5));
    EXPECT_THAT(pool.Request(0), ElementsAre());
    EXPECT_THAT(TakeWarnings(),
                ElementsAre("Pool Numbers has already been prewarm.", "Quantity cannot be less than 1"));
}

TEST_F(Pool, ParksIdleComponentsUnderItsRootUntilItIsDisabled) {
    PrefabFactorySO<Marker> factory([](SceneObject& object) -> Marker& { return object.Add<Marker>(); });
    ComponentPoolSO<Marker> pool("Markers");
    pool.Factory = factory;
    pool.Prewarm(1);

    const Ref<Marker> marker = pool.Request();
    EXPECT_TRUE(marker->IsLive());
    marker->Node().SetParent(NewObject());
    pool.Return(marker);
    EXPECT_FALSE(marker->IsLive());
    EXPECT_EQ(marker->Node().Parent(), &pool.PoolRoot());

    // Disabling destroys the stock and also clears the prewarmed state, so the next Prewarm fills
    // the pool with two new items.
    pool.Disable();
    pool.Prewarm(2);
    RunFrames();
    EXPECT_FALSE(marker);
    EXPECT_EQ(pool.PoolRoot().ChildCount(), 2);
}

}  // namespace
}  // namespace mm
