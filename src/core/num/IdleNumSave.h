#pragma once
// Save descriptors of the big-number classes, which are kept free of save code:
// IdleNum {NumList}, and BaseNum {value, type}, a value type written in place.
#include "core/num/BaseNum.h"
#include "core/num/IdleNum.h"
#include "core/save/SaveField.h"

template <>
struct SaveRecordInfo<NQ::Core::Num::BaseNum> {
    static const SaveClass<NQ::Core::Num::BaseNum>& Get() {
        using NQ::Core::Num::BaseNum;
        static const SaveClass<BaseNum> d = SaveClass<BaseNum>("NQ.Core.Num.BaseNum", SaveLibrary::Game, true)
                                                .Field("value", &BaseNum::value)
                                                .Field("type", &BaseNum::type);
        return d;
    }
};

template <>
struct SaveRecordInfo<NQ::Core::Num::IdleNum> {
    static const SaveClass<NQ::Core::Num::IdleNum>& Get() {
        using NQ::Core::Num::IdleNum;
        static const SaveClass<IdleNum> d =
            SaveClass<IdleNum>("NQ.Core.Num.IdleNum", SaveLibrary::Game).Field("NumList", &IdleNum::NumList);
        return d;
    }
};
