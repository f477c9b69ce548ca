#pragma once
// One cell of the backpack grid ("Prefab/UI/ViewChild/BackpackItem"): a prop's name, icon,
// badge, count and "new" mark, or the empty face; the whole cell is the use button. A cell
// remembers the prop it shows: the same prop again only refreshes its count and mark.
#include <functional>
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace TesselEngine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace TesselEngine

namespace Nq::Game::Data {
class UserPropInfo;
struct PropBaseInfo;
}  // namespace Nq::Game::Data

class BackpackItemView : public TesselEngine::Behaviour {
public:
    using UseAction = std::function<void(const std::string& propUid)>;

    // Shows the prop (row may be null: the name and icon stay empty).
    void SetProp(const std::shared_ptr<Nq::Game::Data::UserPropInfo>& prop, const Nq::Game::Data::PropBaseInfo* row);
    // The empty face; the next prop is filled in full.
    void SetEmpty();
    void SetUseAction(UseAction action);
    // The prop's name again, in the current language.
    void RefreshName();

    // The PropUid shown, "" when empty.
    const std::string& PropUid() const { return m_PropUid; }
    bool IsEmpty() const { return m_PropUid.empty(); }

protected:
    void Awake() override;

private:
    void Find();
    void OnUse();

    bool m_Found = false;
    std::string m_PropUid;
    int m_NameId = 0;
    UseAction m_Use;
    TesselEngine::ObjectRef<TesselEngine::Text> m_Name, m_Num;
    TesselEngine::ObjectRef<TesselEngine::GameObject> m_Content, m_NoneContent, m_IsNew;
    TesselEngine::ObjectRef<TesselEngine::Image> m_Icon, m_ExtIcon;
    TesselEngine::ObjectRef<TesselEngine::Button> m_Button;
};
