#include "engine/serial/json_cursor.h"

#include "engine/core/assert.h"
#include "engine/core/exact_decimal.h"
#include "engine/serial/utf8.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// A container on the cursor's stack: upper case until its first member or element is read.
constexpr char ObjectFirst = 'O', ObjectLater = 'o', ArrayFirst = 'A', ArrayLater = 'a';

bool IsObject(char container) { return container == ObjectFirst || container == ObjectLater; }
bool IsArray(char container) { return container == ArrayFirst || container == ArrayLater; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The power of ten of a decimal's first significant digit: below the doubles' range a number reads
// as zero (as strtod gives it), above it the text is refused (as nlohmann refuses it).
bool TooSmallForADouble(std::string_view number) {
    long exponent = 0;
    if (size_t e = number.find_first_of("eE"); e != std::string_view::npos) {
        std::string_view digits = number.substr(e + 1);
        if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
        if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc())
            return digits[0] == '-';
        number = number.substr(0, e);
    }
    const size_t point = number.find('.');
    const size_t first = number.find_first_of("123456789");
    if (first == std::string_view::npos) return true;
    const long integerDigits = static_cast<long>(point == std::string_view::npos ? number.size() : point);
    const long position = static_cast<long>(first);
    const long leading = position < integerDigits ? integerDigits - 1 - position : integerDigits - position;
    return exponent + leading < 0;
}

}  // namespace

float JsonNumber::AsFloat() const {
    switch (kind) {
    case Kind::INTEGER: return static_cast<float>(integer);
    case Kind::UNSIGNED: return static_cast<float>(unsignedInteger);
    case Kind::REAL: break;
    }
    return static_cast<float>(real);
}

JsonCursor::JsonCursor(std::string_view text) : text(text) {
    // nlohmann reads past a byte order mark at the start.
    if (this->text.starts_with("\xEF\xBB\xBF")) at = 3;
}

bool JsonCursor::Fail() {
    failed = true;
    return false;
}

void JsonCursor::SkipSpace() {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t')) ++at;
}

bool JsonCursor::Consume(char expected) {
    SkipSpace();
    if (failed || at >= text.size() || text[at] != expected) return Fail();
    ++at;
    return true;
}

JsonCursor::Kind JsonCursor::Peek() {
    SkipSpace();
    if (failed || at >= text.size()) return Kind::BAD;
    const char c = text[at];
    if (c == '{') return Kind::OBJECT;
    if (c == '[') return Kind::ARRAY;
    if (c == '"') return Kind::STRING;
    if (c == '-' || IsDigit(c)) return Kind::NUMBER;
    if (c == 't' || c == 'f') return Kind::BOOLEAN;
    if (c == 'n') return Kind::NONE;
    return Kind::BAD;
}

bool JsonCursor::BeginObject() {
    if (!Consume('{')) return false;
    firstFlags += ObjectFirst;
    return true;
}

bool JsonCursor::BeginArray() {
    if (!Consume('[')) return false;
    firstFlags += ArrayFirst;
    return true;
}

bool JsonCursor::MoreFollow(char close) {
    SkipSpace();
    if (failed || firstFlags.empty() || at >= text.size()) return Fail();
    const bool first = firstFlags.back() == ObjectFirst || firstFlags.back() == ArrayFirst;
    if (text[at] == close) {
        ++at;
        firstFlags.pop_back();
        return false;
    }
    if (first) {
        firstFlags.back() = close == '}' ? ObjectLater : ArrayLater;
        return true;
    }
    if (text[at] != ',') return Fail();
    ++at;
    return true;
}

// Asked in the wrong container, these would fail the cursor as a broken text would, and the
// caller's mistake would read as a bad file.
bool JsonCursor::NextMember(std::string& key) {
    SKIJUMP_ASSERT(failed || (!firstFlags.empty() && IsObject(firstFlags.back())));
    if (!MoreFollow('}')) return false;
    // "{," and "{1,}" are refused: a member follows the comma, and a key is a string.
    return ReadString(key) && Consume(':');
}

