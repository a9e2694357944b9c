/*
 * Builds particle effects from short JSON emitters, runs frames and checks counts, colours, sizes
 * and what is drawn. The first tests read the state of the system and its emitters; those for the
 * UI and for trails measure the bounds of the engine's draw list. Particles are born and aged by
 * the frames, so an effect must run at least one before there is a particle to look at.
 */
#include "engine/core/Json.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/particles/UIParticle.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "support/DrawListFacts.h"
#include "support/EngineTest.h"

namespace mm {
namespace {

class Particles : public EngineTest {
protected:
    static Effect EffectOf(const std::string& emitters) {
        return Effect(Json::Parse(R"({"emitters": [)" + emitters + "]}", "test.json"));
    }
    static ParticleSystem& SystemOf(const std::string& emitters) {
        return NewObject().Add<ParticleSystem>(EffectOf(emitters));
    }
};

TEST_F(Particles, BurstsAndRatesKeepTheirTimes) {
    // A life of 9 seconds keeps every particle, so the count equals the births. Looped bursts come
    // at 0, 0.75 and 1.5, giving 15. A rate of 10 over 0.55 seconds gives 5. A delay counts once
    // and not per loop: 2 - 0.95 leaves 1.05 seconds, hence 10.
    const std::pair<std::string, size_t> aliveAfterTwoSeconds[]{
        {R"("burst": 5)", 5},
        {R"("burst": 5, "delay": 3)", 0},
        {R"("burst": 5, "loop": true, "duration": 0.75)", 15},
        {R"("rate": 10, "duration": 0.55)", 5},
        {R"("rate": 10, "loop": true, "duration": 0.3, "delay": 0.95)", 10},
        {R"("rate": 100, "loop": true, "max": 7)", 7},
    };
    for (const auto& [members, alive] : aliveAfterTwoSeconds) {
        ParticleSystem& system = SystemOf(R"({"life": 9, )" + members + "}");
        RunFrames(120);
        EXPECT_EQ(system.Particles().size(), alive) << members;
    }
}

TEST_F(Particles, ItStopsOnceWithItsLastParticleAndStartsAnewWhenSwitchedOffAndOn) {
    ParticleSystem& system =
        SystemOf(R"({"burst": 2, "life": 0.2}, {"burst": 1, "delay": 0.5, "life": 0.5})");
    int stops = 0;
    system.stopped.Subscribe(system, [&] { ++stops; });
    // The first pair is gone at 0.2 and the late one lives from 0.5 to 1. The empty stretch
    // between them must not count as the end.
    RunSeconds(0.9);
    EXPECT_EQ(stops, 0);
    RunSeconds(1);
    EXPECT_EQ(stops, 1);

    for (int restart = 0; restart < 2; ++restart) {
        system.Node().SetActive(false);
        system.Node().SetActive(true);
        RunFrames();
        // The second round interrupts a running effect, so two and not four shows that the old
        // particles went. Being switched off is no stop either.
        EXPECT_EQ(system.Particles().size(), 2u);
    }
    EXPECT_EQ(stops, 1);
}

TEST_F(Particles, TheGameRecoloursAllButThoseThatKeepTheirLook) {
    ParticleSystem& system =
        SystemOf(R"({"burst": 1, "sizeOverLife": [0, 4, 0]}, {"burst": 1, "keepLook": true})");
    system.SetStartColor({1, 0.5f, 0, 1});
    system.SetColorOverLifetime({kWhite, kBlack});
    // The first frame gives birth and fifteen more add 0.25 seconds, a quarter of the life. White
    // to black is then at 0.75, which multiplies the start colour, and the size is halfway up to
    // 4.
    RunFrames(16);

    const Emitter &tinted = system.Emitters()[0], &kept = system.Emitters()[1];
    EXPECT_LT(glm::distance(tinted.ColorOf(tinted.particles.at(0)), Color(0.75f, 0.375f, 0, 1)), 1e-3f);
    EXPECT_NEAR(tinted.SizeOf(tinted.particles.at(0)).y, 2, 1e-3f);
    EXPECT_EQ(kept.ColorOf(kept.particles.at(0)), kWhite);
}

TEST_F(Particles, InTheUiTheyStayWhereTheyLeftAndCanBeSteeredAndEnded) {
    SceneObject& canvas = NewObject();
    canvas.Add<Canvas>();
    canvas.Add<CanvasScaler>();
    SceneObject& source = canvas.AddChild("Source");
    UIParticle& effect =
        AddUiEffect(source, EffectOf(R"({"burst": 1, "size": 40, "life": 9, "worldSpace": true})"));
    source.SetPosition({100, 200, 0});
    RunFrames();
    // With worldSpace the source leaves its particle behind, so this move must not carry it along.
    source.SetPosition({400, 900, 0});

    Particle& particle = effect.System().Particles()[0];
    EXPECT_LT(glm::distance(vec2(particle.position) * effect.PixelScale(), vec2(100, 200)), 0.01f);
    particle.velocity = {600, 0, 0};
    RunFrames(10);
    const Box drawn = FlatBounds(engine->Draw());
    // Ten frames at 600 units a second are 100 units, drawn as 50 pixels: the canvas is shown at
    // half size here. The size of 40 becomes 20 for the same reason.
    EXPECT_LT(glm::distance(drawn.Center(), vec2(150, 200)), 0.01f);
    EXPECT_NEAR(drawn.Size().x, 20, 0.01f);

    // Ending the sole particle from outside ends the effect too, as its burst is spent.
    particle.remainingLifetime = 0;
    RunFrames();
    EXPECT_FALSE(effect.System().IsPlaying());
}

TEST_F(Particles, ATrailSpansTheLatestPathAndFadesBehindAStillObject) {
    const auto& camera = NewObject().SetLocalPosition({0, 0, -20}).Add<Camera>();
    auto& trail = NewObject().Add<TrailRenderer>();
    // At 0.1 units a frame, 0.09 seconds cover 5.4 steps. The step already begun is drawn whole,
    // so the trail reaches six steps back, from 2 to 1.4.
    trail.seconds = 0.09f;
    for (float step = 1; step <= 20; ++step) {
        trail.Node().SetPosition({step / 10, 0, 0});
        RunFrames();
    }
    const Box drawn = FlatBounds(engine->Draw());
    EXPECT_NEAR(drawn.min.x, camera.WorldToScreenPoint({1.4f, 0, 0}).x, 1);
    EXPECT_NEAR(drawn.max.x, camera.WorldToScreenPoint({2, 0, 0}).x, 1);
    // The object stands still, yet its old points go on ageing until there is nothing to draw.
    RunSeconds(0.3);
    EXPECT_TRUE(engine->Draw().commands.empty());
}

}  // namespace
}  // namespace mm
