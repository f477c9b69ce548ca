/*
 * Defines the documents that the save tests write and read, together with the descriptions
 * SaveCodec needs for them. An enumeration is described by a SaveEnum specialization with its
 * stored name and library, a class by the SaveClass table from its static SaveClassInfo. Those
 * tables tie stored names to member pointers, so a C++ member can be renamed without changing the
 * format, but tests that look at record order depend on the order of the fields. Leaf is the
 * object that Everything points to, singly and in a list.
 */
#pragma once
// Small record classes of the same shapes as the game's, for the save-format tests.
#include <deque>
#include <memory>
#include <vector>

#include "core/num/IdleNumSave.h"
#include "core/save/SaveCodec.h"
#include "data/persist/UserBaseInfo.h"

namespace SaveTest {
enum class Colour : int { None = 0, Red = 1, Green = 2, Blue = 7 };
// None is -1, so the zero in a spare list slot matches no enumerator. Colour differs in having
// None at 0.
enum class Tab : int { None = -1, Map = 1, Main = 3 };
} // namespace SaveTest

// SaveEnum has to be specialized before the tables below use these enumerations, and outside the
// namespace SaveTest.
template <>
struct SaveEnum<SaveTest::Colour> {
    static constexpr std::string_view Name = "Nq.Game.Data.Colour";
    static constexpr std::string_view Library = SaveLibrary::Game;
};
template <>
struct SaveEnum<SaveTest::Tab> {
    static constexpr std::string_view Name = "MainMenuView+TipType";
    static constexpr std::string_view Library = SaveLibrary::Game;
};

namespace SaveTest {


// Has no constructor, so a test can fill it in member order, as in Leaf{7, "seven", Colour::Red}.
// Reordering the members would break that.
struct Leaf {
    int Id = 0;
    SharedString Label;
    Colour Tint = Colour::None;
    static const SaveClass<Leaf>& SaveClassInfo() {
        static const SaveClass<Leaf> d = SaveClass<Leaf>("Nq.Game.Data.Leaf", SaveLibrary::Game)
                                             .Field("Id", &Leaf::Id)
                                             .Field("Label", &Leaf::Label)
                                             .Field("Tint", &Leaf::Tint);
        return d;
    }
};

// A document with every kind of member the save stores use.
class Everything : public Nq::Game::Data::UserBaseInfo {
public:
    int Int = 0;
    int64_t Stamp = 0;
    float Ratio = 0;
    bool Flag = false;
    SharedString Text;
    SharedString OtherText;
    Colour Tint = Colour::None;
    // Carries an underscore because a member called Tab would clash with the type used in this
    // class; its stored name is Tab.
    Tab Tab_ = Tab::None;
    std::shared_ptr<NQ::Core::Num::IdleNum> Money;
    std::shared_ptr<NQ::Core::Num::IdleNum> MoreMoney;
    std::shared_ptr<Leaf> One;
    std::vector<std::shared_ptr<Leaf>> Leaves;
    std::vector<int> Ints;
    std::vector<Colour> Colours;
    std::vector<Tab> Tabs;
    std::vector<SharedString> Texts;
    std::deque<int> Waiting;
    // Registered with ArrayField, as Field would describe a vector of int the same way as Ints,
    // that is as a list object with _items and _size.
    std::vector<int> Fixed; // an int array, not a list

    static const SaveClass<Everything>& SaveClassInfo() {
        static const SaveClass<Everything> d = SaveClass<Everything>("Nq.Game.Data.Everything", SaveLibrary::Game)
                                                   .Field("Int", &Everything::Int)
                                                   .Field("Stamp", &Everything::Stamp)
                                                   .Field("Ratio", &Everything::Ratio)
                                                   .Field("Flag", &Everything::Flag)
                                                   .Field("Text", &Everything::Text)
                                                   .Field("OtherText", &Everything::OtherText)
                                                   .Field("Tint", &Everything::Tint)
                                                   .Field("Tab", &Everything::Tab_)
                                                   .Field("Money", &Everything::Money)
                                                   .Field("MoreMoney", &Everything::MoreMoney)
                                                   .Field("One", &Everything::One)
                                                   .Field("Leaves", &Everything::Leaves)
                                                   .Field("Ints", &Everything::Ints)
                                                   .Field("Colours", &Everything::Colours)
                                                   .Field("Tabs", &Everything::Tabs)
                                                   .Field("Texts", &Everything::Texts)
                                                   .Field("Waiting", &Everything::Waiting)
                                                   .ArrayField("Fixed", &Everything::Fixed)
                                                   .Base(UserBaseInfo::SaveClassInfo());
        return d;
    }
};

} // namespace SaveTest