bool JsonCursor::NextElement() {
    SKIJUMP_ASSERT(failed || (!firstFlags.empty() && IsArray(firstFlags.back())));
    if (!MoreFollow(']')) return false;
    SkipSpace();
    if (at < text.size() && text[at] == ']') return Fail();  // "[1,]"
    return true;
}

bool JsonCursor::ReadEscape(std::string& out) {
    if (at >= text.size()) return Fail();
    const char c = text[at++];
    switch (c) {
    case '"': out += '"'; return true;
    case '\\': out += '\\'; return true;
    case '/': out += '/'; return true;
    case 'b': out += '\b'; return true;
    case 'f': out += '\f'; return true;
    case 'n': out += '\n'; return true;
    case 'r': out += '\r'; return true;
    case 't': out += '\t'; return true;
    case 'u': break;
    default: return Fail();
    }
    auto readHex = [this](uint32_t& code) {
        if (at + 4 > text.size()) return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexValue(text[at++]);
            if (digit < 0) return false;
            code = code * 16 + static_cast<uint32_t>(digit);
        }
        return true;
    };
    uint32_t code = 0;
    if (!readHex(code)) return Fail();
    if (code >= 0xDC00 && code <= 0xDFFF) return Fail();
    if (code >= 0xD800 && code <= 0xDBFF) {
        uint32_t low = 0;
        if (text.substr(at, 2) != "\\u") return Fail();
        at += 2;
        if (!readHex(low) || low < 0xDC00 || low > 0xDFFF) return Fail();
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(out, code);
    return true;
}

// One well-formed UTF-8 sequence of two to four bytes (no overlong forms, no surrogates).
bool JsonCursor::ReadUtf8(std::string& out) {
    const size_t length = Utf8SequenceAt(text, at);
    if (length < 2) return Fail();
    out.append(text.substr(at, length));
    at += length;
    return true;
}

bool JsonCursor::ReadString(std::string& out) {
    if (!Consume('"')) return false;
    out.clear();
    while (at < text.size()) {
        const char c = text[at];
        if (c == '"') {
            ++at;
            return true;
        }
        if (static_cast<unsigned char>(c) < 0x20) return Fail();
        if (c == '\\') {
            ++at;
            if (!ReadEscape(out)) return false;
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            if (!ReadUtf8(out)) return false;
        } else {
            out += c;
            ++at;
        }
    }
    return Fail();
}

// JSON's own grammar, stricter than from_chars: no '+', no leading zeros, digits on both sides of
// the point.
bool JsonCursor::SkipNumber(size_t& end, bool& integral) {
    auto digits = [this](size_t i) {
        while (i < text.size() && IsDigit(text[i])) ++i;
        return i;
    };
    size_t i = at;
    if (i < text.size() && text[i] == '-') ++i;
    if (i >= text.size() || !IsDigit(text[i])) return Fail();
    i = text[i] == '0' ? i + 1 : digits(i);
    integral = i == text.size() || (text[i] != '.' && text[i] != 'e' && text[i] != 'E');
    if (i < text.size() && text[i] == '.') {
        if (i + 1 >= text.size() || !IsDigit(text[i + 1])) return Fail();
        i = digits(i + 1);
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (i >= text.size() || !IsDigit(text[i])) return Fail();
        i = digits(i);
    }
    end = i;
    return true;
}

bool JsonCursor::ReadNumber(JsonNumber& out) {
    SkipSpace();
    size_t end = 0;
    bool integral = false;
    if (failed || !SkipNumber(end, integral)) return Fail();
    const std::string_view number = text.substr(at, end - at);
    const char* first = number.data();
    const char* last = first + number.size();
    at = end;
    // As nlohmann stores them: an integer while it fits 64 bits, signed or not, else a double.
    if (integral) {
        if (std::from_chars(first, last, out.integer).ec == std::errc()) {
            out.kind = JsonNumber::Kind::INTEGER;
            return true;
        }
        if (number[0] != '-' && std::from_chars(first, last, out.unsignedInteger).ec == std::errc()) {
            out.kind = JsonNumber::Kind::UNSIGNED;
            return true;
        }
    }
    out.kind = JsonNumber::Kind::REAL;
    if (const std::optional<double> exact = ExactShortDecimal<double>(number)) {
        out.real = *exact;
        return true;
    }
    const auto [ptr, ec] = std::from_chars(first, last, out.real);
    if (ec == std::errc()) return true;
    if (ec != std::errc::result_out_of_range || !TooSmallForADouble(number)) return Fail();
    out.real = number[0] == '-' ? -0.0 : 0.0;
    return true;
}

