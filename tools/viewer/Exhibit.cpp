/*
 * Turns a line of name=value words into scenes to look at. Parse checks the words and multiplies
 * out their lists into one Exhibit per combination, each with a caption of what was chosen. Stage
 * then builds the camera, the caption and the subject below the given root and runs the engine up
 * to the wanted moment. The words stay text until a scene needs them, and an absent one gives a
 * default or an empty string.
 */
#include "Exhibit.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/Engine.h"
#include "engine/anim/ClipSet.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Json.h"
#include "engine/particles/UIParticle.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace mm {
namespace {

constexpr std::string_view kWords[]{"model",    "skin", "clips",  "clip",  "effect", "ui",
                                    "skeleton", "time", "frames", "yaw",   "pitch",  "focus",
                                    "height",   "hit",  "bg",     "width", "tall"};
constexpr float kStep = 1.0f / 60;
constexpr float kDistance = 18;
constexpr float kUiScale = 0.5f;

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
        if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

void WarnOfMissingJoints(const ClipSet& clips, const SceneObject& object) {
    for (const ClipSet::Target& target : clips.targets)
        if (!target.name.empty() && !object.FindChild(target.name))
            fmt::print(stderr, "viewer: the clips move \"{}\", which the model lacks\n", target.name);
}

}  // namespace

std::vector<Exhibit> Exhibit::Parse(std::string_view text) {
    Exhibit whole;
    for (const std::string& word : Split(std::string(text), ' ')) {
        const size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        if (equals == word.npos || std::find(std::begin(kWords), std::end(kWords), name) == std::end(kWords))
            throw std::invalid_argument(fmt::format("\"{}\" is not understood", word));
        // Only the first equals sign divides the word, and of a name given twice the last value
        // counts.
        whole.words[name] = word.substr(equals + 1);
    }
    std::vector<Exhibit> exhibits{whole};
    // Each pass replaces every exhibit by one per value, so two skins and three yaws make six. The
    // order matters: "all" skins and clips are looked up for the model already chosen, and the
    // frames of "time" for the clip already chosen.
    for (const char* name : {"model", "effect", "ui", "skin", "clip", "yaw", "pitch", "time"})
        for (const Exhibit& exhibit : std::exchange(exhibits, {}))
            for (Exhibit& one : exhibit.Spread(name))
                exhibits.push_back(std::move(one));
    return exhibits;
}

std::vector<Exhibit> Exhibit::Spread(const std::string& name) const {
    const std::vector<std::string> values = ValuesOf(name);
    if (values.empty()) return {*this};
    std::vector<Exhibit> exhibits(values.size(), *this);
    for (size_t i = 0; i < values.size(); ++i) {
        exhibits[i].words[name] = values[i];
        exhibits[i].caption += values[i].substr(values[i].rfind('/') + 1) + ' ';
    }
    return exhibits;
}

std::vector<std::string> Exhibit::ValuesOf(const std::string& name) const {
    std::vector<std::string> values;
    if (name == "skin" && Text(name) == "all") {
        const Model& model = Model::Load(Text("model"));
        for (int skin = 0; skin < model.SkinCount(); ++skin)
            values.emplace_back(model.SkinName(skin));
    } else if (name == "clip" && Text(name) == "all") {
        for (const Clip& clip : ClipSet::Load(ClipsKey()).clips)
            values.push_back(clip.name);
    } else if (name == "time" && words.contains("frames")) {
        // With "frames", "time" is the length to cover rather than a moment, by default that of
        // the clip, or 1 s.
        const Clip* clip = words.contains("clip") ? ClipSet::Load(ClipsKey()).Find(Text("clip")) : nullptr;
        const float length = Number("time", clip ? clip->length : 1), frames = Number("frames", 1);
        // Five frames over 1 s fall at 0.00, 0.25, 0.50, 0.75 and 1.00, the last on the very end.
        // The maximum keeps a single frame from dividing by zero.
        for (float frame = 0; frame < frames; ++frame)
            values.push_back(fmt::format("{:.2f}", length * frame / std::max(frames - 1, 1.0f)));
    } else {
        values = Split(Text(name), ',');
    }
    return values;
}

