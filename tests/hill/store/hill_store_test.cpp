/*
 * These tests save small venues through the loader and read them back, either light, from a JSON
 * list, or full, from the XML text. The two forms sit under separate keys, so a test can damage
 * one and leave the other readable. Around that round trip they check how ids are given out, which
 * provenance fields are stamped and what a caller receives when a venue is missing, disabled or
 * unreadable. The last test needs no store and covers the JSON list wrapper alone.
 */
#include "foundation/helpers/items_wrapper.h"
#include "hill/file/hills_data.h"
#include "hill/store/hill_loader_xml.h"
#include "tests/hill/sample_hills.h"
#include "tests/support/log_capture.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

using HillType = DataModel::HillType;

TEST_F(StoredHillTest, SavedVenueLoadsLightAndFull) {
    HillComplexData venue = SmallVenue(3);
    HillLoaderXml::SaveComplex(venue, 12, HillType::CREATOR);
    // The keys are spelled out here instead of being built with LightListKey and FullKey. If
    // either format changed, venues already stored would no longer be found, and a test using the
    // helpers would not notice.
    const std::string light = store->GetString("RAWNTIOQNGOIQGNOIQ12_2_TEST");
    EXPECT_NE(light.find("\"hillsCount\":3"), std::string::npos);
    EXPECT_TRUE(store->HasKey("TCREATORC12H-1FullComplex"));

    const HillComplexData lightVenue = HillLoaderXml::LoadComplex(12, HillType::CREATOR, false);
    ASSERT_EQ(lightVenue.hills.size(), 3u);
    EXPECT_EQ(lightVenue.complex_name, "Test Venue");
    EXPECT_EQ(lightVenue.hills[2].construction.k_point, 110);
    EXPECT_EQ(lightVenue.hills[2].HID, 2);
    EXPECT_FLOAT_EQ(lightVenue.complex_version, 1.28f);

    const HillComplexData full = HillLoaderXml::LoadComplex(12, HillType::CREATOR, true);
    EXPECT_EQ(full.CID, 12);
    EXPECT_EQ(full.hill_type, HillType::CREATOR);
    EXPECT_EQ(full.hills[1].construction.complex_name, "Test Venue");
    EXPECT_EQ(full.hills[1].HID, 1);
}

TEST_F(StoredHillTest, SavingRecordsTheNumberOfHillsSaved) {
    HillComplexData venue = SmallVenue(3);
    // A wrong count on purpose: saving must take the number from the hills themselves. SaveComplex
    // also corrects the caller's venue, as the next check shows.
    venue.hills_count_saved = 2;
    HillLoaderXml::SaveComplex(venue, 0, HillType::CREATOR);
    EXPECT_EQ(venue.hills_count_saved, 3);
    EXPECT_EQ(HillLoaderXml::LoadComplex(0, HillType::CREATOR, true).hills.size(), 3u);
}

TEST_F(StoredHillTest, CreatorVenuesGetCountedIds) {
    HillComplexData a = SmallVenue();
    EXPECT_EQ(HillLoaderXml::AddComplex(a, HillType::CREATOR), 0);
    EXPECT_EQ(HillLoaderXml::GetComplexesNumber(HillType::CREATOR), 1);
    HillComplexData b = SmallVenue();
    // An explicit id beyond the count moves the count to one past it: 5 gives 6, though two venues
    // exist. The count therefore serves as the next free id and not as a number of venues.
    EXPECT_EQ(HillLoaderXml::AddComplex(b, HillType::CREATOR, 5), 5);
    EXPECT_EQ(HillLoaderXml::GetComplexesNumber(HillType::CREATOR), 6);
    HillComplexData c = SmallVenue();
    EXPECT_EQ(HillLoaderXml::AddComplex(c, HillType::CREATOR), 6);
    HillComplexData d = SmallVenue();
    // An id below the count is accepted as given and still raises the count by one, from 7 to 8,
    // so id 7 is passed over.
    EXPECT_EQ(HillLoaderXml::AddComplex(d, HillType::CREATOR, 2), 2);
    EXPECT_EQ(HillLoaderXml::GetComplexesNumber(HillType::CREATOR), 8);
    EXPECT_TRUE(HillLoaderXml::LoadComplex(5, HillType::CREATOR, false).enabled);
}

TEST_F(StoredHillTest, ProvenanceIsStampedExceptForOnlineVenues) {
    // The player's id, which the loader reads from the store when it stamps a venue's creator.
    store->SetString("PlayerUIDR", "U42");
    HillComplexData online = SmallVenue();
    online.meta_data.creator_id = "SERVER";
    online.meta_data.true_id = "H77";
    // An online venue goes to the fixed id -9 and keeps the true_id it came with.
    EXPECT_EQ(HillLoaderXml::AddComplex(online, HillType::ONLINE), -9);
    EXPECT_EQ(HillLoaderXml::LoadComplex(-9, HillType::ONLINE, true).meta_data.true_id, "H77");

    // A creator venue is stamped instead: creator_id becomes the player's id, true_id begins with
    // it, and cName is emptied on the venue and on its hill.
    HillComplexData own = SmallVenue();
    own.meta_data.cName = "someone";
    own.hills[0].meta_data.cName = "someone";
    HillLoaderXml::AddComplex(own, HillType::CREATOR);
    const HillComplexData back = HillLoaderXml::LoadComplex(0, HillType::CREATOR, true);
    EXPECT_EQ(back.meta_data.creator_id, "U42");
    EXPECT_EQ(back.meta_data.true_id.rfind("U42", 0), 0u);
    EXPECT_EQ(back.meta_data.cName, "");
    EXPECT_EQ(back.hills[0].meta_data.cName, "");
}

