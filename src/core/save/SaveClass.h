#pragma once
// Member descriptor table of one saved class: its full name and library, and its
// members in file order — the class's own fields in declaration order, then the
// public fields it inherits (nearest base first) under their plain names, then the
// private fields of each base named "Base+field". Each member knows how to turn its
// field into a graph value and back (see SaveField).
//
// A record declares its table once, in its .cpp:
//   const SaveClass<UserResInfo>& UserResInfo::SaveClassInfo() {
//       static const SaveClass<UserResInfo> d =
//           SaveClass<UserResInfo>("Nq.Game.Data.UserResInfo", SaveLibrary::Game)
//               .Field("Gold", &UserResInfo::Gold)          // std::shared_ptr<IdleNum>
//               .Field("Diamond", &UserResInfo::Diamond)    // int
//               .Base(UserBaseInfo::SaveClassInfo());       // inherited members last
//       return d;
//   }
// Field types: int/long/float/bool (and the other fixed-size numbers), SharedString,
// enumerations with a SaveEnum specialisation, records and IdleNum by value or by
// std::shared_ptr (shared, may be null), std::vector<T> (a list), std::deque<int> (a
// queue), and with ArrayField a std::vector<T> saved as a fixed array (T[]).
// Fields that are not stored are simply not listed.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/save/NrbfClassInfo.h"
#include "core/save/NrbfValue.h"

class SaveGraphBuilder;
class SaveGraphLoader;

template <class F, class Enable = void>
struct SaveField; // per field type: Type(), Write(), Read(); see SaveField.h

template <class F>
struct SaveArrayField; // fixed-length arrays (T[]), as opposed to lists

template <class R>
class SaveClass {
public:
    struct Member {
        std::string name;
        NrbfTypeInfo type; // filled when the table is first used (a class may refer to itself)
        std::function<NrbfTypeInfo()> typeOf;
        bool isPublic = true;
        std::function<NrbfValue(const R&, SaveGraphBuilder&)> write;
        std::function<bool(R&, const NrbfValue&, SaveGraphLoader&)> read;
    };

    // `valueType`: instances are written in place (nested) rather than referenced.
    SaveClass(std::string fullName, std::string_view library, bool valueType = false)
        : name_(std::move(fullName)), library_(library), valueType_(valueType) {
        if constexpr (std::is_default_constructible_v<R> && !std::is_abstract_v<R>)
            factory_ = [] { return std::make_shared<R>(); };
    }

    // An own field, public.
    template <class F>
    SaveClass& Field(std::string name, F R::*field) {
        return Add<F, SaveField<F>>(std::move(name), field, true);
    }
    // An own field that is private: it keeps its plain name here and is prefixed with
    // this class's name where a derived class inherits it.
    template <class F>
    SaveClass& PrivateField(std::string name, F R::*field) {
        return Add<F, SaveField<F>>(std::move(name), field, false);
    }
    // A fixed-length array field (T[]) rather than a list.
    template <class F>
    SaveClass& ArrayField(std::string name, F R::*field, bool isPublic = true) {
        return Add<F, SaveArrayField<F>>(std::move(name), field, isPublic);
    }
    // Appends the members inherited from B, the direct base. Call after the own fields.
    template <class B>
    SaveClass& Base(const SaveClass<B>& base) {
        static_assert(std::is_base_of_v<B, R>);
        for (const auto& m : base.own_)
            (m.isPublic ? inheritedPublic_ : inheritedPrivate_)
                .push_back(Lift<B>(m, m.isPublic ? m.name : base.ShortName() + "+" + m.name));
        for (const auto& m : base.inheritedPublic_) inheritedPublic_.push_back(Lift<B>(m, m.name));
        for (const auto& m : base.inheritedPrivate_) inheritedPrivate_.push_back(Lift<B>(m, m.name));
        state_ = std::make_shared<State>();
        return *this;
    }
    // How a blank instance is made for reading (no "new record" set-up runs).
    SaveClass& Factory(std::function<std::shared_ptr<R>()> f) {
        factory_ = std::move(f);
        return *this;
    }

