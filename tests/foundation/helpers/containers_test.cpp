/*
 * Checks the value-keyed tuple, the dictionary that is stored as XML and the JSON wrapper for
 * lists. Small local types supply what the templates ask for: names for the enums, a member
 * visitor for the stored struct and JSON conversions for the list entry. The dictionary tests
 * write through Document and read through ReadBack, or hand damaged text straight to ReadXml and
 * expect HillFileError.
 */
#include "engine/serial/xml.h"
#include "foundation/helpers/items_wrapper.h"
#include "foundation/helpers/my_tuple.h"
#include "foundation/helpers/serializable_dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace {

enum class Wind { A100_D0 = 0, A100_D3 = 3 };
enum class Bound { MAX = 0, MIN = 1 };

struct Result {
    static constexpr const char* XmlName = "Result";
    float distance = 0;
    int jumps = 0;
    // One visitor template serves both directions: the writer and the reader pass over the same
    // fields in the same order, so a field added here is both stored and loaded.
    template <class V>
    void Members(V& v) {
        v.Field("distance", distance);
        v.Field("jumps", jumps);
    }
    bool operator==(const Result&) const = default;
};

struct Entry {
    std::string name;
    int cid = 0;
    bool operator==(const Entry&) const = default;
};
// The name goes in before the cid, and the ItemsWrapper test compares the exact text, so changing
// this order breaks it.
void to_json(Json& j, const Entry& e) { j = Json{{"name", e.name}, {"cid", e.cid}}; }
void from_json(const Json& j, Entry& e) {
    j.at("name").get_to(e.name);
    j.at("cid").get_to(e.cid);
}

using Key = MyTuple<Wind, Bound>;

// Wraps the dictionary in a root element, as ReadBack looks for "results" below the document
// element. Depth 1 indents by two spaces, which puts the items at four.
std::string Document(const SerializableDictionary<Key, Result>& d) {
    xml_io::TextOut out;
    out += "<root>\n";
    d.WriteXml(out, 1, "results");
    out += "</root>";
    return std::move(out).Take();
}

SerializableDictionary<Key, Result> ReadBack(const std::string& text) {
    auto doc = ParseXml(text);
    EXPECT_TRUE(doc);
    SerializableDictionary<Key, Result> read;
    read.ReadXml(doc->document_element().child("results"));
    return read;
}

}  // namespace

// The specialisation stands outside the unnamed namespace because it has to be declared in a scope
// that encloses the primary template. TypeName becomes part of the tuple's element name:
// "MyTupleOf" followed by WindIndex and SimIndex.
template <>
struct XmlEnum<Wind> {
    static constexpr const char* TypeName = "WindIndex";
    static std::string_view Name(Wind w) { return w == Wind::A100_D0 ? "WIND_A100_D0" : "WIND_A100_D3"; }
    // An unknown name gives no value instead of a default, so a text such as GALE can fail the
    // read.
    static std::optional<Wind> FromName(std::string_view n) {
        if (n == "WIND_A100_D0") return Wind::A100_D0;
        if (n == "WIND_A100_D3") return Wind::A100_D3;
        return std::nullopt;
    }
};
template <>
struct XmlEnum<Bound> {
    static constexpr const char* TypeName = "SimIndex";
    static std::string_view Name(Bound b) { return b == Bound::MAX ? "MAX" : "MIN"; }
    static std::optional<Bound> FromName(std::string_view n) {
        if (n == "MAX") return Bound::MAX;
        if (n == "MIN") return Bound::MIN;
        return std::nullopt;
    }
};

TEST(MyTuple, ValueEqualityAndXorHash) {
    Key a(Wind::A100_D3, Bound::MIN), b(Wind::A100_D3, Bound::MIN), c(Wind::A100_D3, Bound::MAX);
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a == c);
    // The hash is the XOR of the two enum values: 3 ^ 1 = 2. Equal parts would therefore cancel to
    // 0, which is allowed, since equality still tells the keys apart.
    EXPECT_EQ(a.GetHashCode(), 2u);
    EXPECT_EQ(std::hash<Key>{}(a), std::hash<Key>{}(b));
    std::unordered_map<Key, int> map{{a, 1}};
    // The lookup uses a different object from the one inserted, so it needs hash and equality to
    // work by value.
    EXPECT_EQ(map.at(b), 1);
    EXPECT_EQ(Key::XmlName, "MyTupleOfWindIndexSimIndex");
}

