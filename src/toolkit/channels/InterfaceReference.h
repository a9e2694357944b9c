#pragma once

#include "engine/core/Object.h"

namespace mm {

// A field that may point at any object, and reads it as an interface.
template <class TInterface, class UObject = Object>
class InterfaceReference {
public:
    InterfaceReference() = default;
    explicit InterfaceReference(Ref<UObject> target) : underlyingValue(target) {}
    explicit InterfaceReference(TInterface* value) { SetValue(value); }

    // Null when the object is gone or does not implement the interface.
    TInterface* Value() const { return dynamic_cast<TInterface*>(underlyingValue.Get()); }
    // A value that is no UObject is stored as null.
    void SetValue(TInterface* value) { underlyingValue = dynamic_cast<UObject*>(value); }
    operator TInterface*() const { return Value(); }

    Ref<UObject> UnderlyingValue() const { return underlyingValue; }
    void SetUnderlyingValue(Ref<UObject> target) { underlyingValue = target; }

private:
    Ref<UObject> underlyingValue;
};

}  // namespace mm
