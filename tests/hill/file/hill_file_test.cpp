/*
 * Pins down how a hill venue's XML text is written and read back. Most tests take the text
 * SerializeSimple makes of a small sample venue, change a fragment with Replace, read it again and
 * look at the result code, the error or the venue's fields. Others call DeserializeObject for a
 * record alone, or the xml_io functions for single numbers, which they compare with the standard
 * library's conversions. The fragments contain the writer's own indentation and the sample's
 * values, so a change to either shows up as a failure in Replace.
 */
#include "hill/file/custom_xml_serialization.h"
#include "hill/file/hill_serialization.h"
#include "hill/records/fence_properties.h"
#include "hill/store/game_meta_data.h"
#include "tests/hill/sample_hills.h"
#include "tests/support/log_capture.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

namespace {

using Code = HillSerialization::DeserializeResultCode;

// A file that can't be opened gives an empty string, not an error, so callers have to check for
// that. Binary mode keeps the bytes as they are on disk.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream buffer;
    buffer << file.rdbuf();
    return buffer.str();
}

// Changes the first occurrence only. A fragment that isn't there fails the test, as the test would
// otherwise go on with the unchanged text and prove nothing.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The search goes on after the inserted text, so a replacement that contains the searched text
// isn't replaced again. The searched text must not be empty, or the loop would insert without end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// After a failed reading the template venue stands in, so the caller can go on without touching an
// empty optional; the test has already been marked as failed by then.
HillComplexData ReadOk(const std::string& text) {
    HillSerialization::DeserializeResult result = HillSerialization::Deserialize(text, false);
    EXPECT_EQ(result.code, Code::OK) << result.error;
    return result.venue.value_or(HillComplexData::GetComplexTemplate(false));
}

}  // namespace

TEST_F(StoredHillTest, HillFileEveryBuiltInVenueReadsWritesAndReadsBackEqual) {
    for (const Hill_IDS& entry : GameMetaData::hill_cids()) {
        SCOPED_TRACE(entry.CID);
        const std::string text =
            ReadFile(std::string(SKIJUMP_SOURCE_DATA_DIR) + "/Complexes/hcd_" + std::to_string(entry.CID) + ".xml");
        // Catches a missing venue file, which ReadFile reports only as empty text.
        ASSERT_FALSE(text.empty());
        // Read without going through HillSerialization, so the version and CID are checked as the
        // file states them.
        const HillComplexData raw = CustomXmlSerialization::DeserializeObject<HillComplexData>(text);
        EXPECT_FLOAT_EQ(raw.complex_version, HillsData::versionNewest);
        ASSERT_EQ(raw.hills.size(), entry.HIDs.size());
        EXPECT_EQ(raw.CID, entry.CID);

        const HillComplexData first = ReadOk(text);
        // The comparison is between two venues that were both read, not with the raw one, so
        // changes the reader itself makes on the first pass don't count as differences.
        const HillComplexData second = ReadOk(HillSerialization::SerializeSimple(first));
        EXPECT_EQ(first, second);
        for (size_t i = 0; i < first.hills.size(); ++i) {
            EXPECT_EQ(raw.hills[i].hill_version, HillsData::versionNewest);
            // The hash is compared as well, because stored simulation results carry the hash of
            // their hill; a hash that changed on saving would part them from it.
            EXPECT_EQ(first.hills[i].CalculateHash(), second.hills[i].CalculateHash());
            EXPECT_LT(first.hills[i].construction.k_point, first.hills[i].construction.hill_size);
        }
    }
}

