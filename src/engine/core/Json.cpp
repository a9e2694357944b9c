/*
 * Parses JSON text and reads typed values from it, with errors that name the file and the place.
 * Parse and Patched each make a Document; a Json is a pointer to one value in it, along with the
 * path that led there. Members and items are further such pointers that share the document, so
 * nothing is copied on the way down. The Read functions check the kind of a value before they
 * convert it, and failures go through Json::Fail.
 */
#include "engine/core/Json.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>

#include "engine/core/Files.h"
#include "engine/core/JsonValue.h"

namespace mm {

struct Json::Document {
    std::string fileName;
    JsonValue root;
};

// Reaches the private fields of Json for the helpers in this file, so that the header can hold the
// value as a plain `const void*` and need not know JsonValue.
struct JsonAccess {
    static const JsonValue& Value(const Json& json) {
        // An absent value is a null pointer and reads as JSON null, so callers need not tell the
        // two apart.
        static const JsonValue kNull;
        return json.value ? *static_cast<const JsonValue*>(json.value) : kNull;
    }

    static Json Root(std::string fileName, JsonValue root) {
        Json json;
        json.document = std::make_shared<Json::Document>(std::move(fileName), std::move(root));
        // The pointer is taken from the document in its final place on the heap, where it stays
        // valid for as long as a Json shares it.
        json.value = &json.document->root;
        return json;
    }

