/*
 * Builds bus messages by passing every overload through one helper that sets all five fields, so
 * the overloads differ only in which defaults they fill in. Nothing is sent or kept here; the
 * caller owns the returned value.
 */
#include "core/bus/MessageFactory.h"

#include <utility>

namespace {
// The payload is taken by value and moved in, so a caller that passes a temporary avoids a copy.
// An empty {} from an overload means obj holds no value.
Message make(int what, int arg1, int arg2, std::any obj, bool bvalue) {
    Message m;
    m.what = what;
    m.arg1 = arg1;
    m.arg2 = arg2;
    m.obj = std::move(obj);
    m.bvalue = bvalue;
    return m;
}
} // namespace

Message MessageFactory::CreateMessage(int what) { return make(what, 0, 0, {}, true); }
Message MessageFactory::CreateMessage(int what, bool bvalue) { return make(what, 0, 0, {}, bvalue); }
// A scoped enum such as UISceneType::Map lands here and is boxed in obj. A bare int picks the arg1
// overload instead, so wrap it as std::any(5) to send it as the payload.
Message MessageFactory::CreateMessage(int what, std::any obj) { return make(what, 0, 0, std::move(obj), true); }
Message MessageFactory::CreateMessage(int what, std::any obj, bool bvalue) {
    return make(what, 0, 0, std::move(obj), bvalue);
}
Message MessageFactory::CreateMessage(int what, int arg1) { return make(what, arg1, 0, {}, true); }
Message MessageFactory::CreateMessage(int what, int arg1, bool bvalue) { return make(what, arg1, 0, {}, bvalue); }
Message MessageFactory::CreateMessage(int what, int arg1, std::any obj) {
    return make(what, arg1, 0, std::move(obj), true);
}
Message MessageFactory::CreateMessage(int what, int arg1, int arg2) { return make(what, arg1, arg2, {}, true); }
Message MessageFactory::CreateMessage(int what, int arg1, int arg2, bool bvalue) {
    return make(what, arg1, arg2, {}, bvalue);
}
Message MessageFactory::CreateMessage(int what, int arg1, int arg2, std::any obj) {
    return make(what, arg1, arg2, std::move(obj), true);
}
// Here bvalue comes before obj, the reverse of the overload taking what, obj and bvalue. Swapped
// arguments can still compile: (what, 1, 2, 7, true) turns 7 into bvalue true and boxes the bool
// as obj.
Message MessageFactory::CreateMessage(int what, int arg1, int arg2, bool bvalue, std::any obj) {
    return make(what, arg1, arg2, std::move(obj), bvalue);
}
// Fills the same fields as CreateMessage(what, obj, bvalue); nothing in the message itself marks
// it as a server request.
Message MessageFactory::CreateServerMessage(int what, std::any actionParam, bool bvalue) {
    return make(what, 0, 0, std::move(actionParam), bvalue);
}
