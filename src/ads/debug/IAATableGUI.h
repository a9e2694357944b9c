#pragma once

#include <string>
#include <vector>

#include "ads/AdsNetworkManager.h"
#include "engine/gui/Gui.h"

namespace mm {

class IAAController;

// A developer's table of every network's slots, with buttons that request each format. It stands on the ad
// controller's object; a sideways drag inside it changes its size.
class IAATableGUI final : public GuiBehaviour {
public:
    // Add a line to the log view, if there is a table.
    static void Log(const std::string& text);
    static void LogSuccess(const std::string& text);
    static void LogError(const std::string& text);

    // The other sizes follow the cells' width.
    void Resize(float widthChange);
    void OnGUI(Gui& gui) override;

    float cellWidth = 200;
    float cellHeight = 60;
    int textSize = 33;
    float logHeight = 600;

private:
    enum class IAALogType { Normal, Success, Error };
    struct IAALog {
        std::string content;
        IAALogType type;
    };

    static void Append(const std::string& text, IAALogType type);

    void OnCreate() override;
    void DrawLines(Gui& gui) const;
    void DrawCells(Gui& gui);
    void DrawButtons(Gui& gui) const;
    void DrawLog(Gui& gui);
    std::string CountdownText() const;

    GuiStyle Style() const { return {static_cast<float>(textSize)}; }
    GuiRect Cell(size_t column, size_t row) const;
    float TableWidth() const;
    // Down to the buttons, and down to the log.
    float TableHeight() const;
    float LogTop() const { return TableHeight() + 1.5f * cellHeight; }

    Ref<IAAController> controller;
    std::vector<AdsNetworkManager::TableRow> labelContent;
    std::vector<IAALog> logContainer;
    bool showLog = false;
    vec2 scrollPosition{0};
};

}  // namespace mm
