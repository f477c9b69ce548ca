#pragma once
// A class as the stream describes it: full name, library (empty for the core
// library, whose classes are written as system classes) and its members in order.
#include <string>
#include <string_view>
#include <vector>

#include "core/save/NrbfTypeInfo.h"

struct NrbfClassInfo {
    std::string name;
    std::string library;
    std::vector<std::string> memberNames;
    std::vector<NrbfTypeInfo> memberTypes; // same length as memberNames when hasTypes
    bool hasTypes = true;                  // false for the untyped class records

    bool IsSystem() const { return library.empty(); }
    // Index of a member by name, or -1.
    int IndexOf(std::string_view member) const {
        for (size_t i = 0; i < memberNames.size(); ++i)
            if (memberNames[i] == member) return static_cast<int>(i);
        return -1;
    }
};
