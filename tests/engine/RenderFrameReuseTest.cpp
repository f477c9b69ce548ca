// A frame emptied and filled again hands back items whose every value is the default, while
// their strings and vectors keep the storage the last frame grew.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/RenderFrame.h"
#include "engine/world/Material.h"

namespace {

using namespace TesselEngine;
using Frame = RenderFrame;

// Sets each field that the WorldItem overload of ExpectDefault checks, so a value left over from
// an earlier frame shows up there. A field added to the item needs a line in both, or a leftover
// in it goes unnoticed.
void FillWorld(Frame::WorldItem& w, Frame& f) {
    w.shape = Frame::Shape::Text;
    // At 55 characters the name has to live on the heap. A short name would sit inside the string
    // object, and comparing data() would then say nothing about kept storage.
    w.sprite = "World/a_sprite_name_longer_than_the_short_string_buffer";
    w.position = {1, 2, 3};
    w.size = {4, 5};
    w.rotation = 30.0f;
    w.color = {0.1f, 0.2f, 0.3f, 0.4f};
    w.flipX = w.flipY = true;
    w.sortingLayer = 3;
    w.sortingOrder = -7;
    w.anchor = Frame::Align::LowerRight;
    w.lineAlignment = 2;
    w.lineSpacing = 1.5f;
    w.points = {{0, 0}, {1, 0}, {1, 1}};
    // No other shared_ptr to this material is held here, so a weak_ptr taken from the item expires
    // as soon as the item lets go.
    w.material = std::make_shared<Material>("Sweep");
    Frame::TextSpan& s = f.AddSpan(w);
    s.text = "a span of world text long enough to live on the heap";
    s.color = {1, 0, 0, 1};
    s.size = 40;
    s.bold = true;
}

void FillUi(Frame::UiItem& u, Frame& f) {
    u.kind = Frame::UiItem::Kind::Text;
    u.rect = {1, 2, 3, 4};
    u.rotation = 45.0f;
    u.pivot = {5, 6};
    u.color = {0.5f, 0.5f, 0.5f, 0.5f};
    u.sprite = "Ui/a_sprite_name_longer_than_the_short_string_buffer";
    u.sliceBorder = {1, 2, 3, 4};
    u.sliceScale = 2.0f;
    u.polygon = {{0, 0}, {2, 0}, {2, 2}};
    u.usePolygon = true;
    u.align = Frame::Align::MiddleCenter;
    u.lineAlignment = 1;
    u.wrap = false;
    u.lineSpacing = 2.0f;
    u.fitMinSize = 9;
    u.clipped = true;
    u.clip = {1, 1, 8, 8};
    u.material = std::make_shared<Material>("Sweep");
    // Its own address serves as a handy non-null value, which ExpectDefault can tell from nullptr.
    u.source = &u;
    for (int i = 0; i < 2; ++i) {
        Frame::TextSpan& s = f.AddSpan(u);
        s.text = "a span of label text long enough to live on the heap";
        s.size = 30;
        s.bold = true;
    }
}

// Compares with a freshly built item, so the checks follow the defaults if those change. Strings
// and vectors are checked for being empty, not for capacity, because their storage is meant to
// stay.
void ExpectDefault(const Frame::WorldItem& w) {
    const Frame::WorldItem d;
    EXPECT_EQ(w.shape, d.shape);
    EXPECT_TRUE(w.sprite.empty());
    EXPECT_EQ(w.position, d.position);
    EXPECT_EQ(w.size, d.size);
    EXPECT_EQ(w.rotation, d.rotation);
    EXPECT_EQ(w.color, d.color);
    EXPECT_FALSE(w.flipX || w.flipY);
    EXPECT_EQ(w.sortingLayer, d.sortingLayer);
    EXPECT_EQ(w.sortingOrder, d.sortingOrder);
    EXPECT_TRUE(w.spans.empty());
    EXPECT_EQ(w.anchor, d.anchor);
    EXPECT_EQ(w.lineAlignment, d.lineAlignment);
    EXPECT_EQ(w.lineSpacing, d.lineSpacing);
    EXPECT_TRUE(w.points.empty());
    EXPECT_EQ(w.material, nullptr);
}

void ExpectDefault(const Frame::UiItem& u) {
    const Frame::UiItem d;
    EXPECT_EQ(u.kind, d.kind);
    EXPECT_EQ(u.rect, d.rect);
    EXPECT_EQ(u.rotation, d.rotation);
    EXPECT_EQ(u.pivot, d.pivot);
    EXPECT_EQ(u.color, d.color);
    EXPECT_TRUE(u.sprite.empty());
    EXPECT_EQ(u.sliceBorder, d.sliceBorder);
    EXPECT_EQ(u.sliceScale, d.sliceScale);
    EXPECT_TRUE(u.polygon.empty());
    EXPECT_EQ(u.usePolygon, d.usePolygon);
    EXPECT_TRUE(u.spans.empty());
    EXPECT_EQ(u.align, d.align);
    EXPECT_EQ(u.lineAlignment, d.lineAlignment);
    EXPECT_EQ(u.wrap, d.wrap);
    EXPECT_EQ(u.lineSpacing, d.lineSpacing);
    EXPECT_EQ(u.fitMinSize, d.fitMinSize);
    EXPECT_EQ(u.clipped, d.clipped);
    EXPECT_EQ(u.clip, d.clip);
    EXPECT_EQ(u.material, nullptr);
    EXPECT_EQ(u.source, nullptr);
}

TEST(RenderFrameReuse, ItemsTakenBackAreDefaultsWithTheirStorageKept) {
    Frame f;
    // Weak pointers, since a shared_ptr here would itself keep the materials alive and expired()
    // could not become true.
    std::weak_ptr<const Material> worldMaterial, uiMaterial;
    const char* worldSprite = nullptr;
    const char* uiSprite = nullptr;
    const char* spanText = nullptr;
    {
        Frame::View& v = f.AddView();
        v.position = {9, 9, 9};
        v.clear = true;
        v.aboveUiOrder = 4;
        FillWorld(f.AddItem(v), f);
        worldSprite = v.items[0].sprite.data();
        worldMaterial = v.items[0].material;
        Frame::Layer& l = f.AddLayer(5);
        FillUi(f.AddItem(l), f);
        uiSprite = l.items[0].sprite.data();
        uiMaterial = l.items[0].material;
        spanText = l.items[0].spans[0].text.data();
    }
    // Each frame takes the items and spans back in the other order of kinds, and a second
    // item of each kind that the first frame did not have.
    for (int round = 0; round < 3; ++round) {
        // Names the round in a failure message, which would otherwise point at a line in
        // ExpectDefault that several calls share.
        SCOPED_TRACE(round);
        f.Clear();
        ASSERT_TRUE(f.views.empty());
        ASSERT_TRUE(f.layers.empty());
        Frame::View& v = f.AddView();
        const Frame::View dv;
        EXPECT_EQ(v.position, dv.position);
        EXPECT_EQ(v.clear, dv.clear);
        EXPECT_EQ(v.aboveUiOrder, dv.aboveUiOrder);
        EXPECT_TRUE(v.items.empty());
        Frame::WorldItem& w0 = f.AddItem(v);
        ExpectDefault(w0);
        // Both sides are char pointers, so EXPECT_EQ compares addresses, not text. The refill
        // below writes a name of the same length, which fits the kept buffer, so the address holds
        // in all three rounds.
        EXPECT_EQ(w0.sprite.data(), worldSprite) << "the sprite name's storage was not kept";
        ExpectDefault(f.AddItem(v));
        // A different order from the first frame's 5, so a layer that came back with its old value
        // would fail the next check.
        Frame::Layer& l = f.AddLayer(1);
        EXPECT_EQ(l.sortingOrder, 1);
        EXPECT_TRUE(l.items.empty());
        Frame::UiItem& u0 = f.AddItem(l);
        ExpectDefault(u0);
        // The refill below goes to items[1], so from the second round on this buffer must survive
        // a frame in which nothing was written to it.
        EXPECT_EQ(u0.sprite.data(), uiSprite);
        // New in round 0. Later it stands in the place that FillUi filled at the end of the round
        // before, so it has to be reset as well.
        ExpectDefault(f.AddItem(l));
        // Checked after both items of a kind are taken, so it holds whether a material is dropped
        // by Clear or when its item is handed out again.
        EXPECT_TRUE(worldMaterial.expired()) << "an item taken back still holds its material";
        EXPECT_TRUE(uiMaterial.expired());
        Frame::TextSpan& s = f.AddSpan(l.items[0]);
        const Frame::TextSpan ds;
        EXPECT_TRUE(s.text.empty());
        EXPECT_EQ(s.color, ds.color);
        EXPECT_EQ(s.size, ds.size);
        EXPECT_EQ(s.bold, ds.bold);
        // Just the first round knows which text buffer to expect. After that the refill hands
        // spans to other items, and the test does not fix which one comes back here.
        if (round == 0) {
            EXPECT_EQ(s.text.data(), spanText) << "the span's text storage was not kept";
        }
        // Filled again for the next round.
        FillWorld(f.views[0].items[0], f);
        // Follows the new material. Left on the old one, the next round's expired() check would
        // pass without testing anything.
        worldMaterial = f.views[0].items[0].material;
        FillUi(f.layers[0].items[1], f);
        uiMaterial = f.layers[0].items[1].material;
    }
}

}  // namespace
