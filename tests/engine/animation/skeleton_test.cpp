/*
 * Tests the drawn side of animation: skeletons with bones, slots and skins, frame-by-frame vector
 * clips, and the corners of a sprite's quad. Data is read from JSON with a sprite lookup, then
 * given to a component on a scene node, which is moved on by scene updates or by setting its time
 * or frame directly. Sprites stands in for the picture store, and SkeletonTest shares one skeleton
 * setup between its tests. Readers are also given broken input and must name the problem.
 */
#include <gtest/gtest.h>

#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/skeleton.h"
#include "engine/animation/sprite_quad.h"
#include "engine/animation/vector_clip.h"
#include "engine/animation/vector_clip_data.h"
#include "engine/base/json.h"
#include "engine/base/json_reader.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace {

using engine::Node;
using engine::Skeleton;
using engine::SpritePtr;

// Sprites by name, made on first use, so files can name any picture.
struct Sprites {
    // Keeps one sprite per name, so looking a name up twice gives the same object.
    std::map<std::string, SpritePtr, std::less<>> made;
    engine::SpriteLookup Lookup() {
        // Captures this, so the Sprites object must stay in place and outlive the lookups it hands
        // out. An empty name and "missing" give null, which is how tests provoke the "no sprite"
        // error.
        return [this](std::string_view name) -> SpritePtr {
            if (name.empty() || name == "missing") return nullptr;
            auto& s = made[std::string(name)];
            if (!s)
                s = std::make_shared<engine::Sprite>(
                    engine::Sprite{std::string(name), nullptr, {0, 0, 1, 1}, {100, 200}});
            return s;
        };
    }
};

constexpr const char* kRaccoon = R"({
  "Name": "raccoon",
  "Bones": [{"Name": "root"}, {"Name": "body", "Parent": "root", "Y": 1},
            {"Name": "arm", "Parent": "body", "X": 0.5, "Rotation": 10}],
  "Slots": [{"Name": "body", "Bone": "body", "Attachment": "body"},
            {"Name": "hat", "Bone": "body", "Attachment": "hat"},
            {"Name": "hand", "Bone": "arm", "Attachment": "open"}],
  "Skins": {
    "default": {"body": {"body": {"Sprite": "body"}}, "hat": {"hat": {"Sprite": "straw_hat"}},
                "hand": {"open": {"Sprite": "hand_open"}, "fist": {"Sprite": "hand_fist"}}},
    "winter": {"hat": {"hat": {"Sprite": "wool_hat", "Y": 0.1}}}},
  "Animations": {
    "wave": {"Length": 2, "Curves": [
        {"Path": "arm", "Property": "RotationZ", "Keys": [[0, 10], [1, 50], [2, 10]]},
        {"Path": "hand", "Property": "Attachment", "Names": ["open", "fist"], "Keys": [[0, 0], [1, 1]]}],
      "Events": [{"Time": 1, "Name": "Clap"}]}}
})";

// Reads kRaccoon afresh for each test and gives it to a skeleton on a new node, which starts in
// the setup pose with the default skin.
class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::json::Reader reader("raccoon_skeleton");
        data = engine::ReadSkeleton(*engine::json::Parse(kRaccoon), reader, sprites.Lookup());
        ASSERT_TRUE(data) << reader.ErrorText();
        node = scene.Root()->CreateChild("Raccoon");
        skeleton = node->AddComponent<Skeleton>();
        skeleton->SetData(data);
    }
    // Resolves what a slot shows in two steps: the slot holds only an attachment name, and
    // FindAttachment looks that name up in the current skin, then in the default one. Null means
    // that the slot shows nothing.
    const engine::SkeletonAttachment* Shown(const char* slot) {
        int index = data->FindSlot(slot);
        return skeleton->FindAttachment(index, skeleton->SlotAttachment(index));
    }
    Sprites sprites;
    engine::SkeletonDataPtr data;
    engine::Scene scene;
    Node* node;
    Skeleton* skeleton;
};

TEST_F(SkeletonTest, BonesAreNodesInTheSetupPose) {
    Node* arm = skeleton->Bone("arm");
    ASSERT_TRUE(arm);
    // Each bone is a child node of its parent bone, below the skeleton's node.
    EXPECT_EQ(arm->Path(), "Raccoon/root/body/arm");
    // The body's Y of 1 carries over to the arm, which adds only X and a rotation.
    EXPECT_NEAR(arm->WorldPosition().y, 1, 1e-5);
    EXPECT_NEAR(arm->LocalEuler().z, 10, 1e-3);
    skeleton->SetData(data); // replacing the data replaces the bones, not doubles them
    // Flushed before counting, so that destroyed bones can't be among the children. One child is
    // left, the root bone.
    engine::Graveyard::Flush();
    EXPECT_EQ(node->ChildCount(), 1u);
}

