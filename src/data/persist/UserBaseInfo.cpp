/*
 * Gives save documents their shared stored fields and their disposal.
 */
#include "data/persist/UserBaseInfo.h"

#include "core/save/SaveField.h"

namespace Nq::Game::Data {

UserBaseInfo::~UserBaseInfo() = default;

// Goes through the virtual overload, so a derived document's override runs too.
void UserBaseInfo::Dispose() { Dispose(true); }

void UserBaseInfo::Dispose(bool /*disposing*/) { disposedValue = true; }

const SaveClass<UserBaseInfo>& UserBaseInfo::SaveClassInfo() {
    // Built once, on the first call. The texts are the stored member names, so renaming a C++
    // member must leave its text unchanged.
    static const SaveClass<UserBaseInfo> d = SaveClass<UserBaseInfo>("Nq.Game.Data.UserBaseInfo", SaveLibrary::Game)
                                                 .Field("LastModifyTime", &UserBaseInfo::LastModifyTime)
                                                 .Field("LastLoadInfoTime", &UserBaseInfo::LastLoadInfoTime)
                                                 .PrivateField("disposedValue", &UserBaseInfo::disposedValue);
    return d;
}

} // namespace Nq::Game::Data
