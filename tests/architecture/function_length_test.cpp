// No function in engine/ runs over 100 lines from its head to its closing brace: a longer one does
// several jobs, and each wants a name of its own. The engine is clang-formatted, so a function is
// found by its layout: at namespace scope it opens on a line at column 0 that ends with `{` (its
// head may wrap onto indented lines) and closes at the next line that is exactly `}`; a member
// function defined in its class does the same one indentation step inside the class, closing at
// `}` on its own indentation.
#include "tests/architecture/source_tree.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int MaxFunctionLines = 100;

struct Function {
    std::string name;  // unqualified, "AttachCollider"
    int line;          // of its head, from 1
    int lines;         // from its head to its closing brace
};

// "template <typename T> " taken off the front of a head.
std::string WithoutTemplateHead(const std::string& head) {
    static const std::regex templateHead(R"(^\s*template\s*<[^{]*?>\s+(?=[A-Za-z_~]))");
    return std::regex_replace(head, templateHead, "", std::regex_constants::format_first_only);
}

// A head's text outside its parentheses, so that default arguments do not look like initializers.
std::string OutsideParentheses(const std::string& head) {
    std::string outside;
    int depth = 0;
    for (char c : head) {
        if (c == '(') ++depth;
        if (depth == 0) outside += c;
        if (c == ')' && depth > 0) --depth;
    }
    return outside;
}

// The function's unqualified name when the head that opens a block is one, else nothing: classes,
// namespaces, enumerations, extern blocks and initializers (`= {`, a lambda's `= [..](..) {`) open
// blocks that are not functions.
std::optional<std::string> FunctionName(const std::string& rawHead) {
    const std::string head = WithoutTemplateHead(rawHead);
    static const std::regex notAFunction(R"(^\s*(class|struct|union|namespace|enum|extern|typedef|using)\b)");
    if (std::regex_search(head, notAFunction) || head.find('(') == std::string::npos) return std::nullopt;
    static const std::regex operatorName(R"(operator\s*[^\s(]*)");
    if (std::regex_replace(OutsideParentheses(head), operatorName, "operator").find('=') != std::string::npos)
        return std::nullopt;
    static const std::regex name(
        R"(((?:[A-Za-z_][A-Za-z0-9_]*::)*operator\s*(?:\(\)|[^\s(]+)|[A-Za-z_~][A-Za-z0-9_:~]*)\s*\()");
    std::smatch match;
    if (!std::regex_search(head, match, name)) return std::nullopt;
    const std::string qualified = match[1];
    const size_t scope = qualified.rfind("::");
    return scope == std::string::npos ? qualified : qualified.substr(scope + 2);
}

// The end of a raw string that opens on `line` and does not close there, as `)delim"`.
std::optional<std::string> OpenRawStringEnd(const std::string& line) {
    static const std::regex rawStart(R"re(R"([^(\s"\\]*)\()re");
    size_t from = 0;
    std::smatch match;
    while (std::regex_search(line.begin() + static_cast<std::ptrdiff_t>(from), line.end(), match, rawStart)) {
        const std::string end = ')' + match[1].str() + '"';
        const size_t body = from + static_cast<size_t>(match.position(0) + match.length(0));
        const size_t closes = line.find(end, body);
        if (closes == std::string::npos) return end;
        from = closes + end.size();
    }
    return std::nullopt;
}

std::vector<Function> FunctionsIn(const std::string& text) {
    struct Head {
        size_t line;
        size_t indent;
        std::string text;
    };
    struct Body {
        std::string name;
        size_t headLine;
        std::string closing;
    };
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);

    std::vector<Function> found;
    std::vector<size_t> classIndents;
    std::optional<Head> head;
    std::optional<Body> body;
    std::optional<std::string> rawStringEnd;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (rawStringEnd) {
            if (line.find(*rawStringEnd) != std::string::npos) rawStringEnd.reset();
            continue;
        }
        rawStringEnd = OpenRawStringEnd(line);
        if (body) {
            if (line == body->closing) {
                found.push_back(
                    {body->name, static_cast<int>(body->headLine + 1), static_cast<int>(i - body->headLine + 1)});
                body.reset();
            }
            continue;
        }
        if (rawStringEnd) {
            head.reset();
            continue;
        }
        const size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos) {
            head.reset();
            continue;
        }
        const std::string_view code = std::string_view(line).substr(indent);
        if (!classIndents.empty() && indent == classIndents.back() && code.starts_with('}')) {
            classIndents.pop_back();
            head.reset();
            continue;
        }
        const size_t memberIndent = classIndents.empty() ? 0 : classIndents.back() + 4;
        const unsigned char first = static_cast<unsigned char>(code[0]);
        if (!head && indent == memberIndent && (std::isalpha(first) || first == '_' || first == '~'))
            head = Head{i, indent, ""};
        if (!head) continue;
        head->text += std::string(code) + " ";
        if (code.ends_with('{')) {
            static const std::regex classHead(R"(^\s*(class|struct|union)\b)");
            if (std::regex_search(WithoutTemplateHead(head->text), classHead)) {
                classIndents.push_back(head->indent);
            } else if (const std::optional<std::string> name = FunctionName(head->text)) {
                body = Body{*name, head->line, std::string(head->indent, ' ') + "}"};
            }
            head.reset();
        } else if (code.ends_with(';') || code.ends_with('}') || code.starts_with("//")) {
            head.reset();
        }
    }
    return found;
}

