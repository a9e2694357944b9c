/*
 * Looks a key up in the atlas once and keeps a pointer to the facts found, so later questions need
 * no search.
 */
#include "engine/ui/Sprite.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/ui/Atlas.h"

namespace mm {

Sprite::Sprite(std::string_view key) {
    if (key.empty()) return;
    facts = Atlas::Get().FindSprite(key);
    if (!facts) throw std::invalid_argument(fmt::format("there is no sprite \"{}\"", key));
}

const Sprite::Facts& Sprite::FactsOrWhite() const {
    return facts ? *facts : Atlas::Get().White();
}

// Reports an unknown key as a failure of the JSON value that named it.
void Read(const Json& json, Sprite& sprite) {
    try {
        sprite = Sprite(json.As<std::string>());
    } catch (const std::invalid_argument& unknown) {
        json.Fail(unknown.what());
    }
}

}  // namespace mm
