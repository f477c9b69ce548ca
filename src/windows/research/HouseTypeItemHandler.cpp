/*
 * Fills one cell of a list from plain values and reports its click by index. Init stores the index
 * and the type, then writes the name, picture, chosen state and price row. SetChooseStatu reads
 * the stored type and the click listener reads the stored index, so both follow the latest Init.
 */
#include "windows/research/HouseTypeItemHandler.h"

#include "core/tools/CommonTool.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "world/common/WindowTools.h"

void HouseTypeItemHandler::Init(int index, const std::string& houseName, Nq::Game::Data::HouseType houseType,
                                bool isChoosed, std::shared_ptr<const TesselEngine::Sprite> pieceType,
                                const NQ::Core::Num::IdleNum& buildPiece) {
    Index = index;
    curHouseType = houseType;
    TesselEngine::GameObject* go = gameObject();
    WindowTools::SetText(go, "Title/Txt_HouseName", houseName);
    if (auto* icon = go->FindChild("Img_HouseType"))
        if (auto* img = icon->GetComponent<TesselEngine::Image>())
            img->SetSprite(CommonTool::LoadSprite(kIconPath, static_cast<int>(houseType)));
    // Must come after curHouseType is set, because the animation type is taken from it.
    SetChooseStatu(isChoosed);
    // A price of zero or below hides the row, even with a sprite.
    const bool price = pieceType && !(buildPiece <= NQ::Core::Num::IdleNum::zero);
    WindowTools::SetActive(go, "Pieceinfo", price);
    if (price) {
        if (auto* g = go->FindChild("Pieceinfo/Img_GoldType"))
            if (auto* img = g->GetComponent<TesselEngine::Image>()) img->SetSprite(pieceType);
        WindowTools::SetText(go, "Pieceinfo/Txt_BuildPiece", buildPiece.ToString());
    }
}

void HouseTypeItemHandler::SetChooseStatu(bool isChoosed) {
    m_IsChoosed = isChoosed;
    TesselEngine::GameObject* go = gameObject();
    WindowTools::SetActive(go, "Img_Choosed", isChoosed);
    TesselEngine::GameObject* anim = go->FindChild("AnimalPlayAnim");
    if (auto* animator = anim ? anim->GetComponent<TesselEngine::Animator>() : nullptr) {
        if (isChoosed) animator->SetInteger("AnimType", static_cast<int>(curHouseType));
        animator->SetBool("PlayAnim", isChoosed);
    }
}

void HouseTypeItemHandler::SetClickListenter(std::function<void(int)> onClick) {
    m_onClick = std::move(onClick);
    // The button gets a single listener; later calls only replace m_onClick, which is read at
    // click time, so a reused cell does not fire twice.
    if (m_bound) return;
    if (auto* b = gameObject()->GetComponent<TesselEngine::Button>()) {
        b->onClick.AddListener([this] {
            if (m_onClick) m_onClick(Index);
        });
        m_bound = true;
    }
}
