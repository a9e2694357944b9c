/*
 * Runs a text script against one launch of the game. RunScript splits each line into Words, Run
 * finds the handler by the first word, and the handler takes its arguments from the same Words in
 * order and adds to the call's answer. Handlers report failure by throwing, which Run turns into
 * an answer with "ok" false. The Driver is shared by all lines, so each command starts from the
 * state that the one before it left.
 */
#include "playtest/Script.h"

#include <fmt/core.h>

#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/core/JsonValue.h"
#include "host/CommandLine.h"
#include "playtest/Bot.h"
#include "playtest/Monkey.h"

namespace mm {
namespace {

constexpr double kDefaultPatience = 30;
constexpr double kChapterPatience = 900;

// The words of a command after its name. Double quotes hold blanks together; a # begins a comment.
class Words {
public:
    // Blanks are skipped before the peek, so a # counts only where a word would begin: a#b stays
    // one word, and so does "#1" in quotes. At the end of the line the extraction fails and ends
    // the loop.
    explicit Words(const std::string& line) {
        std::istringstream stream(line);
        for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
            words.push_back(word);
    }

    // Cannot wrap below zero, because only Text moves `next`, and only after checking that a word
    // is left.
    size_t Left() const { return words.size() - next; }

    // All the other readers take their words through here, so a missing argument gives the same
    // error everywhere.
    std::string Text() {
        if (Left() == 0) throw std::invalid_argument("an argument is missing");
        return words[next++];
    }
    double Number() {
        const std::string word = Text();
        const auto number = ParseNumber<double>(word);
        // Infinity and NaN are refused as well, as times and positions are reckoned from the
        // result.
        if (!number || !std::isfinite(*number)) throw std::invalid_argument(word + " is not a number");
        return *number;
    }
    double Seconds() {
        const double seconds = Number();
        if (seconds < 0) throw std::invalid_argument("a time cannot be negative");
        return seconds;
    }
    // Optional, so it has to be the last argument that a command reads.
    double Patience() { return Left() > 0 ? Seconds() : kDefaultPatience; }
    // Braces evaluate from left to right, which is what makes the first word x and the second y. A
    // call with parentheses would not promise that order.
    vec2 Point() { return {Number(), Number()}; }
    bool OnOrOff() {
        const std::string word = Text();
        if (word != "on" && word != "off") throw std::invalid_argument(word + " is neither on nor off");
        return word == "on";
    }
    // Joins with single blanks, so wider gaps survive only inside quotes. Throws when no word is
    // left.
    std::string Rest() {
        std::string rest = Text();
        while (Left() > 0)
            rest += " " + Text();
        return rest;
    }

private:
    std::vector<std::string> words;
    size_t next = 0;
};

// What a command works with.
struct Call {
    Driver& driver;
    Words words;
    // Stands for success unless something throws; handlers only add keys to it.
    JsonValue answer{{"ok", true}};
};

void AwaitSight(Call& call, bool wanted) {
    const std::string what = call.words.Text();
    const double seconds = call.words.Patience();
    // Takes a new Look at each check, since an old one would never change.
    if (!call.driver.Until([&] { return TakeLook().Shows(what) == wanted; }, seconds))
        throw std::runtime_error(
            fmt::format("\"{}\" is {} after {} s", what, wanted ? "not there" : "still there", seconds));
}

void Tap(Call& call) {
    // The count of words decides: two are a point, so a name with a blank needs quotes. Without
    // them, its first word is refused as not a number.
    if (call.words.Left() == 2)
        call.driver.Tap(call.words.Point());
    else
        call.driver.Tap(call.words.Text());
}

// Waits until the control can be tapped, and taps it.
void Press(Call& call) {
    const std::string what = call.words.Text();
    // The result is dropped on purpose: when the time runs out, the Tap below throws for the
    // missing control.
    static_cast<void>(
        call.driver.Until([&] { return TakeLook().FindControl(what) != nullptr; }, call.words.Patience()));
    call.driver.Tap(what);
}

// Lets the bot play until something shows.
void Play(Call& call) {
    const std::string what = call.words.Text();
    const double seconds = call.words.Left() > 0 ? call.words.Seconds() : kChapterPatience;
    // The seed comes from the steps taken so far, so a repeated script seeds its bot alike, while
    // a later play in the same launch gets another seed.
    Bot bot(call.driver, static_cast<std::uint32_t>(call.driver.Seconds() / Driver::kStep));
    if (!bot.PlayUntil(what, seconds))
        throw std::runtime_error(fmt::format("\"{}\" is not there after {} s of play", what, seconds));
}

// monkey SEED SECONDS
void LetMonkeyPlay(Call& call) {
    Monkey monkey(call.driver, static_cast<std::uint32_t>(ToInt(call.words.Number())));
    monkey.Play(call.words.Seconds());
}

void Drag(Call& call) {
    // Both points go into locals first, because the arguments of a call may be evaluated in any
    // order and the words must be taken in theirs.
    const vec2 from = call.words.Point();
    const vec2 to = call.words.Point();
    call.driver.Drag(from, to, call.words.Seconds());
}

void Wheel(Call& call) {
    const vec2 position = call.words.Point();
    call.driver.Wheel(position, static_cast<float>(call.words.Number()));
}

void AnswerLook(Call& call) {
    const Look look = TakeLook();
    const auto placed = [](JsonValue item, vec2 position) {
        item["x"] = RoundToInt(position.x);
        item["y"] = RoundToInt(position.y);
        return item;
    };
    call.answer["screens"] = look.screens;
    // Set as arrays beforehand, so that a look without texts or controls answers [] and not null.
    call.answer["texts"] = JsonValue::array();
    call.answer["controls"] = JsonValue::array();
    for (const auto& [text, position] : look.texts)
        call.answer["texts"].push_back(placed({{"text", text}}, position));
    for (const auto& [name, text, position] : look.controls)
        call.answer["controls"].push_back(placed({{"name", name}, {"text", text}}, position));
}

void AnswerStats(Call& call) {
    using Cost = Driver::FrameCost;
    // Taking the costs empties the driver's list, so each answer covers the frames since the stats
    // before it. Without frames the figures are 0.
    const std::vector<Cost> costs = call.driver.TakeCosts();
    call.answer["frames"] = costs.size();
    for (const auto& [name, figure] : {std::pair{"logic_ms", &Cost::logicMs},
                                       {"frame_ms", &Cost::frameMs},
                                       {"draw_calls", &Cost::drawCalls},
                                       {"allocations", &Cost::allocations}})
        call.answer[name] = {{"median", Percentile(costs, figure, 50)},
                             {"p99", Percentile(costs, figure, 99)}};
}

// The lambdas capture nothing, which lets them convert to plain function pointers. Since "kill"
// never returns, it gets no answer line either.
const std::map<std::string, void (*)(Call&)> kCommands{
    {"wait", [](Call& call) { call.driver.Wait(call.words.Seconds()); }},
    {"until", [](Call& call) { AwaitSight(call, true); }},
    {"gone", [](Call& call) { AwaitSight(call, false); }},
    {"look", AnswerLook},
    {"monkey", LetMonkeyPlay},
    // Ends the launch as a phone may: at once, with nothing written.
    {"kill", [](Call&) { std::_Exit(0); }},
    {"tap", Tap},
    {"press", Press},
    {"play", Play},
    {"drag", Drag},
    {"wheel", Wheel},
    {"back", [](Call& call) { call.driver.Back(); }},
    {"type", [](Call& call) { call.driver.Type(call.words.Rest()); }},
    {"focus", [](Call& call) { call.driver.SetFocus(call.words.OnOrOff()); }},
    {"pause", [](Call& call) { call.driver.SetPaused(call.words.OnOrOff()); }},
    {"net", [](Call& call) { call.driver.SetNetwork(call.words.OnOrOff()); }},
    {"shot", [](Call& call) { call.driver.Shoot(call.words.Text()); }},
    {"stats", AnswerStats},
};

void Run(Call& call) {
    try {
        const std::string name = call.words.Text();
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) throw std::invalid_argument("there is no command " + name);
        command->second(call);
        // Known only after the handler has taken its words, so a command with a word too many has
        // already acted when it is answered as failed.
        if (call.words.Left() > 0) throw std::invalid_argument("too many arguments: " + call.words.Rest());
    } catch (const std::exception& error) {
        // Replaces the whole answer, so nothing that a handler had filled in before it threw
        // remains.
        call.answer = {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace

bool RunScript(Driver& driver, std::istream& commands, std::ostream& answers, bool stopAtFailure) {
    bool allSucceeded = true;
    for (std::string line; std::getline(commands, line);) {
        Call call{driver, Words(line)};
        // Blank lines and pure comments get no answer, so answers pair with commands and not with
        // lines.
        if (call.words.Left() == 0) continue;
        Run(call);
        const bool succeeded = call.answer["ok"];
        allSucceeded = allSucceeded && succeeded;
        if (!succeeded && stopAtFailure) {
            // The look is added beside "ok" and "error", so the last answer tells both what failed
            // and what was shown then.
            call.answer["command"] = line;
            AnswerLook(call);
        }
        // Replacing bytes that are not UTF-8 keeps dump from throwing on them. std::endl flushes,
        // so a program that drives the script can read each answer before it sends the next
        // command.
        answers << call.answer.dump(-1, ' ', false, JsonValue::error_handler_t::replace) << std::endl;
        if (!succeeded && stopAtFailure) break;
    }
    return allSucceeded;
}

}  // namespace mm
