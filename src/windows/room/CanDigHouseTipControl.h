#pragma once
// The next-room tip's rules: its texts on every showing, the unlock animation once shown, and
// one close for both buttons that moves the pop-up queue on.
#include "uikit/view/ViewBaseControl.h"
#include "windows/room/ICanDigHouseTipView.h"

class CanDigHouseTipControl : public ViewBaseControl<ICanDigHouseTipView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewShowComplete() override;
    void CloseAction();
};