bool JsonCursor::ReadLiteral(std::string_view literal) {
    SkipSpace();
    if (failed || text.substr(at, literal.size()) != literal) return Fail();
    at += literal.size();
    return true;
}

bool JsonCursor::ReadBool(bool& out) {
    if (Peek() != Kind::BOOLEAN) return Fail();
    out = text[at] == 't';
    return ReadLiteral(out ? "true" : "false");
}

bool JsonCursor::ReadPlainFloat(float& out) {
    // The number is read as it is found, where ReadNumber finds its end first and reads it again;
    // the conversions are ReadNumber's own: an integer as a 64-bit one ("-0" too, which makes 0), a
    // decimal as the correctly rounded double ExactShortDecimal gives.
    namespace detail = exact_decimal_detail;
    const char* const end = text.data() + text.size();
    const char* const first = text.data() + at;
    const std::optional<detail::Parts> parts =
        detail::Scan<detail::MostDigitsOf<double>, detail::LargestExactOf<double>>(
            first, [end](const char* c) { return c == end; });
    if (!parts) return false;
    const char* const digits = first + (parts->negative ? 1 : 0);
    if ((parts->whole > 1 && *digits == '0') || (parts->end != end && (*parts->end == 'e' || *parts->end == 'E')))
        return false;
    if (parts->after == 0) {
        const auto integer = static_cast<int64_t>(parts->digits);
        out = static_cast<float>(parts->negative ? -integer : integer);
    } else {
        out = static_cast<float>(detail::ValueOf<double>(*parts));
    }
    at = static_cast<size_t>(parts->end - text.data());
    return true;
}

bool JsonCursor::ReadFloats(float* out, int count) {
    SKIJUMP_ASSERT(count >= 0 && (out || count == 0));
    // An array of numbers alone opens nothing inside it, so it takes no place on the stack of open
    // containers: a model's vertices are thousands of these.
    if (!Consume('[')) return false;
    SkipSpace();
    if (at < text.size() && text[at] == ']') {
        ++at;
        return count == 0 ? true : Fail();
    }
    JsonNumber number;
    for (int read = 0; read < count; ++read) {
        SkipSpace();
        if (!ReadPlainFloat(out[read])) {
            if (!ReadNumber(number)) return Fail();
            out[read] = number.AsFloat();
        }
        SkipSpace();
        if (at >= text.size()) return Fail();
        const char next = text[at++];
        if (next == ']') return read + 1 == count ? true : Fail();
        if (next != ',') return Fail();
    }
    return Fail();
}

bool JsonCursor::Skip() {
    const size_t depth = firstFlags.size();
    std::string scratch;
    JsonNumber number;
    bool boolean = false;
    do {
        switch (Peek()) {
        case Kind::OBJECT: BeginObject(); break;
        case Kind::ARRAY: BeginArray(); break;
        case Kind::STRING: ReadString(scratch); break;
        case Kind::NUMBER: ReadNumber(number); break;
        case Kind::BOOLEAN: ReadBool(boolean); break;
        case Kind::NONE: ReadLiteral("null"); break;
        case Kind::BAD: return Fail();
        }
        // Close what ends here, up to the next value still inside the skipped one.
        while (!failed && firstFlags.size() > depth) {
            if (IsObject(firstFlags.back()) ? NextMember(scratch) : NextElement()) break;
        }
    } while (!failed && firstFlags.size() > depth);
    return !failed;
}

bool JsonCursor::AtEnd() {
    SkipSpace();
    // nlohmann ends the text at a zero byte where the next token would start.
    return !failed && firstFlags.empty() && (at == text.size() || text[at] == '\0');
}
