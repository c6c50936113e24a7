#include "hill/file/custom_xml_serialization.h"

#include "engine/core/exact_decimal.h"
#include "engine/core/log.h"
#include "engine/serial/utf8.h"
#include "hill/records/color_s.h"
#include "hill/records/vector2_s.h"
#include "hill/records/vector3_s.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

namespace xml_io {

namespace {

// Kept only while logging is on, to tell the line and column of unknown elements.
thread_local std::string currentSource;

std::string_view Trimmed(const char* text) {
    std::string_view view(text);
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!view.empty() && blank(view.front())) view.remove_prefix(1);
    while (!view.empty() && blank(view.back())) view.remove_suffix(1);
    return view;
}

[[noreturn]] void BadValue(const XmlNode& node, std::string_view kind) {
    throw HillFileError("There is an error in XML document: '" + std::string(node.text().get()) + "' is not a valid " +
                        std::string(kind) + " value of element " + node.name() + ".");
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    if (bytes.size() % 2 != 0) throw HillFileError("Text is not valid UTF-16.");
    std::string out;
    out.reserve(bytes.size() / 2);
    const auto unit = [&](size_t i) {
        const auto hi = static_cast<uint8_t>(bytes[bigEndian ? i : i + 1]);
        const auto lo = static_cast<uint8_t>(bytes[bigEndian ? i + 1 : i]);
        return static_cast<uint32_t>(hi << 8 | lo);
    };
    for (size_t i = 0; i < bytes.size(); i += 2) {
        uint32_t cp = unit(i);
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (i + 2 >= bytes.size()) throw HillFileError("Text is not valid UTF-16.");
            const uint32_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF) throw HillFileError("Text is not valid UTF-16.");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            throw HillFileError("Text is not valid UTF-16.");
        }
        AppendUtf8(out, cp);
    }
    return out;
}

}  // namespace

namespace {

// The buffer is reserved whole but sized (and so zeroed) a step at a time: zeroing it all at once
// went past the cache, and each line's store then fetched its bytes again.
constexpr size_t ZeroedStep = 32u << 10;

}  // namespace

TextOut::TextOut(size_t expectedSize) : cursor(nullptr), end(nullptr) {
    buffer.reserve(expectedSize);
    cursor = buffer.data();
    end = cursor;
}

void TextOut::Grow(size_t size) {
    const size_t used = static_cast<size_t>(cursor - buffer.data());
    // Past the reserve, the string's own growth doubles its capacity.
    buffer.resize(std::max(buffer.size() + ZeroedStep, used + size));
    cursor = buffer.data() + used;
    end = buffer.data() + buffer.size();
}

TextOut& TextOut::operator+=(std::string_view text) {
    char* to = Room(text.size());
    std::memcpy(to, text.data(), text.size());
    Commit(to + text.size());
    return *this;
}

TextOut& TextOut::operator+=(char c) {
    char* to = Room(1);
    *to = c;
    Commit(to + 1);
    return *this;
}

std::string TextOut::Take() && {
    buffer.resize(static_cast<size_t>(cursor - buffer.data()));
    return std::move(buffer);
}

void Indent(TextOut& out, int depth) { out += IndentText(depth); }

void AppendEscaped(TextOut& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
}