// Searching backwards from position 0 can match only at the very start, so the first check is a
// test of the text's beginning. The declaration names utf-16 although the string holds single-byte
// characters, and the reader has to cope with that.
TEST(HillFile, WriterFramesTheDocumentAsTheFormatSays) {
    const std::string text = HillSerialization::SerializeSimple(SmallVenue());
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<HillComplexData "
                         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <CID>3</CID>\n",
                         0),
              0u);
    EXPECT_NE(text.find("\n    <HillData>\n      <CID>3</CID>\n"), std::string::npos);
    // A vector is written twice, as its own x and y and again in a nested Vector2 element; the
    // mirror test below shows which one counts on reading.
    EXPECT_NE(text.find("<x>0</x>\n          <y>70</y>\n          <Vector2>\n"), std::string::npos);
    EXPECT_NE(text.find("<hill_name>TEST HILL</hill_name>"), std::string::npos);
    // An empty string becomes a self-closed element with a blank before the slash, while a missing
    // inner list is marked with xsi:nil, so the two can be told apart.
    EXPECT_NE(text.find("<true_id />"), std::string::npos);
    EXPECT_NE(text.find("<ArrayOfFloat xsi:nil=\"true\" />"), std::string::npos);
    EXPECT_NE(text.find("<location>NORWAY</location>"), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

// Only the ampersand and the angle brackets are replaced; quotes stay as they are in element text.
TEST(HillFile, TextsAreEscapedOnlyWhereTheyMustBeAndReadBack) {
    const struct {
        const char* name;
        const char* written;
    } cases[] = {
        {"Planica", "<complex_name>Planica</complex_name>"},
        {"Fish & Chips", "<complex_name>Fish &amp; Chips</complex_name>"},
        {"<K120>", "<complex_name>&lt;K120&gt;</complex_name>"},
        {"a>b&&c<", "<complex_name>a&gt;b&amp;&amp;c&lt;</complex_name>"},
        {"\"quoted\" 'hill'", "<complex_name>\"quoted\" 'hill'</complex_name>"},
    };
    for (const auto& c : cases) {
        HillComplexData venue = SmallVenue();
        venue.complex_name = c.name;
        const std::string text = HillSerialization::SerializeSimple(venue);
        // The line break and two blanks before the element, and the break after it, make this a
        // match of the whole line, so stray characters around the name would fail too.
        EXPECT_NE(text.find(std::string("\n  ") + c.written + "\n"), std::string::npos) << c.name;
        EXPECT_EQ(ReadOk(text).complex_name, c.name);
    }
}

TEST(HillFile, FloatsAndSpecialValuesReadBackExactly) {
    HillComplexData venue = SmallVenue();
    // A reference into the venue, so the assignments below change what gets written, and it also
    // serves as the expected value after reading.
    PhysicsProperties& p = venue.hills[0].physics;
    p.bounce_coefficient = 1.28f;
    p.lift_coefficients = Vector2S(1e-05f, 98765.43f);
    venue.hills[0].inrun.gate_length = -0.0f;
    std::string text = HillSerialization::SerializeSimple(venue);
    EXPECT_NE(text.find("<bounce_coefficient>1.28</bounce_coefficient>"), std::string::npos);
    EXPECT_NE(text.find("<x>1E-05</x>"), std::string::npos);
    EXPECT_NE(text.find("<y>-9.81</y>"), std::string::npos);
    const HillComplexData back = ReadOk(text);
    EXPECT_EQ(back.hills[0].physics, p);
    // Negative zero equals zero in a comparison, so only the sign bit shows whether the minus sign
    // survived.
    EXPECT_TRUE(std::signbit(back.hills[0].inrun.gate_length));

    // Infinity and NaN are checked in the written text only, since the reader refuses both, and a
    // NaN wouldn't compare equal anyway.
    venue.hills[0].inrun.wind_influence = -INFINITY;
    p.ski_angle = NAN;
    text = HillSerialization::SerializeSimple(venue);
    EXPECT_NE(text.find("<wind_influence>-INF</wind_influence>"), std::string::npos);
    EXPECT_NE(text.find("<ski_angle>NaN</ski_angle>"), std::string::npos);
}

namespace {

// A float as the writer writes it, and as the shortest fixed text the library makes of it.
std::string Written(float value) {
    // A fresh output for each call, so no float written earlier can influence the text.
    xml_io::TextOut out;
    xml_io::AppendFloat(out, value);
    return std::move(out).Take();
}
// Fixed format without a precision gives the fewest digits that read back as the same float, and
// 64 characters are room enough for that.
std::string ShortestFixed(float value) {
    char buffer[64];
    const auto fixed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, fixed.ptr);
}

}  // namespace

TEST(HillFile, PlainFloatsAreTheShortestFixedDigits) {
    // The writer makes plain notation from the scientific digits; across every exponent it
    // writes plainly, that is the shortest fixed text of the value.
    std::mt19937 random(7);
    std::uniform_int_distribution<uint32_t> bits;
    int checked = 0;
    while (checked < 200000) {
        // Random bits, not random values, spread the samples over the exponents; a uniform range
        // of values would hardly touch the small ones.
        const float value = std::bit_cast<float>(bits(random));
        if (!std::isfinite(value) || value == 0) continue;
        const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
        // A coarse filter, one power of ten wider at each end than the plain range, which runs
        // from 0.0001 up to 1e14. The test for an E below makes the exact decision, so rounding in
        // the logarithm can't hide a value at the edge.
        if (exponent < -5 || exponent > 15) continue;
        const std::string written = Written(value);
        if (written.find('E') != std::string::npos) continue;
        ASSERT_EQ(written, ShortestFixed(value)) << value;
        // Only compared values count, so the loop ends after 200000 real comparisons however many
        // samples were thrown away.
        ++checked;
    }
    // The two ends of plain notation, from both sides: 0.0001 is plain and 0.00001 is not, 1e14 is
    // plain and 1e15 is not. The float nearest to 1e14 is exactly 100000000376832, and plain
    // notation shows its whole digits without filling up with zeros.
    for (const auto& [value, text] :
         {std::pair{1e-04f, "0.0001"}, std::pair{1e-05f, "1E-05"}, std::pair{1e14f, "100000000376832"},
          std::pair{1e15f, "1E+15"}, std::pair{-2.5f, "-2.5"}, std::pair{120.0f, "120"}}) {
        EXPECT_EQ(Written(value), text);
    }
}

