/*
 * Reads a recipe and its bank of instruments from JSON and turns step notation into timed notes.
 * LoadRecipe works out the metre first, because ReadTrack needs it to choose between the bars of a
 * piece and the phrase of a cue; both end in Sequence, which gives the notes their times and
 * lengths. The recipe, its tracks and their layers each pass through a Members, which is emptied
 * member by member and must be finished last, so that a misspelt name stops the load instead of
 * being ignored.
 */
#include "Recipe.h"

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace mm::synth {
namespace {

using Json = nlohmann::json;

constexpr int kBeatsPerBar = 4;
constexpr float kSoftStrength = 0.5f;

// Hands out the members of an object and complains about those nobody asked for, which are typing errors.
class Members {
public:
    explicit Members(Json object) : left(std::move(object)) {}

    template <class T>
    T Take(const char* name, T fallback) {
        // Erasing what was read leaves only the unknown for Finish. A second Take of the same name
        // would get the fallback.
        T value = left.value(name, std::move(fallback));
        left.erase(name);
        return value;
    }

    template <class T>
    void Read(const char* name, T& field) {
        // The field's present value is the fallback, so the defaults stay where the structs
        // declare them.
        field = Take(name, field);
    }

    void Finish() const {
        if (!left.empty()) throw std::runtime_error("unknown member " + left.begin().key());
    }

private:
    Json left;
};

template <class T>
T Named(const std::string& name, const std::map<std::string, T>& choices) {
    if (!choices.contains(name)) throw std::runtime_error("unknown name " + name);
    return choices.at(name);
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);)
        if (!word.empty()) words.push_back(word);
    return words;
}

Layer ReadLayer(Members members) {
    Layer layer;
    layer.wave = Named<Wave>(members.Take<std::string>("wave", "sine"), {{"sine", Wave::Sine},
                                                                         {"triangle", Wave::Triangle},
                                                                         {"square", Wave::Square},
                                                                         {"saw", Wave::Saw},
                                                                         {"noise", Wave::Noise}});
    layer.filter =
        Named<Pass>(members.Take<std::string>("filter", "none"),
                    {{"none", Pass::All}, {"low", Pass::Low}, {"band", Pass::Band}, {"high", Pass::High}});
    // A new number in Layer needs a row here, or Finish rejects its name as unknown.
    static constexpr std::pair<const char*, float Layer::*> kNumbers[] = {
        {"gain", &Layer::gain},
        {"ratio", &Layer::ratio},
        {"bend", &Layer::bend},
        {"bendTime", &Layer::bendTime},
        {"glide", &Layer::glide},
        {"vibrato", &Layer::vibrato},
        {"vibratoRate", &Layer::vibratoRate},
        {"fm", &Layer::fm},
        {"fmRatio", &Layer::fmRatio},
        {"fmTime", &Layer::fmTime},
        {"attack", &Layer::attack},
        {"decay", &Layer::decay},
        {"sustain", &Layer::sustain},
        {"release", &Layer::release},
        {"cutoff", &Layer::cutoff},
        {"sweep", &Layer::sweep},
        {"sweepTime", &Layer::sweepTime},
        {"resonance", &Layer::resonance}};
    for (auto [name, field] : kNumbers)
        members.Read(name, layer.*field);
    members.Finish();
    return layer;
}

// "A4" is 440 Hz; "x" is a hit of an instrument that has no pitch to speak of.
float Frequency(const std::string& name) {
    constexpr float kA4 = 440;
    if (name == "x") return kA4;
    // The place in this string is the number of semitones above C: D is at 2, F at 5, A at 9.
    const std::size_t natural = std::string("C-D-EF-G-A-B").find(name[0]);
    const std::string accidental = name.size() == 3 ? name.substr(1, 1) : "";
    if (natural == std::string::npos || name.size() < 2 || name.size() > 3 || !std::isdigit(name.back()))
        throw std::runtime_error("unknown note " + name);
    const int shift = Named<int>(accidental, {{"", 0}, {"#", 1}, {"b", -1}});
    // Semitones from A4, with a new octave at each C: C#5 gives 0 + 1 - 9 + 12 = 4, about 554 Hz.
    const int fromA4 = int(natural) + shift - 9 + 12 * (name.back() - '4');
    return kA4 * std::exp2(float(fromA4) / 12);
}

