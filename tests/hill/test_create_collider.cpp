/*
 * Builds the played hill of each built-in venue in a headless engine and inspects the objects,
 * colliders and model that result. Venues are read straight from the source data, and BuiltHill
 * sets up the parent objects that the construction expects before Create runs. The checks then
 * look parts up by path, compare layers and tags, and test the collider lines for finite, ordered
 * points. Every hill is destroyed before the next is built, because name lookups and the static
 * in-run line are shared between them.
 */
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/game_model.h"
#include "foundation/global_variables.h"
#include "hill/create_collider.h"
#include "hill/create_collider_addition.h"
#include "hill/create_collider_inrun.h"
#include "hill/create_collider_slope.h"
#include "hill/game_meta_data.h"
#include "hill/hill_serialization.h"
#include "tests/hill/hill_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// A file that cannot be opened leaves the text empty, so the failure shows in what Deserialize
// returns; the caller has to check the optional.
std::optional<HillComplexData> ReadVenue(int cid) {
    std::ifstream file(std::string(SKIJUMP_SOURCE_DATA_DIR) + "/Complexes/hcd_" + std::to_string(cid) + ".xml",
                       std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return HillSerialization::Deserialize(text.str(), false).venue;
}

// A hill object as the venue builder makes one: "Hill" with "Holder" and the construction.
struct BuiltHill {
    // Both pointers are plain references into the scene. Copying or dropping a BuiltHill destroys
    // nothing, so the test must call Destroy itself.
    GameObject* hill = nullptr;
    CreateCollider* cc = nullptr;

    static BuiltHill Make(const HillData& data, const ComplexSpecialProperties& special, bool toPlay,
                          HillModel model = HillModel::FULL_3D) {
        BuiltHill b;
        b.hill = GameObject::Create("Hill");
        // Holder must hang under the hill and the construction under Holder, since the lookups
        // below use paths such as "Holder/Construction/Zjazd". Paths start below the hill, so they
        // leave out its own name.
        GameObject* construction = CreateCollider::CreateConstruction(GameObject::Create("Holder", b.hill));
        b.cc = construction->GetComponent<CreateCollider>();
        b.cc->Create(data, special, toPlay, model);
        return b;
    }
    GameObject* Find(const char* path) const { return hill->FindChild(path); }
    // Returns null both when the path leads nowhere and when the object there has no edge
    // collider.
    const EdgeCollider2D* Edge(const char* path) const {
        GameObject* o = Find(path);
        return o ? o->GetComponent<EdgeCollider2D>() : nullptr;
    }
};

class CreateColliderTest : public StoredHillTest {
protected:
    void SetUp() override {
        StoredHillTest::SetUp();
        engine = std::make_unique<Engine>(EngineOptions{.headless = true, .frameTime = 0.02f});
        // Set before a test body runs, so that they are in force when Create builds the hill.
        GlobalVariables::SetSettings(SettingsType::RENDER_MODE, 2);
        GlobalVariables::SetSettings(SettingsType::MODELS_QUALITY, 5);
    }
    void TearDown() override {
        // The engine goes first, while the store that the base class set up is still there for
        // anything that runs as its objects are torn down.
        engine.reset();
        StoredHillTest::TearDown();
    }
    std::unique_ptr<Engine> engine;
};

void ExpectFinite(const std::vector<glm::vec2>& points, const std::string& what) {
    for (size_t i = 0; i < points.size(); ++i) {
        // A failed assertion leaves this helper but not the test that called it, so the remaining
        // checks still run. An empty line passes.
        ASSERT_TRUE(std::isfinite(points[i].x) && std::isfinite(points[i].y)) << what << " " << i;
    }
}

// Checks the first count points, which lets a caller leave out a closing part that turns back.
// Equal x values are allowed, so a vertical step passes.
void ExpectAscending(const std::vector<glm::vec2>& points, size_t count, const std::string& what) {
    ASSERT_GE(count, 2u) << what;
    for (size_t i = 1; i < count; ++i) ASSERT_GE(points[i].x, points[i - 1].x) << what << " " << i;
}

TEST_F(CreateColliderTest, EveryBuiltInPlayedHillBuildsItsNamedPartsWithFiniteOrderedColliders) {
    // With an empty table the loop would check nothing and the test would still pass.
    ASSERT_FALSE(GameMetaData::hill_cids().empty());
    for (const Hill_IDS& entry : GameMetaData::hill_cids()) {
        const std::optional<HillComplexData> venue = ReadVenue(entry.CID);
        ASSERT_TRUE(venue.has_value()) << entry.CID;
        const HillData& data = venue->hills.at(venue->HID_to_play);
        SCOPED_TRACE("venue " + std::to_string(entry.CID) + " hill " + std::to_string(data.HID));
        const BuiltHill b = BuiltHill::Make(data, venue->special, true);

        for (const char* path : {"Holder/Construction", "Holder/Construction/Najazd", "Holder/Construction/Zjazd",
                                 "Holder/Construction/Dodatek", "Holder/Construction/Zjazd/Stok",
                                 "Holder/Construction/Najazd/Tor", "Holder/Construction/Najazd/InitialPosition/GateImage",
                                 "Holder/Construction/Zjazd/SlopeBorder", "Holder/Construction/Dodatek/Snieg"}) {
            EXPECT_NE(b.Find(path), nullptr) << path;
        }
        // The 3D model is not looked up below the hill but reached through the collider component,
        // and is destroyed separately at the end of the loop.
        GameObject* root = b.cc->model_3d_tr.Get();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->Name(), "HILL_" + std::to_string(data.HID));
        for (const char* path : {"HILL_3D/INRUN_3D/NAJAZD_3D", "HILL_3D/INRUN_3D/FANCYPARENT/FANCY",
                                 "HILL_3D/SLOPE_3D/SLOPENEW", "HILL_3D/ADDITION_3D"}) {
            EXPECT_NE(root->FindChild(path), nullptr) << path;
        }
        EXPECT_NE(GameObject::Find("TRAILSSLOPE"), nullptr);

        const int track = LayerMask::NameToLayer("Track&Flight");
        const int ground = LayerMask::NameToLayer("Ground");
        // Confirms that both layer names are known; otherwise the comparisons below could match on
        // the value for an unknown name.
        ASSERT_GE(track, 0);
        ASSERT_GE(ground, 0);
        const EdgeCollider2D* tor = b.Edge("Holder/Construction/Najazd/Tor");
        const EdgeCollider2D* stok = b.Edge("Holder/Construction/Zjazd/Stok");
        const EdgeCollider2D* border = b.Edge("Holder/Construction/Zjazd/SlopeBorder");
        ASSERT_TRUE(tor && stok && border);
        EXPECT_EQ(tor->GetGameObject().Layer(), track);
        EXPECT_EQ(tor->GetGameObject().Tag(), "Track&Flight");
        EXPECT_EQ(stok->GetGameObject().Layer(), ground);
        EXPECT_EQ(stok->GetGameObject().Tag(), "Ground");
        EXPECT_EQ(border->GetGameObject().Layer(), ground);

        ExpectFinite(tor->Points(), "in-run line");
        ExpectAscending(tor->Points(), tor->Points().size(), "in-run line");
        // The landing line runs down the profile and its run-out; the last four points close the
        // collision box under it.
        ExpectFinite(stok->Points(), "landing line");
        ExpectAscending(stok->Points(), stok->Points().size() - 4, "landing line");
        ExpectFinite(border->Points(), "end walls");
        const auto* inRunBody = b.Find("Holder/Construction/Najazd")->GetComponent<PolygonCollider2D>();
        ExpectFinite(inRunBody->Points(), "in-run body");
        // The in-run body is built but left switched off and marked as a trigger, so the line on
        // "Tor" is the in-run collider in use.
        EXPECT_FALSE(inRunBody->Enabled());
        EXPECT_TRUE(inRunBody->IsTrigger());

        // The take-off edge is the profile origin, where "Prog" stands.
        CreateColliderInrun* inRun = b.cc->InRun();
        const glm::vec3 origin = data.construction.GetBezierOffset(true, false);
        EXPECT_NEAR(inRun->IRD.takeoffPoint.x, origin.x, 1e-3f);
        EXPECT_NEAR(inRun->IRD.takeoffPoint.y, origin.y, 1e-3f);
        const glm::vec3 prog = b.Find("Holder/Construction/Najazd/Prog")->transform.Position();
        EXPECT_NEAR(glm::distance(prog, inRun->IRD.takeoffPoint), 0, 1e-4f);
        // The static line belongs to the hill built last. It must equal this hill's own geometry,
        // which holds only until the next Create.
        EXPECT_EQ(CreateColliderInrun::InRun, inRun->Geometry().InRun);
        EXPECT_FALSE(b.cc->Slope()->SD().lineFromTakeoff.empty());

        Destroy(b.hill);
        Destroy(root);
        // Gives the engine a frame to carry out both Destroy calls. Otherwise the search for
        // "TRAILSSLOPE" could find this venue's object while the next one is being checked.
        engine->RunFrame();
    }
}

}  // namespace
