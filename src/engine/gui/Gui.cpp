/*
 * Runs an immediate-mode GUI on top of ImGui. RunPass hands the frame's input to ImGui and calls
 * OnGUI on the listed behaviours; these open a frame with Group or Window and place widgets in it
 * by rectangle. Draw then copies the triangles that the last pass left in ImGui into a DrawList.
 * GUI points have y running down from the top, while screen, input and DrawList have it running
 * up, and FlipY converts between them. Each pass also lists afresh the texts and controls in view,
 * with their centres in screen pixels.
 */
#include "engine/gui/Gui.h"

#include <imgui.h>

#include "engine/core/Files.h"
#include "engine/core/ScopeGuard.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/device/Devices.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"

namespace mm {
namespace {

// The size at which the typeface is baked; every other size is scaled from it.
constexpr float kBakedFontSize = 40;
// A baked line is this much higher than the size that a style names.
constexpr float kLinePerSize = 1.25f;
// In bytes, not characters; TextField cuts longer text when it fills its buffer.
constexpr size_t kLongestInput = 64;

ImVec2 Im(vec2 v) {
    return {v.x, v.y};
}
vec2 Vec(ImVec2 v) {
    return {v.x, v.y};
}
ImVec4 Im(Color c) {
    return {c.r, c.g, c.b, c.a};
}

vec2 FlipY(vec2 point) {
    return {point.x, static_cast<float>(Screen().Size().y) - point.y};
}

void ApplySkin(ImGuiStyle& skin) {
    skin.WindowPadding = skin.WindowMinSize = {1, 1};
    skin.FrameRounding = skin.ScrollbarRounding = 5;
    for (const auto& [part, color] : {std::pair{ImGuiCol_WindowBg, Rgb(0x14162e, 0.97f)},
                                      {ImGuiCol_Border, Rgb(0x7f8cd9)},
                                      {ImGuiCol_FrameBg, Rgb(0x3a3f66)},
                                      {ImGuiCol_Button, Rgb(0x4555ad)},
                                      {ImGuiCol_ButtonHovered, Rgb(0x4555ad)},
                                      {ImGuiCol_ButtonActive, Rgb(0x3fa9ff)}})
        skin.Colors[part] = Im(color);
}

void Feed(ImGuiIO& io, const Input& input) {
    io.DisplaySize = Im(vec2(Screen().Size()));
    // ImGui wants a time step above 0, but RealDelta is 0 until the first Advance.
    io.DeltaTime = std::max(Time::RealDelta(), 1e-4f);
    io.MousePos = Im(Gui::Pointer());
    io.MouseDown[0] = input.IsHeld();
    io.MouseWheel = input.WheelNotches();
    io.KeysDown[ImGuiKey_Backspace] = input.WasKeyPressed(input::Key::Backspace);
    io.AddInputCharactersUTF8(input.TypedText().c_str());
}

}  // namespace

struct Gui::Backend {
    Backend() {
        ImGuiIO& io = ImGui::GetIO();
        // Without these names ImGui writes no settings or log file.
        io.IniFilename = io.LogFilename = nullptr;
        // Maps the key to itself, so that Feed can index KeysDown with ImGui's own key.
        io.KeyMap[ImGuiKey_Backspace] = ImGuiKey_Backspace;
        io.Fonts->AddFontFromFileTTF(AssetPath("typeface.otf").c_str(), kBakedFontSize);
        ApplySkin(ImGui::GetStyle());

        unsigned char* coverage = nullptr;
        io.Fonts->GetTexDataAsAlpha8(&coverage, &font.size.x, &font.size.y);
        // Each coverage byte is repeated for every byte of a pixel, which makes white
        // premultiplied by its coverage: 128 becomes 128 in all channels.
        for (int texel = 0; texel < font.size.x * font.size.y; ++texel)
            font.pixels.insert(font.pixels.end(), sizeof(PackedColor), coverage[texel]);
        font.levels = 2;
    }

