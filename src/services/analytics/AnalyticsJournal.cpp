/*
 * Turns each record into a JSON object and appends it to the file as one line, with the keys in
 * the order in which they are written here.
 */
#include "services/analytics/AnalyticsJournal.h"

#include <nlohmann/json.hpp>

namespace mm {
namespace {

// Not JsonValue, whose floats would round a revenue.
using Line = nlohmann::ordered_json;

std::string Text(const Line& line) {
    // An indent of -1 keeps the object on one line, and invalid UTF-8 is replaced, where the
    // default handler would throw.
    return line.dump(-1, ' ', false, Line::error_handler_t::replace);
}

}  // namespace

void AnalyticsJournal::Write(std::string_view kind, std::string_view name,
                             std::span<const AnalyticsParameter> parameters) {
    Line params = Line::object();
    // A name that occurs twice keeps its last value.
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    file.Append(Text({{"kind", kind}, {"name", name}, {"params", params}}));
}

void AnalyticsJournal::WriteValue(std::string_view kind, std::string_view name, std::string_view value) {
    file.Append(Text({{"kind", kind}, {"name", name}, {"value", value}}));
}

}  // namespace mm