std::string Describe(const std::vector<Function>& functions) {
    std::string text;
    for (const Function& b : functions)
        text += b.name + "@" + std::to_string(b.line) + ":" + std::to_string(b.lines) + " ";
    return text;
}

TEST(FunctionLength, FunctionsAreFoundByTheirLayout) {
    struct Case {
        const char* text;
        const char* found;
    };
    const Case cases[] = {
        {"int Twice(int x) {\n    return 2 * x;\n}\n", "Twice@1:3 "},
        // A wrapped head and a constructor's initializers.
        {"std::vector<int> Hill::Points(int first,\n"
         "                              int last) const {\n"
         "    return {};\n"
         "}\n",
         "Points@1:4 "},
        {"Hill::Hill(int k)\n    : k(k),\n      hs(k) {\n    a;\n}\n", "Hill@1:5 "},
        {"template <typename T>\nT Larger(T a, T b) {\n    return a > b ? a : b;\n}\n", "Larger@1:4 "},
        // A block inside a body does not end it; an initializer, a lambda, a namespace are no bodies.
        {"void Run() {\n    if (a) {\n        b;\n    }\n}\n", "Run@1:5 "},
        {"const int Table[] = {\n    1,\n};\nnamespace {\n\nint Id(int x) {\n    return x;\n}\n\n}  // namespace\n",
         "Id@6:3 "},
        {"const auto Square = [](int x) {\n    return x * x;\n};\nbool operator==(A a, B b) {\n    return true;\n}\n",
         "operator==@4:3 "},
        // Member functions defined in their class, in a nested class too; declarations are not.
        {"class Jumper {\npublic:\n    void Fly() {\n        a;\n        b;\n    }\n    int Speed() const;\n"
         "    struct Pose {\n        float Angle() const {\n            return 0;\n        }\n    };\n\nprivate:\n"
         "    int speed = 0;\n};\n\nvoid Jumper::Land() {\n    a;\n}\n",
         "Fly@3:4 Angle@9:3 Land@18:3 "},
        // A shader's main() inside a raw string is no function of the engine.
        {"const char* Shader = R\"(\nvoid main() {\n    gl_Position = p;\n}\n)\";\nvoid Draw() {\n    a;\n}\n",
         "Draw@6:3 "},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(FunctionsIn(c.text)), c.found) << c.text;
}

TEST(FunctionLength, NoEngineFunctionRunsOverAHundredLines) {
    const std::vector<std::string> paths = FilesUnder(std::vector<std::string_view>{"engine"}, {".h", ".cpp"});
    ASSERT_GT(paths.size(), 100u) << "no engine code under " << SourceRoot();
    size_t found = 0;
    for (const SourceFile& file : Read(paths)) {
        for (const Function& function : FunctionsIn(file.text)) {
            ++found;
            if (function.lines <= MaxFunctionLines) continue;
            ADD_FAILURE() << file.path << ":" << function.line << ": " << function.name << " runs " << function.lines
                          << " lines, over " << MaxFunctionLines;
        }
    }
    EXPECT_GT(found, 1000u) << "the engine's functions are no longer found by their layout";
}

}  // namespace