TEST(HillFile, FloatsAtEveryPowerOfTwoAreTheShortestFixedDigits) {
    // A power of two has a nearer float below than above, the edge where the shortest text is
    // the hardest to tell; each in plain range, its neighbours and halves, both signs.
    for (int exponent = -14; exponent <= 25; ++exponent) {
        const float power = std::ldexp(1.0f, exponent);
        // Just under 1 the floats are 2^-24 apart and just above it 2^-23, so the room for
        // rounding differs on the two sides. One and a half times the power lies inside the even
        // stretch, for contrast.
        for (const float near : {std::nextafter(power, 0.0f), power, std::nextafter(power, INFINITY), power * 1.5f}) {
            for (const float value : {near, -near}) {
                const std::string written = Written(value);
                // The smallest powers may come out with an exponent, and there the fixed text is
                // no measure.
                if (written.find('E') != std::string::npos) continue;
                EXPECT_EQ(written, ShortestFixed(value)) << value;
            }
        }
    }
}

TEST(HillFile, RepeatedFloatsInOneTextAreWrittenAsAlone) {
    // A text keeps the texts of the floats it wrote last; values that come back, and values that
    // take each other's place among the kept ones, must each be written as if written alone.
    std::mt19937 random(5);
    // 0 and -0 compare equal but are written differently, and NaN doesn't even equal itself, so
    // kept texts can't be looked up by comparing values as floats.
    std::vector<float> pool = {0.0f, -0.0f, 1.0f, 0.5f, NAN, -INFINITY, 1e-05f, 0.11764706f};
    std::uniform_int_distribution<uint32_t> bits;
    while (pool.size() < 300) pool.push_back(std::bit_cast<float>(bits(random)));
    // Made only once the pool is full, because its range is fixed from the size at this point.
    // With 300 values and 20000 draws each one comes back about 67 times.
    std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
    xml_io::TextOut out;
    std::string expected;
    for (int i = 0; i < 20000; ++i) {
        const float value = pool[pick(random)];
        xml_io::AppendFloat(out, value);
        out += ' ';
        // FloatChars converts this one value without the output object, so it gives the text as
        // written alone.
        expected += xml_io::FloatChars(value).View();
        expected += ' ';
    }
    EXPECT_EQ(std::move(out).Take(), expected);
}

// 16777216 is 2^24, beyond which floats can't hold every whole number: 16777217 has to round to
// 16777216. Other texts probe the number of digits and the place of sign and point.
TEST(HillFile, ShortDecimalsReadAsTheFullConversionReadsThem) {
    // Plain decimals take a shortcut; each must give the full conversion's float to the bit, and
    // texts the shortcut leaves (too many digits, a bare point, blanks) must read as before.
    std::vector<std::string> texts = {
        "0",          "-0",     "16777216", "16777217",  "-16777216.5", "0.0000000001", "1.00000000001", "123456789",
        "1234567890", "007.50", "5.",       ".5",        "-",           " 2.5",         "2.5 ",          "+2.5",
        "1e3",        "2..5",   "0.1",      "-86.737885"};
    // Signs and points out of place, and more digits than any 64-bit integer holds.
    for (const char* odd : {"--1", "-.5", "184467440737095516170.5"}) texts.push_back(odd);
    std::mt19937 random(11);
    for (int i = 0; i < 20000; ++i) {
        // The shift goes from 0 to 27 bits in steps of 3, which gives numbers of one to nine
        // digits; 999999999 shifted by 27 is 7.
        const uint32_t digits = std::uniform_int_distribution<uint32_t>(0, 999999999)(random) >> (i % 10 * 3);
        std::string text = std::to_string(digits);
        // The number of digits behind the point, at most one less than there are digits, so at
        // least one stays in front. A single digit gets no point.
        const size_t after = std::uniform_int_distribution<size_t>(0, std::min<size_t>(text.size() - 1, 10))(random);
        if (after > 0) text.insert(text.size() - after, 1, '.');
        if (i % 2) text.insert(0, 1, '-');
        texts.push_back(text);
    }
    std::string document = "<r>";
    for (const std::string& text : texts) document += "<f>" + text + "</f>";
    document += "</r>";
    auto doc = xml_io::ParseDocument(document);
    // The elements stand in the order of the texts, so one step to the next sibling per text keeps
    // the two in line. The document has to outlive the node.
    XmlNode node = doc->document_element().first_child();
    for (const std::string& text : texts) {
        std::string_view trimmed = text;
        while (!trimmed.empty() && trimmed.front() == ' ') trimmed.remove_prefix(1);
        while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
        // from_chars takes neither blanks nor a leading plus, but the reader does, so both are
        // removed before the two are compared.
        if (trimmed.starts_with('+')) trimmed.remove_prefix(1);
        float expected = 0;
        const auto full = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), expected);
        // from_chars stops at the first character it can't use and still reports success, so the
        // end must be checked too: 2..5 gives 2 with characters left over and counts as broken.
        if (full.ec == std::errc() && full.ptr == trimmed.data() + trimmed.size()) {
            // Compared as bits, which tells -0 from 0 and allows no rounding error in the last
            // place.
            EXPECT_EQ(std::bit_cast<uint32_t>(xml_io::ParseFloatText(node)), std::bit_cast<uint32_t>(expected)) << text;
        } else {
            EXPECT_THROW(xml_io::ParseFloatText(node), HillFileError) << text;
        }
        // Done after either outcome, since a refused text must not shift the ones behind it.
        node = node.next_sibling();
    }
}

