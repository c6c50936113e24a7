// Where the validation window's parts sit, in the units of its canvas (1080 across the short side
// of the screen in both orientations): the picture, title and description as one block above the
// middle, and the buttons in two rows along the bottom edge, where a thumb reaches them. Retry and
// the store share the lower row, alone in its middle or side by side with retry on the right; the
// report, skip and play-offline buttons share the row above it, centred on those that show.
#pragma once

namespace ValidationLayout {

constexpr float LogoSize = 220;
// The block's origin above the middle of the screen; the picture stands on it.
constexpr float VisualsY = 190;
constexpr float TextWidth = 936;
constexpr float TitleSize = 64;
constexpr float DescriptionSize = 44;
// Room for three lines of the description.
constexpr float DescriptionHeight = 160;
// A title or a label too long for its place shrinks to one line, never below these.
constexpr float SmallestTitleSize = 48;
constexpr float SmallestLabelSize = 34;

constexpr float PrimaryHeight = 150;
constexpr float PrimaryWidth = 640;
constexpr float RowButtonWidth = 456;
constexpr float SecondaryHeight = 130;
constexpr float Gap = 24;
// Centres of the two side-by-side places of a row.
constexpr float PairX = (RowButtonWidth + Gap) / 2;
// Above the bottom edge, past the safe margin.
constexpr float PrimaryRowY = 170;
constexpr float SecondaryRowY = PrimaryRowY + PrimaryHeight / 2 + Gap + SecondaryHeight / 2;
constexpr float LabelSize = 46;

constexpr float DotSize = 28;
constexpr float ConnectingTextSize = 48;

}  // namespace ValidationLayout
