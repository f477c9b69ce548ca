#pragma once
// The texts of the waiter windows that the language table holds under ids of their own (the
// labels of buttons and toggles, the coming-soon card), and the filled form of a text.
#include <string>
#include <utility>

#include "uikit/lang/LanguageManager.h"

class WaiterTexts {
public:
    static constexpr int kTrain = 22450;       // the Train button
    static constexpr int kTrainAll = 22451;    // the train-amount toggle that trains all the way
    static constexpr int kTrainTimes = 22452;  // a train-amount toggle: "x{0}"
    static constexpr int kComeSoon = 22453;    // a card without a waiter behind it
    static constexpr int kOk = 22454;          // the OK of the unlocked pop-up
    static constexpr int kLevel = 22455;       // a level: "Lv.{0}"

    // The text of an id filled with the arguments (the id's digits without a language manager).
    template <typename... Args>
    static std::string Text(int id, Args&&... args) {
        LanguageManager* lang = LanguageManager::Instance();
        if (!lang) return std::to_string(id);
        if constexpr (sizeof...(Args) == 0)
            return lang->GetTextInfo(id);
        else
            return lang->GetTextInfo(id, std::forward<Args>(args)...);
    }
};
