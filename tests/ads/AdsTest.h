#pragma once

#include "ads/AdsLayout.h"
#include "ads/IAAController.h"
#include "ads/MainThreadDispatcher.h"
#include "ads/consent/DirectAdsConsent.h"
#include "engine/ui/Ui.h"
#include "services/LocalServices.h"
#include "services/ads/local/LocalAdSource.h"
#include "support/EngineTest.h"

namespace mm {

// The shipped network table on the local providers, started as the boot starts it.
class AdsTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    static LocalAdSettings& Providers() { return Shared<LocalAdSettings>(); }

    // The networks start in the next frame, so the controller may still be changed.
    static IAAController& Boot() {
        MainThreadDispatcher::Initialization();
        ProvideLocalServices();
        IAAController& controller = AddAdController(NewObject());
        IAAController::RegisterConsent(Shared<DirectAdsConsent>());
        return controller;
    }

    void BootAndLoad() {
        Boot();
        RunSeconds(4);
    }

    void RequestReward() {
        IAAController::ShowRewardAds([this] { ++closes; }, [this] { ++rewards; }, "revive");
    }

    static std::optional<vec2> FindControl(std::string_view name) {
        for (const auto& control : Shared<Ui>().ReachableControls())
            if (control.name == name) return control.position;
        return std::nullopt;
    }

    static bool Shows(std::string_view part) {
        return std::ranges::any_of(Shared<Ui>().VisibleTexts(), [&](const auto& label) {
            return label.text.find(part) != std::string::npos;
        });
    }

    // Taps the control and lets the reports arrive.
    void Press(std::string_view name) {
        const auto position = FindControl(name);
        ASSERT_TRUE(position) << name;
        Tap(*position);
        RunSeconds(0.2);
    }

    int closes = 0;
    int rewards = 0;
};

}  // namespace mm