namespace {

// The shortest digits of a float in plain range with few decimals, as `digits` scaled by ten to
// the `decimals`, without the general conversion, which was most of the writer's time. The
// fewest decimals whose nearest scaled integer reads back to the value give the fewest
// significant digits, and that nearest integer is the closest text of that length. A text reads
// back when it lies between the midpoints to the neighbouring floats, the midpoints included
// when the value's last bit is even (ties round to even); every product here is exact in a
// double: 25 bits of a midpoint times at most 24 bits of five to the power. Nothing when the
// value is outside that range, or when two texts of the fewest decimals both read back or lie
// equally near (where the general conversion's rule for choosing applies).
struct ScaledDigits {
    uint32_t digits;
    int decimals;
};
std::optional<ScaledDigits> ShortScaledDigits(float magnitude) {
    if (!(magnitude >= 1e-4f && magnitude < 16777216.0f)) return std::nullopt;
    const double value = magnitude;
    // Positive and finite, so the neighbours are one bit pattern either side.
    const auto bits = std::bit_cast<uint32_t>(magnitude);
    const double low = (value + static_cast<double>(std::bit_cast<float>(bits - 1))) / 2;
    const double high = (value + static_cast<double>(std::bit_cast<float>(bits + 1))) / 2;
    const bool boundsRead = (bits & 1) == 0;
    for (int decimals = 0; decimals <= 10; ++decimals) {
        const double power = ExactPowersOfTen[decimals];
        const double scaled = value * power;
        if (scaled > 16777216.0) return std::nullopt;
        const double lowScaled = low * power;
        const double highScaled = high * power;
        const auto readsBack = [&](double digits) {
            return boundsRead ? digits >= lowScaled && digits <= highScaled : digits > lowScaled && digits < highScaled;
        };
        const auto below = static_cast<double>(static_cast<uint32_t>(scaled));
        const double fraction = scaled - below;
        if (fraction == 0.5) return std::nullopt;
        const double nearest = fraction < 0.5 ? below : below + 1;
        const double other = fraction < 0.5 ? below + 1 : below;
        if (readsBack(nearest)) {
            if (readsBack(other)) return std::nullopt;
            return ScaledDigits{static_cast<uint32_t>(nearest), decimals};
        }
        if (readsBack(other)) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

FloatChars::FloatChars(float value) {
    const auto put = [this](std::string_view text) {
        std::memcpy(chars + size, text.data(), text.size());
        size += text.size();
    };
    if (std::isnan(value)) {
        put("NaN");
        return;
    }
    if (std::isinf(value)) {
        put(value < 0 ? "-INF" : "INF");
        return;
    }
    if (value == 0) {
        put(std::signbit(value) ? "-0" : "0");
        return;
    }
    if (const std::optional<ScaledDigits> scaled = ShortScaledDigits(std::fabs(value))) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, scaled->digits).ptr;
        const auto count = static_cast<int>(end - digits);
        if (std::signbit(value)) chars[size++] = '-';
        const int whole = count - scaled->decimals;
        if (whole <= 0) {
            chars[size++] = '0';
            chars[size++] = '.';
            for (int z = whole; z < 0; ++z) chars[size++] = '0';
            for (int i = 0; i < count; ++i) chars[size++] = digits[i];
        } else {
            for (int i = 0; i < whole; ++i) chars[size++] = digits[i];
            if (scaled->decimals > 0) {
                chars[size++] = '.';
                for (int i = whole; i < count; ++i) chars[size++] = digits[i];
            }
        }
        return;
    }
    // The shortest digits decide the decimal exponent; the general format keeps plain notation
    // for exponents from -4 to 14 and switches to E notation outside. Plain notation is made
    // from the same digits, which are the shortest in either notation.
    char buffer[64];
    const auto sci = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<size_t>(sci.ptr - buffer));
    // A float's decimal exponent has two digits, so the text ends in "e+dd" or "e-dd".
    const size_t e = text.size() - 4;
    const int magnitude = (text[e + 2] - '0') * 10 + (text[e + 3] - '0');
    const int exponent = text[e + 1] == '-' ? -magnitude : magnitude;
    const bool negative = text[0] == '-';
    const std::string_view mantissa = text.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    if (exponent < -4 || exponent >= 15) {
        put(text.substr(0, e));
        put(exponent < 0 ? "E-" : "E+");
        put(text.substr(e + 2));
        return;
    }
    // "d" or "d.ddd": the significant digits without the point.
    char digits[16];
    size_t count = 0;
    for (char c : mantissa)
        if (c != '.') digits[count++] = c;
    // A whole number past the floats' exact integers is written with its exact digits, not the
    // shortest ones padded with zeros.
    if (exponent >= 0 && count < static_cast<size_t>(exponent) + 1 && std::fabs(value) >= 16777216.0f) {
        const auto fixed = std::to_chars(chars, chars + sizeof chars, value, std::chars_format::fixed);
        size = static_cast<size_t>(fixed.ptr - chars);
        return;
    }
    if (negative) chars[size++] = '-';
    if (exponent < 0) {
        chars[size++] = '0';
        chars[size++] = '.';
        for (int z = -1; z > exponent; --z) chars[size++] = '0';
        for (size_t i = 0; i < count; ++i) chars[size++] = digits[i];
    } else {
        const size_t whole = static_cast<size_t>(exponent) + 1;
        for (size_t i = 0; i < whole; ++i) chars[size++] = i < count ? digits[i] : '0';
        if (count > whole) {
            chars[size++] = '.';
            for (size_t i = whole; i < count; ++i) chars[size++] = digits[i];
        }
    }
}

void AppendFloat(TextOut& out, float value) { out += out.FloatText(value).View(); }

void OpenTag(TextOut& out, std::string_view name, int depth) { AppendPieces(out, IndentText(depth), "<", name, ">\n"); }

