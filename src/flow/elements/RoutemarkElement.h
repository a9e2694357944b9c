#pragma once

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "flow/elements/ElementReference.h"

namespace mm {

class ElementType;

// A screen, popup or scene. Each has a class of its own, which is its identity in commands and hubs, and
// which names the type of its `Payload` if it takes one.
class RoutemarkElement : public Asset {
public:
    // False hides the element from the collection.
    bool includeInBuild = true;
    // Whether adding it while it is shown activates it anew.
    bool canReActive = true;
    ElementReference reference;
    ElementReleaseMode releaseMode = ElementReleaseMode::RELEASE_ON_CLOSE;

    // The root object of its content while that is loaded, shown or not.
    Ref<SceneObject> runtimeInstance;

    ElementType Type() const;
};

// An element that lies on the UI stack.
class UIFlowElement : public RoutemarkElement {
public:
    int currentSortingOrder = 0;
    bool fullScene = false;
};

// An element's class as a value.
class ElementType {
public:
    ElementType() = default;
    ElementType(const std::type_info& type, bool isUI) : type(&type), isUI(isUI) {}

    bool IsUI() const { return isUI; }
    // Also the key of its content in the asset store.
    std::string Name() const { return TypeName(*type); }

    bool operator==(const ElementType& other) const { return *type == *other.type; }

private:
    const std::type_info* type = &typeid(RoutemarkElement);
    bool isUI = false;
};

template <std::derived_from<RoutemarkElement> T>
ElementType TypeOf() {
    return {typeid(T), std::derived_from<T, UIFlowElement>};
}

inline ElementType RoutemarkElement::Type() const {
    return {typeid(*this), dynamic_cast<const UIFlowElement*>(this) != nullptr};
}

// Registers the builder of an element's template or scene.
template <class T>
void RegisterElementContent(AssetStore& store, Template build) {
    store.RegisterTemplate(TypeOf<T>().Name(), std::move(build));
}

}  // namespace mm