TEST_F(SkeletonTest, SkinsOverrideTheDefaultAndFallBackToIt) {
    EXPECT_EQ(Shown("hat")->sprite->name, "straw_hat");
    ASSERT_TRUE(skeleton->SetSkin("winter"));
    EXPECT_EQ(Shown("hat")->sprite->name, "wool_hat");
    EXPECT_EQ(Shown("body")->sprite->name, "body"); // not in the winter skin: from the default
    // A failed SetSkin returns false and keeps the skin in use.
    EXPECT_FALSE(skeleton->SetSkin("summer"));
    EXPECT_EQ(skeleton->Skin()->name, "winter");

    // A skin made at run time: the default's attachment with another picture.
    auto custom = std::make_shared<engine::SkeletonSkin>();
    custom->name = "custom";
    // A copy, so swapping the sprite below leaves the shared default skin untouched.
    auto body = *data->DefaultSkin()->Find(data->FindSlot("body"), "body");
    body.sprite = sprites.Lookup()("golden_body");
    custom->Set(data->FindSlot("body"), body);
    skeleton->SetSkin(custom);
    EXPECT_EQ(Shown("body")->sprite->name, "golden_body");
    EXPECT_TRUE(skeleton->SetAttachment("hat", ""));
    EXPECT_EQ(Shown("hat"), nullptr);
    // Brings back the slot's attachment from the data but not the skin: the custom skin is still
    // on and has no hat, so the default's straw hat shows and not the winter one.
    skeleton->SetToSetupPose();
    EXPECT_EQ(Shown("hat")->sprite->name, "straw_hat");
}

TEST_F(SkeletonTest, TheTrackCanBeSeekedWithoutAdvancingByItself) {
    int claps = 0;
    struct Clapper : engine::Component {
        // Not initialised here; it must be pointed at the counter before an event can arrive.
        int* count;
        void Clap(const std::string&) { ++*count; }
    };
    auto* clapper = node->AddComponent<Clapper>();
    clapper->count = &claps;
    skeleton->Events().Set("Clap", {clapper, &Clapper::Clap});
    ASSERT_TRUE(skeleton->SetAnimation("wave", false));
    EXPECT_FLOAT_EQ(skeleton->AnimationEnd(), 2);
    // At time scale 0 updates leave the track where it is, so the code can place it by hand with
    // SetTrackTime.
    skeleton->SetTimeScale(0);
    scene.Update(0.5f);
    EXPECT_FLOAT_EQ(skeleton->TrackTime(), 0);

    skeleton->SetTrackTime(0.5f);
    // Halfway from 10 to 50 degrees, applied at once without an update.
    EXPECT_NEAR(skeleton->Bone("arm")->LocalEuler().z, 30, 1e-3);
    EXPECT_EQ(skeleton->SlotAttachment(data->FindSlot("hand")), "open");
    skeleton->SetTrackTime(1.5f);
    EXPECT_EQ(skeleton->SlotAttachment(data->FindSlot("hand")), "fist");
    // Jumping from 0.5 to 1.5 passes the Clap at 1, so setting the time fires events too. The next
    // jump, to 2, must not fire it again.
    EXPECT_EQ(claps, 1);
    skeleton->SetTrackTime(2.0f); // the end shows the last pose
    EXPECT_NEAR(skeleton->Bone("arm")->LocalEuler().z, 10, 1e-3);
    EXPECT_EQ(claps, 1);

    skeleton->SetTimeScale(2);
    skeleton->SetTrackTime(0);
    scene.Update(0.5f);
    // 0.5 s at time scale 2.
    EXPECT_FLOAT_EQ(skeleton->TrackTime(), 1.0f);
    // An unknown animation is refused and "wave" stays on the track.
    EXPECT_FALSE(skeleton->SetAnimation("dance", true));
    EXPECT_EQ(skeleton->Animation()->name, "wave");
}

TEST(SkeletonData, BrokenSkeletonsAreRefused) {
    Sprites sprites;
    struct Case {
        const char* text;
        const char* fragment;
    };
    // In turn: a parent that isn't listed before its child, a slot on an unknown bone, no default
    // skin, a sprite the lookup can't find, and a curve whose path is neither bone nor slot.
    for (const Case& c : {
             Case{R"({"Bones": [{"Name": "a", "Parent": "b"}], "Skins": {"default": {}}})", "not an earlier bone"},
             Case{R"({"Bones": [{"Name": "a"}], "Slots": [{"Name": "s", "Bone": "x"}], "Skins": {"default": {}}})",
                  "no bone"},
             Case{R"({"Bones": [{"Name": "a"}], "Skins": {}})", "\"default\" skin"},
             Case{R"({"Bones": [{"Name": "a"}], "Slots": [{"Name": "s", "Bone": "a"}],
                     "Skins": {"default": {"s": {"x": {"Sprite": "missing"}}}}})",
                  "no sprite"},
             Case{R"({"Bones": [{"Name": "a"}], "Skins": {"default": {}},
                     "Animations": {"w": {"Curves": [{"Path": "leg", "Property": "PositionX", "Keys": [[0, 0]]}]}}})",
                  "no bone or slot \"leg\""},
         }) {
        engine::json::Reader reader("broken_skeleton");
        EXPECT_FALSE(engine::ReadSkeleton(*engine::json::Parse(c.text), reader, sprites.Lookup())) << c.text;
        EXPECT_NE(reader.ErrorText().find(c.fragment), std::string::npos) << reader.ErrorText();
    }
}

