#pragma once

#include "flow/views/RoutemarkUICanvas.h"
#include "menu/deck/CardPreview.h"

namespace mm {

// Lists every card that a hero can be dealt, each once.
class PopupHeroDeckView final : public RoutemarkUICanvas {
public:
    Prefab<CardPreview> cardPrefab;
    Ref<SceneObject> cardContainer;
    // Its own canvas lifts it over the cards and out of the list's mask.
    Ref<CardPreviewInfo> previewInfo;

    void OnActiveWithData(const std::any& payload) override;

private:
    void SetUpCanvas() override;

    std::vector<Ref<CardModifier>> listed;
};

void BuildPopupHeroDeck(SceneObject& root);

}  // namespace mm