// The texts stand on both sides of the limits: 2147483647 and -2147483648 are read, one further in
// either direction is refused. Leading zeros are allowed, so 007 reads as 7.
TEST(HillFile, IntsReadAsTheFullConversionReadsThem) {
    // Short plain digits are read without the full conversion; everything else goes through it.
    const std::string texts[] = {"0",          "7",           "-0",          "-7",         "007",
                                 "123456789",  "-123456789",  "1234567890",  "2147483647", "-2147483648",
                                 "2147483648", "-2147483649", "99999999999", "+5",         "+-5",
                                 " 5",         "5\n",         "-",           "",           "1.0",
                                 "1e3",        "--1",         "0x1",         "5a"};
    std::string document = "<r>";
    for (const std::string& text : texts) document += "<i>" + text + "</i>";
    document += "</r>";
    auto doc = xml_io::ParseDocument(document);
    XmlNode node = doc->document_element().first_child();
    for (const std::string& text : texts) {
        std::string_view trimmed = text;
        while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '\n')) trimmed.remove_prefix(1);
        while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\n')) trimmed.remove_suffix(1);
        // Only one plus sign is dropped, so +-5 reads as -5.
        if (trimmed.starts_with('+')) trimmed.remove_prefix(1);
        int expected = 0;
        const auto full = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), expected);
        // Leftover characters make a text invalid here as well: 1.0, 1e3, 0x1 and 5a each begin
        // with a good digit but are refused whole.
        if (!trimmed.empty() && full.ec == std::errc() && full.ptr == trimmed.data() + trimmed.size()) {
            EXPECT_EQ(xml_io::ParseIntText(node), expected) << text;
        } else {
            EXPECT_THROW(xml_io::ParseIntText(node), HillFileError) << text;
        }
        node = node.next_sibling();
    }
}

TEST(HillFile, AFloatThatIsNotFiniteOrAbsurdMakesTheVenueUnreadable) {
    const std::string good = HillSerialization::SerializeSimple(SmallVenue());
    // A plain member, a list item, a vector component and one in the nested mirror element.
    const std::string places[] = {"<ski_angle>0</ski_angle>", "<float>1.15</float>", "<y>-9.81</y>",
                                  "<bezier_base_v>\n          <x>0</x>"};
    for (const std::string& place : places) {
        // Beyond the limit written plainly too, as most of a file's numbers are.
        for (const char* broken : {"INF", "-INF", "NaN", "3E+38", "-2E+09", "1E+09", "100000.01", "-200000"}) {
            // Finds where the number begins: the last closing bracket before the end tag belongs
            // to the opening tag. In the ski_angle text that bracket is at index 10, so the number
            // starts at 11 and runs to the end tag at 12.
            const size_t number = place.find_last_of('>', place.rfind("</")) + 1;
            std::string replaced = place;
            replaced.replace(number, place.rfind("</") - number, broken);
            const auto result = HillSerialization::Deserialize(Replace(good, place, replaced), false);
            // One bad number anywhere costs the whole venue; it is neither clamped nor replaced by
            // a default.
            EXPECT_EQ(result.code, Code::NULL_) << place << broken;
            EXPECT_NE(result.error.find("no usable number"), std::string::npos) << result.error;
        }
    }
    // The limit itself is allowed on both sides. The float nearest to 100000.01 is still above
    // 100000, which is why that text could be used as a refused one.
    for (const char* limit : {"<ski_angle>1E+05</ski_angle>", "<ski_angle>-100000</ski_angle>"})
        EXPECT_EQ(HillSerialization::Deserialize(Replace(good, "<ski_angle>0</ski_angle>", limit), false).code,
                  Code::OK)
            << limit;
}

