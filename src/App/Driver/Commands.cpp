/*
 * Answers the driver's protocol: one JSON object in, one JSON line out. The "do" member picks a
 * handler from the Commands table, which reads its arguments from the request, acts on the Driver
 * or inspects the scene, and adds its findings to an answer that already says ok. Handlers report
 * trouble by throwing, and Answer turns the exception into a refusal, so a bad command does not
 * end the session. The rule commands, evaluate and sort, use neither the scene nor the driver.
 */
#include "App/Driver/Commands.h"

#include <algorithm>
#include <array>
#include <map>

#include <nlohmann/json.hpp>

#include "App/Driver/Driver.h"
#include "App/Driver/Inspection.h"
#include "Corvane/Model/Me.h"
#include "Game/Scripts/Table/CardController/Card.h"
#include "Game/Scripts/Table/CardController/Rules/HandEvaluator.h"
#include "Game/Scripts/Table/CardController/Rules/Sorter.h"
#include "Game/Scripts/Table/Debug/DebugServer.h"
#include "Platform/Core/Scenes.h"
#include "Platform/Graphics/Screen.h"

using namespace engine;

namespace {

using Json = nlohmann::ordered_json;
/// Reads its arguments from the request and adds what it has to say to the answer.
using Command = void (*)(Driver& driver, const Json& request, Json& answer);

// One week, 604800 seconds. It bounds both step and pause, whose loops grow with the time asked
// for.
constexpr double LongestStep = 7 * 24 * 3600;

template <class T>
T Argument(const Json& request, const char* name) {
    // A missing name fails in at() and a wrong type in get(), and both throw a Json::exception, so
    // one message serves for the two.
    try {
        return request.at(name).get<T>();
    } catch (const Json::exception&) {
        throw std::runtime_error(fmt::format("\"{}\" is missing or of the wrong kind", name));
    }
}

double Seconds(const Json& request) {
    const auto seconds = Argument<double>(request, "seconds");
    if (seconds < 0 || seconds > LongestStep) {
        throw std::runtime_error(fmt::format("\"seconds\" must be from 0 to {}", LongestStep));
    }
    return seconds;
}

// Rounds to a tenth, so 12.34 becomes 12.3. The work is done in double because 12.3 held as a
// float would print with a tail of stray digits.
double Tidy(float pixels) {
    return std::round(double(pixels) * 10) / 10;
}

Json Describe(const Card& card) {
    // Indexed by the value of CardSource, so the order must match the enumeration. The entry has
    // no "point" when no spot on the card can be pressed.
    constexpr std::array Sources{"None", "Hand", "Opponent", "Deck", "Throw", "Melding", "KnockOutDeck"};
    Json entry{{"no", card.No()}, {"source", Sources.at(size_t(card.Source()))}, {"order", card.SortingOrder()}};
    if (const auto point = inspect::PressPointOf(card.GetNode())) {
        const Vec2 pixels = Screen::ToPixels(*point);
        entry["point"] = {Tidy(pixels.x), Tidy(pixels.y)};
    }
    return entry;
}

Json Describe(const Node& node) {
    Json entry{{"name", node.Name()}, {"path", node.Path()}, {"components", Json::array()}};
    for (const auto& component : node.Components()) {
        entry["components"].push_back(component->TypeName());
    }
    if (const auto rect = inspect::ScreenRectOf(node)) {
        // The corner pairs the smallest x with the largest y. The four numbers are that corner's x
        // and y, then the width and height, all in pixels.
        const Vec2 corner = Screen::ToPixels({rect->min.x, rect->max.y});
        const Vec2 size = rect->Size() * Screen::PixelsPerUnit();
        entry["rect"] = {Tidy(corner.x), Tidy(corner.y), Tidy(size.x), Tidy(size.y)};
    }
    if (const auto text = inspect::TextOf(node)) {
        entry["text"] = *text;
    }
    if (const auto* card = node.Get<Card>()) {
        entry["card"] = Describe(*card);
    }
    return entry;
}

void State(Driver&, const Json&, Json& answer) {
    answer["scene"] = Scenes::ActiveName();
    answer["state"] = inspect::StateName();
    answer["dialogs"] = inspect::DialogNames();
    answer["money"] = KW::Me::Player.Money;
}

void Tree(Driver&, const Json&, Json& answer) {
    Json& nodes = answer["nodes"] = Json::array();
    inspect::ForEachActiveNode([&nodes](const Node& node) { nodes.push_back(Describe(node)); });
}

void Pointer(Driver& driver, const Json& request, Json&) {
    constexpr double Reach = 1e5;
    // Clamped rather than refused: an x of 1e9 is taken as 100000, still far off the screen but a
    // harmless size for the float arithmetic that follows.
    const auto pixels = [&](const char* axis) { return std::clamp(Argument<double>(request, axis), -Reach, Reach); };
    // All three arguments are read before the call, so a request without "down" fails before the
    // pointer moves.
    driver.Pointer(Screen::FromPixels({pixels("x"), pixels("y")}), Argument<bool>(request, "down"));
}

std::vector<int> Hand(const Json& request) {
    constexpr size_t Largest = Brindlewood::HandEvaluator::LargestHand;
    const auto cards = Argument<std::vector<Json>>(request, "cards");
    // Cards are checked as raw JSON because a direct conversion to int would quietly cut 2.7 to 2.
    // The parser stores whole numbers from 0 up as unsigned, so -1 and 3.0 both fail here.
    const auto isCard = [](const Json& no) { return no.is_number_unsigned() && no.get<uint64_t>() <= Card::Joker; };
    // An empty list passes. The size limit is the evaluator's own and applies to sorting too.
    if (cards.size() > Largest || !std::ranges::all_of(cards, isCard)) {
        throw std::runtime_error(fmt::format("\"cards\" must be up to {} numbers from 0 to {}", Largest, Card::Joker));
    }
    return Json(cards).get<std::vector<int>>();
}

void Evaluate(Driver&, const Json& request, Json& answer) {
    const auto result = Brindlewood::HandEvaluator::SplitIntoMelds(Hand(request));
    answer["melds"] = result.melds;
    answer["deadwood"] = result.deadWoodScore;
    answer["biggest"] = result.biggestDeadWoodScore;
}

void Sort(Driver&, const Json& request, Json& answer) {
    answer["cards"] = Brindlewood::Sorted(Hand(request));
}

// The JSON value's own type decides the argument's type, and the parameter's kind matters only for
// maps. A fraction such as 1.5 matches no branch and is refused.
DebugArgument ToArgument(const DebugMethod::Parameter& parameter, const Json& value) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value.is_number_integer()) {
        return value.get<int64_t>();
    }
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (parameter.kind == DebugMethod::Kind::Map && (value.is_object() || value.is_null())) {
        // A map travels as its JSON text, so {"a": 1} becomes the string {"a":1}, and null becomes
        // an empty string.
        return value.is_null() ? std::string() : value.dump();
    }
    throw std::runtime_error(fmt::format("\"{}\" has a value of the wrong kind", parameter.name));
}