std::string Exhibit::Text(const std::string& name) const {
    return words.contains(name) ? words.at(name) : "";
}

float Exhibit::Number(const std::string& name, float fallback) const {
    return words.contains(name) ? Json::Parse(words.at(name), name).As<float>() : fallback;
}

std::string Exhibit::ClipsKey() const {
    // Clips named outright come first, then those of the skeleton, then those that share the
    // model's key.
    return Text(words.contains("clips") ? "clips" : words.contains("skeleton") ? "skeleton" : "model");
}

ivec2 Exhibit::CellSize() const {
    return glm::clamp(ivec2(Number("width", 240), Number("tall", 300)), ivec2(1), Screen().Size());
}

void Exhibit::Stage(SceneObject& root, Engine& engine) const {
    AddCamera(root);
    SceneObject& canvas = root.AddChild("Canvas");
    canvas.Add<Canvas>();
    AddSubject(root, canvas);

    auto& label = canvas.AddChild("Caption").Add<Label>();
    label.Rect().SetSizeDelta(CellSize());
    label.alignment = at::Top;
    label.fontSize = 17;
    label.outlineWidth = 0.12f;
    label.SetText(caption);

    engine.Step(0);
    // Advances in steps of at most 1/60 s, the last one shorter: 0.04 s takes two full steps and
    // one of about 0.0067 s.
    for (float left = Number("time", 0); left > 0; left -= kStep)
        engine.Step(std::min(left, kStep));
}

void Exhibit::AddCamera(SceneObject& root) const {
    const quat rotation = Euler(Number("pitch", 25), 0, 0);
    const float height = Number("height", 2.6f);
    SceneObject& object = root.AddChild("Camera");
    object.SetLocalRotation(rotation);
    // Starts at the point to look at and backs off along the line of sight, so pitch swings the
    // camera round that point.
    object.SetLocalPosition(kUp * Number("focus", height / 3) - rotation * kForward * kDistance);

    auto& camera = object.Add<Camera>();
    // The wanted height is meant for one cell, while the field of view spans the whole screen: 2.6
    // units in a cell of 300 on a screen 1200 tall need 10.4.
    const float screenHeight =
        height * static_cast<float>(Screen().Size().y) / static_cast<float>(CellSize().y);
    camera.fieldOfView = 2 * glm::degrees(std::atan(screenHeight / 2 / kDistance));
    // The quotes make the value a JSON string, from which the colour is then read.
    camera.background =
        Json::Parse('"' + (words.contains("bg") ? Text("bg") : "#e9c98f") + '"', "bg").As<Color>();
}

void Exhibit::AddSubject(SceneObject& root, SceneObject& canvas) const {
    SceneObject& flat = canvas.AddChild("Flat").SetLocalScale(kUiScale);
    if (words.contains("effect")) root.AddChild("Effect").Add<ParticleSystem>(Text("effect"));
    if (words.contains("ui")) AddUiEffect(flat, Text("ui"));
    if (words.contains("skeleton")) {
        auto& skeleton = flat.Add<SkeletonGraphic>(Text("skeleton"));
        skeleton.SetSkin(Text("skin"));
        if (words.contains("clip")) skeleton.Play(Text("clip"));
    }
    // The subjects do not exclude one another; only what follows needs a model.
    if (!words.contains("model")) return;

    SceneObject& object =
        root.AddChild("Turntable").SetLocalRotation(Euler(0, Number("yaw", 140), 0)).AddChild("Model");
    AddModel(object, Text("model"), Text("skin")).SetFloat("_Hit", Number("hit", 0));
    if (!words.contains("clip")) return;
    auto& player = object.Add<ClipPlayer>(ClipsKey());
    WarnOfMissingJoints(player.Clips(), object);
    player.Play(Text("clip"));
}

}  // namespace mm
