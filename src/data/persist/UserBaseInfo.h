#pragma once
// Base of every save document: the two time texts that decide whether a document is
// written (it is when they differ), and the disposed flag.
#include "core/save/SaveClass.h"
#include "core/save/SharedString.h"

namespace Nq::Game::Data {

class UserBaseInfo {
public:
    virtual ~UserBaseInfo();

    SharedString LastModifyTime;   // when the document was last changed in memory
    SharedString LastLoadInfoTime; // LastModifyTime as it was when the document was read

    void Dispose();
    bool IsDisposed() const { return disposedValue; }

    // Set by rules that change a document while it is being read (the shop's daily gifts
    // and ended offers), so the change reaches the file although no caller stamps it with
    // UpdateInfo. Not stored; the store writes a marked document like a stamped one.
    void MarkChanged() { changeMarked = true; }
    bool IsChangeMarked() const { return changeMarked; }

    static const SaveClass<UserBaseInfo>& SaveClassInfo();

protected:
    UserBaseInfo() = default;
    UserBaseInfo(const UserBaseInfo&) = default;
    UserBaseInfo& operator=(const UserBaseInfo&) = default;
    virtual void Dispose(bool disposing);

private:
    bool disposedValue = false;
    bool changeMarked = false;
};

} // namespace Nq::Game::Data
