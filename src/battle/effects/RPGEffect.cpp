/*
 * Puts status effects on bodies and uses their objects again. An update looks for an element
 * already on the body, then for an empty one, and builds from the type's template when neither is
 * found. Playing hangs the object under the body; releasing hides it and moves it back to the
 * container, which must be set before the first update.
 */
#include "battle/effects/RPGEffect.h"

#include "battle/bodies/UnitGraphic.h"

namespace mm {

void RPGEffectElement::Play(UnitGraphic& body) {
    target = body;
    Node().SetParent(guiPosition ? *body.guiPosition : body.Node());
    Restart(Node().SetLocalPosition(positionOffset));
}

void RPGEffectElement::Release() {
    target = nullptr;
    Node().SetActive(false);
    Node().SetParent(*container);
}

void RPGEffect::UpdateEffect(UnitGraphic& body, EffectType type) {
    if (type == EffectType::None) return;
    for (const auto& element : effectElements[type]) {
        if (!element || !element->IsTarget(body) || element->recallType == EffectRecallType::CreateNew)
            continue;
        // Other recall types leave the running effect as it is; either way the return keeps a
        // second one off the body.
        if (element->recallType == EffectRecallType::Restart) element->Play(body);
        return;
    }
    FreeElement(type).Play(body);
}

void RPGEffect::ClearEffect(const UnitGraphic& body) {
    for (const auto& [type, elements] : effectElements)
        ClearEffect(body, type);
}

void RPGEffect::ClearEffect(const UnitGraphic& body, EffectType type) {
    for (const auto& element : effectElements[type])
        if (element && element->IsTarget(body)) element->Release();
}

RPGEffectElement& RPGEffect::FreeElement(EffectType type) {
    auto& elements = effectElements[type];
    for (const auto& element : elements)
        if (element && element->IsEmpty()) return *element;

    // Checked first, since operator[] would add an empty template for an unknown type.
    if (!templates.contains(type)) throw std::out_of_range("type");
    RPGEffectElement& element = templates[type](container->AddChild("Status", false));
    element.container = container;
    elements.push_back(element);
    return element;
}

}  // namespace mm
