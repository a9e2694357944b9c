/*
 * Renders exhibits described on the command line and joins them into one image. Each row argument
 * is parsed into cells, and all of them are placed before anything is drawn, because the sheet is
 * allocated once at its final size. Each cell is then staged alone in the persistent world, drawn
 * offscreen, captured, and its middle copied onto the sheet.
 */
#include <fmt/core.h>

#include <span>

#include "Exhibit.h"
#include "engine/Engine.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/device/VirtualDevices.h"
#include "engine/scene/World.h"
#include "host/Window.h"
#include "host/gl/GlRenderer.h"

namespace mm {
namespace {

constexpr std::string_view kUsage = R"(usage: viewer SHEET.png ROW...
Draws art from its text files onto one sheet. A row is one argument made of these words:
  model=KEY  skin=NAME|all  clip=NAME|all  clips=KEY (else the model's key)  hit=0..1
  effect=KEY (in the world)  ui=KEY (an effect in the UI)  skeleton=KEY
  time=SECONDS  frames=N (spread over the clip, or over `time`)
  yaw=140 (180 faces you)  pitch=25  height=2.6 (units seen)  focus=HEIGHT  bg=#rrggbb  width=240  tall=300
Several values with commas between them make several cells: "model=heroes/archer yaw=90,180,270".)";

// Cells are cut from the middle of a phone's screen, so that outlines and detail are as in the game.
constexpr ivec2 kScreenSize{540, 1170};
constexpr int kWidestSheet = 1920;

size_t CountTriangles(const DrawList& list) {
    size_t corners = 0;
    // A mesh with exactly one bounds entry counts once per pose, any other mesh once per batch: 36
    // indices in 5 poses give 60 triangles or 12.
    for (const DrawList::Command& command : list.commands)
        if (const auto* batch = std::get_if<DrawList::MeshBatch>(&command))
            corners += batch->mesh->indices.size() * (batch->mesh->bounds.size() == 1 ? batch->poseCount : 1);
    return corners / 3;
}

struct Cell {
    Exhibit exhibit;
    // From the sheet's top left corner.
    ivec2 corner;
    // Also true for a cell that wrapped onto a new line, since it is set wherever x is 0.
    bool startsRow;
};

// `sheetSize` must come in as zero; it grows to enclose every cell and doubles as the y of the
// next free line.
std::vector<Cell> LayOut(std::span<char*> rows, ivec2& sheetSize) {
    std::vector<Cell> cells;
    for (const char* row : rows) {
        ivec2 corner{0, sheetSize.y};
        for (const Exhibit& exhibit : Exhibit::Parse(row)) {
            const ivec2 size = exhibit.CellSize();
            // Eight cells of 240 fill 1920 exactly and the ninth wraps. A single cell wider than
            // the limit still gets placed, and widens the sheet.
            if (corner.x + size.x > kWidestSheet) corner = {0, sheetSize.y};
            cells.push_back({exhibit, corner, corner.x == 0});
            sheetSize = glm::max(sheetSize, corner + size);
            corner.x += size.x;
        }
    }
    return cells;
}

void Run(const std::string& path, std::span<char*> rows) {
    Window window(Window::Kind::Offscreen, kScreenSize);
    VirtualOperatingSystem os;
    const TemporaryFolder data;
    GlRenderer renderer;
    Engine engine(window, os, {.dataFolder = data.Path()});

    ivec2 sheetSize{0};
    const std::vector<Cell> cells = LayOut(rows, sheetSize);
    Screenshot sheet(sheetSize);
    for (const auto& [exhibit, corner, startsRow] : cells) {
        SceneObject& root = Shared<World>().Persistent().AddChild("Exhibit");
        exhibit.Stage(root, engine);
        const DrawList& list = engine.Draw();
        if (const size_t count = CountTriangles(list); startsRow && count > 0)
            fmt::print("{} triangles\n", count);
        renderer.Draw(list);
        root.Destroy();

        Screenshot shot = renderer.Capture();
        const ivec2 size = exhibit.CellSize();
        // Corners count down from the top but image rows count up from the bottom, so y is
        // flipped: on a sheet 600 high, a 300 tall cell at corner y 0 lands at y 300.
        const ivec2 from = (shot.size - size) / 2, to{corner.x, sheetSize.y - corner.y - size.y};
        for (int y = 0; y < size.y; ++y)
            std::copy_n(&shot.At(from + ivec2(0, y)), size.x, &sheet.At(to + ivec2(0, y)));
    }
    sheet.Save(path);
}

}  // namespace
}  // namespace mm

int main(int count, char** arguments) {
    try {
        if (count < 3) throw std::invalid_argument(std::string(mm::kUsage));
        mm::Run(arguments[1], {arguments + 2, static_cast<size_t>(count - 2)});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
