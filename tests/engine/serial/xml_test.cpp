/*
 * Checks the XML helpers in both directions. ParseXml turns bytes into a document, or into nothing
 * when they are broken, and XmlText, XmlInt, XmlFloat and XmlBool read a named child of a node.
 * The XmlAdd functions build such children and WriteXml turns the document into text. Several
 * tests join the two halves, writing values and reading them back.
 */
#include "engine/serial/xml.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The declaration says utf-16 while this string is UTF-8. The dash in the name is U+2013, three
// bytes long, and so takes the last branch of ToUtf16.
const std::string VenueText =
    "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
    "<HillComplexData>\n"
    "  <name>Wielka Krokiew – Zakopane</name>\n"
    "  <CID>12</CID>\n"
    "</HillComplexData>";

// UTF-16 code units of an ASCII-or-BMP UTF-8 text, enough for the fixture above.
std::string ToUtf16(std::string_view utf8, bool littleEndian, bool withMark) {
    std::u16string units;
    // The loop has no step of its own: each branch moves i on by the length of the character it
    // read.
    for (size_t i = 0; i < utf8.size();) {
        // Where char is signed, a byte from 0x80 up would be negative and pass for ASCII in the
        // next test, hence the cast.
        auto c = static_cast<unsigned char>(utf8[i]);
        char16_t unit;
        if (c < 0x80) {
            unit = c;
            i += 1;
        } else if (c < 0xE0) {
            unit = static_cast<char16_t>((c & 0x1F) << 6 | (utf8[i + 1] & 0x3F));
            i += 2;
        } else {
            // The bytes E2 80 93 give 0x2000 | 0 | 0x13 = 0x2013.
            unit = static_cast<char16_t>((c & 0x0F) << 12 | (utf8[i + 1] & 0x3F) << 6 | (utf8[i + 2] & 0x3F));
            i += 3;
        }
        units += unit;
    }
    // The mark goes in as a unit, before the split into bytes, so it takes the chosen order: FF FE
    // for little endian, FE FF for big endian.
    if (withMark) units.insert(units.begin(), u'\uFEFF');
    std::string bytes;
    for (char16_t unit : units) {
        char low = static_cast<char>(unit & 0xFF);
        char high = static_cast<char>(unit >> 8);
        // For U+2013 the low byte is 13 and the high one 20, which makes 13 20 in little endian
        // and 20 13 in big endian.
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

TEST(XmlParse, DecodesByTheBytesWhateverTheDeclarationSays) {
    // All six carry the same declaration, so the reader has to tell them apart by the mark or,
    // without one, by the pattern of the bytes.
    const std::pair<const char*, std::string> cases[] = {
        {"UTF-8 declaring utf-16", VenueText},
        {"UTF-8 with mark", "\xEF\xBB\xBF" + VenueText},
        {"UTF-16LE with mark", ToUtf16(VenueText, true, true)},
        {"UTF-16BE with mark", ToUtf16(VenueText, false, true)},
        {"UTF-16LE without mark", ToUtf16(VenueText, true, false)},
        {"UTF-16BE without mark", ToUtf16(VenueText, false, false)},
    };
    for (const auto& [label, bytes] : cases) {
        auto document = ParseXml(bytes);
        ASSERT_TRUE(document) << label;
        XmlNode root = document->document_element();
        EXPECT_STREQ(root.name(), "HillComplexData") << label;
        EXPECT_EQ(XmlText(root, "name"), "Wielka Krokiew – Zakopane") << label;
        EXPECT_EQ(XmlInt(root, "CID"), 12) << label;
    }
}

TEST(XmlParse, BrokenTextGivesNull) {
    // Besides bad syntax, the list holds texts with no element at all and texts with two root
    // elements, which are refused as well.
    for (std::string_view text :
         {"", "   ", "not xml", "<a>", "<a></b>", "<a><b></a></b>", "<a x=1/>", "<a/><b/>", "<a/><b/>text"})
        EXPECT_FALSE(ParseXml(text)) << text;
}

TEST(XmlWrite, FramesLikeTheSerializer) {
    XmlDocument document;
    XmlNode root = document.append_child("HillComplexData");
    root.append_attribute("xmlns:xsi").set_value("http://www.w3.org/2001/XMLSchema-instance");
    root.append_attribute("xmlns:xsd").set_value("http://www.w3.org/2001/XMLSchema");
    // The text is handed over raw; the writer does the escaping.
    XmlAddText(root, "name", "Fish & <Chips>");
    XmlAddText(root, "location", "");
    XmlAddBool(root, "enabled", true);
    XmlNode hills = root.append_child("hills");
    XmlNode hill = hills.append_child("HillData");
    XmlAddFloat(hill, "K", 120.5f);
    XmlAddInt(hill, "HID", -1);
    root.append_child("terrain");

    // The whole text is compared, so each space counts: two per level, one before the slash of an
    // empty element, and no line break after the root. An empty text and a node without children
    // are written alike.
    EXPECT_EQ(WriteXml(document),
              "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
              "<HillComplexData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
              "  <name>Fish &amp; &lt;Chips&gt;</name>\n"
              "  <location />\n"
              "  <enabled>true</enabled>\n"
              "  <hills>\n"
              "    <HillData>\n"
              "      <K>120.5</K>\n"
              "      <HID>-1</HID>\n"
              "    </HillData>\n"
              "  </hills>\n"
              "  <terrain />\n"
              "</HillComplexData>");
    EXPECT_TRUE(
        WriteXml(document, "utf-8").starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<HillComplexData"));
}

TEST(XmlWrite, ParsedDeclarationIsReplacedByTheNamedOne) {
    // The parsed document already has a declaration, and it must be replaced, not joined by a
    // second one. The name written is the default, utf-16.
    auto document = ParseXml("<?xml version=\"1.0\" encoding=\"utf-8\"?><a><b>1</b></a>");
    ASSERT_TRUE(document);
    EXPECT_EQ(WriteXml(*document), "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<a>\n  <b>1</b>\n</a>");
}

TEST(XmlWrite, KeptWhitespaceWritesBackUnchanged) {
    // The spacing is uneven, with a tab and blanks around the 1, so any trimming or new
    // indentation would show.
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
        "<HillComplexData>\n    <terrain>\n\t<enabled>true</enabled>  <water_enabled> 1 </water_enabled>\n"
        " </terrain>\n</HillComplexData>";
    auto document = ParseXml(text, true);
    ASSERT_TRUE(document);
    // The two flags belong together: true made ParseXml keep the whitespace, and false stops
    // WriteXml from adding its own.
    EXPECT_EQ(WriteXml(*document, "utf-16", false), text);
}

TEST(XmlFloatValues, ShortestFormWithSchemaSpellings) {
    // XML Schema spells the special values INF, -INF and NaN. Whole numbers have no decimal part,
    // exponents take a capital E, and negative zero keeps its sign.
    const std::pair<float, const char*> cases[] = {
        {1.28f, "1.28"},
        {-9.81f, "-9.81"},
        {0.1f, "0.1"},
        {100.0f, "100"},
        {1e-05f, "1E-05"},
        {1e20f, "1E+20"},
        {-0.0f, "-0"},
        {std::numeric_limits<float>::infinity(), "INF"},
        {-std::numeric_limits<float>::infinity(), "-INF"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (auto [value, text] : cases) {
        XmlDocument document;
        XmlNode root = document.append_child("r");
        XmlAddFloat(root, "v", value);
        EXPECT_EQ(XmlText(root, "v"), text);
    }
}

TEST(XmlFloatValues, RoundTripThroughText) {
    // Among these are the largest float, 3.4028235e38, and the smallest above zero, 1.4e-45.
    const float values[] = {1.28f,
                            -9.81f,
                            1e-05f,
                            0.3f,
                            3.4028235e38f,
                            1.4e-45f,
                            -0.0f,
                            123456.79f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    XmlDocument document;
    XmlNode root = document.append_child("values");
    for (float value : values) XmlAddFloat(root.append_child("item"), "v", value);
    auto parsed = ParseXml(WriteXml(document));
    ASSERT_TRUE(parsed);
    size_t i = 0;
    for (XmlNode item : parsed->document_element().children("item")) {
        auto value = XmlFloat(item, "v");
        ASSERT_TRUE(value);
        EXPECT_EQ(*value, values[i]);
        // -0.0 == 0.0 is true, so a lost sign shows only here.
        EXPECT_EQ(std::signbit(*value), std::signbit(values[i]));
        ++i;
    }
    // Without this count the loop would also pass with items missing from the end, or with none at
    // all.
    EXPECT_EQ(i, std::size(values));
    // NaN differs from itself, so it cannot go through the comparison above and is tested apart.
    auto nan = ParseXml("<r><v>NaN</v></r>");
    EXPECT_TRUE(std::isnan(XmlFloat(nan->document_element(), "v").value()));
}

TEST(XmlTypedValues, ReadOrGiveNothing) {
    // 3000000000 is past the int limit of 2147483647, and "2,5" has a comma for its point; both
    // give nothing instead of a partial value.
    auto document = ParseXml(
        "<r><i>42</i><n>-7</n><big>3000000000</big><f>2,5</f><g> 2.5 </g><t>true</t><one>1</one>"
        "<zero>0</zero><no>false</no><cap>True</cap><word>yes</word><empty/></r>");
    ASSERT_TRUE(document);
    XmlNode r = document->document_element();
    EXPECT_EQ(XmlInt(r, "i"), 42);
    EXPECT_EQ(XmlInt(r, "n"), -7);
    EXPECT_EQ(XmlInt(r, "big"), std::nullopt);
    EXPECT_EQ(XmlInt(r, "g"), std::nullopt);
    EXPECT_EQ(XmlInt(r, "missing"), std::nullopt);
    EXPECT_EQ(XmlFloat(r, "f"), std::nullopt);
    // Blanks around a float are accepted.
    EXPECT_EQ(XmlFloat(r, "g"), 2.5f);
    EXPECT_EQ(XmlFloat(r, "empty"), std::nullopt);
    EXPECT_EQ(XmlBool(r, "t"), true);
    EXPECT_EQ(XmlBool(r, "one"), true);
    EXPECT_EQ(XmlBool(r, "zero"), false);
    EXPECT_EQ(XmlBool(r, "no"), false);
    // The words are matched by case: "true" reads, "True" does not.
    EXPECT_EQ(XmlBool(r, "cap"), std::nullopt);
    EXPECT_EQ(XmlBool(r, "word"), std::nullopt);
    EXPECT_EQ(XmlText(r, "empty"), "");
    // XmlText gives an empty string for a missing child as for an empty one, so a caller cannot
    // tell the two apart by it.
    EXPECT_EQ(XmlText(r, "missing"), "");
}

}  // namespace