void CloseTag(TextOut& out, std::string_view name, int depth) {
    AppendPieces(out, IndentText(depth), "</", name, ">\n");
}

void EmptyTag(TextOut& out, std::string_view name, int depth) {
    AppendPieces(out, IndentText(depth), "<", name, " />\n");
}

void NilTag(TextOut& out, std::string_view name, int depth) {
    AppendPieces(out, IndentText(depth), "<", name, " xsi:nil=\"true\" />\n");
}

namespace {

// The components' names are one letter each, so that their tags are whole pieces and a line has
// four pieces rather than eight.
void Components(TextOut& out, const FloatChars* texts, const std::string_view* names, int count, int depth) {
    for (int i = 0; i < count; ++i) {
        const char letter = names[i][0];
        const char open[] = {'<', letter, '>'};
        const char close[] = {'<', '/', letter, '>', '\n'};
        AppendPieces(out, IndentText(depth), std::string_view(open, sizeof open), texts[i].View(),
                     std::string_view(close, sizeof close));
    }
}

// The fields, then the nested mirror element with the same components, each value's text made
// once for both.
void WriteMirrored(TextOut& out, std::string_view name, std::string_view mirror, const float* values,
                   const std::string_view* names, int count, int depth) {
    constexpr int MaxComponents = 4;
    std::array<FloatChars, MaxComponents> texts{FloatChars(0), FloatChars(0), FloatChars(0), FloatChars(0)};
    for (int i = 0; i < count; ++i) texts[i] = out.FloatText(values[i]);
    OpenTag(out, name, depth);
    Components(out, texts.data(), names, count, depth + 1);
    OpenTag(out, mirror, depth + 1);
    Components(out, texts.data(), names, count, depth + 2);
    CloseTag(out, mirror, depth + 1);
    CloseTag(out, name, depth);
}

// Which of the one-letter component names `letter` is; `count` when none.
int ComponentIndex(char letter, const std::string_view* names, int count) {
    int i = 0;
    while (i < count && names[i][0] != letter) ++i;
    return i;
}

// Reads components by name in document order; the mirror element, when present, applies last
// because it is written last. Components are written in order, so the one after the last read is
// tried first.
void ReadMirrored(const XmlNode& node, std::string_view mirror, float* values, const std::string_view* names,
                  int count) {
    const char* childName;
    int expected = 0;
    for (XmlNode child = FirstNamedElement(node, childName); *childName != '\0';
         child = NextNamedElement(child, childName)) {
        if (childName[1] == '\0') {
            const char letter = childName[0];
            const int i =
                expected < count && names[expected][0] == letter ? expected : ComponentIndex(letter, names, count);
            if (i < count) {
                values[i] = HillFloat(child, child.child_value());
                expected = i + 1;
                continue;
            }
        }
        if (NameIs(childName, mirror)) {
            ReadMirrored(child, "", values, names, count);
        } else {
            UnknownElement(child, node.name());
        }
    }
}

constexpr std::string_view XyNames[] = {"x", "y"};
constexpr std::string_view XyzNames[] = {"x", "y", "z"};
constexpr std::string_view RgbaNames[] = {"r", "g", "b", "a"};

}  // namespace

void WriteVector2S(TextOut& out, std::string_view name, const Vector2S& v, int depth) {
    const float values[] = {v.x, v.y};
    WriteMirrored(out, name, "Vector2", values, XyNames, 2, depth);
}

void WriteVector3S(TextOut& out, std::string_view name, const Vector3S& v, int depth) {
    const float values[] = {v.x, v.y, v.z};
    WriteMirrored(out, name, "Vector3", values, XyzNames, 3, depth);
}

void WriteColorS(TextOut& out, std::string_view name, const ColorS& c, int depth) {
    const float values[] = {c.r, c.g, c.b, c.a};
    WriteMirrored(out, name, "Color", values, RgbaNames, 4, depth);
}

void ReadVector2S(const XmlNode& node, Vector2S& v) {
    float values[] = {0, 0};
    ReadMirrored(node, "Vector2", values, XyNames, 2);
    v = Vector2S(values[0], values[1]);
}

void ReadVector3S(const XmlNode& node, Vector3S& v) {
    float values[] = {0, 0, 0};
    ReadMirrored(node, "Vector3", values, XyzNames, 3);
    v = Vector3S(values[0], values[1], values[2]);
}

void ReadColorS(const XmlNode& node, ColorS& c) {
    float values[] = {0, 0, 0, 0};
    ReadMirrored(node, "Color", values, RgbaNames, 4);
    c = ColorS(values[0], values[1], values[2], values[3]);
}

