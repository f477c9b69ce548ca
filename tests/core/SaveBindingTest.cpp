/*
 * Checks how records described by SaveClass turn into saved streams and back, and what a read does
 * when the stream and the record disagree. Each record has a static SaveClassInfo that lists its
 * members. SaveCodec::ToGraph turns a record into a graph, a test may then alter that graph,
 * NrbfWriter makes bytes of it, and SaveCodec::Read either rebuilds the record or returns an
 * error. Unknown or absent members only bring warnings, while wrong types, wrong classes, cycles
 * and deep nesting fail the read.
 */
#include <gtest/gtest.h>

#include "SaveTestRecords.h"
#include "data/records/UserResInfo.h"

using Nq::Game::Data::UserResInfo;
using SaveTest::Colour;
using SaveTest::Everything;
using SaveTest::Leaf;

namespace {

// A three-level chain with private fields, for the member order rule.
class Grand {
public:
    int G1 = 1;
    // Being a member function lets it take the address of the private g2. The local static is
    // built once, on the first call, and every later caller shares it.
    static const SaveClass<Grand>& SaveClassInfo() {
        static const SaveClass<Grand> d = SaveClass<Grand>("Nq.Game.Data.Grand", SaveLibrary::Game)
                                              .Field("G1", &Grand::G1)
                                              .PrivateField("g2", &Grand::g2);
        return d;
    }

private:
    int g2 = 2;
};
class Parent : public Grand {
public:
    int P2 = 4;
    // Listing the private p1 before P2 makes the order rule visible: own members stay as listed
    // here, whereas a derived class moves inherited private ones behind the inherited public ones.
    static const SaveClass<Parent>& SaveClassInfo() {
        static const SaveClass<Parent> d = SaveClass<Parent>("Nq.Game.Data.Parent", SaveLibrary::Game)
                                               .PrivateField("p1", &Parent::p1)
                                               .Field("P2", &Parent::P2)
                                               .Base(Grand::SaveClassInfo());
        return d;
    }

private:
    int p1 = 3;
};
class Child : public Parent {
public:
    int C1 = 5;
    static const SaveClass<Child>& SaveClassInfo() {
        static const SaveClass<Child> d = SaveClass<Child>("Nq.Game.Data.Child", SaveLibrary::Game)
                                              .Field("C1", &Child::C1)
                                              .Base(Parent::SaveClassInfo());
        return d;
    }
};

// Shared records that can form a cycle.
struct Node {
    int Id = 0;
    std::shared_ptr<Node> Next;
    static const SaveClass<Node>& SaveClassInfo() {
        static const SaveClass<Node> d = SaveClass<Node>("Nq.Game.Data.Node", SaveLibrary::Game)
                                             .Field("Id", &Node::Id)
                                             .Field("Next", &Node::Next);
        return d;
    }
};

// Records held by value inside each other.
struct Tree {
    int Depth = 0;
    // A vector may be declared with the still incomplete Tree as its element type since C++17, so
    // the record can nest by value without pointers.
    std::vector<Tree> Kids;
    static const SaveClass<Tree>& SaveClassInfo() {
        static const SaveClass<Tree> d = SaveClass<Tree>("Nq.Game.Data.Tree", SaveLibrary::Game)
                                             .Field("Depth", &Tree::Depth)
                                             .Field("Kids", &Tree::Kids);
        return d;
    }
};

// A record whose default constructor is the "new record" set-up; reading must
// use the blank factory instead.
struct Fresh {
    struct Blank {};
    // Counts runs of the default constructor only. The Blank constructor leaves it alone and keeps
    // Value at 1 instead of 100, so the two ways to make a record can be told apart.
    static inline int setUps = 0;
    int Value = 1;
    Fresh() : Value(100) { ++setUps; }
    explicit Fresh(Blank) {}
    static const SaveClass<Fresh>& SaveClassInfo() {
        static const SaveClass<Fresh> d = SaveClass<Fresh>("Nq.Game.Data.Fresh", SaveLibrary::Game)
                                              .Field("Value", &Fresh::Value)
                                              .Factory([] { return std::make_shared<Fresh>(Blank{}); });
        return d;
    }
};

} // namespace

