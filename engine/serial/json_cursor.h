// JsonCursor: reads one JSON text front to back without building a document, for texts whose
// values go straight into arrays of their own (the models under data/, where nlohmann's tree cost
// more than the meshes made from it). It accepts what ParseJson accepts and refuses the rest: a
// caller that has read its values checks AtEnd(), which is true only when the whole text was one
// well-formed value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct JsonNumber {
    double real = 0;  // the correctly rounded double, for a number written with a point or exponent
    int64_t integer = 0;
    uint64_t unsignedInteger = 0;
    enum class Kind { INTEGER, UNSIGNED, REAL } kind = Kind::REAL;

    bool IsInteger() const { return kind != Kind::REAL; }
    // As nlohmann's get<float>() converts the value it stored.
    float AsFloat() const;
};

class JsonCursor {
public:
    enum class Kind { OBJECT, ARRAY, STRING, NUMBER, BOOLEAN, NONE /* null */, BAD };

    explicit JsonCursor(std::string_view text);

    // The kind of the next value, without reading it.
    Kind Peek();

    // Each of these reads a value of its kind; on anything else the cursor fails and stays failed.
    bool BeginObject();
    // The next member's key, after its colon; false once the object's '}' is read (or on failure).
    bool NextMember(std::string& key);
    bool BeginArray();
    // True before each element; false once the array's ']' is read (or on failure).
    bool NextElement();
    bool ReadString(std::string& out);
    bool ReadNumber(JsonNumber& out);
    bool ReadBool(bool& out);
    // An array of exactly `count` numbers, as floats.
    bool ReadFloats(float* out, int count);
    // One value of any kind, checked as strictly as the others.
    bool Skip();

    bool Failed() const { return failed; }
    // Nothing but white space left, and nothing failed.
    bool AtEnd();

private:
    bool Fail();
    void SkipSpace();
    bool Consume(char expected);
    bool ReadLiteral(std::string_view literal);
    bool SkipNumber(size_t& end, bool& integral);
    // A plain decimal read in one pass, to the float ReadNumber and AsFloat would give; false,
    // with nothing read, for any other text.
    bool ReadPlainFloat(float& out);
    bool ReadEscape(std::string& out);
    bool ReadUtf8(std::string& out);
    // After a member or element: ',' (then the next one must follow) or the closing bracket.
    bool MoreFollow(char close);

    std::string_view text;
    size_t at = 0;
    bool failed = false;
    // The arrays and objects being read, innermost last, each marked until its first member or
    // element is read.
    std::string firstFlags;
};
