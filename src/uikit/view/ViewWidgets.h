#pragma once
// The named widgets a view exposes to its controller: buttons and labels known by name
// ("Hire", "Value/Text"). Operations on a name the view does not list log the view's error
// text and change nothing.
#include <functional>
#include <map>
#include <string>

#include "engine/object/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ViewWidgets {
public:
    // The usual texts; views that log their own pass them in.
    static constexpr const char* kButtonError = "非法添加开关事件{0}->{1}";
    static constexpr const char* kTextError = "非法设置文本信息{0}->{1}";
    static constexpr const char* kRedDotError = "非法设置红点{0}->{1}";

    void AddButton(const std::string& name, TesselEngine::Button* button);
    void AddText(const std::string& name, TesselEngine::Text* text);

    // Adds the click handler to the button known by `name`; false (logged) for an unlisted name
    // or a button that has gone.
    bool ButtonAddAction(const std::string& name, std::function<void()> handler,
                         const char* errorFormat = kButtonError);
    // Sets the label known by `name`; false (logged) for an unlisted name.
    bool SetText(const std::string& name, const std::string& value, const char* errorFormat = kTextError);

    TesselEngine::Button* GetButton(const std::string& name) const;
    TesselEngine::Text* GetText(const std::string& name) const;
    const std::map<std::string, TesselEngine::ObjectRef<TesselEngine::Button>>& Buttons() const { return buttons_; }
    const std::map<std::string, TesselEngine::ObjectRef<TesselEngine::Text>>& Texts() const { return texts_; }

    // How a handler is written in the error texts (a callable has no name of its own).
    static constexpr const char* kHandlerText = "System.Action";

private:
    std::map<std::string, TesselEngine::ObjectRef<TesselEngine::Button>> buttons_;
    std::map<std::string, TesselEngine::ObjectRef<TesselEngine::Text>> texts_;
};
