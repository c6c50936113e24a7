// XML for the game's record files (the hill file, the creator's clipboard, the catalogue sent to the
// server): pugixml documents, a reader that decodes by the bytes rather than the declaration, a
// writer with the XmlSerializer framing, and typed child-value helpers for record serializers.
#pragma once

#include <pugixml.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

using XmlDocument = pugi::xml_document;
using XmlNode = pugi::xml_node;
using XmlAttribute = pugi::xml_attribute;

// Null when the text is not well-formed XML (an unknown entity reference is the one fault that is
// let through: it stays in the text as written). The bytes decide the encoding: UTF-16 LE or BE (by
// byte-order mark or by the zero bytes of the first character) or UTF-8 with or without a mark;
// the declared encoding is ignored, since stored hill files declare utf-16 but hold UTF-8 text.
// keepWhitespace keeps whitespace-only text, so that a document can be written back unchanged with
// WriteXml(..., indent = false). textInElements keeps an element's leading text in the element
// itself rather than in a node of its own: readers of text() and child_value() see the same, a
// walk over the nodes does not, and a file of one-value elements parses into half the nodes.
std::unique_ptr<XmlDocument> ParseXml(std::string_view text, bool keepWhitespace = false, bool textInElements = false);
// ParseXml without a copy of the text: the document reads its names and values from the `size`
// characters at `text`, which it changes, and which must outlive it.
std::unique_ptr<XmlDocument> ParseXmlInPlace(char* text, size_t size, bool keepWhitespace = false,
                                             bool textInElements = false);

// UTF-8 text starting with a declaration that names declaredEncoding, on its own line. With indent,
// one element per line, two spaces per level, simple values on their element's line and lines
// separated by a single line feed; without it, the nodes as they are.
std::string WriteXml(const XmlDocument& document, std::string_view declaredEncoding = "utf-16", bool indent = true);

// The text of the child element, or "" when there is none.
std::string XmlText(XmlNode node, std::string_view child);
// Nothing when the child is missing or its text is not a number (or a boolean) of that kind.
// Floats also read "INF", "-INF" and "NaN"; booleans read "true", "false", "1" and "0".
std::optional<float> XmlFloat(XmlNode node, std::string_view child);
std::optional<int> XmlInt(XmlNode node, std::string_view child);
std::optional<bool> XmlBool(XmlNode node, std::string_view child);

// Append a child element holding the value. Floats are written in their shortest round-trip form
// with "." and, as XML Schema spells them, "E" exponents, "INF", "-INF" and "NaN"; booleans as
// "true" or "false". An empty text gives an empty element.
void XmlAddText(XmlNode parent, std::string_view name, std::string_view value);
void XmlAddFloat(XmlNode parent, std::string_view name, float value);
void XmlAddInt(XmlNode parent, std::string_view name, int value);
void XmlAddBool(XmlNode parent, std::string_view name, bool value);
