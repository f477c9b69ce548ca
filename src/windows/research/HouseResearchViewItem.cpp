/*
 * Start ties the cell's toggle to OnToggle, which drives the animator of the child
 * "AnimalPlayAnim" with the number parsed from the cell's own name.
 */
#include "windows/research/HouseResearchViewItem.h"

#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Toggle.h"
#include "windows/research/HouseResearchRules.h"

int HouseResearchViewItem::TypeNumber() const {
    auto parsed = HouseResearchRules::ParseCellName(gameObject()->name());
    return parsed ? static_cast<int>(parsed->second) : -1;
}

void HouseResearchViewItem::OnToggle(bool on) {
    TesselEngine::GameObject* anim = gameObject()->FindChild("AnimalPlayAnim");
    auto* animator = anim ? anim->GetComponent<TesselEngine::Animator>() : nullptr;
    if (!animator) return;
    // The type is set before PlayAnim so that the animation starts with the right one; switching
    // off leaves the last number in place.
    if (on) animator->SetInteger("AnimType", TypeNumber());
    animator->SetBool("PlayAnim", on);
}

void HouseResearchViewItem::Start() {
    if (m_bound) return;
    m_bound = true;
    if (auto* toggle = gameObject()->GetComponent<TesselEngine::Toggle>())
        toggle->onValueChanged.AddListener([this](bool on) { OnToggle(on); });
}
