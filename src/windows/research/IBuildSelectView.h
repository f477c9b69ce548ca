#pragma once
// What the build select window's rules ask of its view.
#include <functional>
#include <string>
#include <vector>

#include "data/tables/DataEnums.h"
#include "uikit/view/IViewBase.h"

class IBuildSelectView : public IViewBase {
public:
    virtual void SetConfirmOnClick(const std::string& BtnName, std::function<void()> action) = 0;
    virtual void SetCloseOnClick(std::function<void()> action) = 0;
    virtual void SetViewShow(const std::string& titleName, const std::vector<std::string>& houseNames,
                             const std::vector<Nq::Game::Data::HouseType>& houseTypes) = 0;
    // The chosen cell's index, -1 when none.
    virtual int GetChoosedIndex() = 0;
};