TEST(SerializableDictionary, WritesItemKeyValueAndReadsBackInOrder) {
    SerializableDictionary<Key, Result> d;
    d[Key(Wind::A100_D3, Bound::MIN)] = {101.5f, 3};
    // This key has the lower enum values but is added second, so the read below tells insertion
    // order from sorted order.
    d[Key(Wind::A100_D0, Bound::MAX)] = {120.25f, 7};
    // A key already present is refused and its value stays: the entry still reads back as 101.5
    // and 3.
    EXPECT_FALSE(d.TryAdd(Key(Wind::A100_D3, Bound::MIN), {}));

    std::string text = Document(d);
    EXPECT_NE(
        text.find("<item>\n      <key>\n        <MyTupleOfWindIndexSimIndex>\n          <Value1>WIND_A100_D3</Value1>"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("<value>\n        <Result>\n          <distance>101.5</distance>"), std::string::npos) << text;

    auto read = ReadBack(text);
    ASSERT_EQ(read.Count(), 2u);
    auto it = read.begin();
    EXPECT_EQ(it->first, Key(Wind::A100_D3, Bound::MIN));
    EXPECT_EQ(it->second, (Result{101.5f, 3}));
    ++it;
    EXPECT_EQ(it->second, (Result{120.25f, 7}));
}

TEST(SerializableDictionary, EmptyElementReadsAsNoEntries) {
    SerializableDictionary<Key, Result> d;
    EXPECT_EQ(ReadBack(Document(d)).Count(), 0u);
    EXPECT_EQ(ReadBack("<root><results></results></root>").Count(), 0u);
}

TEST(SerializableDictionary, BrokenStructuresFailTheRead) {
    // In order: an element that is not an item, an item without a key, an item without a value,
    // and an enum name that is not known.
    const char* broken[] = {
        "<root><results><entry/></results></root>",
        "<root><results><item><value><Result/></value></item></results></root>",
        "<root><results><item><key><MyTupleOfWindIndexSimIndex><Value1>WIND_A100_D0</Value1><Value2>MAX</Value2></"
        "MyTupleOfWindIndexSimIndex></key></item></results></root>",
        "<root><results><item><key><MyTupleOfWindIndexSimIndex><Value1>GALE</Value1><Value2>MAX</Value2></"
        "MyTupleOfWindIndexSimIndex></key><value><Result/></value></item></results></root>",
    };
    for (const char* text : broken) {
        auto doc = ParseXml(text);
        ASSERT_TRUE(doc) << text;
        SerializableDictionary<Key, Result> d;
        EXPECT_THROW(d.ReadXml(doc->document_element().child("results")), HillFileError) << text;
    }

    SerializableDictionary<Key, Result> one;
    one[Key(Wind::A100_D0, Bound::MAX)] = {1, 1};
    std::string twice = Document(one);
    size_t item = twice.find("    <item>");
    // "</item>" has seven characters; the eighth is the line break, so the copy inserted is a
    // whole line block. The same key then occurs twice, and the read must refuse it instead of
    // keeping one of the two.
    size_t end = twice.find("</item>") + 8;
    twice.insert(end, twice.substr(item, end - item));
    auto doc = ParseXml(twice);
    SerializableDictionary<Key, Result> d;
    EXPECT_THROW(d.ReadXml(doc->document_element().child("results")), HillFileError);
}

TEST(ItemsWrapper, JsonWithOneItemsMemberAndNoWhiteSpace) {
    ItemsWrapper<std::string> names;
    names.items = {"a", "b c"};
    EXPECT_EQ(names.ToJson(), R"({"items":["a","b c"]})");
    EXPECT_EQ(ItemsWrapper<std::string>::FromJson(names.ToJson())->items, names.items);

    ItemsWrapper<Entry> entries;
    entries.items = {{"Zakopane", 6}, {"Planica", 19}};
    std::string text = entries.ToJson();
    EXPECT_EQ(text, R"({"items":[{"name":"Zakopane","cid":6},{"name":"Planica","cid":19}]})");
    EXPECT_EQ(ItemsWrapper<Entry>::FromJson(text)->items, entries.items);

    EXPECT_EQ(ItemsWrapper<std::string>().ToJson(), R"({"items":[]})");
    // Failing input gives an empty result: no text, an array at the top, a missing "items" member,
    // a number where a string is due, and cut-off text.
    for (const char* bad : {"", "[]", R"({"list":[]})", R"({"items":[1]})", "{"})
        EXPECT_FALSE(ItemsWrapper<std::string>::FromJson(bad)) << bad;
}
