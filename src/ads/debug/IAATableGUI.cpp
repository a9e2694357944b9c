/*
 * Draws a debug table on every GUI pass: a title row, a heading row, one row per ad network, then
 * a row of buttons and, when switched on, a scrolling log. OnGUI refills labelContent from the
 * controller before anything is measured, because the number of rows decides where the buttons and
 * the log go. Positions come from Cell and the widths and heights built on it, so the parts stay
 * aligned when a drag resizes the cells. Log lines arrive through static methods that look up the
 * one registered table.
 */
#include "ads/debug/IAATableGUI.h"

#include <fmt/core.h>

#include "ads/IAAController.h"
#include "engine/core/Time.h"
#include "engine/device/Devices.h"
#include "services/analytics/AnalyticsSdk.h"
#include "toolkit/singleton/Singleton.h"

namespace mm {
namespace {

// The order matters beyond the headings: column 0 holds the names in full-size text, and
// DrawButtons ties columns 1 to 4 to their formats by number.
constexpr std::array kHeaders{"Network", "Open", "Inter", "Reward", "Banner"};
// The title and the headings, so the network at index 0 is drawn in grid row 2.
constexpr size_t kHeadRows = 2;
constexpr float kLineWidth = 4;
constexpr float kInset = 2.5f;
constexpr float kNarrowestCell = 30;
constexpr size_t kCharactersPerLogRow = 65;
// A wait longer than this means that an ad is showing.
constexpr double kEndlessWait = 1000;
constexpr const char* kPlacement = "test";

}  // namespace

void IAATableGUI::Log(const std::string& text) {
    Append(text, IAALogType::Normal);
}

void IAATableGUI::LogSuccess(const std::string& text) {
    Append(text, IAALogType::Success);
}

// The report to analytics does not depend on a table, so an error can be reported even when Append
// drops the line.
void IAATableGUI::LogError(const std::string& text) {
    if (IAAController::Instance().baseConfig->EnableCrashReportDebug())
        Shared<IAnalyticsSdk>().Report("Ads", text);
    Append(text, IAALogType::Error);
}

void IAATableGUI::Append(const std::string& text, IAALogType type) {
    if (const auto table = InstanceOf<IAATableGUI>()) table->logContainer.push_back({"+ " + text, type});
}

void IAATableGUI::OnCreate() {
    // Append finds the table through this registration; until it is made, log lines are dropped.
    InstanceOf<IAATableGUI>() = this;
    controller = Node().Get<IAAController>();
}

// Keeps the cells at least 30 wide by limiting the change before any size uses it. At width 200 a
// change of -300 becomes -170, which gives width 30, height 60 - 51 = 9, text size 5 and log
// height 90.
void IAATableGUI::Resize(float widthChange) {
    widthChange = std::max(widthChange, kNarrowestCell - cellWidth);
    cellWidth += widthChange;
    cellHeight += 0.3f * widthChange;
    textSize = ToInt(cellWidth) / 6;
    logHeight = 10 * cellHeight;
}

void IAATableGUI::OnGUI(Gui& gui) {
    // Matches the row count to the networks first, since TableHeight, and with it the drag area,
    // depends on it.
    labelContent.resize(controller->networks.size());
    for (size_t row = 0; row < labelContent.size(); ++row)
        controller->networks[row]->FillGUIContent(labelContent, row);

    // Below what the safe area leaves out at the top, such as a notch.
    const float top = static_cast<float>(Screen().Size().y) - Screen().SafeArea().max.y;
    // Only a drag that is over the table's rows resizes it, so scrolling the log below leaves the
    // cells alone.
    const float drag = gui.DragDelta().x;
    if (drag != 0 && GuiRect{0, top, TableWidth(), TableHeight()}.Contains(Gui::Pointer())) Resize(drag);

    // The extra line width keeps the rightmost vertical line, which starts at TableWidth, inside
    // the group.
    gui.Group({0, top, TableWidth() + kLineWidth, LogTop() + (showLog ? logHeight : 0)}, [&] {
        DrawLines(gui);
        DrawCells(gui);
        DrawButtons(gui);
        if (showLog) DrawLog(gui);
    });
}

void IAATableGUI::DrawLines(Gui& gui) const {
    constexpr Color kLine{1, 1, 1, 0.25f};
    // Runs one past the last column to draw the right edge: six lines for five columns.
    for (size_t column = 0; column <= kHeaders.size(); ++column) {
        // The title spans all columns but the last.
        const GuiRect top = Cell(column, column > 0 && column < kHeaders.size() - 1 ? 1 : 0);
        // The length is measured from where the line starts, so those that begin under the title
        // end at the same bottom as the full ones. The added line width fills the corner with the
        // lowest horizontal line.
        gui.Solid({top.x, top.y, kLineWidth, TableHeight() + kLineWidth - top.y}, kLine);
    }
    // Above the title, above the headings, above the networks and below the last one: rows 0, 1, 2
    // and 5 for three networks.
    for (const size_t row : {size_t{0}, size_t{1}, kHeadRows, kHeadRows + labelContent.size()})
        gui.Solid({0, Cell(0, row).y, TableWidth() + kLineWidth, kLineWidth}, kLine);
}

void IAATableGUI::DrawCells(Gui& gui) {
    const GuiRect corner = Cell(kHeaders.size() - 1, 0);
    gui.Label({0, 0, corner.x, cellHeight}, "ViduzeZuzivid is disable", Style());
    if (gui.Button({corner.x + kInset, kInset, cellWidth - 2 * kInset, cellHeight - 2 * kInset}, "LOG",
                   Style()))
        showLog = !showLog;

    // Integer arithmetic: text size 33 gives 22.
    const GuiStyle small{static_cast<float>(textSize * 2 / 3)};
    for (size_t column = 0; column < kHeaders.size(); ++column) {
        gui.Label(Cell(column, 1), kHeaders[column], Style());
        for (size_t row = 0; row < labelContent.size(); ++row)
            gui.Label(Cell(column, kHeadRows + row), labelContent[row][column],
                      column == 0 ? Style() : small);
    }
}

void IAATableGUI::DrawButtons(Gui& gui) const {
    // The button starts a quarter of a cell below the table and is one cell high. LogTop lies 1.5
    // cells below the table, which leaves another quarter free.
    const auto button = [&](size_t column, const std::string& text, const std::string& name) {
        const GuiRect cell = Cell(column, kHeadRows + labelContent.size());
        return gui.Button(
            {cell.x + 0.05f * cellWidth, cell.y + 0.25f * cellHeight, 0.9f * cellWidth, cellHeight}, text,
            Style(), name);
    };
    const auto show = [&](size_t column) {
        return button(column, "Show", std::string("Show") + kHeaders[column]);
    };

    // A time of 0 lies in the past, so the countdown turns to Ready.
    if (button(0, CountdownText(), "AdInterval")) controller->nextTimeShowAds = 0;
    if (show(1)) IAAController::ShowAppOpenAds(nullptr, kPlacement);
    if (show(2)) IAAController::ShowInterstitialAds(nullptr, kPlacement);
    if (show(3)) IAAController::ShowRewardAds(nullptr, nullptr, kPlacement);
    if (show(4)) IAAController::ShowBanner(0);
}

void IAATableGUI::DrawLog(Gui& gui) {
    // Rounds up to whole rows: with cells 60 high, 65 characters take 60 and 66 take 120. The "+ "
    // that Append puts in front counts too.
    const auto heightOf = [this](const IAALog& line) {
        return cellHeight * std::ceil(static_cast<float>(line.content.size()) / kCharactersPerLogRow);
    };
    // The scroll view needs the full height before it draws, so the lines are measured once here
    // and again while drawing.
    float contentHeight = 0;
    for (const IAALog& line : logContainer)
        contentHeight += heightOf(line);

    gui.ScrollView(
        {0, LogTop(), TableWidth(), logHeight}, scrollPosition, {TableWidth(), contentHeight}, cellWidth / 6,
        [&] {
            // Indexed by IAALogType, so the order must follow the enum: white, green, red. A new
            // type needs a colour here, or at() throws.
            constexpr std::array kColors{kWhite, Rgb(0x00ff00), Rgb(0xff0000)};
            float y = 0;
            for (const IAALog& line : logContainer) {
                gui.Label({kInset, y, TableWidth() - 2 * kInset, heightOf(line)}, line.content,
                          {Style().fontSize, kColors.at(static_cast<size_t>(line.type)), {0, 0.5f}, true});
                y += heightOf(line);
            }
        });
}

// With 12.5 s left this gives "12.50", at zero or below "Ready", and above 1000 s an empty text.
std::string IAATableGUI::CountdownText() const {
    const double left = controller->nextTimeShowAds - Time::RealNow();
    if (left <= 0) return "Ready";
    return left > kEndlessWait ? "" : fmt::format("{:.2f}", left);
}

// Accepts indices one past the end, which is how the table is measured: with cells 200 wide,
// column 5 starts at 1000, the table's width.
GuiRect IAATableGUI::Cell(size_t column, size_t row) const {
    return {cellWidth * static_cast<float>(column), cellHeight * static_cast<float>(row), cellWidth,
            cellHeight};
}

float IAATableGUI::TableWidth() const {
    return Cell(kHeaders.size(), 0).x;
}

float IAATableGUI::TableHeight() const {
    return Cell(0, kHeadRows + labelContent.size()).y;
}

}  // namespace mm