    static Json Child(const Json& parent, const JsonValue* value, std::string path) {
        Json json;
        // Sharing the document keeps `value` alive even if the parent and the root are gone.
        json.document = parent.document;
        json.value = value;
        json.path = std::move(path);
        return json;
    }
};

namespace {

const JsonValue& Value(const Json& json) {
    return JsonAccess::Value(json);
}

void RequireKind(const Json& json, bool isRightKind, std::string_view kind) {
    if (!isRightKind) json.Fail(json.IsNull() ? "is missing" : fmt::format("must be {}", kind));
}

template <glm::length_t N>
void ReadVector(const Json& json, glm::vec<N, float>& value) {
    // One number fills every component: 2 is read into a vec3 as (2, 2, 2).
    if (json.IsNumber()) {
        value = glm::vec<N, float>(json.As<float>());
        return;
    }
    const auto numbers = json.As<std::array<float, N>>();
    for (glm::length_t i = 0; i < N; ++i)
        value[i] = numbers[static_cast<size_t>(i)];
}

}  // namespace

Json Json::LoadAsset(std::string_view relativePath) {
    const auto text = ReadFile(AssetPath(relativePath));
    if (!text) throw ContentError(fmt::format("{}: cannot be read", relativePath));
    return Parse(*text, std::string(relativePath));
}

Json Json::Parse(std::string_view text, std::string fileName) {
    try {
        // The name is copied, not moved, because the handler below still needs it.
        return JsonAccess::Root(fileName, JsonValue::parse(text));
    } catch (const JsonValue::exception& error) {
        // What the parser last read is left out: the file may hold a secret.
        const std::string_view reason = error.what();
        throw ContentError(fmt::format("{}: {}", fileName, reason.substr(0, reason.find("; last read"))));
    }
}

Json Json::Patched(const Json& patch) const {
    RequireKind(patch, patch.IsObject(), "an object");
    JsonValue merged = Value(*this);
    // This is a JSON merge patch: objects merge member by member, a list replaces the old list
    // whole, and a null removes the member. Later errors name the patch's file, even for values
    // that came from this document.
    merged.merge_patch(Value(patch));
    return JsonAccess::Root(patch.document->fileName, std::move(merged));
}

bool Json::IsNull() const {
    return Value(*this).is_null();
}
bool Json::IsNumber() const {
    return Value(*this).is_number();
}
bool Json::IsText() const {
    return Value(*this).is_string();
}
bool Json::IsList() const {
    return Value(*this).is_array();
}
bool Json::IsObject() const {
    return Value(*this).is_object();
}

Json Json::operator[](std::string_view member) const {
    // A null is let through so that lookups can be chained: json["a"]["b"] is null when "a" is
    // absent, and its path still says "a.b". A number, text or list in that place is an error.
    if (!IsNull()) RequireKind(*this, IsObject(), "an object");
    const auto found = Value(*this).find(std::string(member));
    return JsonAccess::Child(*this, found == Value(*this).end() ? nullptr : &*found,
                             fmt::format("{}{}{}", path, path.empty() ? "" : ".", member));
}

std::vector<std::string> Json::MemberNames() const {
    RequireKind(*this, IsObject(), "an object");
    std::vector<std::string> names;
    for (const auto& member : Value(*this).items())
        names.push_back(member.key());
    return names;
}

std::vector<Json> Json::Items() const {
    RequireKind(*this, IsList(), "a list");
    std::vector<Json> items;
    for (const JsonValue& item : Value(*this))
        items.push_back(JsonAccess::Child(*this, &item, fmt::format("{}[{}]", path, items.size())));
    return items;
}

void Json::Fail(std::string_view reason) const {
    const std::string_view fileName = document ? std::string_view(document->fileName) : "no file";
    throw ContentError(fmt::format("{}: {}{}{}", fileName, path, path.empty() ? "" : ": ", reason));
}

void Read(const Json& json, Json& value) {
    value = json;
}

void Read(const Json& json, bool& value) {
    RequireKind(json, Value(json).is_boolean(), "true or false");
    value = Value(json).get<bool>();
}

void Read(const Json& json, std::int64_t& value) {
    RequireKind(json, Value(json).is_number_integer(), "a whole number");
    value = Value(json).get<std::int64_t>();
    // A number above the signed range is stored as unsigned and turns negative in the conversion:
    // 9223372036854775808 would become the lowest int64. A negative result from an unsigned value
    // gives that away.
    json.Require(value >= 0 || !Value(json).is_number_unsigned(), "is out of range");
}

void Read(const Json& json, int& value) {
    // Goes through 64 bits so that 3000000000 is reported as out of range and not cut down to fit.
    const auto wide = json.As<std::int64_t>();
    json.Require(std::in_range<int>(wide), "is out of range");
    value = static_cast<int>(wide);
}

void Read(const Json& json, float& value) {
    RequireKind(json, json.IsNumber(), "a number");
    value = Value(json).get<float>();
}

void Read(const Json& json, double& value) {
    RequireKind(json, json.IsNumber(), "a number");
    // By way of its text, so that 0.1 is the double 0.1 and not the float's.
    const std::string text = Value(json).dump();
    std::from_chars(text.data(), text.data() + text.size(), value);
}

void Read(const Json& json, std::string& value) {
    RequireKind(json, json.IsText(), "a text");
    value = Value(json).get<std::string>();
}

void Read(const Json& json, vec2& value) {
    ReadVector(json, value);
}

void Read(const Json& json, vec3& value) {
    ReadVector(json, value);
}

void Read(const Json& json, vec4& value) {
    if (!json.IsText()) return ReadVector(json, value);
    auto text = json.As<std::string>();
    // A colour without alpha is opaque: "#5fd35a" becomes "#5fd35aff".
    if (text.size() == std::string_view("#rrggbb").size()) text += "ff";
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so an empty text is never indexed. Eight hex digits just fill
    // the 32 bits, and parsing must reach the end, which refuses a text with any other character
    // among the digits.
    json.Require(text.size() == std::string_view("#rrggbbaa").size() && text[0] == '#' &&
                     std::from_chars(text.data() + 1, end, rgba, 16).ptr == end,
                 "must be a colour such as \"#5fd35a\"");
    // For 0x5fd35aff the shift leaves 0x5fd35a as the colour, and the low byte gives an alpha of
    // 255 / 255 = 1.
    value = Rgb(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
}

}  // namespace mm
