// Area hill/file: the hill file: XML framing, reading, writing and format upgrades.
// CustomXmlSerialization: the hill file's XML framing for any record that lists its members.
// A record declares `static constexpr const char* XmlName` and `template <class V> void
// Members(V& v)` calling v.Field(name, member) (or v.Property(name, get, set)) in file order;
// the writer and reader here walk that list. Used by the hill file, the hill store, the built-in
// catalogue and the hill creator's clipboard.
#pragma once

#include "engine/core/exact_decimal.h"
#include "engine/serial/xml.h"
#include "hill/file/xml_enum.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

struct Vector2S;
struct Vector3S;
struct ColorS;

// Raised while reading a hill file: bad number, unknown enumeration name, broken structure.
class HillFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace xml_io {

template <typename T>
concept Record = requires {
    T::XmlName;
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    XmlEnum<E>::Name(e);
};

// Types that write and read themselves (the simulation results dictionary).
class TextOut;

template <typename T>
concept SelfSerialized = requires(const T& t, T& m, TextOut& out, const XmlNode& n) {
    t.WriteXml(out, 0, std::string_view{});
    m.ReadXml(n);
};

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// A float's text as the file writes it, made in place so that a line is appended in one step.
struct FloatChars {
    explicit FloatChars(float value);
    std::string_view View() const { return {chars, size}; }
    char chars[64];
    size_t size = 0;
};

// The text of a file being written. Lines go straight into the buffer behind a cursor and the
// buffer grows only when a line does not fit, so that a line costs no library call: growing a
// string line by line (fill, then overwrite) was most of the writer's time.
class TextOut {
public:
    explicit TextOut(size_t expectedSize = 1u << 16);
    // The cursor points into the buffer.
    TextOut(const TextOut&) = delete;
    TextOut& operator=(const TextOut&) = delete;
    // Where the next `size` bytes go; Commit() takes the end of what was put there.
    char* Room(size_t size) {
        if (static_cast<size_t>(end - cursor) < size) Grow(size);
        return cursor;
    }
    void Commit(char* to) { cursor = to; }
    TextOut& operator+=(std::string_view text);
    TextOut& operator+=(char c);
    std::string Take() &&;
    // The text of `value`. A file's floats repeat (zeros, ones, the channels of its colours), and
    // making a float's text was the writer's largest cost, so recent texts are kept by value.
    // Valid until the next call.
    const FloatChars& FloatText(float value) {
        const auto bits = std::bit_cast<uint32_t>(value);
        // A multiplicative hash's top bits, which depend on every bit of the pattern.
        RecentFloat& recent = recentFloats[(bits * 0x9E3779B1u) >> (32 - RecentFloatsBits)];
        if (recent.bits != bits) {
            recent.bits = bits;
            recent.text = FloatChars(value);
        }
        return recent.text;
    }

private:
    void Grow(size_t size);

    static constexpr int RecentFloatsBits = 6;
    // A float's bit pattern and its text; every entry starts as positive zero's.
    struct RecentFloat {
        uint32_t bits = 0;
        FloatChars text{0.0f};
    };
    std::array<RecentFloat, size_t{1} << RecentFloatsBits> recentFloats;

