#pragma once
// One message of the bus. The payload `obj` holds any value: a record (usually through a
// shared_ptr), a boxed enum or number, a position, a server request or reply.
#include <any>

class Message {
public:
    int what = 0;
    int arg1 = 0;
    int arg2 = 0;
    std::any obj;
    bool bvalue = true;
};