int ParseIntText(const XmlNode& node) { return ParseIntText(node, node.child_value()); }

int ParseAnyIntText(const XmlNode& node, const char* raw) {
    std::string_view text = Trimmed(raw);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) BadValue(node, "int");
    return value;
}

float ParseFloatText(const XmlNode& node) { return ParseFloatText(node, node.child_value()); }

float ParseFloatText(const XmlNode& node, const char* raw) {
    if (const std::optional<float> exact = ExactShortDecimal<float>(raw)) return *exact;
    std::string_view text = Trimmed(raw);
    if (text == "INF") return INFINITY;
    if (text == "-INF") return -INFINITY;
    if (text == "NaN") return NAN;
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) BadValue(node, "float");
    if (!std::isfinite(value) && text.find_first_of("iInN") != std::string_view::npos) BadValue(node, "float");
    return value;
}

float RequireUsableHillFloat(const XmlNode& node, float value) {
    if (!std::isfinite(value) || std::abs(value) > MaxHillFloat)
        throw HillFileError("There is an error in XML document: '" + std::string(Trimmed(node.text().get())) +
                            "' of element " + node.name() + " is no usable number (not finite, or beyond 1E+05).");
    return value;
}

float HillFloat(const XmlNode& node) { return HillFloat(node, node.child_value()); }

float AnyHillFloat(const XmlNode& node, const char* text) {
    return RequireUsableHillFloat(node, ParseFloatText(node, text));
}

bool ParseBoolText(const XmlNode& node) { return ParseBoolText(node, node.child_value()); }

bool ParseBoolText(const XmlNode& node, const char* raw) {
    const std::string_view text = Trimmed(raw);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    BadValue(node, "boolean");
}

std::string ElementText(const XmlNode& node) { return node.child_value(); }

// A missing attribute's value is empty, so one lookup and one read tell.
bool IsNil(const XmlNode& node) {
    const char* value = node.attribute("xsi:nil").value();
    return *value != '\0' && Trimmed(value) == "true";
}

void CheckAttributes(const XmlNode& node) {
    // Nothing but the log hears of attributes.
    if (!Log::Enabled()) return;
    for (XmlAttribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        const std::string_view name = attribute.name();
        if (name.starts_with("xmlns") || name == "xsi:nil") continue;
        Log::Info("Unknown attribute " + std::string(name) + " found in " + node.name());
    }
}

