#pragma once
// Builders of bus messages. Each starts from arg1 = arg2 = 0, no obj, bvalue true.
#include <any>

#include "core/bus/Message.h"

class MessageFactory {
public:
    static Message CreateMessage(int what);
    static Message CreateMessage(int what, bool bvalue);
    static Message CreateMessage(int what, std::any obj);
    static Message CreateMessage(int what, std::any obj, bool bvalue);
    static Message CreateMessage(int what, int arg1);
    static Message CreateMessage(int what, int arg1, bool bvalue);
    static Message CreateMessage(int what, int arg1, std::any obj);
    static Message CreateMessage(int what, int arg1, int arg2);
    static Message CreateMessage(int what, int arg1, int arg2, bool bvalue);
    static Message CreateMessage(int what, int arg1, int arg2, std::any obj);
    static Message CreateMessage(int what, int arg1, int arg2, bool bvalue, std::any obj);
    // obj = the request parameters (an ActionParam), bvalue = whether the loading view shows.
    static Message CreateServerMessage(int what, std::any actionParam, bool bvalue);

    // A C string would silently pick the bool form; box text as std::string instead.
    static Message CreateMessage(int what, const char* obj) = delete;
    static Message CreateMessage(int what, int arg1, const char* obj) = delete;
    static Message CreateMessage(int what, int arg1, int arg2, const char* obj) = delete;
};