TEST(HillFile, NestedMirrorElementDecidesAndMayBeMissing) {
    const std::string text = HillSerialization::SerializeSimple(SmallVenue());
    // Must match the writer's output to the blank, since Replace looks for this exact text.
    const std::string plain =
        "<bezier_base_v>\n          <x>0</x>\n          <y>70</y>\n          <Vector2>\n            <x>0</x>\n         "
        "   <y>70</y>\n          </Vector2>\n        </bezier_base_v>";
    const std::string mirrorDiffers =
        Replace(text, plain, "<bezier_base_v><x>0</x><y>70</y><Vector2><x>5</x><y>6</y></Vector2></bezier_base_v>");
    // The outer pair says 0 and 70 and the nested one 5 and 6, and the nested one wins.
    EXPECT_EQ(ReadOk(mirrorDiffers).hills[0].construction.bezier_base_v, Vector2S(5, 6));
    const std::string noMirror = Replace(text, plain, "<bezier_base_v><x>1</x><y>2</y></bezier_base_v>");
    // Without a nested element the outer pair is used, so both forms are readable.
    EXPECT_EQ(ReadOk(noMirror).hills[0].construction.bezier_base_v, Vector2S(1, 2));
}

// A member marked nil reads as 0 even when text stands inside it, while other attributes change
// nothing. The cases with reordered, repeated, longer and shorter names require the whole name to
// match, wherever the member stands.
TEST(HillFile, AttributesTextAndBlanksAroundMembersReadAsTheyAlwaysDid) {
    struct Case {
        const char* name;
        const char* body;
        int side;
        float height;
    };
    const Case cases[] = {
        {"plain", "<side>2</side><height_start>1.5</height_start>", 2, 1.5f},
        {"nil with text", "<side xsi:nil=\"true\">2</side><height_start xsi:nil=\"true\">1.5</height_start>", 0, 0.0f},
        {"nil and empty", "<side xsi:nil=\"true\" /><height_start xsi:nil=\"true\"/>", 0, 0.0f},
        {"other attribute", "<side a=\"1\">2</side><height_start b=\"x\">1.5</height_start>", 2, 1.5f},
        {"blank after the name", "<side >2</side><height_start\n>1.5</height_start>", 2, 1.5f},
        {"text and CDATA between members", "junk<side>2</side>more<![CDATA[x]]><height_start>1.5</height_start>x", 2,
         1.5f},
        {"reordered", "<height_start>1.5</height_start><side>2</side>", 2, 1.5f},
        {"names sharing a prefix, reordered",
         "<height_end>9</height_end><height_start>1.5</height_start><side>2</side>", 2, 1.5f},
        {"longer names starting with a member's",
         "<side>2</side><sidex>7</sidex><height_startx>9</height_startx>"
         "<height_start>1.5</height_start>",
         2, 1.5f},
        {"shorter names a member's starts with",
         "<sid>7</sid><side>2</side><height_star>9</height_star>"
         "<height_start>1.5</height_start>",
         2, 1.5f},
        {"repeated, the last counts",
         "<side>1</side><side>2</side><height_start>9</height_start>"
         "<height_start>1.5</height_start>",
         2, 1.5f},
    };
    for (const Case& c : cases) {
        // The root declares the xsi prefix, which the nil cases use.
        const std::string text =
            std::string("<FenceProperties xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">") + c.body +
            "</FenceProperties>";
        const auto fence = CustomXmlSerialization::DeserializeObject<FenceProperties>(text);
        EXPECT_EQ(fence.side, c.side) << c.name;
        EXPECT_EQ(fence.height_start, c.height) << c.name;
        // No case mentions depth_start, so a changed value would mean that a stray element had
        // been taken for it.
        EXPECT_EQ(fence.depth_start, FenceProperties().depth_start) << c.name;
    }
}

// An absent hills element gives an empty list, not a failure, and an empty terrain element gives a
// terrain with its levels at 80 and 10.
TEST(HillFile, MissingMembersKeepTheirDefaults) {
    const std::string noHills =
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<HillComplexData><CID>4</CID><terrain "
        "/><complex_version>1.28</complex_version></HillComplexData>";
    const HillComplexData venue = ReadOk(noHills);
    EXPECT_EQ(venue.CID, 4);
    EXPECT_TRUE(venue.hills.empty());
    EXPECT_EQ(venue.terrain.terrain_level, 80);
    EXPECT_EQ(venue.terrain.water_level, 10);
}

// Texts of nothing or of nine characters count as no data, whatever they contain. A longer,
// well-formed document with another root gets the other code, so the two failures can be told
// apart.
TEST(HillFile, ShortTextsHaveNoDataAndOtherRootsNoVenue) {
    EXPECT_EQ(HillSerialization::Deserialize("", false).code, Code::NO_DATA);
    EXPECT_EQ(HillSerialization::Deserialize("<a></a>12", false).code, Code::NO_DATA);
    const auto other = HillSerialization::Deserialize("<?xml version=\"1.0\"?><Other><CID>1</CID></Other>", false);
    EXPECT_EQ(other.code, Code::NULL_);
    EXPECT_FALSE(other.venue);
}

TEST(HillFile, OldTerrainSwitchesReadAsOff) {
    HillComplexData venue = SmallVenue();
    venue.terrain.enabled = 1;
    std::string text = HillSerialization::SerializeSimple(venue);
    // The words true and false both read as 0, so a terrain marked true comes back switched off;
    // only the digit 1 switches it on.
    text = Replace(text, "<terrain>\n    <enabled>1</enabled>", "<terrain>\n    <enabled>true</enabled>");
    text = Replace(text, "<water_enabled>1</water_enabled>", "<water_enabled>false</water_enabled>");
    const HillComplexData back = ReadOk(text);
    EXPECT_EQ(back.terrain.enabled, 0);
    EXPECT_EQ(back.terrain.water_enabled, 0);
    // The fixer works on the raw text before parsing, so its effect can be seen in the string
    // itself.
    const std::string fixed = HillSerialization::BeforeDeserializationStringFixer(text);
    EXPECT_NE(fixed.find("<terrain>\n    <enabled>0</enabled>"), std::string::npos);
    // The counter-check: the same venue with its digit left alone keeps the terrain on, so the 0
    // above came from the word.
    EXPECT_EQ(ReadOk(HillSerialization::SerializeSimple(venue)).terrain.enabled, 1);
}

// Blanks around the word and a capital letter are accepted. Any other word makes the whole
// document unreadable, with a fixed message.
TEST(HillFile, IncludedElementMustHoldABoolean) {
    const std::string text = HillSerialization::SerializeSimple(SmallVenue());
    const std::string ok = Replace(text, "<CID>3</CID>", "<CID>3</CID><Included> True </Included>");
    EXPECT_EQ(HillSerialization::Deserialize(ok, false).code, Code::OK);
    const std::string bad = Replace(text, "<CID>3</CID>", "<CID>3</CID><Included>maybe</Included>");
    const auto result = HillSerialization::Deserialize(bad, false);
    EXPECT_EQ(result.code, Code::NULL_);
    EXPECT_EQ(result.error, "Invalid scenario file format.");
}

TEST(HillFile, UnknownElementsAreLoggedAndSkipped) {
    LogCapture log;
    const std::string text = Replace(HillSerialization::SerializeSimple(SmallVenue()), "<CID>3</CID>",
                                     "<CID>3</CID>\n  <Flavour>mint</Flavour>");
    EXPECT_EQ(ReadOk(text).CID, 3);
    EXPECT_TRUE(log.Contains("Unknown element Flavour found in HillComplexData in line 4 at position 4"));
    EXPECT_TRUE(log.Contains("XML ERROR: ELEMENT NAME: Flavour"));
}

TEST(HillFile, EscapedDownloadsReadOnlyWhenEscaped) {
    const std::string text = HillSerialization::SerializeSimple(SmallVenue());
    std::string escaped;
    // Going character by character means the ampersands added here are not escaped a second time.
    for (char c : text) {
        if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else if (c == '&')
            escaped += "&amp;";
        else if (c == '"')
            escaped += "&quot;";
        else
            escaped += c;
    }
    EXPECT_EQ(HillSerialization::Deserialize(escaped, true).code, Code::OK);
    // The flag is a statement about the text and not a hint: plain XML passed as escaped is
    // refused.
    EXPECT_EQ(HillSerialization::Deserialize(text, true).code, Code::NULL_);
}

TEST(HillFile, TextInUtf16ReadsWhateverItDeclares) {
    const std::string text = HillSerialization::SerializeSimple(SmallVenue());
    // The mark for little-endian order, so each character's own byte comes first and a zero byte
    // follows. This simple widening holds only while the text is plain ASCII.
    std::string utf16 = "\xFF\xFE";
    for (char c : text) {
        utf16 += c;
        utf16 += '\0';
    }
    EXPECT_EQ(ReadOk(utf16), ReadOk(text));
}

TEST(HillFile, ADocumentParsedInPlaceIsTheOneParsedFromTheText) {
    const std::string text = HillSerialization::SerializeSimple(SmallVenue());
    const auto utf16 = [&](bool bigEndian) {
        std::string wide;
        // The two orders differ only in which side the zero byte stands on. The length is given by
        // the braces, so the zero is kept as a character.
        for (char c : text) wide += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
        return wide;
    };
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"utf-8", text},
        {"utf-8 with a mark", "\xEF\xBB\xBF" + text},
        {"utf-16 le with a mark", "\xFF\xFE" + utf16(false)},
        {"utf-16 be without a mark", utf16(true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written back without indentation, so the two documents are compared by their content as
        // one string each.
        const std::string expected = WriteXml(*xml_io::ParseDocument(c.text), "", false);
        // The in-place parser gets a copy of its own, and the case's text stays whole for the last
        // check. The copy is declared before the document and so is destroyed after it.
        std::string buffer = c.text;
        const auto inPlace = xml_io::ParseDocumentInPlace(buffer);
        EXPECT_EQ(WriteXml(*inPlace, "", false), expected);
        // The encodings must not only parse alike but give the same venue as the plain UTF-8 text.
        EXPECT_EQ(HillSerialization::DeserializeInPlace(c.text, false).venue, ReadOk(text));
    }
}

TEST(HillFile, BrokenTextsGiveAClearFailureAndNoVenue) {
    const std::string good = HillSerialization::SerializeSimple(SmallVenue());
    // Has a zero byte in the middle, so the string below is made with an explicit length; without
    // one it would end at that byte. The subtracted 1 is the terminating zero.
    constexpr char binary[] = "\x01\x02\x03\x04<\x00\xff\xfe garbage";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"not xml", "this is not a hill file at all, just words"},
        {"binary", std::string(binary, sizeof binary - 1)},
        {"word for a number", Replace(good, "<k_point>90</k_point>", "<k_point>ninety</k_point>")},
        {"number too large", Replace(good, "<k_point>90</k_point>", "<k_point>99999999999</k_point>")},
        {"unknown nation", Replace(good, "<location>NORWAY</location>", "<location>ATLANTIS</location>")},
        {"word for a boolean", Replace(good, "<enabled>true</enabled>", "<enabled>yes</enabled>")},
        {"profile of three points",
         Replace(good, "<bezier_addition_v>\n          <Vector2S>", "<bezier_addition_v>\n          <Vector2S_OFF>")},
        {"profile with NaN", ReplaceAll(good, "<x>-80</x>", "<x>NaN</x>")},
        {"no in-run", Replace(Replace(good, "<bezier_in_run_v>", "<bezier_in_run_v xsi:nil=\"true\" /><old>"),
                              "</bezier_in_run_v>", "</old>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = HillSerialization::Deserialize(c.text, false);
        // The cases fail at different stages, so the test asks only for some failure code, and
        // that a message comes with it and no venue does.
        EXPECT_NE(result.code, Code::OK);
        EXPECT_FALSE(result.venue);
        EXPECT_FALSE(result.error.empty());
    }
}

// Unlike the unusable floats above, these values are pulled to the nearest limit and the venue is
// still read: 100000 becomes 5, two billion columns become 30 and -7 side shapes become 1.
TEST(HillFile, WhatSizesMemoryOrLoopsIsClamped) {
    std::string text = HillSerialization::SerializeSimple(SmallVenue());
    text = Replace(text, "<terrain_size_multiplier>2</terrain_size_multiplier>",
                   "<terrain_size_multiplier>100000</terrain_size_multiplier>");
    text = Replace(text, "<quantity>0</quantity>", "<quantity>2000000000</quantity>");
    text = Replace(text, "<indicatorsEnd>0</indicatorsEnd>", "<indicatorsEnd>2147483647</indicatorsEnd>");
    text = Replace(text, "<side_shapes_quantity>3</side_shapes_quantity>",
                   "<side_shapes_quantity>-7</side_shapes_quantity>");
    text = Replace(text, "<hills_count_saved>1</hills_count_saved>", "<hills_count_saved>1000000</hills_count_saved>");
    text = Replace(text, "<objects_prefabs>\n      <ArrayOfString>\n        <string>Empty/</string>",
                   "<objects_prefabs>\n      <ArrayOfString>\n        <string>../../etc/</string>");
    const HillComplexData venue = ReadOk(text);
    const HillData& hill = venue.hills[0];
    EXPECT_EQ(venue.terrain.terrain_size_multiplier, 5);
    EXPECT_EQ(hill.column1.quantity, 30);
    EXPECT_EQ(hill.slope.indicatorsEnd, 9999);
    EXPECT_EQ(hill.inrun.side_shapes[0].side_shapes_quantity, 1);
    EXPECT_EQ(venue.hills_count_saved, 9);
    // An object path outside the known form isn't corrected but replaced by the empty slot.
    EXPECT_EQ((*venue.terrain.objects_prefabs)[0], TerrainProperties::EmptySlot());
}

TEST(HillFile, ValuesBeyondTheCreatorsRangesRoundTripUnchanged) {
    // Two hills, so that the index 1 to play exists and the changes are made to a hill other than
    // the first.
    HillComplexData venue = SmallVenue(2);
    venue.HID_to_play = 1;
    HillData& hill = venue.hills[1];
    // From here on come values that reading must leave alone, in contrast to the clamped ones in
    // the test before.
    hill.inrun.depth = 12;
    hill.inrun.gate_depth = 3;
    hill.inrun.top_shape = 40;
    hill.inrun.base_shape = 7;
    hill.inrun.tableLength = 1500;
    hill.inrun.fence_index = 77;
    hill.inrun.fences[0].offset_start = -5000;
    hill.inrun.stairs[0].height_start = 9;
    hill.column1.spacing = 45;
    hill.slope.indicatorsSpacing = 0;
    hill.slope.linesDensity = 12;
    hill.slope.height = 400;
    // Once read, a venue carries the format's upgrades; a second reading must change nothing.
    const std::string text = HillSerialization::SerializeSimple(ReadOk(HillSerialization::SerializeSimple(venue)));
    const HillComplexData back = ReadOk(text);
    // Compared whole, not printed: a failure names the fields below.
    EXPECT_TRUE(HillSerialization::SerializeSimple(back) == text);
    EXPECT_EQ(back.HID_to_play, 1);
    EXPECT_FLOAT_EQ(back.hills[1].inrun.depth, 12);
    EXPECT_FLOAT_EQ(back.hills[1].inrun.gate_depth, 3);
    EXPECT_EQ(back.hills[1].inrun.fence_index, 77);
    EXPECT_FLOAT_EQ(back.hills[1].slope.height, 400);
    EXPECT_EQ(back.hills[1].inrun.top_shape, 40);
    EXPECT_FLOAT_EQ(back.hills[1].inrun.tableLength, 1500);
    EXPECT_EQ(back.hills[1].slope.indicatorsSpacing, 0);
}

// Values inside the limits stay as they are. A minimum of 0 or 0.05 is raised to 0.1, and a
// maximum of 50000 or 1E+05 is lowered to 1120; the latter is also the largest number the reader
// accepts at all.
TEST(HillFile, SlopeWidthsReadWithinTheRecordsOwnLimits) {
    struct Case {
        const char *minText, *maxText;
        float min, max;
    };
    // The slope record keeps both widths within 0.1..1120 m; the reader adds no bound of its own
    // below the largest number it takes.
    for (const Case& c : {Case{"140", "1100", 140, 1100}, Case{"900", "1120", 900, 1120},
                          Case{"0", "1E+05", 0.1f, 1120}, Case{"0.05", "50000", 0.1f, 1120}}) {
        std::string text = HillSerialization::SerializeSimple(SmallVenue());
        text = Replace(text, "<depth_min>4</depth_min>", std::string("<depth_min>") + c.minText + "</depth_min>");
        text = Replace(text, "<depth_max>8</depth_max>", std::string("<depth_max>") + c.maxText + "</depth_max>");
        const SlopeProperties& slope = ReadOk(text).hills[0].slope;
        EXPECT_FLOAT_EQ(slope.depth_min(), c.min) << c.minText;
        EXPECT_FLOAT_EQ(slope.depth_max(), c.max) << c.maxText;
    }
}

// Too long a list is no error: of 5000 fences 300 are left and of 500 object slots 99, and the
// venue still reads as OK.
TEST(HillFile, ListsLongerThanTheModelHoldsAreCut) {
    HillComplexData venue = SmallVenue();
    venue.hills[0].inrun.fences.resize(5000);
    venue.terrain.objects_prefabs->resize(500, TerrainProperties::EmptySlot());
    const HillComplexData back = ReadOk(HillSerialization::SerializeSimple(venue));
    EXPECT_EQ(back.hills[0].inrun.fences.size(), 300u);
    EXPECT_EQ(back.terrain.objects_prefabs->size(), 99u);
}

TEST_F(StoredHillTest, HillFileRepeatedSimulationKeyDropsOnlyTheResults) {
    HillComplexData venue = SmallVenue();
    SimulationData& sim = venue.hills[0].simulation_data;
    sim.results.TryAdd(SimulationKey(WindIndex::WIND_A100_D3, SimIndex::MIN),
                       SimulationResult{WindIndex::WIND_A100_D3, SimIndex::MIN, 90, 2.5f, 101.5f});
    sim.results.TryAdd(SimulationKey(WindIndex::WIND_A0_D0, SimIndex::MAX),
                       SimulationResult{WindIndex::WIND_A0_D0, SimIndex::MAX, 0, 0, 110});
    // Taken from the hill as it now stands, so a later change to its geometry would leave the
    // stored hash out of date.
    sim.hash = venue.hills[0].CalculateHash();
    const std::string text = HillSerialization::SerializeSimple(venue);
    EXPECT_NE(text.find("<MyTupleOfWindIndexSimIndex>\n                <Value1>WIND_A100_D3</Value1>\n                "
                        "<Value2>MIN</Value2>"),
              std::string::npos);
    const HillComplexData back = ReadOk(text);
    EXPECT_EQ(back.hills[0].simulation_data, sim);
    EXPECT_TRUE(back.hills[0].HasValidSimulationData());

    const std::string twice = Replace(text, "<Value1>WIND_A0_D0</Value1>", "<Value1>WIND_A100_D3</Value1>");
    // Two replacements turn the second entry's key, WIND_A0_D0 with MAX, into the first one's,
    // WIND_A100_D3 with MIN. Changing only one half would still leave two different keys.
    const std::string twiceMin = Replace(twice, "<Value2>MAX</Value2>", "<Value2>MIN</Value2>");
    const HillComplexData dropped = ReadOk(twiceMin);
    // A repeated key empties the whole table, including the entry that came first, so no partial
    // results are mistaken for a finished simulation.
    EXPECT_EQ(dropped.hills[0].simulation_data.results.Count(), 0u);
    EXPECT_FALSE(dropped.hills[0].HasValidSimulationData());
    // The damage stays within the results: the venue reads as OK and the hill keeps its K point of
    // 90.
    EXPECT_EQ(dropped.hills[0].construction.k_point, 90);
}
