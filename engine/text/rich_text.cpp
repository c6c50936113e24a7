#include "engine/text/rich_text.h"

#include "engine/core/number_text.h"

#include <algorithm>

namespace {

struct Style {
    bool bold = false;
    std::optional<glm::vec4> color;
    float sizeScale = 1;
    std::optional<float> size;
    float voffset = 0;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

TextRun StyledRun(const Style& style) {
    TextRun run;
    run.bold = style.bold;
    run.color = style.color;
    run.sizeScale = style.sizeScale;
    run.size = style.size;
    run.voffset = style.voffset;
    return run;
}

std::string Narrow(std::u32string_view text) {
    std::string result;
    for (char32_t c : text) result.push_back(c < 128 ? char(c) : '?');
    return result;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = uint8_t(utf8[i]);
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + size_t(length) > utf8.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = uint8_t(utf8[i + size_t(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(length);
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = U'\uFFFD';
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::optional<glm::vec4> ParseHexColor(std::string_view text) {
    text = Unquote(text);
    if (text.empty() || text.front() != '#') return std::nullopt;
    text.remove_prefix(1);
    std::vector<int> digits;
    for (char c : text) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        digits.push_back(d);
    }
    glm::vec4 color{1.0f};
    if (digits.size() == 3 || digits.size() == 4) {
        for (size_t k = 0; k < digits.size(); ++k) color[int(k)] = float(digits[k] * 17) / 255.0f;
    } else if (digits.size() == 6 || digits.size() == 8) {
        for (size_t k = 0; k < digits.size() / 2; ++k)
            color[int(k)] = float(digits[2 * k] * 16 + digits[2 * k + 1]) / 255.0f;
    } else {
        return std::nullopt;
    }
    return color;
}

std::vector<TextRun> ParseRichText(std::string_view utf8, bool markup) {
    const std::u32string text = DecodeUtf8(utf8);
    std::vector<TextRun> runs;
    if (!markup) {
        TextRun run;
        run.text = text;
        runs.push_back(std::move(run));
        return runs;
    }

    std::vector<Style> stack{Style{}};
    std::u32string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        runs.push_back(StyledRun(stack.back()));
        runs.back().text = std::move(pending);
        pending.clear();
    };
    // Tags that close without having opened are ignored, as they would be by any forgiving reader.
    auto pop = [&] {
        if (stack.size() > 1) stack.pop_back();
    };

    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != U'<') {
            pending.push_back(text[i++]);
            continue;
        }
        const size_t close = text.find(U'>', i + 1);
        if (close == std::u32string::npos) {
            pending.push_back(text[i++]);
            continue;
        }
        const std::string tag = Narrow(std::u32string_view(text).substr(i + 1, close - i - 1));
        const size_t eq = tag.find('=');
        const std::string name = tag.substr(0, eq);
        const std::string_view value =
            eq == std::string::npos ? std::string_view{} : Unquote(std::string_view(tag).substr(eq + 1));

        bool known = true;
        Style next = stack.back();
        if (tag == "b") {
            flush();
            next.bold = true;
            stack.push_back(next);
        } else if (name == "color" && eq != std::string::npos) {
            if (auto color = ParseHexColor(value)) {
                flush();
                next.color = color;
                stack.push_back(next);
            } else {
                known = false;
            }
        } else if (name == "size" && eq != std::string::npos) {
            const bool percent = !value.empty() && value.back() == '%';
            const auto number = ParseFloat(percent ? value.substr(0, value.size() - 1) : value);
            if (number && *number > 0) {
                flush();
                if (percent) {
                    next.sizeScale = *number / 100.0f;
                    next.size.reset();
                } else {
                    next.size = *number;
                }
                stack.push_back(next);
            } else {
                known = false;
            }
        } else if (name == "sprite" && eq != std::string::npos) {
            // "N" or "N tint=1".
            const size_t blank = value.find(' ');
            const auto index = ParseInt(value.substr(0, blank));
            const std::string_view attributes = blank == std::string_view::npos ? "" : value.substr(blank + 1);
            if (index && *index >= 0 && (attributes.empty() || attributes == "tint=1" || attributes == "tint=0")) {
                flush();
                runs.push_back(StyledRun(stack.back()));
                runs.back().sprite = int(*index);
                runs.back().tint = attributes == "tint=1";
            } else {
                known = false;
            }
        } else if (name == "space" && eq != std::string::npos) {
            const auto number = ParseFloat(value);
            if (number && *number >= 0) {
                flush();
                runs.push_back(StyledRun(stack.back()));
                runs.back().space = *number;
            } else {
                known = false;
            }
        } else if (name == "voffset" && eq != std::string::npos) {
            if (const auto number = ParseFloat(value)) {
                flush();
                next.voffset = *number;
                stack.push_back(next);
            } else {
                known = false;
            }
        } else if (tag == "/b" || tag == "/color" || tag == "/size" || tag == "/voffset") {
            flush();
            pop();
        } else {
            known = false;
        }
        if (!known) {
            pending.append(text, i, close - i + 1);
        }
        i = close + 1;
    }
    flush();
    return runs;
}