// For Child this gives its own C1, then the public P2 and G1 from the nearest base outwards, then
// the private p1 and g2, each prefixed with the class that declares it.
TEST(SaveBinding, MembersFollowOwnThenInheritedPublicThenInheritedPrivate) {
    std::vector<std::string> names;
    for (const auto& m : Child::SaveClassInfo().Members()) names.push_back(m.name);
    EXPECT_EQ(names, (std::vector<std::string>{"C1", "P2", "G1", "Parent+p1", "Grand+g2"}));
    // The base class itself keeps its own order, private names plain.
    names.clear();
    for (const auto& m : Parent::SaveClassInfo().Members()) names.push_back(m.name);
    EXPECT_EQ(names, (std::vector<std::string>{"p1", "P2", "G1", "Grand+g2"}));
}

TEST(SaveBinding, UnknownMembersAreSkippedAndAbsentOnesKeepTheirDefaults) {
    Leaf leaf{9, "nine", Colour::Blue};
    NrbfGraph g = SaveCodec::ToGraph(leaf);
    // The file's Leaf has an extra member and lacks Label.
    auto ci = std::make_shared<NrbfClassInfo>(*g.root->classInfo);
    // Positions 0 and 2 of the written record are Id and Tint; Label at position 1 is left out and
    // Extra takes the last place.
    ci->memberNames = {"Id", "Tint", "Extra"};
    ci->memberTypes = {ci->memberTypes[0], ci->memberTypes[2], NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int64)};
    g.root->classInfo = ci;
    g.root->values = {g.root->values[0], g.root->values[2], NrbfValue::Int64(77)};
    auto w = NrbfWriter::Write(g);
    ASSERT_TRUE(w.ok()) << w.error;

    auto r = SaveCodec::Read<Leaf>(w.bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.document->Id, 9);
    EXPECT_EQ(r.document->Tint, Colour::Blue);
    EXPECT_TRUE(r.document->Label.IsNull());
    // One warning for each mismatch, first for the member the record does not know, then for the
    // one the stream lacks. The text "nine" was dropped from the stream, so Label stays null.
    ASSERT_EQ(r.warnings.size(), 2u);
    EXPECT_NE(r.warnings[0].find("unknown member Extra"), std::string::npos) << r.warnings[0];
    EXPECT_NE(r.warnings[1].find("member Label absent"), std::string::npos) << r.warnings[1];
}

TEST(SaveBinding, AValueOfTheWrongKindOrClassFailsTheRead) {
    struct Case {
        const char* what;
        // Each damage must leave a graph that can still be written; the test asserts this, so the
        // failure has to come from the read.
        std::function<void(NrbfGraph&)> damage;
        const char* expect;
    };
    std::vector<Case> cases = {
        {"int member holding a long",
         [](NrbfGraph& g) {
             auto ci = std::make_shared<NrbfClassInfo>(*g.root->classInfo);
             // The declared type and the value change together, so the stream itself stays
             // consistent and only the record's int member disagrees with it.
             ci->memberTypes[0] = NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int64);
             g.root->classInfo = ci;
             g.root->values[0] = NrbfValue::Int64(1);
         },
         "Int"},
        {"record member holding another class",
         [](NrbfGraph& g) {
             NrbfObject* leaf = g.root->Member("One")->object;
             auto ci = std::make_shared<NrbfClassInfo>(*leaf->classInfo);
             // Only the name changes and the members stay as they were, so a matching shape is not
             // enough to pass for a Leaf.
             ci->name = "Nq.Game.Data.Stranger";
             leaf->classInfo = ci;
         },
         "One: expected class Nq.Game.Data.Leaf, found class Nq.Game.Data.Stranger"},
        {"text member holding a number",
         [](NrbfGraph& g) {
             auto ci = std::make_shared<NrbfClassInfo>(*g.root->classInfo);
             int i = ci->IndexOf("Text");
             // The declared type has to be widened to a general object first, since a member
             // declared as text has no room for a number.
             ci->memberTypes[static_cast<size_t>(i)] = NrbfTypeInfo::Object();
             g.root->classInfo = ci;
             g.root->values[static_cast<size_t>(i)] = NrbfValue::Int32(3);
         },
         "Text"},
        {"list member holding a text",
         [](NrbfGraph& g) {
             auto ci = std::make_shared<NrbfClassInfo>(*g.root->classInfo);
             g.root->values[static_cast<size_t>(ci->IndexOf("Ints"))] = NrbfValue::Of(g.NewString("x"));
         },
         "Ints: expected an object of class System.Collections.Generic.List"},
    };
    for (const auto& c : cases) {
        Everything d;
        // Set because a null One would leave no object in the graph for the class case to rename.
        d.One = std::make_shared<Leaf>();
        NrbfGraph g = SaveCodec::ToGraph(d);
        c.damage(g);
        auto w = NrbfWriter::Write(g);
        ASSERT_TRUE(w.ok()) << c.what << ": " << w.error;
        auto r = SaveCodec::Read<Everything>(w.bytes);
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_NE(r.error.find(c.expect), std::string::npos) << c.what << ": " << r.error;
    }
}