/// "args" lists the arguments in order, or names them; missing ones are an error.
void Invoke(Driver&, const Json& request, Json&) {
    const auto name = Argument<std::string>(request, "method");
    const DebugMethod* method = FindDebugServerMethod(name);
    if (!method) {
        throw std::runtime_error("DebugServer has no method named " + name);
    }
    const Json args = request.value("args", Json::array());
    if (!args.is_array() && !args.is_object()) {
        throw std::runtime_error("\"args\" must be a list or an object");
    }
    std::vector<DebugArgument> arguments;
    for (size_t i = 0; i < method->parameters.size(); ++i) {
        const DebugMethod::Parameter& parameter = method->parameters[i];
        // A list is matched by position and an object by parameter name, so with two parameters a
        // list of one fails on the second.
        const bool present = args.is_array() ? i < args.size() : args.contains(parameter.name);
        if (!present) {
            throw std::runtime_error(fmt::format("{} needs \"{}\"", name, parameter.name));
        }
        arguments.push_back(ToArgument(parameter, args.is_array() ? args.at(i) : args.at(parameter.name)));
    }
    // By now arguments holds one entry for each parameter, so a longer list has some to spare.
    if (args.is_array() && args.size() > arguments.size()) {
        throw std::runtime_error(fmt::format("{} takes {} arguments", name, arguments.size()));
    }
    // Reached only when every argument has been converted, so a bad one leaves the debug server
    // uncalled.
    method->Invoke(DebugServer::Instance(), arguments);
}

void PressKey(Driver& driver, const Json& request, Json&) {
    // May be left out, which means false, but a "repeat" that is not a boolean is still an error.
    const bool repeat = request.contains("repeat") && Argument<bool>(request, "repeat");
    driver.Key(Argument<std::string>(request, "key"), repeat);
}

// clang-format off
const std::map<std::string, Command> Commands{
    {"step",       [](Driver& driver, const Json& request, Json&) { driver.Step(Seconds(request)); }},
    {"state",      State},
    {"tree",       Tree},
    {"pointer",    Pointer},
    {"tap",        [](Driver& driver, const Json& request, Json&) { driver.Tap(Argument<std::string>(request, "name")); }},
    {"type",       [](Driver& driver, const Json& request, Json&) { driver.Type(Argument<std::string>(request, "text")); }},
    {"key",        PressKey},
    {"screenshot", [](Driver& driver, const Json& request, Json&) { driver.Screenshot(Argument<std::string>(request, "file")); }},
    {"pause",      [](Driver& driver, const Json& request, Json&) { driver.Pause(Seconds(request)); }},
    {"evaluate",   Evaluate},
    {"sort",       Sort},
    {"invoke",     Invoke},
    {"quit",       [](Driver& driver, const Json&, Json&) { driver.Quit(); }},
};
// clang-format on

Json Answer(Driver& driver, std::string_view line) {
    try {
        // With exceptions turned off, malformed text parses to a discarded value. That is not an
        // object either, so the check below covers both cases.
        const Json request = Json::parse(line, nullptr, false);
        if (!request.is_object()) {
            throw std::runtime_error("A command is one JSON object on a line");
        }
        const auto name = Argument<std::string>(request, "do");
        const auto command = Commands.find(name);
        if (command == Commands.end()) {
            throw std::runtime_error("There is no command named " + name);
        }
        // The handler fills this local answer. If it throws halfway, what it had added is dropped
        // and the caller gets just the error.
        Json answer{{"ok", true}};
        command->second(driver, request, answer);
        return answer;
    } catch (const std::exception& failure) {
        return {{"ok", false}, {"error", failure.what()}};
    }
}

} // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
    // An indent of -1 keeps the answer on one line, as the protocol needs. Invalid UTF-8, say from
    // a node's text, is replaced, since the default handler would throw here, outside the try
    // block of Answer.
    return Answer(driver, line).dump(-1, ' ', false, Json::error_handler_t::replace);
}
