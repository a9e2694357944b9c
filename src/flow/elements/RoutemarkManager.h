#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "flow/elements/RoutemarkElement.h"

namespace mm {

// Every element of the game.
class ElementCollection {
public:
    // Its content is the template that has the class's name as its key.
    template <class T>
    T& Add() {
        auto element = std::make_unique<T>();
        element->reference.key = TypeOf<T>().Name();
        return static_cast<T&>(*elements.emplace_back(std::move(element)));
    }

    // The first element of exactly that class; null when there is none or it is left out of the build.
    RoutemarkElement* GetElement(ElementType type) const {
        for (const auto& element : elements)
            if (element->Type() == type) return element->includeInBuild ? element.get() : nullptr;
        return nullptr;
    }
    RoutemarkElement* GetIndex(size_t index) const {
        return index < elements.size() ? elements[index].get() : nullptr;
    }

private:
    std::vector<std::unique_ptr<RoutemarkElement>> elements;
};

// The settings of the screen flow.
class RoutemarkManager final : public Asset {
public:
    static constexpr std::string_view kAddress = "Assets/Routemark/RoutemarkManager.asset";

    ElementCollection elementCollection;
    // From one UI element to the next on the stack.
    int sortingOrderOffset = 5;
    int loadingShieldSortingOrder = 100;
};

}  // namespace mm