// Turns steps into notes. Swing holds back every second step by that share of a step.
std::vector<Note> Sequence(const std::vector<std::string>& steps, double start, double step, double swing) {
    // With a step of 0.25 s and a swing of 0.2, steps 0, 1 and 2 fall at 0, 0.3 and 0.5 s.
    auto timeOf = [&](std::size_t index) { return start + step * (double(index) + (index % 2 ? swing : 0)); };
    std::vector<Note> notes;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        std::string chord = steps[i];
        // A rest makes no note, and a hold is counted by the note before it, if there is one.
        if (chord == "." || chord == "-") continue;
        const bool soft = chord.ends_with('\'');
        if (soft) chord.pop_back();
        // A note lasts until the first step that is no hold: in "A4 - - ." it takes three steps.
        std::size_t end = i + 1;
        while (end < steps.size() && steps[end] == "-")
            ++end;
        for (const std::string& name : Split(chord, '+'))
            notes.push_back({timeOf(i), timeOf(end) - timeOf(i), Frequency(name), soft ? kSoftStrength : 1});
    }
    return notes;
}

struct Metre {
    double barLength = 0;
    int bars = 0;
    double swing = 0;
};

// A part of a piece of music: its bars, repeated from bar "from" to bar "to".
std::vector<Note> ReadBars(Members& members, const Metre& metre) {
    const auto bars = members.Take<std::vector<std::string>>("bars", {});
    const int from = members.Take("from", 1), to = members.Take("to", metre.bars);
    if (bars.empty() || from < 1 || to > metre.bars)
        throw std::runtime_error("a track has no bars in the piece");

    const std::size_t stepsPerBar = Split(bars[0], ' ').size();
    std::vector<std::string> steps;
    for (int bar = from; bar <= to; ++bar) {
        // Two bars played from bar 3 to bar 6 come in the order 0, 1, 0, 1.
        const std::string& text = bars[std::size_t(bar - from) % bars.size()];
        const auto words = Split(text, ' ');
        if (words.size() != stepsPerBar) throw std::runtime_error("this bar has the wrong length: " + text);
        steps.insert(steps.end(), words.begin(), words.end());
    }
    // The bars are joined first, so a hold at the start of one prolongs the last note of the bar
    // before.
    return Sequence(steps, (from - 1) * metre.barLength, metre.barLength / double(stepsPerBar), metre.swing);
}

// By default a phrase is a single hit at 0 s, 0.1 s long.
std::vector<Note> ReadPhrase(Members& members) {
    const auto steps = Split(members.Take<std::string>("notes", "x"), ' ');
    const double start = members.Take("at", 0.0);
    return Sequence(steps, start, members.Take("step", 0.1), 0);
}

Track ReadTrack(Members members, const Json& bank, const Metre& metre) {
    Track track;
    const Json instrument = members.Take("play", Json());
    // The instrument is a name in the bank or a list of layers written in place.
    for (const Json& layer : instrument.is_string() ? bank.at(instrument.get<std::string>()) : instrument)
        track.layers.push_back(ReadLayer(Members(layer)));
    // Only the chosen reader takes its members, so "notes" in a piece or "bars" in a cue's track
    // is refused by Finish.
    track.notes = metre.bars > 0 ? ReadBars(members, metre) : ReadPhrase(members);
    members.Read("level", track.level);
    members.Read("pan", track.pan);
    members.Read("echo", track.echo);
    members.Read("reverb", track.reverb);
    members.Finish();
    if (track.layers.empty() || track.notes.empty()) throw std::runtime_error("a track is silent");
    return track;
}

Json ReadJson(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    return Json::parse(file);
}

}  // namespace

Recipe LoadRecipe(const std::string& path, const std::string& bankPath) {
    const Json bank = ReadJson(bankPath);
    Members members(ReadJson(path));

    Metre metre;
    // At a tempo of 120 a bar lasts 4 * 60 / 120 = 2 s.
    metre.barLength = kBeatsPerBar * 60 / members.Take("tempo", 120.0);
    members.Read("bars", metre.bars);
    members.Read("swing", metre.swing);

    Recipe recipe;
    // Without bars this stays 0, which makes the recipe a cue.
    recipe.loopLength = metre.bars * metre.barLength;
    members.Read("loudness", recipe.loudness);
    members.Read("echoTime", recipe.echoTime);
    for (const Json& track : members.Take("tracks", Json()))
        recipe.tracks.push_back(ReadTrack(Members(track), bank, metre));
    members.Finish();
    if (recipe.tracks.empty()) throw std::runtime_error("no tracks");
    return recipe;
}

}  // namespace mm::synth
