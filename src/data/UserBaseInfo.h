#pragma once
// Base of every save document: the two time texts that decide whether a document is
// written (it is when they differ), and the disposed flag.
#include "core/SaveClass.h"
#include "core/SharedString.h"

namespace Nq::Game::Data {

class UserBaseInfo {
public:
    virtual ~UserBaseInfo();

    SharedString LastModifyTime;   // when the document was last changed in memory
    SharedString LastLoadInfoTime; // LastModifyTime as it was when the document was read

    void Dispose();
    bool IsDisposed() const { return disposedValue; }

    static const SaveClass<UserBaseInfo>& SaveClassInfo();

protected:
    UserBaseInfo() = default;
    UserBaseInfo(const UserBaseInfo&) = default;
    UserBaseInfo& operator=(const UserBaseInfo&) = default;
    virtual void Dispose(bool disposing);

private:
    bool disposedValue = false;
};

} // namespace Nq::Game::Data