void UnknownElement(const XmlNode& node, std::string_view owner) {
    const bool hillRecord = owner == "HillData" || owner == "HillComplexData";
    if (hillRecord && std::strcmp(node.name(), "Included") == 0) {
        std::string text(Trimmed(node.text().get()));
        for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (text != "true" && text != "false") throw HillFileError("Invalid scenario file format.");
    }
    if (!Log::Enabled()) return;
    int line = 1;
    int column = 1;
    const auto offset = static_cast<size_t>(node.offset_debug());
    if (offset < currentSource.size()) {
        for (size_t i = 0; i < offset; ++i) {
            if (currentSource[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
    }
    Log::Error("Unknown element " + std::string(node.name()) + " found in " + std::string(owner) + " in line " +
               std::to_string(line) + " at position " + std::to_string(column));
    if (hillRecord) Log::Error("XML ERROR: ELEMENT NAME: " + std::string(node.name()));
}

void BadEnum(const XmlNode& node) {
    throw HillFileError("There is an error in XML document: instance validation error: '" +
                        std::string(node.text().get()) + "' is not a valid value of " + node.name() + ".");
}

std::string DocumentStart(std::string_view rootName) {
    std::string out;
    out += "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<";
    out += rootName;
    out += " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n";
    return out;
}

namespace {

[[noreturn]] void TooLong(size_t size, size_t limit) {
    throw HillFileError("There is an error in XML document: the text is " + std::to_string(size) +
                        " bytes long, more than the " + std::to_string(limit) + " a hill file may have.");
}

// Sixteen bytes a step in the target's vector registers (the compilers' generic vectors, so every
// platform gets its own instructions): counting took a fifth of reading a venue byte by byte and
// still a tenth eight bytes at a time.
using Bytes16 = uint8_t __attribute__((vector_size(16)));

// '<' and '=' differ in their lowest bit alone, so a byte with that bit set is '=' exactly when it
// is a mark: one comparison finds both.
constexpr uint8_t MarkBit = '<' ^ '=';
static_assert(MarkBit == 1 && ('<' | MarkBit) == '=');

// Minus one in each lane of `bytes` that holds a mark: a comparison gives all ones where it matched.
Bytes16 MarksAt(const char* at) {
    Bytes16 bytes;
    std::memcpy(&bytes, at, 16);
    const auto matched = (bytes | MarkBit) == '=';
    return reinterpret_cast<const Bytes16&>(matched);
}

uint64_t LaneSum(Bytes16 counts) {
    uint64_t sum = 0;
    for (int lane = 0; lane < 16; ++lane) sum += counts[lane];
    return sum;
}

size_t CountMarks(std::string_view text) {
    size_t marks = 0;
    size_t i = 0;
    // Four blocks a step into counts of their own, each held in a register, so that no step waits
    // on the one before.
    constexpr size_t Step = 64;
    while (i + Step <= text.size()) {
        // Each lane counts up to 255 steps before the lanes are summed.
        Bytes16 first = {}, second = {}, third = {}, fourth = {};
        for (int step = 0; step < 255 && i + Step <= text.size(); ++step, i += Step) {
            const char* at = text.data() + i;
            first -= MarksAt(at);
            second -= MarksAt(at + 16);
            third -= MarksAt(at + 32);
            fourth -= MarksAt(at + 48);
        }
        marks += LaneSum(first) + LaneSum(second) + LaneSum(third) + LaneSum(fourth);
    }
    for (; i < text.size(); ++i) marks += (static_cast<uint8_t>(text[i]) | MarkBit) == '=' ? 1 : 0;
    return marks;
}

void RequireFewEnoughMarks(std::string_view text) {
    const size_t marks = CountMarks(text);
    if (marks > MaxDocumentMarks)
        throw HillFileError("There is an error in XML document: the text has " + std::to_string(marks) +
                            " elements and attributes, more than the " + std::to_string(MaxDocumentMarks) +
                            " a hill file may have.");
}

}  // namespace

void RequireDocumentSize(std::string_view text) {
    if (text.size() > 2 * MaxDocumentBytes) TooLong(text.size(), 2 * MaxDocumentBytes);
}

namespace {

// The document's text as UTF-8 without a byte-order mark: a view into `text`, or into `converted`
// when the text is UTF-16.
std::string_view Utf8Text(std::string_view text, std::string& converted) {
    const auto byte = [&](size_t i) { return i < text.size() ? static_cast<uint8_t>(text[i]) : 0xFFu; };
    if (byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) {
        text.remove_prefix(3);
    } else if (byte(0) == 0xFF && byte(1) == 0xFE) {
        converted = Utf16ToUtf8(text.substr(2), false);
        text = converted;
    } else if (byte(0) == 0xFE && byte(1) == 0xFF) {
        converted = Utf16ToUtf8(text.substr(2), true);
        text = converted;
    } else if (byte(0) == '<' && byte(1) == 0) {
        converted = Utf16ToUtf8(text, false);
        text = converted;
    } else if (byte(0) == 0 && byte(1) == '<') {
        converted = Utf16ToUtf8(text, true);
        text = converted;
    }
    return text;
}

void RequireReadableSize(std::string_view text) {
    if (text.size() > MaxDocumentBytes) TooLong(text.size(), MaxDocumentBytes);
    RequireFewEnoughMarks(text);
}

std::unique_ptr<XmlDocument> RequireDocument(std::unique_ptr<XmlDocument> doc, std::string_view text) {
    if (!doc || !doc->document_element())
        throw HillFileError("There is an error in XML document: the text is not well-formed XML.");
    if (Log::Enabled())
        currentSource.assign(text);
    else
        currentSource.clear();
    return doc;
}

}  // namespace

std::unique_ptr<XmlDocument> ParseDocument(std::string_view text) {
    RequireDocumentSize(text);
    std::string converted;
    text = Utf8Text(text, converted);
    RequireReadableSize(text);
    // Records read their values through child_value(), so each value can live in its element.
    return RequireDocument(ParseXml(text, false, true), text);
}

std::unique_ptr<XmlDocument> ParseDocumentInPlace(std::string& text) {
    RequireDocumentSize(text);
    std::string converted;
    std::string_view utf8 = Utf8Text(text, converted);
    if (utf8.data() == converted.data()) {
        text = std::move(converted);
        utf8 = text;
    }
    RequireReadableSize(utf8);
    // The parse writes over the text, so the source kept for the log is taken before it.
    const std::string source = Log::Enabled() ? std::string(utf8) : std::string();
    char* start = text.data() + (utf8.data() - text.data());
    return RequireDocument(ParseXmlInPlace(start, utf8.size(), false, true), source);
}

}  // namespace xml_io
