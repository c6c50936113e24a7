// Every clip under data/ reads to the very keys a reading through the JSON library's document
// gives, and a clip's members may come in any order.
#include "engine/anim/animation_clip.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/serial/json.h"

#include <gtest/gtest.h>

namespace {

// A key is an array of four numbers with the time at index 0, so the value starts at index 1.
glm::vec3 KeyValue(const Json& key) { return {key[1].get<float>(), key[2].get<float>(), key[3].get<float>()}; }

void ExpectSameKeys(const std::vector<VectorKey>& keys, const Json& json, const std::string& where) {
    // The sizes must agree before the loop indexes both lists. A failed ASSERT leaves only this
    // helper, and the calling test goes on with its next check.
    ASSERT_EQ(keys.size(), json.size()) << where;
    for (size_t i = 0; i < keys.size(); ++i) {
        // Times and values are compared exactly, so a reader that rounds a number to a
        // neighbouring float fails.
        EXPECT_EQ(keys[i].time, json[i][0].get<float>()) << where;
        EXPECT_EQ(keys[i].value, KeyValue(json[i])) << where;
    }
}

TEST(AnimationClipFile, EveryClipReadsAsTheJsonLibraryReadsIt) {
    int clips = 0;
    for (const std::string& where : Resources::List("Animations/Jumper")) {
        const std::string text = Resources::ReadText(where).value_or("");
        const Json json = *ParseJson(text);
        if (!json.contains("length")) continue;  // a controller
        ++clips;
        const std::optional<AnimationClip> clip = AnimationClip::Parse(text);
        ASSERT_TRUE(clip) << where;
        EXPECT_EQ(clip->name, json["name"].get<std::string>()) << where;
        EXPECT_EQ(clip->length, json["length"].get<float>()) << where;
        EXPECT_EQ(clip->loop, json.value("loop", false)) << where;
        // The member may be left out; it then counts as an empty array, and the clip must have no
        // tracks.
        const Json tracks = json.value("tracks", Json::array());
        ASSERT_EQ(clip->tracks.size(), tracks.size()) << where;
        for (size_t i = 0; i < tracks.size(); ++i) {
            // Tracks are matched by their place in the file. This holds as long as no file names a
            // path twice, because Parse joins such entries into one track.
            const TransformTrack& track = clip->tracks[i];
            EXPECT_EQ(track.path, tracks[i]["path"].get<std::string>()) << where;
            ExpectSameKeys(track.position, tracks[i].value("position", Json::array()), where);
            ExpectSameKeys(track.scale, tracks[i].value("scale", Json::array()), where);
            const Json rotation = tracks[i].value("rotation", Json::array());
            ASSERT_EQ(track.rotation.size(), rotation.size()) << where;
            for (size_t k = 0; k < rotation.size(); ++k) {
                EXPECT_EQ(track.rotation[k].time, rotation[k][0].get<float>()) << where;
                // The file holds Euler angles and the clip a quaternion, so the expected value
                // goes through the conversion before the exact comparison.
                EXPECT_EQ(track.rotation[k].value, Transform::EulerToQuat(KeyValue(rotation[k]))) << where;
            }
        }
        const Json events = json.value("events", Json::array());
        ASSERT_EQ(clip->events.size(), events.size()) << where;
        // Events are matched by index although Parse orders them by time, so a file has to list
        // its events in that order to pass.
        for (size_t i = 0; i < events.size(); ++i)
            EXPECT_EQ(clip->events[i].operation, events[i]["operation"].get<std::string>()) << where;
    }
    // Without a lower limit an empty folder listing would pass, as the loop would then check
    // nothing.
    EXPECT_GE(clips, 7);
}

TEST(AnimationClipFile, MembersReadInAnyOrderAndTracksOfOnePathAddUp) {
    // The length comes last, after the keys and events that lie within it, and the unknown member
    // x holds nested values that the reader has to step over.
    const std::optional<AnimationClip> clip = AnimationClip::Parse(
        R"({"events": [{"operation": "Late", "time": 0.4}, {"time": 0.1, "operation": "Early"}],)"
        R"( "tracks": [{"position": [[0, 1, 2, 3]], "path": "Bones/Arm"}, {"path": "Bones/Leg"},)"
        R"( {"scale": [[0.5, 2, 2, 2]], "path": "Bones/Arm", "x": [null, {}]}], "loop": true, "length": 0.5})");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->loop);
    EXPECT_EQ(clip->length, 0.5f);
    // Three entries give two tracks: the second Bones/Arm entry adds its scale keys to the first,
    // and Bones/Leg makes a track though it has no keys.
    ASSERT_EQ(clip->tracks.size(), 2u);
    EXPECT_EQ(clip->tracks[0].path, "Bones/Arm");
    EXPECT_EQ(clip->tracks[0].position.size(), 1u);
    EXPECT_EQ(clip->tracks[0].scale.size(), 1u);
    EXPECT_EQ(clip->tracks[1].path, "Bones/Leg");
    ASSERT_EQ(clip->events.size(), 2u);
    // The text lists Late at 0.4 first, but the clip keeps its events by time, so the one at 0.1
    // leads.
    EXPECT_EQ(clip->events[0].operation, "Early");
    // Each text has one mistake, such as a string for a number, an object for an array or a second
    // document after the first, and it must make the whole parse fail rather than yield a partial
    // clip.
    for (const char* bad : {R"({"length": "1"})", R"({"length": 1, "tracks": {}})", R"({"length": 1, "tracks": [1]})",
                            R"({"length": 1, "tracks": [{"rotation": [[0, 0, 0, "x"]]}]})",
                            R"({"length": 1, "events": [{"time": 0, "operation": 1}]})",
                            R"({"length": 1, "events": [{"time": "0", "operation": "A"}]})", R"({"length": 1} [])"})
        EXPECT_FALSE(AnimationClip::Parse(bad)) << bad;
}

}  // namespace