    // Sized past the text; only the bytes before the cursor are written.
    std::string buffer;
    char* cursor;
    char* end;
};

namespace detail {

// As deep as records nest: a dozen levels at most, from their structure, never from data.
inline constexpr size_t MaxIndent = 512;
inline constexpr std::array<char, MaxIndent> Spaces = [] {
    std::array<char, MaxIndent> spaces{};
    spaces.fill(' ');
    return spaces;
}();

}  // namespace detail

// The indentation of `depth` levels (as deep as any file goes); inline, since every line takes one.
inline std::string_view IndentText(int depth) {
    const size_t levels = static_cast<size_t>(depth < 0 ? 0 : depth);
    return std::string_view(detail::Spaces.data(), levels * 2 < detail::MaxIndent ? levels * 2 : detail::MaxIndent);
}

// Text output with the file's layout: one element per line, two spaces per level.
void Indent(TextOut& out, int depth);

namespace detail {

// Pieces are a few bytes to a few dozen: copied in 8-byte words inline, since a library call per
// piece (or a byte loop, which reloads the pieces after each char store) was the writer's largest
// cost.
[[gnu::always_inline]] inline void CopyPiece(char* to, const char* from, size_t size) {
    const auto copy = [&](auto word) {
        std::memcpy(&word, from, sizeof word);
        std::memcpy(to, &word, sizeof word);
    };
    const auto copyLast = [&](auto word) {
        std::memcpy(&word, from + size - sizeof word, sizeof word);
        std::memcpy(to + size - sizeof word, &word, sizeof word);
    };
    // Below a word, two overlapping halves, so that no piece takes more than two stores.
    if (size < 8) {
        if (size >= 4) {
            copy(uint32_t{});
            copyLast(uint32_t{});
        } else if (size >= 2) {
            copy(uint16_t{});
            copyLast(uint16_t{});
        } else if (size == 1) {
            *to = *from;
        }
        return;
    }
    uint64_t chunk;
    size_t i = 0;
    for (; i + 8 < size; i += 8) {
        std::memcpy(&chunk, from + i, 8);
        std::memcpy(to + i, &chunk, 8);
    }
    // The last word overlaps the one before it when the size is no multiple of 8.
    copyLast(uint64_t{});
}

// A literal's size is its array's, less the terminator: known where the piece is copied even when
// the append is not inlined, where measuring it (strlen) cost as much as copying it.
template <size_t N>
constexpr std::string_view PieceText(const char (&literal)[N]) {
    return std::string_view(literal, N - 1);
}
constexpr std::string_view PieceText(std::string_view text) { return text; }

// Where the piece after `piece` goes. Forced inline, as CopyPiece, since a call per piece hides a
// literal's size from the copy.
[[gnu::always_inline]] inline char* PutPiece(char* to, std::string_view piece) {
    CopyPiece(to, piece.data(), piece.size());
    return to + piece.size();
}

}  // namespace detail

// Appends the pieces with one growth of `out`. Inline and one copy per piece, so that a literal
// piece's size is known where it is copied and its copy takes no branch.
template <typename... Pieces>
void AppendPieces(TextOut& out, const Pieces&... pieces) {
    const size_t total = (detail::PieceText(pieces).size() + ...);
    char* to = out.Room(total);
    ((to = detail::PutPiece(to, detail::PieceText(pieces))), ...);
    out.Commit(to);
}
void AppendEscaped(TextOut& out, std::string_view text);
void AppendFloat(TextOut& out, float value);
void OpenTag(TextOut& out, std::string_view name, int depth);
void CloseTag(TextOut& out, std::string_view name, int depth);
void EmptyTag(TextOut& out, std::string_view name, int depth);
void NilTag(TextOut& out, std::string_view name, int depth);
// One element on its own line; `writeValue` appends its text.
template <typename F>
void ValueLine(TextOut& out, std::string_view name, int depth, F&& writeValue) {
    AppendPieces(out, IndentText(depth), "<", name, ">");
    writeValue();
    AppendPieces(out, "</", name, ">\n");
}

// An element whose text needs no escaping, on its own line in one append.
inline void AppendTextLine(TextOut& out, std::string_view name, std::string_view text, int depth) {
    AppendPieces(out, IndentText(depth), "<", name, ">", text, "</", name, ">\n");
}

// A float member's whole line.
inline void AppendFloatLine(TextOut& out, std::string_view name, float value, int depth) {
    AppendTextLine(out, name, out.FloatText(value).View(), depth);
}

// An int member's whole line.
inline void AppendIntLine(TextOut& out, std::string_view name, int value, int depth) {
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    AppendTextLine(out, name, std::string_view(digits, static_cast<size_t>(end - digits)), depth);
}

void WriteVector2S(TextOut& out, std::string_view name, const Vector2S& v, int depth);
void WriteVector3S(TextOut& out, std::string_view name, const Vector3S& v, int depth);
void WriteColorS(TextOut& out, std::string_view name, const ColorS& c, int depth);

// Parsing of element text; each throws HillFileError when the text is not a valid value.
int ParseIntText(const XmlNode& node);
float ParseFloatText(const XmlNode& node);
// No member of a hill is this large (the built-in venues stay under 1E+03). The hill is built and
// simulated in single precision, whose step at this size (1/128 m) is already about the physics'
// own tolerance of 5 mm: beyond it the corners of a hill's shapes run together and its lines
// lose their form. Such a value, or one that is not finite, refuses the venue.
inline constexpr float MaxHillFloat = 1e5f;
// A float of a hill member: ParseFloatText, and HillFileError for a value that is not finite or is
// beyond MaxHillFloat, so that such a venue is refused whole rather than built wrong.
float HillFloat(const XmlNode& node);
// `value`, read from `node`, when it is finite and within MaxHillFloat; HillFileError otherwise.
float RequireUsableHillFloat(const XmlNode& node, float value);
bool ParseBoolText(const XmlNode& node);
// The same of `text`, the element's own text (node.child_value()) read already.
float ParseFloatText(const XmlNode& node, const char* text);
bool ParseBoolText(const XmlNode& node, const char* text);
// ParseIntText and HillFloat of any text; the inline forms below take the common ones themselves.
int ParseAnyIntText(const XmlNode& node, const char* text);
float AnyHillFloat(const XmlNode& node, const char* text);

// Nearly every int of a file is a few plain digits, maybe after a "-": nine of them fit any int.
// Nothing for any other text, which is left to the full conversion.
inline std::optional<int> ShortPlainInt(const char* text) {
    const bool negative = *text == '-';
    if (negative) ++text;
    // Unsigned, so that a longer run of digits wraps harmlessly before it is refused.
    uint32_t value = 0;
    int digits = 0;
    for (; static_cast<unsigned char>(*text - '0') < 10; ++text, ++digits)
        value = value * 10 + static_cast<uint32_t>(*text - '0');
    if (*text != '\0' || digits == 0 || digits > 9) return std::nullopt;
    return negative ? -static_cast<int>(value) : static_cast<int>(value);
}

inline int ParseIntText(const XmlNode& node, const char* text) {
    if (const std::optional<int> value = ShortPlainInt(text)) return *value;
    return ParseAnyIntText(node, text);
}

// A short plain decimal (most of a file's floats) is finite; only its size is left to check.
inline float HillFloat(const XmlNode& node, const char* text) {
    if (const std::optional<float> exact = ExactShortDecimal<float>(text); exact && std::abs(*exact) <= MaxHillFloat)
        return *exact;
    return AnyHillFloat(node, text);
}

// Members that are one number or boolean.
template <typename T>
concept PlainValue = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, bool>;

template <PlainValue T>
T ReadPlainValue(const XmlNode& node, const char* text) {
    if constexpr (std::is_same_v<T, float>)
        return HillFloat(node, text);
    else if constexpr (std::is_same_v<T, int>)
        return ParseIntText(node, text);
    else
        return ParseBoolText(node, text);
}

std::string ElementText(const XmlNode& node);
bool IsNil(const XmlNode& node);
void ReadVector2S(const XmlNode& node, Vector2S& v);
void ReadVector3S(const XmlNode& node, Vector3S& v);
void ReadColorS(const XmlNode& node, ColorS& c);

// Logs an element no member matched, with the rules for venue and hill records.
void UnknownElement(const XmlNode& node, std::string_view owner);
void CheckAttributes(const XmlNode& node);
[[noreturn]] void BadEnum(const XmlNode& node);

template <typename T>
std::string ItemName();

// The most items any list may hold when no smaller bound is given: a list is only as long as its
// text, and the text is bounded (MaxDocumentBytes).
inline constexpr size_t AnyLength = SIZE_MAX;

template <typename T>
void WriteMember(TextOut& out, std::string_view name, const T& value, int depth);
// `maxItems` bounds the member's lists at every level of nesting; items past it are not read, so a
// crafted file cannot make the reader build more than the hill model keeps.
template <typename T>
void ReadMember(const XmlNode& node, T& value, size_t maxItems = AnyLength);

template <typename T>
std::string ItemName() {
    if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, bool>)
        return "boolean";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (std::is_same_v<T, Vector2S>)
        return "Vector2S";
    else if constexpr (std::is_same_v<T, Vector3S>)
        return "Vector3S";
    else if constexpr (std::is_same_v<T, ColorS>)
        return "ColorS";
    else if constexpr (IsOptional<T>::value)
        return ItemName<typename T::value_type>();
    else if constexpr (IsVector<T>::value) {
        std::string inner = ItemName<typename T::value_type>();
        inner[0] = static_cast<char>(inner[0] >= 'a' && inner[0] <= 'z' ? inner[0] - 'a' + 'A' : inner[0]);
        return "ArrayOf" + inner;
    } else if constexpr (NamedEnum<T>)
        return XmlEnum<T>::TypeName;
    else
        return T::XmlName;
}