TEST(VectorClip, FramesAreAddressedAndPlayedAtTheClipsRate) {
    Sprites sprites;
    engine::json::Reader reader("coin_spin");
    // A frame may be a bare sprite name or a list of parts with their own place and colour. The
    // alpha 80 is hexadecimal: 128 / 255 is about 0.502, hence the tolerance below.
    auto data = engine::ReadVectorClip(*engine::json::Parse(R"({"Name": "coin", "Rate": 10, "Frames": [
        "coin_0", {"Parts": [{"Sprite": "coin_1"}, {"Sprite": "shine", "X": 0.2, "Color": "#FFFFFF80"}]}, "coin_2"]})"),
                                       reader, sprites.Lookup());
    ASSERT_TRUE(data) << reader.ErrorText();
    ASSERT_EQ(data->frames[1].parts.size(), 2u);
    EXPECT_NEAR(data->frames[1].parts[1].color.a, 0.5f, 0.01f);

    engine::Scene scene;
    auto* clip = scene.Root()->CreateChild("Coin")->AddComponent<engine::VectorClip>();
    clip->SetClip(data);
    EXPECT_EQ(clip->FrameCount(), 3);
    clip->SetFrame(7);
    EXPECT_EQ(clip->Frame(), 2); // kept inside the clip
    clip->SetFrame(0);
    clip->Play(false);
    // 0.15 s at 10 frames a second is 1.5 frames, which shows frame 1.
    scene.Update(0.15f);
    EXPECT_EQ(clip->Frame(), 1);
    scene.Update(0.5f);
    EXPECT_EQ(clip->Frame(), 2);
    EXPECT_FALSE(clip->Playing()); // a single play stops on its last frame
    clip->SetFrame(0);
    clip->Play(true);
    scene.Update(0.35f); // 3.5 frames of three: round to the start again
    EXPECT_EQ(clip->Frame(), 0);
    EXPECT_TRUE(clip->Playing());

    engine::json::Reader bad("broken_clip");
    EXPECT_FALSE(engine::ReadVectorClip(*engine::json::Parse(R"({"Rate": 0, "Frames": ["missing", 3]})"), bad,
                                        sprites.Lookup()));
    // One read reports all three faults, the rate and both bad frames, so the reader doesn't stop
    // at the first. Each message gives the field or frame index.
    EXPECT_NE(bad.ErrorText().find("Rate"), std::string::npos);
    EXPECT_NE(bad.ErrorText().find("Frames[0]: no sprite"), std::string::npos);
    EXPECT_NE(bad.ErrorText().find("Frames[1]"), std::string::npos);
}

} // namespace

namespace {

TEST(SpriteQuad, CornersFollowThePivotThePlaceAndTheSheetRegion) {
    // 200 × 100 pixels at 100 a unit, pivot at the lower left third.
    engine::Sprite sprite{"leaf", nullptr, {0.5f, 0.25f, 0.75f, 0.5f}, {200, 100}, {0.25f, 0.5f}};
    glm::mat4 place = glm::translate(glm::mat4(1), glm::vec3(3, 1, 0));
    // glm multiplies on the right, so the corners are turned around the pivot first and moved by
    // (3, 1) afterwards.
    place = glm::rotate(place, glm::radians(90.0f), glm::vec3(0, 0, 1));
    engine::Vertex quad[4];
    engine::WriteSpriteQuad(quad, sprite, place, sprite.uv, 0xFF00FF00u);
    // Before turning: x from -0.5 to 1.5, y from -0.5 to 0.5; a quarter turn maps (x, y) to (-y, x).
    const glm::vec3 expected[4] = {{3.5f, 0.5f, 0}, {2.5f, 0.5f, 0}, {2.5f, 2.5f, 0}, {3.5f, 2.5f, 0}};
    // The lower corners take the larger v, 0.5, because v grows downwards in the sheet. Quarters
    // are exact in floating point, so these are compared without a tolerance.
    const glm::vec2 uvs[4] = {{0.5f, 0.5f}, {0.5f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(quad[i].position.x, expected[i].x, 1e-5) << i;
        EXPECT_NEAR(quad[i].position.y, expected[i].y, 1e-5) << i;
        EXPECT_EQ(quad[i].uv, uvs[i]) << i;
        EXPECT_EQ(quad[i].color, 0xFF00FF00u);
    }
}

} // namespace