// The bytes are a well-formed Leaf document; the class asked for in Read is what turns it down.
TEST(SaveBinding, ADocumentOfAnotherClassIsNotRead) {
    auto w = SaveCodec::Write(Leaf{});
    auto r = SaveCodec::Read<UserResInfo>(w.bytes);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("expected class Nq.Game.Data.UserResInfo"), std::string::npos) << r.error;
}

// Records reached through shared pointers are stored as references, so two nodes pointing at each
// other can be written. The read refuses them, as the rebuilt pointers would keep each other alive
// for good.
TEST(SaveBinding, ACycleOfSharedRecordsIsWrittenButRefusedOnRead) {
    auto a = std::make_shared<Node>();
    auto b = std::make_shared<Node>();
    a->Id = 1;
    b->Id = 2;
    a->Next = b;
    b->Next = a;
    auto w = SaveCodec::Write(*a);
    // Without this the two nodes would own each other and never be freed.
    a->Next.reset(); // break the cycle in memory
    ASSERT_TRUE(w.ok()) << w.error;
    auto r = SaveCodec::Read<Node>(w.bytes);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("reference cycle"), std::string::npos) << r.error;

    // A chain without a cycle reads back.
    Node head;
    head.Next = std::make_shared<Node>();
    head.Next->Id = 5;
    auto ok = SaveCodec::Read<Node>(SaveCodec::Write(head).bytes);
    ASSERT_TRUE(ok.ok()) << ok.error;
    EXPECT_EQ(ok.document->Next->Id, 5);
}

TEST(SaveBinding, RecordsNestedTooDeepOrInsideThemselvesFailTheRead) {
    Tree root;
    Tree* t = &root;
    for (int i = 0; i < 100; ++i) {
        t->Kids.emplace_back();
        // Each list gets exactly one element, so no vector grows later and the pointer to the
        // newest record stays valid.
        t = &t->Kids.back();
        t->Depth = i + 1;
    }
    auto deep = SaveCodec::Read<Tree>(SaveCodec::Write(root).bytes);
    EXPECT_FALSE(deep.ok());
    EXPECT_NE(deep.error.find("nested too deep"), std::string::npos) << deep.error;

    // A list whose array holds the record that holds the list.
    Tree loop;
    // One child gives the list's array a first entry, which is redirected below.
    loop.Kids.emplace_back();
    NrbfGraph g = SaveCodec::ToGraph(loop);
    NrbfObject* items = g.root->Member("Kids")->object->Member("_items")->object;
    // The root now contains itself through Kids and its array. Records held by value would be
    // copied out without end, so the depth limit has to stop this read; the error is the same as
    // for the hundred real levels above.
    items->values[0] = NrbfValue::Of(g.root);
    auto w = NrbfWriter::Write(g);
    ASSERT_TRUE(w.ok()) << w.error;
    auto r = SaveCodec::Read<Tree>(w.bytes);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("nested too deep"), std::string::npos) << r.error;
}

TEST(SaveBinding, ReadingDoesNotRunTheNewRecordSetUp) {
    Fresh c;
    c.Value = 9;
    auto bytes = SaveCodec::Write(c).bytes;
    // Taken after the record above was made, since its own default constructor has already raised
    // the count. Only a set-up run during the read could change it now.
    int before = Fresh::setUps;
    auto r = SaveCodec::Read<Fresh>(bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.document->Value, 9);
    EXPECT_EQ(Fresh::setUps, before);
}
