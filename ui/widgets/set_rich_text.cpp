/*
 * Turns a plain name into rich text by splitting it at spaces and treating the last word apart.
 * SetName stores the composed text before it looks for a label, so GotNextName answers even where
 * no label exists.
 */
#include "ui/widgets/set_rich_text.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

#include <cctype>
#include <vector>

std::string SetRichText::Compose(std::string_view name, std::string_view prefix) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t space; (space = name.find(' ', start)) != std::string_view::npos; start = space + 1)
        parts.push_back(name.substr(start, space - start));
    // Runs even for an empty name, so parts.back() below has an element.
    parts.push_back(name.substr(start));
    std::string text(prefix);
    // Empty parts come from doubled spaces and are dropped.
    for (size_t i = 0; i + 1 < parts.size(); ++i)
        if (!parts[i].empty()) text += std::string(parts[i]) + " ";
    if (const std::string_view last = parts.back(); !last.empty()) {
        std::string upper(last);
        // The cast keeps negative char values out of toupper, where they are undefined.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        text += "<b>" + upper + "</b>";
    }
    return text;
}

void SetRichText::SetName(std::string_view name, std::string_view prefix) {
    nameHolder = Compose(name, prefix);
    if (Text* label = GetGameObject().GetComponentInChildren<Text>(true)) label->SetText(nameHolder);
}