TEST_F(StoredHillTest, MissingDeletedAndDisabledVenuesLoadAsTheEmptyTemplate) {
    LogCapture log;
    EXPECT_EQ(HillLoaderXml::LoadComplex(3, HillType::CREATOR, true).CID, -1);
    EXPECT_TRUE(log.Contains("THAT HILL DOES NOT EXIST ON DEVICE / IS DELETED !!! : 3"));

    HillComplexData venue = SmallVenue(2);
    HillLoaderXml::SaveComplex(venue, 3, HillType::CREATOR);
    HillLoaderXml::DeleteComplex(3, HillType::CREATOR);
    const HillComplexData deleted = HillLoaderXml::LoadComplex(3, HillType::CREATOR, false);
    EXPECT_FALSE(deleted.enabled);
    EXPECT_TRUE(deleted.hills.empty());

    // Disabling the first of two hills is enough for the venue to load as the empty template, even
    // though its texts were saved.
    venue.hills[0].enabled = false;
    HillLoaderXml::SaveComplex(venue, 4, HillType::CREATOR);
    EXPECT_EQ(HillLoaderXml::LoadComplex(4, HillType::CREATOR, false).hill_type, HillType::NONE);
}

TEST_F(StoredHillTest, UnreadableStoredTextsGiveNoVenue) {
    HillComplexData venue = SmallVenue();
    HillLoaderXml::SaveComplex(venue, 7, HillType::CREATOR);
    // The XML breaks off inside a hill. The parts that could be read, such as the CID, must not
    // come back as a half-filled venue.
    store->SetString(HillLoaderXml::FullKey(7, HillType::CREATOR), "<HillComplexData><CID>7</CID><hills><HillData>");
    const HillComplexData broken = HillLoaderXml::LoadComplex(7, HillType::CREATOR, true);
    EXPECT_FALSE(broken.enabled);
    EXPECT_TRUE(broken.hills.empty());

    std::string light = store->GetString(HillLoaderXml::LightListKey(7, HillType::CREATOR));
    // The 14 is the length of the searched text. The huge count must not reach the caller or lead
    // to that many hills being made; the loaded venue reports 9.
    light.replace(light.find("\"hillsCount\":1"), 14, "\"hillsCount\":2000000000");
    store->SetString(HillLoaderXml::LightListKey(7, HillType::CREATOR), light);
    EXPECT_EQ(HillLoaderXml::LoadComplex(7, HillType::CREATOR, false).hills_count_saved, 9);

    store->SetString(HillLoaderXml::LightListKey(7, HillType::CREATOR), "{not json at all");
    EXPECT_EQ(HillLoaderXml::LoadComplex(7, HillType::CREATOR, false).CID, -1);
}

// An HID past the end is taken modulo the number of hills, here 4 % 3 = 1. A negative HID does not
// wrap and gives no hill, as does a venue that was never saved.
TEST_F(StoredHillTest, ExtractingAHillPastTheEndWrapsRoundTheVenue) {
    HillComplexData venue = SmallVenue(3);
    HillLoaderXml::SaveComplex(venue, 1, HillType::CREATOR);
    EXPECT_EQ(HillLoaderXml::ExtractHillFromComplex(1, 2, HillType::CREATOR, true)->construction.k_point, 110);
    // HID 4 of three hills is hill 1 (K 100), light or full.
    for (bool full : {false, true}) {
        std::optional<HillData> wrapped = HillLoaderXml::ExtractHillFromComplex(1, 4, HillType::CREATOR, full);
        ASSERT_TRUE(wrapped) << full;
        EXPECT_EQ(wrapped->construction.k_point, 100) << full;
    }
    // The hill carries its real HID, 1, and not the 4 asked for. Where ExtractHillFromComplex
    // returns an empty optional, LoadHillProperties returns a hill with CID -1.
    EXPECT_EQ(HillsData::LoadHillProperties(HillType::CREATOR, 1, 4, true).HID, 1);
    EXPECT_FALSE(HillLoaderXml::ExtractHillFromComplex(1, -1, HillType::CREATOR, false));
    EXPECT_EQ(HillsData::LoadHillProperties(HillType::CREATOR, 1, -1, true).CID, -1);
    EXPECT_FALSE(HillLoaderXml::ExtractHillFromComplex(2, 0, HillType::CREATOR, false));
}

