/*
 * Moves a camera along a row of islands, making each island when it is first needed. A drag runs
 * through BeginDraw, Draw and EndDraw, which picks an island, starts the snap and tells the page.
 * Those steps own the camera's x, while LateUpdate owns its height, depth and field of view, so
 * fitting the view to the page's frame does not disturb a drag.
 */
#include "menu/home/MainMenuMap.h"

#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/device/Devices.h"
#include "engine/tween/Tween.h"
#include "model/chapter/ChapterDatabase.h"

namespace mm {
namespace {

constexpr float kNarrowAspect = 9.0f / 19, kWideAspect = 3.0f / 4;
constexpr float kWideFieldOfView = 25;
constexpr float kSnapSeconds = 0.125f;

float ShareOfWidth(const PointerEvent& pointer) {
    return pointer.position.x / static_cast<float>(Screen().Size().x);
}

}  // namespace

float MainMenuMap::FieldOfView(float aspect) {
    return Lerp(kNarrowFieldOfView, kWideFieldOfView,
                Clamp01((aspect - kNarrowAspect) / (kWideAspect - kNarrowAspect)));
}

// The current index starts at 0: at index 3 there are 4 islands, or 5 once all chapters are
// cleared.
int MainMenuMap::TotalMap() {
    const auto& chapters = Shared<ChapterDatabase>();
    return chapters.CurrentIndex() + (chapters.IsMax() ? 2 : 1);
}

void MainMenuMap::OnStart() {
    mapCamera->fieldOfView = FieldOfView(mapCamera->Aspect());
    // Taken before LateUpdate first lowers the camera, since every later fit is measured from
    // here.
    cameraHome = mapCamera->Node().LocalPosition();
    UpdateBackgroundScale();
}

// Takes the greater of two heights: the least width divided by the aspect, and the least height
// scaled up by the frame's share of the screen. If the frame covers 1000 of 2000 pixels, 7.8 units
// inside it need 15.6 over the whole screen.
void MainMenuMap::LateUpdate() {
    if (!frame || !frame->Node().IsActiveInHierarchy() || focusDistance <= 0) return;
    const Box box = frame->WorldBox();
    const float screen = static_cast<float>(Screen().Size().y);
    if (box.IsEmpty() || screen <= 0) return;
    // The height seen at the focus, and how far above the screen's middle the focus is to show.
    const float height = std::max(leastView.x / mapCamera->Aspect(), leastView.y * screen / box.Size().y);
    // A frame centred at 1100 of 2000 pixels with a height of 20 gives a lift of 1. Lowering the
    // camera by that much makes the focus appear higher.
    const float lift = (box.Center().y / screen - 0.5f) * height;
    const float fieldOfView = 2 * glm::degrees(std::atan(height / 2 / focusDistance));
    const vec3 lowered = cameraHome - mapCamera->Node().LocalRotation() * kUp * lift;
    const vec3 fitted{CameraX(), lowered.y, lowered.z};
    // Most frames nothing has moved, and the camera's subtree keeps its matrices.
    if (fieldOfView == mapCamera->fieldOfView && fitted == mapCamera->Node().LocalPosition()) return;
    mapCamera->fieldOfView = fieldOfView;
    mapCamera->Node().SetLocalPosition(fitted);
    UpdateBackgroundScale();
}

void MainMenuMap::UpdateBackgroundScale() {
    // The height seen at the sky's distance. The sky is scaled evenly, so the longer side of the
    // view decides.
    const float height =
        2 * backgroundTransform->LocalPosition().z * std::tan(glm::radians(mapCamera->fieldOfView / 2));
    backgroundTransform->SetLocalScale(std::max(height, mapCamera->Aspect() * height));
}

SceneObject& MainMenuMap::Island(int index) {
    // The count can grow as chapters are reached; islands already made keep their places. An index
    // outside the count makes at() throw.
    islands.resize(static_cast<size_t>(TotalMap()));
    Ref<SceneObject>& island = islands.at(static_cast<size_t>(index));
    if (!island) {
        const auto& chapters = Shared<ChapterDatabase>();
        island = index < chapters.TotalThemes()
                     ? Shared<AssetStore>().Instantiate(chapters.Theme(index).mainMenuObject, Node(), false)
                     : *comingSoon;
        island->SetLocalPosition(kRight * snapLength * static_cast<float>(index));
    }
    return *island;
}

void MainMenuMap::OpenThemeGraphic(int index) {
    tween::Kill(mapCamera->Node());
    currentIsland = index;
    mapCamera->Node().SetLocalPosition(CameraAt(snapLength * static_cast<float>(index)));
    ShowIslands(0);
}

// Asks Island only for those to be shown, as it would also make the distant ones; those are hidden
// if they exist.
void MainMenuMap::ShowIslands(int neighbours) {
    for (int index = 0; index < TotalMap(); ++index) {
        if (std::abs(index - currentIsland) <= neighbours)
            Island(index).SetActive(true);
        else if (const auto at = static_cast<size_t>(index); at < islands.size() && islands[at])
            islands[at]->SetActive(false);
    }
}

// Keeps the height and depth that LateUpdate has fitted.
vec3 MainMenuMap::CameraAt(float x) const {
    vec3 position = mapCamera->Node().LocalPosition();
    position.x = x;
    return position;
}

void MainMenuMap::BeginDraw(const PointerEvent& pointer) {
    // A snap that ended now would hide the neighbours again.
    tween::Kill(mapCamera->Node());
    ShowIslands(1);
    isDragging = true;
    lastPointerPositionX = ShareOfWidth(pointer);
}

void MainMenuMap::Draw(const PointerEvent& pointer) {
    if (!isDragging) return;
    const float dragged = ShareOfWidth(pointer) - lastPointerPositionX;
    lastPointerPositionX = ShareOfWidth(pointer);
    // The camera moves against the finger, so the islands follow it. A tenth of the width in a
    // frame of 1/60 s moves it 0.1 * 900 / 60 = 1.5 units.
    const float x = CameraX() - dragged * speedMove * Time::Delta();
    const float last = snapLength * static_cast<float>(TotalMap() - 1);
    mapCamera->Node().SetLocalPosition(CameraAt(std::clamp(x, -offsetLength, last + offsetLength)));
}

void MainMenuMap::EndDraw(const PointerEvent& pointer) {
    isDragging = false;
    // Leans towards the swipe: going left from island 0, the camera passes to island 1 beyond x =
    // 4.25 instead of 7.5.
    const float bias = pointer.position.x < pointer.pressPosition.x ? offsetDirection : -offsetDirection;
    const int nearest = ToInt(std::ceil((CameraX() + bias - snapLength / 2) / snapLength));
    currentIsland = std::clamp(nearest, 0, TotalMap() - 1);

    // Shown again around the newly chosen island, so that its neighbours stay visible until the
    // snap is over.
    ShowIslands(1);
    tween::LocalMove(mapCamera->Node(), CameraAt(snapLength * static_cast<float>(currentIsland)),
                     kSnapSeconds)
        .OnComplete([this] { ShowIslands(0); });
    themeGraphicChange->ChangeThemeGraphic(currentIsland);
}

}  // namespace mm