    const std::string& Name() const { return name_; }
    const std::string& Library() const { return library_; }
    bool IsValueType() const { return valueType_; }
    // Name without namespace, as used in "Base+field".
    std::string ShortName() const {
        auto dot = name_.rfind('.');
        std::string s = dot == std::string::npos ? name_ : name_.substr(dot + 1);
        auto plus = s.rfind('+');
        return plus == std::string::npos ? s : s.substr(plus + 1);
    }
    std::shared_ptr<R> New() const { return factory_ ? factory_() : nullptr; }

    // Members in file order.
    const std::vector<Member>& Members() const { return Build().members; }
    // Index of a member by file name, or -1.
    int Find(std::string_view member) const {
        const auto& index = Build().index;
        auto it = index.find(std::string(member));
        return it == index.end() ? -1 : it->second;
    }
    const std::shared_ptr<const NrbfClassInfo>& ClassInfo() const { return Build().info; }

private:
    template <class>
    friend class SaveClass;

    template <class F, class Traits>
    SaveClass& Add(std::string name, F R::*field, bool isPublic) {
        Member m;
        m.name = std::move(name);
        m.typeOf = [] { return Traits::Type(); };
        m.isPublic = isPublic;
        m.write = [field](const R& r, SaveGraphBuilder& b) { return Traits::Write(r.*field, b); };
        m.read = [field](R& r, const NrbfValue& v, SaveGraphLoader& l) { return Traits::Read(r.*field, v, l); };
        own_.push_back(std::move(m));
        state_ = std::make_shared<State>();
        return *this;
    }

    template <class B>
    static Member Lift(const typename SaveClass<B>::Member& m, std::string name) {
        Member out;
        out.name = std::move(name);
        out.typeOf = m.typeOf;
        out.isPublic = m.isPublic;
        out.write = [w = m.write](const R& r, SaveGraphBuilder& b) { return w(static_cast<const B&>(r), b); };
        out.read = [rd = m.read](R& r, const NrbfValue& v, SaveGraphLoader& l) { return rd(static_cast<B&>(r), v, l); };
        return out;
    }

    // The table is completed on first use, once, from any thread: member types are
    // only asked for then, because a class may hold members of its own type.
    struct Built {
        std::vector<Member> members;
        std::shared_ptr<const NrbfClassInfo> info;
        std::unordered_map<std::string, int> index;
    };
    struct State {
        std::once_flag once;
        Built built;
    };

    const Built& Build() const {
        State& st = *state_;
        std::call_once(st.once, [&] {
            Built& b = st.built;
            b.members = own_;
            b.members.insert(b.members.end(), inheritedPublic_.begin(), inheritedPublic_.end());
            b.members.insert(b.members.end(), inheritedPrivate_.begin(), inheritedPrivate_.end());
            auto info = std::make_shared<NrbfClassInfo>();
            info->name = name_;
            info->library = library_;
            for (size_t i = 0; i < b.members.size(); ++i) {
                Member& m = b.members[i];
                m.type = m.typeOf();
                info->memberNames.push_back(m.name);
                info->memberTypes.push_back(m.type);
                b.index.emplace(m.name, static_cast<int>(i));
            }
            b.info = std::move(info);
        });
        return st.built;
    }

    std::string name_;
    std::string library_;
    bool valueType_ = false;
    std::function<std::shared_ptr<R>()> factory_;
    std::vector<Member> own_, inheritedPublic_, inheritedPrivate_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Where the descriptor of a class is found: R::SaveClassInfo() by default; classes
// that cannot carry it (the number classes) specialise this.
template <class R>
struct SaveRecordInfo {
    static const SaveClass<R>& Get()
        requires requires { R::SaveClassInfo(); }
    {
        return R::SaveClassInfo();
    }
};

template <class R>
concept SaveRecord = requires { SaveRecordInfo<R>::Get(); };