    // Initialized before the constructor's body runs, so GetIO there finds a context. Draw unpacks
    // the members in this order.
    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context{ImGui::CreateContext(),
                                                                   ImGui::DestroyContext};
    Texture font;
    std::vector<Vertex2D> corners;
    std::vector<std::uint32_t> triangles;
};

void GuiBehaviour::OnEnable() {
    auto& known = Shared<Gui>().behaviours;
    // A behaviour that is enabled again before a pass has dropped it must not be listed, and so
    // drawn, twice.
    if (std::ranges::find(known, Ref(*this)) == known.end()) known.emplace_back(this);
}

Gui::Gui() : backend(std::make_unique<Backend>()) {}

Gui::~Gui() = default;

void Gui::Group(GuiRect rect, const Content& content) {
    // `rect` is a copy here, so the position that OpenFrame writes back does not reach the caller.
    OpenFrame(rect, false, content);
}

void Gui::Window(GuiRect& rect, const Content& content) {
    OpenFrame(rect, true, content);
}

void Gui::OpenFrame(GuiRect& rect, bool isMovable, const Content& content) {
    // A movable window takes the caller's position only when it appears. After that ImGui moves it
    // as it is dragged, and the lines below report the new place back.
    ImGui::SetNextWindowPos(Im(rect.Corner()), isMovable ? ImGuiCond_Appearing : ImGuiCond_Always);
    ImGui::SetNextWindowSize(Im(rect.Size()));
    ImGui::Begin(fmt::format("{}", drawing).c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoScrollWithMouse |
                     (isMovable ? 0 : ImGuiWindowFlags_NoMove));
    // ImGui needs an End for every Begin, also when `content` throws.
    const ScopeGuard close(ImGui::End);
    rect.x = ImGui::GetWindowPos().x;
    rect.y = ImGui::GetWindowPos().y;
    content();
}

void Gui::ScrollView(GuiRect rect, vec2& scrollPosition, vec2 contentSize, float barWidth,
                     const Content& content) {
    ImGui::SetCursorPos(Im(rect.Corner()));
    // ImGui multiplies a child window's font scale by its parent's, so the parent returns to 1
    // before MoveTo sets a scale inside the child.
    ImGui::SetWindowFontScale(1);
    ImGui::GetStyle().ScrollbarSize = barWidth;
    ImGui::SetNextWindowContentSize(Im(contentSize));
    ImGui::BeginChild("scroll", Im(rect.Size()), false, ImGuiWindowFlags_NoMove);
    const ScopeGuard close(ImGui::EndChild);
    // The caller's position counts only when the view appears, and only its y. From then on ImGui
    // holds the scrolling and the caller's value is overwritten.
    if (ImGui::IsWindowAppearing()) ImGui::SetScrollY(scrollPosition.y);
    scrollPosition = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    content();
}

void Gui::Solid(GuiRect rect, Color color) {
    const vec2 corner = MoveTo(rect);
    ImGui::GetWindowDrawList()->AddRectFilled(Im(corner), Im(corner + rect.Size()), ImColor(Im(color)));
}

void Gui::Label(GuiRect rect, std::string_view text, const GuiStyle& style) {
    if (text.empty()) return;
    const vec2 corner = MoveTo(rect, style);
    const float wrapWidth = style.wordWrap ? rect.width : 0;
    // Measured after MoveTo, which sets the font scale that this depends on.
    const vec2 size = Vec(ImGui::CalcTextSize(text.begin(), text.end(), false, wrapWidth));
    // Alignment is the share of the spare room that goes before the text: 60 wide in a rectangle
    // of 100, 0.5 leaves 20 on the left.
    ImGui::GetWindowDrawList()->AddText(nullptr, 0, Im(corner + (rect.Size() - size) * style.alignment),
                                        ImColor(Im(style.color)), text.begin(), text.end(), wrapWidth);
    Sight(texts, {}, text, corner + rect.Size() / 2.0f);
}

bool Gui::Button(GuiRect rect, std::string_view text, const GuiStyle& style, std::string_view name) {
    const vec2 center = MoveTo(rect) + rect.Size() / 2.0f;
    // Known by its place, so that its text may change under the finger.
    const bool clicked = ImGui::Button(fmt::format("##{},{}", rect.x, rect.y).c_str(), Im(rect.Size()));
    // The button itself is drawn without text; Label moves back to the same rectangle and draws
    // over it.
    Label(rect, text, style);
    Sight(controls, name.empty() ? text : name, text, center);
    return clicked;
}

void Gui::TextField(GuiRect rect, std::string& text, const GuiStyle& style, std::string_view name) {
    const vec2 center = MoveTo(rect, style) + rect.Size() / 2.0f;
    // The extra byte keeps the longest text zero-terminated.
    std::array<char, kLongestInput + 1> buffer{};
    text.copy(buffer.data(), kLongestInput);
    const float margin = (rect.height - ImGui::GetFontSize()) / 2;
    // Centres the line: a height of 40 and a font size of 20 leave 10 above and below.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {std::min(margin, style.fontSize), margin});
    ImGui::SetNextItemWidth(rect.width);
    if (ImGui::InputText(fmt::format("##{}", name).c_str(), buffer.data(), buffer.size()))
        text = buffer.data();
    ImGui::PopStyleVar();
    Sight(controls, name, text, center);
}

void Gui::FocusNext() {
    ImGui::SetKeyboardFocusHere();
}

vec2 Gui::Pointer() {
    return FlipY(Shared<Input>().Pointer());
}

vec2 Gui::DragDelta() const {
    const Input& input = Shared<Input>();
    // In the frame of the press the pointer may have jumped from where the last touch ended, which
    // is no drag.
    return input.IsHeld() && !input.WasPressed() ? Vec(ImGui::GetIO().MouseDelta) : vec2(0);
}

void Gui::RunPass() {
    texts.clear();
    controls.clear();
    // Disabled behaviours leave the list here and come back through OnEnable.
    std::erase_if(behaviours, [](const auto& behaviour) { return !behaviour || !behaviour->IsLive(); });
    // One empty pass clears the picture, and then there is nothing to do.
    if (std::exchange(isIdle, behaviours.empty()) && isIdle) return;
    Feed(ImGui::GetIO(), Shared<Input>());
    ImGui::NewFrame();
    // What covers the whole game covers this too. By index: a click may add a behaviour.
    for (size_t i = 0; i < behaviours.size() && !Shared<Input>().IsCaptured(); ++i) {
        // Refers to the behaviour and not to its list entry, so it still holds when OnGUI makes
        // the list grow.
        GuiBehaviour& behaviour = *behaviours[i];
        drawing = &behaviour;
        Guarded([&] { behaviour.OnGUI(*this); });
    }
    ImGui::Render();
}

void Gui::Draw(DrawList& list) const {
    // Null until the first pass has rendered.
    const ImDrawData* frame = ImGui::GetDrawData();
    auto& [context, font, corners, triangles] = *backend;
    for (int i = 0; frame && i < frame->CmdListsCount; ++i) {
        const ImDrawList& source = *frame->CmdLists[i];
        for (const ImDrawCmd& command : source.CmdBuffer) {
            corners.clear();
            triangles.clear();
            for (const ImDrawIdx index :
                 std::span(source.IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                const ImDrawVert& vertex = source.VtxBuffer[index];
                const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
                // Corners are not shared between triangles, so the indices simply count up from 0
                // for each command.
                triangles.push_back(static_cast<std::uint32_t>(corners.size()));
                corners.push_back({FlipY(Vec(vertex.pos)), Vec(vertex.uv),
                                   Premultiplied({color.x, color.y, color.z, color.w})});
            }
            const ImVec4 clip = command.ClipRect;
            // ImGui clips by left, top, right and bottom, so the bottom goes first to give the
            // lower left corner. On a screen 1000 high, top 100 and bottom 300 become y from 700
            // to 900.
            list.AddTriangles(font, {FlipY({clip.x, clip.w}), FlipY({clip.z, clip.y})}, corners, triangles);
        }
    }
}

vec2 Gui::MoveTo(GuiRect rect, const GuiStyle& style) {
    // A size of 32 gives 32 * 1.25 / 40 = 1, the baked size. Sizes below 1 count as 1, because
    // ImGui needs a scale above 0.
    ImGui::SetWindowFontScale(std::max(1.0f, style.fontSize) * kLinePerSize / kBakedFontSize);
    ImGui::SetCursorPos(Im(rect.Corner()));
    return Vec(ImGui::GetCursorScreenPos());
}

void Gui::Sight(std::vector<Ui::Sighting>& list, std::string_view name, std::string_view text, vec2 center) {
    // Tests one pixel at the centre against the current clipping, so a widget scrolled out of view
    // is not listed.
    if (ImGui::IsRectVisible(Im(center), Im(center + 1.0f)))
        list.push_back({std::string(name), std::string(text), FlipY(center)});
}

}  // namespace mm