class MemberWriter {
public:
    MemberWriter(TextOut& out, int depth) : out(out), depth(depth) {}
    template <typename T>
    void Field(std::string_view name, const T& value, size_t = AnyLength) {
        WriteMember(out, name, value, depth);
    }
    template <typename Get, typename Set>
    void Property(std::string_view name, Get get, Set) {
        WriteMember(out, name, get(), depth);
    }

private:
    TextOut& out;
    int depth;
};

// Whether an element's name is `name`, without measuring the element's name first: most
// comparisons fail on the first character.
inline bool NameIs(const char* elementName, std::string_view name) {
    for (char c : name) {
        if (*elementName++ != c) return false;
    }
    return *elementName == '\0';
}

// The element after `node` among its siblings, or a null node, with its name ("" for the null
// node). A parsed record file (ParseXml) keeps no processing instructions or declarations, so
// among an element's children only elements have names: the name tells an element from text
// without asking each node its type.
[[gnu::always_inline]] inline XmlNode NextNamedElement(XmlNode node, const char*& name) {
    for (;;) {
        node = node.next_sibling();
        name = node.name();
        // The names and values lie in the parsed text in document order, so the text
        // some elements ahead is read soon: fetched now, it is in the cache by then. A prefetch
        // never faults, wherever it points.
        __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(name) + 1024));
        if (*name != '\0' || node.type() == pugi::node_null) return node;
    }
}

