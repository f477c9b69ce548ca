#pragma once
// The main screen's view interface: the hire button with its two faces, publicity and auto
// publicity, the window buttons with their "New" marks and the publicity mask.
#include <functional>
#include <string>

#include "data/tables/MainViewHireType.h"
#include "uikit/view/IViewBase.h"

class IMainView : public IViewBase {
public:
    using HireType = MainViewHireType;
    // Which "New" mark SetNew addresses.
    enum class TipType : int { Animal = 0, HouseResearch = 1 };

    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    virtual void SetText(const std::string& name, const std::string& value) = 0;
    virtual void SetNew(TipType type, bool value) = 0;
    virtual void SetActive(const std::string& name, bool value) = 0;
    virtual void SetPublicityValue(float value) = 0;
    virtual void SetAntNum(int value) = 0;
    virtual void SetHireType(HireType type) = 0;
    virtual void SetAntPrice(const std::string& value) = 0;
    virtual void SetMask(bool value, float hight) = 0;
    virtual void SetAutoPublicityButtonStatus(bool value, float source, float cooling) = 0;
    virtual void SetPublicityFinger(bool value) = 0;
};