TEST_F(StoredHillTest, SpecialIdsAndKeys) {
    // Creator venues have no fixed id, so the answer is -1 and their ids are counted. A type with
    // a fixed id has one slot in the store, and a new venue of that type takes the place of the
    // last.
    EXPECT_EQ(HillLoaderXml::GetSpecialCID(HillType::CREATOR), -1);
    EXPECT_EQ(HillLoaderXml::GetSpecialCID(HillType::KVR_CUP), -7);
    EXPECT_FALSE(HillLoaderXml::IsSpecialCID(HillType::EXPERIMENTAL));
    EXPECT_EQ(HillLoaderXml::GetString(HillType::CREATOR) + "ComplexesQuantity", "TYPECREATORCOMComplexesQuantity");
    EXPECT_EQ(HillLoaderXml::FullKey(48, HillType::BUILT_IN), "TBUILT_INC48H-1FullComplex");
    EXPECT_EQ(HillLoaderXml::LightListKey(48, HillType::BUILT_IN), "RAWNTIOQNGOIQGNOIQ48_0_TEST");
    HillData challenge = ProfiledHill();
    // The fixed id of the type wins over the 12 passed in.
    EXPECT_EQ(HillLoaderXml::ConvertOldHillToComplex(challenge, HillType::CHALLENGE, 12).CID, -8);
}

TEST_F(StoredHillTest, FullLoadsPrepareTheVenueAndTheHill) {
    HillComplexData venue = SmallVenue();
    venue.background.color_preset = 0;
    // Saved without colours, so those found after the full load must have been filled in while
    // loading.
    venue.background.colors.clear();
    HillLoaderXml::AddComplex(venue, HillType::CHALLENGE);
    const HillComplexData full = HillsData::LoadComplexProperties(HillType::CHALLENGE, -8, 0, true);
    EXPECT_EQ(full.background.type, 99);
    EXPECT_FALSE(full.background.colors.empty());
    // CID 99 was never saved. For a type with a fixed id the loader uses that id, -8, and ignores
    // the one passed.
    const HillData hill = HillsData::LoadHillProperties(HillType::CHALLENGE, 99, 0, true);
    EXPECT_EQ(hill.CID, -8);
    EXPECT_EQ(hill.meta_data.hill_hash, hill.CalculateHash());
    EXPECT_EQ(hill.construction.bezier_addition.size(), 9u);
    EXPECT_EQ(hill.construction.bezier_addition[8], 75.0f);
}

TEST_F(StoredHillTest, TemplateHillsBecomeNewCreatorVenues) {
    HillComplexData venue = SmallVenue(2);
    HillLoaderXml::SaveComplex(venue, 6, HillType::BUILT_IN);
    // Copies hill 1 (K 100) alone into a new creator venue, which gets id 0 as the first of its
    // type. The hill's own type has to change with it from BUILT_IN to CREATOR.
    const int cid = HillLoaderXml::SetHillTemplate(6, 1, HillType::BUILT_IN);
    EXPECT_EQ(cid, 0);
    const HillComplexData created = HillLoaderXml::LoadComplex(cid, HillType::CREATOR, true);
    ASSERT_EQ(created.hills.size(), 1u);
    EXPECT_EQ(created.hills[0].construction.k_point, 100);
    EXPECT_EQ(created.hills[0].hill_type, HillType::CREATOR);

    HillComplexData open = created;
    // HID_to_play names the slot that AddHill fills in the open venue: the K 100 hill there is
    // replaced by the K 55 one and the venue is saved again under the same id.
    open.HID_to_play = 0;
    HillData replacement = ProfiledHill(55, 60);
    EXPECT_EQ(HillLoaderXml::AddHill(replacement, HillType::CREATOR, cid, &open), cid);
    EXPECT_EQ(HillLoaderXml::LoadComplex(cid, HillType::CREATOR, true).hills[0].construction.k_point, 55);
}

TEST(HillMiniData, ListsOfEntriesRoundTripThroughJson) {
    HillMiniData entry;
    entry.SetData(HillType::CREATOR, 4, 1, "NAME", "VENUE", 90, 100, DataModel::Countries::JAPAN, "c", "u");
    entry.ver = 1.28f;
    ItemsWrapper<HillMiniData> list;
    list.items = {entry, HillMiniData(-1)};
    const std::string text = list.ToJson();
    EXPECT_EQ(text.rfind("{\"items\":[{\"pick\":{", 0), 0u);
    const auto back = ItemsWrapper<HillMiniData>::FromJson(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->items.size(), 2u);
    EXPECT_EQ(back->items[0].pick, HillPick(HillType::CREATOR, 4, 1));
    EXPECT_EQ(back->items[0].location, DataModel::Countries::JAPAN);
    EXPECT_FLOAT_EQ(back->items[0].ver, 1.28f);
    EXPECT_EQ(back->items[1].name, "0");
    // A value of the wrong type makes the whole list fail; the entry is not kept with a default in
    // its place.
    EXPECT_FALSE(ItemsWrapper<HillMiniData>::FromJson("{\"items\":[{\"kp\":\"ninety\"}]}"));
}