// The first element among the children of `parent`, as NextNamedElement.
inline XmlNode FirstNamedElement(const XmlNode& parent, const char*& name) {
    XmlNode node = parent.first_child();
    name = node.name();
    if (*name != '\0' || node.type() == pugi::node_null) return node;
    return NextNamedElement(node, name);
}

// Matches children to members. Written files list members in order, so one ordered pass takes
// almost every child; what is left (reordered, repeated or unknown) is matched one by one. The
// cursor's name and text are kept, since each child is compared with one member after another.
class OrderedReader {
public:
    explicit OrderedReader(const XmlNode& parent) : cursor(FirstNamedElement(parent, cursorName)) {}
    // Member names are literals, so that a name's length is known where it is compared.
    template <typename T, size_t N>
    void Field(const char (&name)[N], T& value, size_t maxItems = AnyLength) {
        constexpr size_t size = N - 1;
        for (;;) {
            if constexpr (PlainValue<T>) {
                // A text right past a name of the member's length leaves the comparison to the
                // name's characters alone (TextRightAfterName); any other cursor is matched in full.
                if (TextRightAfterName(size)) {
                    if (std::memcmp(cursorName, name, size) != 0) return;
                    value = ReadPlainValue<T>(cursor, cursorText);
                    Advance();
                    continue;
                }
            }
            // A null cursor's name is empty and no member's is.
            if (!NameIs(cursorName, std::string_view(name, size))) return;
            ReadMember(cursor, value, maxItems);
            Advance();
        }
    }
    template <typename Get, typename Set>
    void Property(std::string_view name, Get get, Set set) {
        while (NameIs(cursorName, name)) {
            auto value = get();
            ReadMember(cursor, value);
            set(value);
            Advance();
        }
    }
    // The first child no member took, and its name ("" when every child was taken).
    XmlNode Rest() const { return cursor; }
    const char* RestName() const { return cursorName; }
    static XmlNode NextElement(XmlNode node) {
        pugi::xml_node_type type;
        do {
            node = node.next_sibling();
            type = node.type();
        } while (type != pugi::node_element && type != pugi::node_null);
        return node;
    }

private:
    void Advance() {
        cursor = NextNamedElement(cursor, cursorName);
        cursorText = nullptr;
    }
    // pugixml parses in place: a parsed element's name and text stay where they stood, so its text
    // starts just past its name's end exactly when nothing, no attribute in particular, stands
    // between the name and the ">"; such an element is surely not nil. Whether the cursor's text
    // starts `nameSize` + 1 characters past its name: then its name has that size exactly when its
    // first `nameSize` characters are a member's, since a member's characters are no terminator
    // (the name is at least that long) and the name ends before the ">" that precedes the text.
    // Those characters lie in the parsed text before the cursor's, so they can be compared whatever
    // the name's length.
    bool TextRightAfterName(size_t nameSize) {
        if (cursorText == nullptr) cursorText = cursor.child_value();
        return reinterpret_cast<uintptr_t>(cursorText) == reinterpret_cast<uintptr_t>(cursorName) + nameSize + 1;
    }

