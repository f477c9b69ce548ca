#pragma once
// Save descriptors of the big-number classes, which are kept free of save code:
// IdleNum {NumList}, and BaseNum {value, type}, a value type written in place.
#include <vector>

#include "core/num/BaseNum.h"
#include "core/num/BaseNumList.h"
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

// The unit list is saved exactly as a std::vector<BaseNum> is: the platform's generic list.
template <>
struct SaveField<NQ::Core::Num::BaseNumList> {
    using List = SaveField<std::vector<NQ::Core::Num::BaseNum>>;
    static NrbfTypeInfo Type() { return List::Type(); }
    static NrbfValue Write(const NQ::Core::Num::BaseNumList& list, SaveGraphBuilder& b) {
        NrbfObject* o = b.Graph().NewClass(List::Info());
        const auto capacity = static_cast<size_t>(SaveLibrary::GrownCapacity(list.size()));
        o->values[0] = NrbfValue::Of(
            SaveDetail::ElementArray<NQ::Core::Num::BaseNum>(b, list.begin(), list.size(), capacity));
        o->values[1] = NrbfValue::Int32(static_cast<int32_t>(list.size()));
        o->values[2] = NrbfValue::Int32(static_cast<int32_t>(list.size()));  // one change per add
        return NrbfValue::Of(o);
    }
    static bool Read(NQ::Core::Num::BaseNumList& out, const NrbfValue& v, SaveGraphLoader& l) {
        std::vector<NQ::Core::Num::BaseNum> units;
        const bool ok = List::Read(units, v, l);
        out = units;  // whether the list is in normal form is settled here, once
        return ok;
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
