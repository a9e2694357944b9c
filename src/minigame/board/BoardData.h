#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Json.h"

namespace mm {

// A file of content/boards, whose README explains the members.
struct BoardData {
    struct Slide {
        vec2 between{0};
        float speed = 0;
    };
    struct Block {
        vec2 at{0};
        float width = 0;
        std::optional<Slide> slide;

        void Check(const Json& json) const;
    };
    struct Gate : Block {
        std::array<int, 2> value{};

        void Check(const Json& json) const;
    };
    struct Bumper : Block {
        float kick = 0;

        void Check(const Json& json) const;
    };
    using Rail = std::vector<vec2>;

    std::vector<Gate> gates;
    std::vector<Bumper> bumpers;
    std::vector<Rail> rails;
    std::vector<vec2> pegs;

    // Also refuses a shelf or a gap on which a ball could come to rest.
    void Check(const Json& json) const;
};
BOOST_DESCRIBE_STRUCT(BoardData::Slide, (), (between, speed))
BOOST_DESCRIBE_STRUCT(BoardData::Block, (), (at, width, slide))
BOOST_DESCRIBE_STRUCT(BoardData::Gate, (BoardData::Block), (value))
BOOST_DESCRIBE_STRUCT(BoardData::Bumper, (BoardData::Block), (kick))
BOOST_DESCRIBE_STRUCT(BoardData, (), (gates, bumpers, rails, pegs))

}  // namespace mm