    const char* cursorName;
    XmlNode cursor;
    // The cursor's child_value(), once asked for; null until then.
    const char* cursorText = nullptr;
};

class SingleReader {
public:
    explicit SingleReader(const XmlNode& node) : node(node) {}
    template <typename T>
    void Field(std::string_view name, T& value, size_t maxItems = AnyLength) {
        if (!matched && NameIs(node.name(), name)) {
            matched = true;
            ReadMember(node, value, maxItems);
        }
    }
    template <typename Get, typename Set>
    void Property(std::string_view name, Get get, Set set) {
        if (!matched && NameIs(node.name(), name)) {
            matched = true;
            auto value = get();
            ReadMember(node, value);
            set(value);
        }
    }
    bool Matched() const { return matched; }

private:
    const XmlNode& node;
    bool matched = false;
};

inline XmlNode FirstElement(const XmlNode& parent) {
    XmlNode node = parent.first_child();
    const pugi::xml_node_type type = node.type();
    return type == pugi::node_element || type == pugi::node_null ? node : OrderedReader::NextElement(node);
}

template <Record T>
void ReadRecord(const XmlNode& node, T& record) {
    CheckAttributes(node);
    OrderedReader ordered(node);
    record.Members(ordered);
    const char* childName = ordered.RestName();
    for (XmlNode child = ordered.Rest(); *childName != '\0'; child = NextNamedElement(child, childName)) {
        SingleReader single(child);
        record.Members(single);
        if (!single.Matched()) UnknownElement(child, T::XmlName);
    }
}

template <Record T>
void WriteRecordBody(TextOut& out, const T& record, int depth) {
    // One member list serves reading and writing; the writer only reads the members.
    MemberWriter writer(out, depth);
    const_cast<T&>(record).Members(writer);
}

template <typename T>
void WriteMember(TextOut& out, std::string_view name, const T& value, int depth) {
    if constexpr (std::is_same_v<T, float>) {
        AppendFloatLine(out, name, value, depth);
    } else if constexpr (std::is_same_v<T, int>) {
        AppendIntLine(out, name, value, depth);
    } else if constexpr (std::is_same_v<T, bool>) {
        AppendTextLine(out, name, value ? std::string_view("true") : std::string_view("false"), depth);
    } else if constexpr (NamedEnum<T>) {
        const auto& text = XmlEnum<T>::Name(value);
        AppendTextLine(out, name, std::string_view(text), depth);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.empty()) {
            EmptyTag(out, name, depth);
            return;
        }
        if (value.find_first_of("&<>") == std::string::npos)
            AppendTextLine(out, name, value, depth);
        else
            ValueLine(out, name, depth, [&] { AppendEscaped(out, value); });
    } else if constexpr (std::is_same_v<T, Vector2S>) {
        WriteVector2S(out, name, value, depth);
    } else if constexpr (std::is_same_v<T, Vector3S>) {
        WriteVector3S(out, name, value, depth);
    } else if constexpr (std::is_same_v<T, ColorS>) {
        WriteColorS(out, name, value, depth);
    } else if constexpr (IsOptional<T>::value) {
        if (value) WriteMember(out, name, *value, depth);
    } else if constexpr (IsVector<T>::value) {
        using Item = typename T::value_type;
        if (value.empty()) {
            EmptyTag(out, name, depth);
            return;
        }
        const std::string itemName = ItemName<Item>();
        OpenTag(out, name, depth);
        for (const Item& item : value) {
            if constexpr (IsOptional<Item>::value) {
                if (!item) {
                    NilTag(out, itemName, depth + 1);
                    continue;
                }
            }
            WriteMember(out, itemName, item, depth + 1);
        }
        CloseTag(out, name, depth);
    } else if constexpr (SelfSerialized<T>) {
        value.WriteXml(out, depth, name);
    } else {
        static_assert(Record<T>, "member type has no XML form");
        OpenTag(out, name, depth);
        WriteRecordBody(out, value, depth + 1);
        CloseTag(out, name, depth);
    }
}

