// The unit list behind IdleNum::NumList: the vector interface callers use, storage past
// the inline units, and the record of normal form that arithmetic trusts.
#include <charconv>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "IdleNumTestSupport.h"
#include "core/num/BaseNumList.h"
#include "core/num/IdleNumTools.h"

using namespace idlenum_test;
using NQ::Core::Num::BaseNumList;
using NQ::Core::Num::IdleNumTools;
using Form = BaseNumList::Form;

namespace {

// Builds count units of one value with powers falling to 0, the order normal form wants:
// Descending(3) gives {7,2}, {7,1}, {7,0}. A count of 0 gives an empty list.
Units Descending(int count, int value = 7) {
    Units u;
    for (int t = count - 1; t >= 0; --t) u.emplace_back(value, t);
    return u;
}

TEST(BaseNumList, BehavesAsTheVectorItStandsFor) {
    BaseNumList l;
    EXPECT_TRUE(l.empty());
    l.push_back(BaseNum(5, 3));
    l.emplace_back(4, 1);
    l.insert(l.begin() + 1, BaseNum(9, 2));
    EXPECT_EQ(l, (Units{{5, 3}, {9, 2}, {4, 1}}));
    EXPECT_EQ(l.front(), BaseNum(5, 3));
    EXPECT_EQ(l.back(), BaseNum(4, 1));
    EXPECT_EQ(l.at(1), BaseNum(9, 2));
    // The list holds three units, so 3 is the first index past the end, and at() must throw there
    // as a vector does.
    EXPECT_THROW((void)l.at(3), std::out_of_range);
    l.erase(l.begin());
    EXPECT_EQ(l, (Units{{9, 2}, {4, 1}}));
    l.pop_back();
    // One unit is left after pop_back; growing to 3 fills both new places with copies of the given
    // unit.
    l.resize(3, BaseNum(1, 0));
    EXPECT_EQ(l, (Units{{9, 2}, {1, 0}, {1, 0}}));
    EXPECT_EQ(erase_if(l, [](const BaseNum& u) { return u.value == 1; }), 2u);
    EXPECT_EQ(l, (Units{{9, 2}}));
    const std::vector<BaseNum> v = l;
    EXPECT_EQ(v, (Units{{9, 2}}));
    l.assign(v.begin(), v.end());
    l.insert(l.end(), {BaseNum(3, 1), BaseNum(2, 0)});
    EXPECT_EQ(l.ToVector(), (Units{{9, 2}, {3, 1}, {2, 0}}));
    l.clear();
    EXPECT_TRUE(l.empty());
}

TEST(BaseNumList, GrowsPastItsInlineUnitsAndBack) {
    // The sizes sit on both sides of the inline capacity, where storage changes kind; 300 is far
    // past it.
    const std::size_t sizes[] = {0, 1, BaseNumList::InlineCapacity - 1, BaseNumList::InlineCapacity,
                                 BaseNumList::InlineCapacity + 1, 300};
    for (std::size_t n : sizes) {
        BaseNumList l;
        const Units want = Descending(static_cast<int>(n));
        for (const BaseNum& u : want) l.push_back(u);
        EXPECT_EQ(l, want) << n;
        EXPECT_GE(l.capacity(), n);
        BaseNumList copy(l);
        EXPECT_EQ(copy, want) << n;
        BaseNumList moved(std::move(copy));
        EXPECT_EQ(moved, want) << n;
        EXPECT_TRUE(copy.empty()) << n;  // NOLINT(bugprone-use-after-move): moved-from lists are empty
        BaseNumList assigned;
        assigned = moved;
        // The target already holds units from the copy assignment, so the move must replace them
        // rather than add to them.
        assigned = std::move(moved);
        EXPECT_EQ(assigned, want) << n;
        BaseNumList small{BaseNum(1, 0)};
        // Swaps a one-unit list with one of size n, so from the larger sizes the two sides differ
        // in storage.
        swap(small, assigned);
        EXPECT_EQ(small, want) << n;
        EXPECT_EQ(assigned, (Units{{1, 0}})) << n;
        // A unit of the list itself pushed while the list grows.
        BaseNumList self(want.begin(), want.end());
        if (n > 0) {
            // The argument refers into the list's own storage. A push that moves the units
            // elsewhere must take the value before the old storage goes, or it would append
            // garbage.
            for (int k = 0; k < 50; ++k) self.push_back(self.front());
            EXPECT_EQ(self.back(), want.front()) << n;
        }
    }
}

TEST(BaseNumList, KnowsItsFormFromWholeAssignmentsAndAppends) {
    BaseNumList l;
    // An empty list counts as normal.
    EXPECT_EQ(l.KnownForm(), Form::Normal);
    l = Units{{5, 2}, {3, 0}};
    EXPECT_EQ(l.KnownForm(), Form::Normal);
    // A unit's value must stay below 1000, because 1000 of one power is 1 of the next.
    l = Units{{5, 2}, {1000, 1}};
    EXPECT_EQ(l.KnownForm(), Form::NotNormal);
    l.clear();
    // An append is judged against the unit before it: power 1 after power 2 keeps the falling
    // order, so the form stays known without a full check.
    l.push_back(BaseNum(5, 2));
    l.push_back(BaseNum(3, 1));
    EXPECT_EQ(l.KnownForm(), Form::Normal);
    l.push_back(BaseNum(3, 1));  // same power twice
    EXPECT_EQ(l.KnownForm(), Form::NotNormal);
    // A zero unit is not normal at power 3, yet the single unit {0,0} below is, as the number
    // zero.
    l = {BaseNum(0, 3)};
    EXPECT_EQ(l.KnownForm(), Form::NotNormal);
    l = {BaseNum(0, 0)};
    EXPECT_EQ(l.KnownForm(), Form::Normal);
}

TEST(BaseNumList, WritableAccessIsCheckedAgain) {
    // Every way to reach a unit for writing leaves the form unknown until checked.
    IdleNum n(5, 2);
    // Indexing a list that is not const hands out a writable reference, so the list can no longer
    // vouch for its form.
    n.NumList[0].value = 5000;
    EXPECT_EQ(n.NumList.KnownForm(), Form::Unknown);
    EXPECT_FALSE(IdleNum::IsNormal(n.NumList));
    // 5000 of power 2 is 5 of power 3. The comparison must bring this to normal form first, or
    // equal numbers would look different.
    EXPECT_EQ(n, IdleNum(5, 3));  // compared as the number it stands for
    EXPECT_EQ((n + IdleNum::one).NumList, (Units{{5, 3}, {1, 0}}));

    IdleNum m(5, 2);
    m.NumList.emplace_back(7, 1).value = 1700;  // through the reference emplace_back gives
    // Adding zero makes the sum normalise its input: 1700 of power 1 leaves 700 there and carries
    // 1 into power 2, turning 5 into 6.
    EXPECT_EQ((m + IdleNum()).NumList, (Units{{6, 2}, {700, 1}}));

    IdleNum k(5, 2);
    // The loop takes its writable references from begin() and end(), the third route to a unit
    // after indexing and emplace_back.
    for (BaseNum& u : k.NumList) u.type = 4;
    EXPECT_EQ(k, IdleNum(5, 4));

    // A copy settles the form: nothing can reach the copy's units yet.
    const IdleNum copied = n;
    // n still holds 5000 at power 2: comparing and adding normalised their own view of it and left
    // the operand alone.
    EXPECT_EQ(copied.NumList.KnownForm(), Form::NotNormal);
    IdleNum touched(3, 1);
    (void)touched.NumList.begin();
    const IdleNum fromTouched = touched;
    // Here begin() was called but nothing was written, so the check made for the copy finds normal
    // form again.
    EXPECT_EQ(fromTouched.NumList.KnownForm(), Form::Normal);
}

TEST(BaseNumList, ResultsAreInNormalFormAndSaidToBe) {
    // The operands span several units, so the sums, differences, products and quotient below have
    // to carry or borrow between units.
    const IdleNum a = IdleNum::LongToIdleNum(123456789012345678, 0), b(987654321);
    for (const IdleNum& r : {a + b, a - b, a * 3, a * 1.5f, a / 7, a - BaseNum(5, 1), IdleNum(12, 3), IdleNum(7)}) {
        EXPECT_EQ(r.NumList.KnownForm(), Form::Normal) << r;
        // Looks at the units themselves, so a result that merely claims normal form without having
        // it is caught too.
        EXPECT_TRUE(BaseNumList::Check(r.NumList.data(), r.NumList.size())) << r;
    }
}

// The display writes its digits itself; it must match the general single-precision
// format of Value() for every leading unit and next unit there are.
TEST(IdleNumDisplayDigits, MatchTheGeneralFormatOfTheFigureForEveryPair) {
    int checked = 0;
    for (int top = 1; top <= 999; ++top) {
        for (int next = 0; next <= 999; ++next) {
            IdleNum n;
            n.NumList = {BaseNum(top, 7), BaseNum(next, 6)};
            // A zero unit behind the leading one is not normal form, so that pair is written as
            // the leading unit alone.
            if (next == 0) n.NumList = {BaseNum(top, 7)};
            const float value = n.Value();
            char text[32];
            const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7).ptr;
            const std::string want = std::string(text, end) + std::string(*IdleNumTools::GetName(7));
            if (n.ToString() != want) {
                ADD_FAILURE() << top << " " << next << ": " << n.ToString() << " vs " << want;
                // Stops at the first mismatch; a systematic error would otherwise report close to
                // a million failures.
                return;
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, 999 * 1000);
    // Covers small whole numbers, from a single unit up to two units, in steps of 7. The expected
    // text here has no unit name behind the digits.
    for (int v = 0; v < 100000; v += 7) {
        const IdleNum n(v);
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, n.Value(), std::chars_format::general, 7).ptr;
        ASSERT_EQ(n.ToString(), std::string(text, end)) << v;
    }
}

} // namespace
