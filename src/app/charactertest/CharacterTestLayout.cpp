/*
 * Builds the character test scene from a content file. Each builder stores what it makes in the
 * fields of one CharacterDebug, which later sets up the fight from them. The buttons call that
 * component's actions through member pointers, and appear once it says that it is ready.
 */
#include "app/charactertest/CharacterTestLayout.h"

#include "app/charactertest/CharacterDebug.h"
#include "battle/arena/BattleView.h"
#include "battle/arena/RPGMapGraphicMove.h"
#include "battle/bodies/UnitGraphic.h"
#include "battle/effects/EffectsLayout.h"
#include "battle/effects/UnitGUI.h"
#include "battle/scene/BattleSettings.h"
#include "battle/units/PlayerController.h"
#include "engine/core/ScopeGuard.h"
#include "model/content/ContentLoader.h"
#include "model/hero/HeroInfo.h"
#include "toolkit/audio/AudioManager.h"
#include "widgets/theme/Theme.h"

namespace mm {
namespace {

using Action = Task<> (CharacterDebug::*)();

// The file holds ids as numbers but the store goes by strings, so an id of 7 asks for the asset
// named "7".
template <class T>
T& Authored(const Json& id) {
    return Shared<AssetStore>().Get<T>(std::to_string(id.As<int>()));
}

void AddArena(CharacterDebug& test, const Json& file) {
    auto& camera = test.Node().AddChild("Camera").Add<Camera>();
    battleview::Apply(camera);
    test.graphicMove = Shared<AssetStore>()
                           .Instantiate(file["arena"].As<std::string>(), test.Node())
                           .Get<RPGMapGraphicMove>();
    // The sky is scaled to this camera, so the battle's view has to be applied to it first.
    test.graphicMove->UpdateSkyScale(camera);
    AddBattleEffects(test.Node());
}

void AddHero(CharacterDebug& test, const Json& file) {
    const auto& hero = Authored<HeroInfo>(file["hero"]);
    SceneObject& object = test.Node().AddChild("Hero");
    // The graphic goes under the hero's own object, because Enlist searches that object's children
    // for the body.
    Shared<AssetStore>().Instantiate(hero.graphic, object);
    test.heroId = hero.id;
    test.playerController = object.Add<PlayerController>();
    test.guiPlayer = Instantiate(test.Node(), "Hero's Bar", BuildHeroBar);
    Read(file["gear"], test.gear);
    for (const Json& card : file["cards"].Items())
        test.cards.emplace_back(Authored<CardModifier>(card));
}

void AddEnemies(CharacterDebug& test, const Json& file) {
    SceneObject& container = test.Node().AddChild("Enemies");
    for (const Json& enemy : content::RequireItems(file["enemies"])) {
        SceneObject& object = container.AddChild("Enemy");
        Shared<AssetStore>().Instantiate(enemy["graphic"].As<std::string>(), object);
        // The braces follow the order of Enemy's fields: controller, bar, attributes, slot. The
        // bar hangs under the test's node, apart from the enemy's object.
        test.enemies.push_back({object.Add<UnitController>(), Instantiate(test.Node(), "Bar", BuildEnemyBar),
                                content::ReadAttributes(enemy["attributes"]), enemy["slot"].As<int>()});
    }
}

// One action at a time: the buttons rest until it has ended.
Task<> Perform(CanvasGroup& buttons, Ref<CharacterDebug> test, Action action) {
    buttons.SetInteractable(false);
    // The guard lives in the coroutine's frame, so it lasts through the wait and wakes the buttons
    // on each way out, also when the action throws.
    const ScopeGuard wake([&] { buttons.SetInteractable(true); });
    co_await (*test.*action)();
}

void AddControls(SceneObject& root, CharacterDebug& test) {
    SceneObject& screen = theme::ScreenCanvas(root);
    theme::Text(screen, "Character Test", theme::kTitle).At(at::Top, 0, -60);
    const auto grid = theme::Grid(screen, 3, {330, 130}).At(at::Bottom, 0, 60).Hidden();
    // SetUp takes at least one frame, and a press before its end would act on units without teams
    // or stats. The grid therefore starts hidden.
    test.onReady.Subscribe(grid.Node(), [&shown = grid.Node()] { shown.SetActive(true); });

    CanvasGroup& buttons = grid.Fader();
    const auto add = [&](std::string name, std::string_view text, theme::ButtonStyle style, Action action) {
        // The handler outlives this function. The group and the test belong to the scene and may
        // be captured by reference, but the action is a local parameter and has to be copied.
        theme::Button(grid, std::move(name), text, style).OnClick(test, [&, action] {
            return Perform(buttons, test, action);
        });
    };
    add("PlayerMove", "Hero acts", theme::Go, &CharacterDebug::PlayerMove);
    add("EnemyMove", "Enemy acts", theme::Danger, &CharacterDebug::EnemyMove);
    add("NextWave", "Next wave", theme::Gold, &CharacterDebug::NextWave);
    add("SetPosition", "To slots", theme::Plain, &CharacterDebug::SetPosition);
    add("MoveIn", "Walk in", theme::Plain, &CharacterDebug::MoveIn);
}

}  // namespace

void BuildCharacterTestScene(SceneObject& scene) {
    const Json file = Json::LoadAsset("content/character_test.json");
    // The managers' scene is not loaded for this test, so it needs an audio manager of its own.
    AddAudioManager(scene);
    // The scene is still inactive here. Creating the component starts SetUp, which must not happen
    // until the lines below have filled its fields.
    auto& test = scene.AddChild("Test").Add<CharacterDebug>();
    test.timeConfig = BattleSettings::Load().time;
    AddArena(test, file);
    AddHero(test, file);
    AddEnemies(test, file);
    AddControls(scene.AddChild("Controls"), test);
}

}  // namespace mm
