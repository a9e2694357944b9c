/*
 * Builds a whole battle inside a test: it registers the content, makes a chapter from nested lists
 * of foes, loads it into a scene and steps frames until a turn or a screen has come. `Load` or
 * `Face` must run before `hero`, `foes` or `battle` are used, and a further call replaces the
 * earlier battle. The screens that the flow opens are noted by name with their data, so a test can
 * wait for one and answer it.
 */
#pragma once

#include <deque>

#include "battle/arena/ArenaLayout.h"
#include "battle/arena/BattleView.h"
#include "battle/bodies/BodyLayout.h"
#include "battle/bodies/UnitGraphic.h"
#include "battle/effects/RPGTextGUIManager.h"
#include "battle/match/RPGGamePlayManager.h"
#include "battle/scene/GamePlayLayout.h"
#include "battle/units/PlayerController.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "flow/RoutemarkRuntimeController.h"
#include "flow/events/FlowObservable.h"
#include "model/Elements.h"
#include "model/hero/Hero.h"
#include "support/ModelTest.h"

namespace mm {

// A fight with the shipped bodies, but with a chapter and stats of the test's own. The end screens are empty.
class BattleTest : public ModelTest {
protected:
    using enum StatsType;
    using Stats = std::vector<StatsAttribute>;
    using Texts = std::vector<std::string>;

    // These ids are looked up with `Authored`, so heroes with them must exist in the content.
    static constexpr int kArcher = 818001;
    static constexpr int kLumberjack = 818002;
    static constexpr int kGunner = 818003;

    struct Foe {
        std::string body = "skeleton";
        Stats stats{{HP, 10}};
        bool isBoss = false;
    };
    using Match = std::vector<Foe>;
    using Wave = std::vector<Match>;

    BattleTest() {
        LoadGame();
        AssetStore& store = Shared<AssetStore>();
        RegisterElements(store);
        RegisterArenas(store);
        RegisterBodies(store);
        NoteScreen<RPGWinGameElement>("win");
        NoteScreen<RPGLoseGameElement>("lose");
        NoteScreen<PopupReviveElement>("revive");
        NoteScreen<PopupPauseElement>("pause");
        Instantiate(NewObject(), "Flow", [](SceneObject& root) {
            auto& controller = root.Add<RoutemarkRuntimeController>();
            controller.elementContainer = controller.uiElementContainer = root;
        });
    }

    // Sets a chapter up, in place of any before it. Nobody moves yet.
    void Load(int heroId, const Stats& heroStats, const std::vector<Wave>& waves, int chapterIndex = 0) {
        // The frame that follows lets the old scene go, and the screens it opened are forgotten,
        // before the new one is built.
        if (battle) battle->Node().SceneRoot().Destroy();
        RunFrames();
        screens.clear();
        Shared<Hero>().ChangeHero(Authored<HeroInfo>(heroId), 1);
        Shared<Hero>().DebugLoad(heroStats);

        SceneObject& scene = Shared<World>().AddScene("Battle");
        auto& camera = scene.AddChild("Camera").Add<Camera>();
        battleview::Apply(camera);
        battle = BuildBattle(scene, camera);
        hero = battle->player;
        scene.SetActive(true);
        const Task<> setUp = battle->SetData(MakeChapter(waves), chapterIndex);
        ASSERT_TRUE(RunUntil([&] { return !setUp.IsRunning(); }));
        // The enemies of the first match. The list is not taken again, so a test that goes on to
        // later matches asks `battle` for the current ones.
        foes = battle->Teams().GetEnemies();
    }

    // A single match whose enemies stand on their slots.
    void Face(int heroId, const Stats& heroStats, const Match& match) {
        Load(heroId, heroStats, {{match}});
        // Takes away the graphic's offset from its controller, so the body stands where the
        // controller is.
        for (const auto& foe : foes)
            foe->Graphic().Node().SetLocalPosition(vec3(0));
    }

    // Gives the damage that each enemy took.
    std::vector<float> Turn(UnitController& unit) {
        // Filled with the health before the turn, from which the health after it is taken, in the
        // order of `foes`.
        std::vector<float> damage;
        for (const auto& foe : foes)
            damage.push_back(Health(*foe));
        const Task<> turn = unit.Action();
        EXPECT_TRUE(RunUntil([&] { return !turn.IsRunning(); }));
        for (size_t i = 0; i < foes.size(); ++i)
            damage[i] -= Health(*foes[i]);
        return damage;
    }

    // Gives the next screen that the battle opens.
    std::string NextScreen(double seconds = 120) {
        EXPECT_TRUE(RunUntil([&] { return !screens.empty(); }, seconds));
        // Takes the first screen and drops the others noted so far. When the time runs out, the
        // check fails and the name is empty.
        return screens.empty() ? "" : std::exchange(screens, {}).front();
    }

    static float Health(const UnitController& unit) { return unit.GetStatsValue(HP); }

    // The numbers and words that are in the air, the oldest first.
    static Texts Floating() {
        Texts texts;
        for (const Label* label : Shared<RPGTextGUIManager>().display->Node().FindAllInChildren<Label>())
            if (label->IsLive()) texts.push_back(label->PlainText());
        return texts;
    }

    Ref<RPGGamePlayManager> battle;
    Ref<PlayerController> hero;
    Units foes;
    Texts screens;
    // Of the last screen.
    std::any payload;
    // Listeners end with it.
    Object listener;

private:
    template <class Element>
    void NoteScreen(std::string name) {
        RegisterElementContent<Element>(Shared<AssetStore>(), [](SceneObject&) {});
        // `name` is copied into the listener, which runs long after this call has returned. Names
        // pile up in order, while `payload` keeps just the latest data.
        FlowObservable::Event<Element>().OnActiveWithData.Subscribe(listener,
                                                                    [this, name](const std::any& data) {
                                                                        screens.push_back(name);
                                                                        payload = data;
                                                                    });
    }

    ChapterData& MakeChapter(const std::vector<Wave>& waves) {
        // The theme comes from a shipped chapter, so its arena is one that exists; the fixed coins
        // and experience let tests expect exact rewards.
        chapter.theme = Authored<ChapterData>(ChapterData::kFirstId).theme;
        chapter.coinBase = 101;
        chapter.expBase = 50;
        chapter.waves.clear();
        for (const Wave& wave : waves) {
            auto& matches = chapter.waves.emplace_back().matches;
            for (const Match& match : wave)
                matches.push_back(MakeMatch(match));
        }
        return chapter;
    }

    EnemyMatch MakeMatch(const Match& match) {
        EnemyMatch made;
        for (const Foe& foe : match) {
            UnitInfo& info = infos.emplace_back();
            info.graphic = "unit/" + foe.body;
            info.baseAttributes = foe.stats;
            info.isBoss = foe.isBoss;
            // One boss makes it a boss match for all.
            made.isBossWave |= foe.isBoss;
            made.enemies.push_back({info, 1, static_cast<int>(made.enemies.size())});
        }
        return made;
    }

    // Handed to the battle by reference, so it is a member that outlasts `Load`; the next call
    // fills it again.
    ChapterData chapter;
    // A deque keeps references to earlier elements valid while it grows, which a vector would not,
    // so a match can go on pointing at its infos.
    std::deque<UnitInfo> infos;
};

}  // namespace mm
