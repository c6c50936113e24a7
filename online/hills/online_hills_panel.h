// OnlineHillsPanel: the online hills browser laid out in the creator overview's ONLINE page, in
// place of the card that says the game plays offline: the page, list filter and HS steppers and
// the custom filter's input above five row cards ("NrHill (1)" .. "NrHill (5)"), one column in
// portrait, two in landscape, and a swipe field under the rows that pages the list. Built by the
// scene's builder when a server is configured.
#pragma once

class GameObject;

namespace OnlineHillsPanel {

inline constexpr const char* PagePath = "Body/Sections/OnlineHills";
inline constexpr const char* FilterPlaceholder = "NAME FILTER";
inline constexpr const char* DownloadLabel = "\u2193 500";
inline constexpr const char* SwipeFieldName = "SwipeField";

// Builds the browser into `page`, removing what the page showed before; returns the panel.
GameObject* Build(GameObject& page, bool landscape);

}  // namespace OnlineHillsPanel
