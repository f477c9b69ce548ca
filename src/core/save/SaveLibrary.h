#pragma once
// Library names that save files carry, and the generic-argument form of type names.
#include <string>
#include <string_view>

struct SaveLibrary {
    // The game's own record classes.
    static constexpr std::string_view Game = "Assembly-Tunnelwork, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    // The collection library that holds the queue class.
    static constexpr std::string_view System = "System, Version=4.0.0.0, Culture=neutral, PublicKeyToken=7cec85d7bea7798e";
    // The engine's classes (the system language enumeration).
    static constexpr std::string_view Engine =
        "TesselEngine.CoreModule, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    // The core library: its classes are system classes and need no library record, but
    // type names inside generic arguments spell it out.
    static constexpr std::string_view Core = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

    // "Name, Library" with the core library spelled out for system classes.
    static std::string GenericArg(std::string_view name, std::string_view library) {
        std::string s(name);
        s += ", ";
        s += library.empty() ? Core : library;
        return s;
    }
    static std::string ListName(const std::string& elementArg) {
        return "System.Collections.Generic.List`1[[" + elementArg + "]]";
    }
    static std::string QueueName(const std::string& elementArg) {
        return "System.Collections.Generic.Queue`1[[" + elementArg + "]]";
    }
    // Capacity a growing list or queue has after `size` single adds: 0, then 4, doubling.
    static int GrownCapacity(size_t size) {
        if (size == 0) return 0;
        size_t c = 4;
        while (c < size) c *= 2;
        return static_cast<int>(c);
    }
};