template <typename T>
void ReadMember(const XmlNode& node, T& value, size_t maxItems) {
    if constexpr (IsOptional<T>::value) {
        if (IsNil(node)) {
            value.reset();
            return;
        }
        typename T::value_type inner{};
        ReadMember(node, inner, maxItems);
        value = std::move(inner);
        return;
    } else {
        if (IsNil(node)) {
            value = T{};
            return;
        }
        if constexpr (PlainValue<T>)
            value = ReadPlainValue<T>(node, node.child_value());
        else if constexpr (std::is_same_v<T, std::string>)
            value = ElementText(node);
        else if constexpr (NamedEnum<T>) {
            auto parsed = XmlEnum<T>::FromName(ElementText(node));
            if (!parsed) BadEnum(node);
            value = *parsed;
        } else if constexpr (std::is_same_v<T, Vector2S>)
            ReadVector2S(node, value);
        else if constexpr (std::is_same_v<T, Vector3S>)
            ReadVector3S(node, value);
        else if constexpr (std::is_same_v<T, ColorS>)
            ReadColorS(node, value);
        else if constexpr (IsVector<T>::value) {
            using Item = typename T::value_type;
            const std::string itemName = ItemName<Item>();
            T items;
            const char* childName;
            for (XmlNode child = FirstNamedElement(node, childName); *childName != '\0' && items.size() < maxItems;
                 child = NextNamedElement(child, childName)) {
                if (!NameIs(childName, itemName)) {
                    UnknownElement(child, node.name());
                    continue;
                }
                Item item{};
                ReadMember(child, item, maxItems);
                items.push_back(std::move(item));
            }
            value = std::move(items);
        } else if constexpr (SelfSerialized<T>) {
            value = T{};
            value.ReadXml(node);
        } else {
            static_assert(Record<T>, "member type has no XML form");
            value = T{};
            ReadRecord(node, value);
        }
    }
}

// The longest UTF-8 text the reader parses: nine hills with every list full take about 7 MB, and
// the parsed document of a text this long still fits in a phone's memory. A text as it arrives may
// be twice as long, since UTF-16 takes two bytes for each character of a hill file.
inline constexpr size_t MaxDocumentBytes = 12u << 20;
// The most elements and attributes a parsed text may hold, counted as its '<' and '=' marks. Each
// costs the parsed document a node whatever its text length, so a text of tiny elements within
// MaxDocumentBytes would take some twenty times its size. Real venues have one mark per 19 bytes
// of text, so even one of the full MaxDocumentBytes stays inside this bound.
inline constexpr size_t MaxDocumentMarks = 700'000;
// Throws HillFileError when a text as it arrives is longer than twice MaxDocumentBytes.
void RequireDocumentSize(std::string_view text);

// The declaration and the root's namespace declarations of every document.
std::string DocumentStart(std::string_view rootName);
// Parses a document whatever encoding it is really in; throws HillFileError when not XML.
std::unique_ptr<XmlDocument> ParseDocument(std::string_view text);
// ParseDocument without a copy of the text: the document reads its names and values from `text`,
// which it changes, and which must outlive it.
std::unique_ptr<XmlDocument> ParseDocumentInPlace(std::string& text);

}  // namespace xml_io

class CustomXmlSerialization {
public:
    template <typename T>
    static std::string SerializeObject(const T& value) {
        const std::string rootName = RootName<T>();
        // A record that knows about how long its text gets spares the copies of a growing text.
        xml_io::TextOut out = [&value] {
            if constexpr (requires { value.ExpectedXmlSize(); })
                return xml_io::TextOut(value.ExpectedXmlSize());
            else
                return xml_io::TextOut();
        }();
        out += xml_io::DocumentStart(rootName);
        if constexpr (xml_io::IsVector<T>::value) {
            const std::string itemName = xml_io::ItemName<typename T::value_type>();
            for (const auto& item : value) xml_io::WriteMember(out, itemName, item, 1);
        } else {
            xml_io::WriteRecordBody(out, value, 1);
        }
        out += "</";
        out += rootName;
        out += ">";
        return std::move(out).Take();
    }

    // Throws HillFileError on any read error.
    template <typename T>
    static T DeserializeObject(std::string_view text) {
        auto doc = xml_io::ParseDocument(text);
        return FromRoot<T>(doc->document_element());
    }

    template <typename T>
    static T FromRoot(const XmlNode& root) {
        if (RootName<T>() != root.name())
            throw HillFileError("There is an error in XML document: unexpected root " + std::string(root.name()));
        T value{};
        xml_io::ReadMember(root, value);
        return value;
    }

    template <typename T>
    static std::string RootName() {
        if constexpr (xml_io::IsVector<T>::value)
            return xml_io::ItemName<T>();
        else
            return T::XmlName;
    }
};
