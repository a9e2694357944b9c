/*
 * Exercises event channels, interface slots, singletons and weighted picks. Most cases subscribe
 * one listener object that records what it hears, so the recorded list shows which calls ran and
 * in what order. Destroyed objects linger until a frame has run, which the singleton checks depend
 * on.
 */
#include "support/EngineTest.h"
#include "toolkit/channels/InterfaceReference.h"
#include "toolkit/channels/ScriptableEvent.h"
#include "toolkit/random/Probability.h"
#include "toolkit/singleton/Singleton.h"

namespace mm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct IService {
    virtual ~IService() = default;
};

// Derives from both bases, so it can own subscriptions as an Object and also fill a slot for the
// interface.
struct Ear : Object, IService {
    void Hear(int value) { heard.push_back(value); }
    void Nod() { heard.push_back(0); }
    void Throw() { throw std::runtime_error("deaf"); }

    std::vector<int> heard;
};

struct Channels : EngineTest {
    Ear ear;
    ScriptableEventInt channel{"Numbers"};
};

TEST_F(Channels, AThrowingListenerEndsTheRaiseAndOnlyATypedChannelCatchesIt) {
    ScriptableEventVoid signal;
    // The second Nod must stay unheard on both channels, so the two zeros expected below are one
    // from each. The typed channel logs the exception under its own name, while the void one lets
    // it through to the caller.
    for (const auto listener : {&Ear::Nod, &Ear::Throw, &Ear::Nod}) {
        channel.OnEventRaised.Subscribe(ear, listener);
        signal.OnEventRaised.Subscribe(ear, listener);
    }
    channel.RaiseEvent(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Exception in listener: Numbers", HasSubstr("deaf")));
    EXPECT_THROW(signal.RaiseEvent(), std::runtime_error);
    EXPECT_THAT(ear.heard, ElementsAre(0, 0));
}

TEST_F(Channels, UnsubscribingTakesOneSubscriptionAndHoldsFromTheNextRaise) {
    // Each raise drops one Hear subscription, but the raise under way still calls it. The value 1
    // is therefore heard twice, 2 once and 3 not at all.
    channel.OnEventRaised.Subscribe(ear, [&] { channel.OnEventRaised.Unsubscribe(ear, &Ear::Hear); });
    channel.OnEventRaised.Subscribe(ear, &Ear::Hear);
    channel.OnEventRaised.Subscribe(ear, &Ear::Hear);
    for (const int value : {1, 2, 3})
        channel.RaiseEvent(value);
    EXPECT_THAT(ear.heard, ElementsAre(1, 1, 2));
}

TEST_F(Channels, ASlotTellsOfEveryRegistrationButNotOfItsEmptying) {
    ScriptableInterface<IService> slot;
    slot.OnRegister.Subscribe(ear, &Ear::Nod);
    slot.Register(ear);
    slot.Register(ear);
    EXPECT_EQ(slot.Get(), &ear);
    slot.Unregister();
    EXPECT_EQ(slot.Get(), nullptr);
    EXPECT_EQ(ear.heard.size(), 2u);
}

TEST_F(Channels, AnInterfaceReferenceReadsOnlyWhatImplementsTheInterface) {
    // The channel is an Object without the interface: the reference keeps it as its underlying
    // value but reads as null.
    InterfaceReference<IService> reference{Ref<Object>(channel)};
    EXPECT_EQ(reference.Value(), nullptr);
    EXPECT_TRUE(reference.UnderlyingValue());
    reference.SetValue(&ear);
    EXPECT_EQ(reference.Value(), &ear);
}

using Singletons = EngineTest;

TEST_F(Singletons, EachKindKeepsItsOwnRule) {
    struct Newest : Singleton<Newest> {};
    EXPECT_EQ(Newest::Instance(), nullptr);
    Newest& older = NewObject().Add<Newest>();
    NewObject().Add<Newest>().Node().Destroy();
    // The newer one is marked for destruction but still holds the place. After the frame it is
    // gone and the older one takes over again.
    EXPECT_NE(Newest::Instance(), &older);
    RunFrames();
    EXPECT_EQ(Newest::Instance(), &older);

    struct First : PersistentSingleton<First> {};
    // Asking for the instance creates it, so the component added next is the surplus one and is
    // destroyed within the frame.
    const Ref first = First::Instance();
    const Ref second = NewObject().Add<First>();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(&First::Instance(), first.Get());

    struct Fragile : SingletonStillDestroy<Fragile> {};
    // The replacement is added while the first still awaits destruction, and it does not become
    // the instance.
    NewObject().Add<Fragile>().Node().Destroy();
    NewObject().Add<Fragile>();
    RunFrames();
    EXPECT_EQ(Fragile::Instance(), nullptr);
}

TEST(WeightedPick, FollowsTheWeights) {
    using Three = std::array<int, 3>;
    // Pairs weights with the picks expected from 3000 draws. Negative weights count as zero, and
    // when all are zero the last element is picked.
    for (const auto& [weights, wanted] : std::vector<std::pair<Three, Three>>{{{1, 1, 1}, {1000, 1000, 1000}},
                                                                              {{1, 0, 2}, {1000, 0, 2000}},
                                                                              {{0, 0, 0}, {0, 0, 3000}},
                                                                              {{-5, 1, 0}, {0, 3000, 0}}}) {
        IntProbability table(3);
        for (size_t i = 0; i < 3; ++i)
            table.elements[i].weight = weights[i];
        Three picks{};
        for (int draw = 0; draw < 3000; ++draw)
            ++picks.at(static_cast<size_t>(table.PickValue()));
        // The integer tolerance is a tenth of the expectation, so an element expected 0 times may
        // not be picked even once.
        for (size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(picks[i], wanted[i], wanted[i] / 10);
    }
    EXPECT_THROW(IntProbability(0).PickValue(), std::out_of_range);
}

}  // namespace
}  // namespace mm
