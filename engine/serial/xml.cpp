/*
 * Parses XML text into pugixml documents, prints them back as UTF-8, and reads and appends child
 * elements holding one value. Both parsers settle the encoding from the leading bytes, hand
 * pugixml the text after any byte-order mark, and pass the result through one check of its
 * top-level elements. The typed readers share one child lookup and report a missing or unreadable
 * value as nothing; the typed writers format their value and go through XmlAddText.
 */
#include "engine/serial/xml.h"

#include "engine/core/assert.h"
#include "engine/core/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Lets pugixml print straight into a string. It holds a reference, so the string must outlive the
// writer.
class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    void write(const void* data, size_t size) override { out_.append(static_cast<const char*>(data), size); }

private:
    std::string& out_;
};

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Also cuts the mark off the caller's view, so the view has to be passed on as it stands after
// this call.
pugi::xml_encoding DetectEncoding(std::string_view& text) {
    if (StartsWith(text, "\xEF\xBB\xBF")) {
        text.remove_prefix(3);
        return pugi::encoding_utf8;
    }
    if (StartsWith(text, "\xFF\xFE")) {
        text.remove_prefix(2);
        return pugi::encoding_utf16_le;
    }
    if (StartsWith(text, "\xFE\xFF")) {
        text.remove_prefix(2);
        return pugi::encoding_utf16_be;
    }
    // Without a mark, an ASCII first character ("<" or a blank) shows which half of a UTF-16 unit is zero.
    if (text.size() >= 2 && text[0] != '\0' && text[1] == '\0') return pugi::encoding_utf16_le;
    if (text.size() >= 2 && text[0] == '\0' && text[1] != '\0') return pugi::encoding_utf16_be;
    return pugi::encoding_utf8;
}

// Strips the four blanks XML counts as white space, whatever the locale.
std::string_view Trim(std::string_view text) {
    while (!text.empty() &&
           (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Tells a missing child (nothing) from an empty one (an empty view). The view points into the
// document's own text, so it holds only while the document lives and that text is unchanged.
std::optional<std::string_view> ChildText(XmlNode node, std::string_view child) {
    XmlNode element = node.child(std::string(child).c_str());
    if (!element) return std::nullopt;
    return std::string_view(element.text().get());
}

// XML Schema spells exponents and the special values this way, as the XmlSerializer writes them.
std::string XmlFloatText(float value) {
    // The special values return before the search for 'e', which therefore meets only an exponent.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    std::string text = FormatFloat(value);
    if (auto e = text.find('e'); e != std::string::npos) text[e] = 'E';
    return text;
}

}  // namespace

namespace {

unsigned ParseOptions(bool keepWhitespace, bool textInElements) {
    return pugi::parse_default | (keepWhitespace ? pugi::parse_ws_pcdata : 0u) |
           (textInElements ? pugi::parse_embed_pcdata : 0u);
}

// pugixml takes several top-level elements as a fragment; a document has exactly one.
std::unique_ptr<XmlDocument> OneElementOnly(std::unique_ptr<XmlDocument> document) {
    // Counts direct children of type element, so comments beside the root do no harm; a document
    // with no element or with two is freed and null returned.
    auto elements = document->children();
    if (std::count_if(elements.begin(), elements.end(),
                      [](XmlNode node) { return node.type() == pugi::node_element; }) != 1)
        return nullptr;
    return document;
}

}  // namespace

std::unique_ptr<XmlDocument> ParseXml(std::string_view text, bool keepWhitespace, bool textInElements) {
    pugi::xml_encoding encoding = DetectEncoding(text);
    auto document = std::make_unique<XmlDocument>();
    // load_buffer copies the text, so the caller may drop it once this returns.
    if (!document->load_buffer(text.data(), text.size(), ParseOptions(keepWhitespace, textInElements), encoding))
        return nullptr;
    return OneElementOnly(std::move(document));
}

std::unique_ptr<XmlDocument> ParseXmlInPlace(char* text, size_t size, bool keepWhitespace, bool textInElements) {
    std::string_view view(text, size);
    pugi::xml_encoding encoding = DetectEncoding(view);
    auto document = std::make_unique<XmlDocument>();
    // The view is read-only, so the writable start is found again by its offset: 3 after a UTF-8
    // mark, 0 without a mark.
    char* start = text + (view.data() - text);
    if (!document->load_buffer_inplace(start, view.size(), ParseOptions(keepWhitespace, textInElements), encoding))
        return nullptr;
    return OneElementOnly(std::move(document));
}

std::string WriteXml(const XmlDocument& document, std::string_view declaredEncoding, bool indent) {
    std::string out = "<?xml version=\"1.0\"";
    if (!declaredEncoding.empty()) {
        out += " encoding=\"";
        out += declaredEncoding;
        out += '"';
    }
    // Written before any node is printed, since the writer appends to this same string.
    out += "?>\n";
    StringWriter writer(out);
    unsigned flags = indent ? pugi::format_indent : pugi::format_raw;
    for (XmlNode node : document.children()) {
        // The declaration is already written above; a second one, not at the start, would make the
        // text ill-formed.
        if (node.type() == pugi::node_declaration) continue;
        // The bytes are UTF-8 whatever encoding the declaration names.
        node.print(writer, "  ", flags, pugi::encoding_utf8);
    }
    // The indented printer ends every line with a line feed; lines are separated, not terminated.
    if (indent && !out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

// Here a missing child and an empty one look the same.
std::string XmlText(XmlNode node, std::string_view child) { return std::string(ChildText(node, child).value_or("")); }

std::optional<float> XmlFloat(XmlNode node, std::string_view child) {
    auto text = ChildText(node, child);
    if (!text) return std::nullopt;
    return ParseFloat(*text);
}

std::optional<int> XmlInt(XmlNode node, std::string_view child) {
    auto text = ChildText(node, child);
    if (!text) return std::nullopt;
    auto value = ParseInt(*text);
    // Checked before the cast, which would otherwise change the value: where int has 32 bits,
    // 2147483648 gives nothing, not a negative number.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<bool> XmlBool(XmlNode node, std::string_view child) {
    auto text = ChildText(node, child);
    if (!text) return std::nullopt;
    // Blanks around the word are allowed but case counts: " true " reads as true, "True" as
    // nothing.
    std::string_view value = Trim(*text);
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0") return false;
    return std::nullopt;
}

void XmlAddText(XmlNode parent, std::string_view name, std::string_view value) {
    // pugixml appends nothing to a null node, and writes a nameless element as "<:anonymous>":
    // either way the value would be lost to whoever reads the record.
    SKIJUMP_ASSERT(parent);
    SKIJUMP_ASSERT(!name.empty());
    // The views need not end in a zero byte, which pugixml's calls expect, hence the string copies
    // here and below.
    XmlNode element = parent.append_child(std::string(name).c_str());
    // With no value, no text node is made, and the element reads back as "".
    if (!value.empty()) element.text().set(std::string(value).c_str());
}

void XmlAddFloat(XmlNode parent, std::string_view name, float value) { XmlAddText(parent, name, XmlFloatText(value)); }
void XmlAddInt(XmlNode parent, std::string_view name, int value) { XmlAddText(parent, name, FormatInt(value)); }
void XmlAddBool(XmlNode parent, std::string_view name, bool value) {
    XmlAddText(parent, name, value ? "true" : "false");
}
