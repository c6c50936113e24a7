/*
 * Lays out a form by arithmetic on a fixed canvas size, without reading the real size of a node.
 * Build makes the canvas, the header and four nested section nodes, wraps each section's inner
 * root in a Page with its width and column count, and hands these to the functions that fill them.
 * Captioned controls go on a grid through Slot and Row; tables and lone buttons are set with
 * Place. The orientation is read once per Build, so a turned screen needs a new Build. Components
 * that work on the finished controls are added after them.
 */
#include "ui/tournament/tc_config_screen.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "presentation/themes/require_theming.h"
#include "presentation/themes/screen_palette.h"
#include "ui/layout/rebuild_on_turn.h"
#include "ui/navigation/button_listener.h"
#include "ui/pickers/section_picker_manager.h"
#include "ui/pickers/select_menu.h"
#include "ui/pickers/tab_look.h"
#include "ui/tournament/custom_tournament_ui_manager.h"
#include "ui/widgets/screen_header.h"

#include <string>
#include <vector>

namespace TCConfigScreen {
namespace {

// Lengths are in units of the canvas size that Build assumes. There is little slack: the prizes
// page ends at 812 of 820 units in landscape and at 1512 of 1516 in portrait, so a larger margin,
// gap or row height pushes its last row off the page.
constexpr float Margin = 48;
constexpr float HeaderHeight = 140;
constexpr float Gap = 24;
constexpr float RowHeight = 120;
constexpr float RowGap = 16;
constexpr float TabBarHeight = 120;
constexpr float TabColumnWidth = 300;
constexpr float TextSize = 40;
constexpr float SmallText = 34;

using Palette = ScreenPalette;

// A page's place for one row: its column, its row and whether it spans the page's width.
struct Slot {
    int column = 0;
    int row = 0;
    bool wide = false;
};

// The root that controls are built under and the width it is taken to have. The column count is a
// divisor in ColumnWidth and must not be 0; Build passes 2 in landscape and 1 in portrait.
struct Page {
    UiNode root;
    float width;
    int columns;

    // The gaps between columns come off before the split: a landscape page of 1452 gives (1452 -
    // 24) / 2 = 714, and X then puts column 1 at 738. With a single column no gap comes off, so
    // wide and narrow slots are equal.
    float ColumnWidth(bool wide) const {
        return wide ? width : (width - static_cast<float>(columns - 1) * Gap) / static_cast<float>(columns);
    }
    float X(const Slot& slot) const { return static_cast<float>(slot.column) * (ColumnWidth(false) + Gap); }
    // Rows repeat every 136 units, so row 3 starts at 408.
    static float Y(int row) { return static_cast<float>(row) * (RowHeight + RowGap); }
};

// Coordinates count right and down from the parent's top left corner, hence the negated y. The
// node comes by non-const reference, so callers keep a named UiNode: a temporary would not bind to
// it.
UiNode& Place(UiNode& node, float x, float y, float width, float height) {
    return node.Anchor({0, 1}).Pivot({0, 1}).Position(x, -y).Size(width, height);
}

UiNode Caption(UiNode parent, const std::string& name, const std::string& text, const Palette& colors) {
    return parent.Label(name, Bold(text), SmallText, TextAnchor::MIDDLE_LEFT).Color(colors.text);
}

// Only the integer content type restricts what can be typed. Formats such as DD-MM-YYYY are mere
// hints, and nothing here checks the text against them.
UiNode Input(UiNode parent, const std::string& name, const std::string& hint, bool number, const Palette& colors) {
    UiNode field = parent.InputField(name, hint, TextSize).Color(colors.card);
    field.Find("Text Area/Text").Color(colors.text);
    if (number) field.Get<InputField>()->contentType = InputContentType::INTEGER_NUMBER;
    return field;
}

// The caption on the left of the row and what `control` makes on its right.
template <typename Make>
void Row(const Page& page, const Slot& slot, const std::string& name, const std::string& caption, Make control,
         const Palette& colors) {
    const float width = page.ColumnWidth(slot.wide);
    // The caption takes 45 percent of the slot but at most 340 units: 321.3 of a 714 column, 340
    // of a 984 one. After one Gap the control gets the rest, 368.7 or 620.
    const float captionWidth = std::min(340.0f, width * 0.45f);
    const float x = page.X(slot), y = Page::Y(slot.row);
    UiNode label = Caption(page.root, name + "Caption", caption, colors);
    Place(label, x, y, captionWidth, RowHeight);
    // The control function only has to create its node under the page's root and return it, since
    // the position and size are set right after. It runs before Row returns, so the callers'
    // lambdas may capture their locals by reference.
    UiNode made = control();
    Place(made, x + captionWidth + Gap, y, width - captionWidth - Gap, RowHeight);
}

// The width has to be passed in because the options are placed at fixed offsets before Row sizes
// the menu itself.
UiNode OptionMenu(UiNode parent, const char* name, const std::vector<const char*>& options, float width,
                  const Palette& colors) {
    UiNode menu = parent.Node(name);
    // Four options in a portrait row of 620 get (620 - 3 * 16) / 4 = 143 units each, two options
    // get 302. An empty list would divide by zero.
    const float each = (width - static_cast<float>(options.size() - 1) * RowGap) / static_cast<float>(options.size());
    for (size_t i = 0; i < options.size(); ++i) {
        UiNode option = menu.Node("Option " + std::to_string(i));
        Place(option, static_cast<float>(i) * (each + RowGap), 0, each, RowHeight);
        UiNode button = option.Button("Button", Bold(options[i]), colors.secondary, 32).Stretch();
        button.Object()->AddComponent<RequireTheming>();
        button.Find("Text").Color(colors.text);
    }
    // It takes the options it finds when it wakes.
    menu.Object()->AddComponent<SelectMenu>();
    return menu;
}

// The event: its name, start, durations and opening hours, the size and order, the hills.
void EventPage(const Page& page, bool landscape, const Palette& colors) {
    struct Entry {
        const char* name;
        const char* caption;
        const char* hint;
        bool number;
    };
    // The order matters: an entry's index is also its argument to the slot function below, where 7
    // and 8 stand for the option menus and 9 for the hills button.
    const Entry inputs[] = {
        {"name", "NAME", "TOURNAMENT NAME", false},   {"startdate", "START DATE", "DD-MM-YYYY", false},
        {"starttime", "START (UTC)", "HH:MM", false}, {"cmptime", "MINUTES EACH", "60", true},
        {"cmpbreak", "BREAK MINUTES", "0", true},     {"worksFrom", "OPENS (UTC)", "00:00", false},
        {"worksTo", "CLOSES (UTC)", "00:00", false}};
    // Landscape: two columns of four, the option menus across the page below them.
    const auto slot = [landscape](int i) {
        if (!landscape) return Slot{0, i, false};
        if (i < 4) return Slot{0, i, false};
        // The right column takes entries 4 to 6 on rows 0 to 2 and the hills button on row 3,
        // level with entry 3.
        if (i < 7 || i == 9) return Slot{1, i == 9 ? 3 : i - 4, false};
        // The menus 7 and 8 land on rows 4 and 5, the first rows free in both columns.
        return Slot{0, i - 3, true};
    };
    for (int i = 0; i < 7; ++i) {
        const Entry& e = inputs[i];
        Row(
            page, slot(i), e.name, e.caption, [&] { return Input(page.root, e.name, e.hint, e.number, colors); },
            colors);
    }
    // Repeats the sum by which Row sizes a control, so the two must change together or the options
    // no longer fill their menu. The wide landscape slot gives 1452 - 340 - 24 = 1088.
    const auto menuWidth = [&](const Slot& s) {
        const float width = page.ColumnWidth(s.wide);
        return width - std::min(340.0f, width * 0.45f) - Gap;
    };
    Row(
        page, slot(7), "SelectionMenu", "PLAYERS",
        [&] {
            return OptionMenu(page.root, "SelectionMenu", {"20", "50", "100", "500"}, menuWidth(slot(7)), colors);
        },
        colors);
    Row(
        page, slot(8), "SelectionMenu (2)", "ORDER",
        [&] {
            return OptionMenu(page.root, "SelectionMenu (2)", {"BY POINTS", "BY SCORE"}, menuWidth(slot(8)), colors);
        },
        colors);
    // The hills button carries its own text, so it skips Row and fills the whole slot without a
    // caption.
    const Slot pick = slot(9);
    UiNode hills = page.root.Button("hillspick", Bold("PICKED HILLS [0]"), colors.card, TextSize);
    Place(hills, page.X(pick), Page::Y(pick.row), page.ColumnWidth(pick.wide), RowHeight);
    hills.Find("Text").Color(colors.text);
}

// The prizes of places 1 to 10 in every competition and in the final classification, each
// place's trophy, their sums and the trophy code; two tables of five in landscape.
void PrizesPage(const Page& page, bool landscape, const Palette& colors) {
    constexpr float HeadHeight = 56, PrizeGap = 4, PlaceWidth = 100, TrophySize = 120;
    const int perTable = landscape ? 5 : 10;
    const float tableWidth = page.ColumnWidth(false);
    // The two prize columns share what the place, the trophy and three gaps leave. For a table of
    // 714 that is 211 each, with columns starting at 124, 359 and 594, and the trophy's 120 units
    // end exactly at 714.
    const float prizeWidth = (tableWidth - PlaceWidth - TrophySize - 3 * Gap) / 2;
    const float eX = PlaceWidth + Gap, fX = eX + prizeWidth + Gap, tX = fX + prizeWidth + Gap;
    for (int table = 0; table < page.columns; ++table) {
        const float left = static_cast<float>(table) * (tableWidth + Gap);
        // Sets the second table's headings apart by name; the first table's have no suffix.
        const std::string suffix = table == 0 ? "" : " (" + std::to_string(table) + ")";
        for (auto [title, x, width] : {std::tuple{"#", 0.0f, PlaceWidth}, std::tuple{"EACH", eX, prizeWidth},
                                       std::tuple{"FINAL", fX, prizeWidth}, std::tuple{"CUP", tX, TrophySize}}) {
            UiNode head = Caption(page.root, std::string("Head ") + title + suffix, title, colors);
            Place(head, left + x, 0, width, HeadHeight);
        }
    }
    for (int place = 0; place < 10; ++place) {
        // In landscape, place index 7 falls in table 1 on row 2, at y = 56 + 2 * 124 = 304. Node
        // names count from 0 and the visible numbers from 1, so "prize7" reads "8.".
        const int table = place / perTable;
        const float left = static_cast<float>(table) * (tableWidth + Gap);
        const float y = HeadHeight + static_cast<float>(place % perTable) * (RowHeight + PrizeGap);
        UiNode prize = page.root.Node("prize" + std::to_string(place));
        Place(prize, left, y, tableWidth, RowHeight);
        UiNode number = Caption(prize, "Place", std::to_string(place + 1) + ".", colors);
        Place(number, 0, 0, PlaceWidth, RowHeight);
        UiNode e = Input(prize, "e", "0", true, colors);
        Place(e, eX, 0, prizeWidth, RowHeight);
        UiNode f = Input(prize, "f", "0", true, colors);
        Place(f, fX, 0, prizeWidth, RowHeight);
        UiNode trophy = prize.Image("t", colors.secondary);
        Place(trophy, tX, 0, TrophySize, TrophySize);
    }
    // One RowGap under the last prize row: 692 in landscape, 1312 in portrait.
    const float below = HeadHeight + static_cast<float>(perTable) * (RowHeight + PrizeGap) + RowGap;
    // The sums stand under their columns of the first table.
    for (auto [name, x] : {std::pair{"sum1", eX}, std::pair{"sum2", fX}}) {
        UiNode sum = page.root.Node(name);
        Place(sum, x, below, prizeWidth, landscape ? RowHeight : 64);
        sum.Label("Text", "", TextSize, TextAnchor::MIDDLE_RIGHT).Stretch().Color(colors.text);
    }
    UiNode sumsCaption = Caption(page.root, "SumsCaption", "SUM", colors);
    Place(sumsCaption, 0, below, PlaceWidth, landscape ? RowHeight : 64);
    // In landscape the code sits beside the sums, under the second table. Portrait has no second
    // table, so it moves below the sums, to 1392.
    const float codeY = landscape ? below : below + 64 + RowGap;
    const float codeLeft = landscape ? tableWidth + Gap : 0;
    UiNode codeCaption = Caption(page.root, "CodeCaption", "TROPHY CODE", colors);
    Place(codeCaption, codeLeft, codeY, 300, RowHeight);
    UiNode code = page.root.Node("code");
    Place(code, codeLeft + 300 + Gap, codeY, tableWidth - 300 - Gap, RowHeight);
    Input(code, "e", "NONE", false, colors).Stretch();
}

// Who may join, for how much, and with how many attempts.
void RulesPage(const Page& page, bool landscape, const Palette& colors) {
    struct Entry {
        const char* name;
        const char* caption;
        bool number;
    };
    const Entry inputs[] = {{"minlevel", "MIN LEVEL", true},
                            {"maxlevel", "MAX LEVEL", true},
                            {"minrating", "MIN RATING", true},
                            {"maxrating", "MAX RATING", true},
                            {"password", "PASSWORD", false},
                            {"joinFee", "JOIN FEE", true},
                            {"trialJumps", "TRIAL JUMPS", true},
                            {"attemptsFree", "FREE ATTEMPTS", true},
                            {"attemptCost", "ATTEMPTS PRICE", true},
                            {"attemptsPaid", "PAID ATTEMPTS", true},
                            {"attemptPaidQuant", "ATTEMPTS PACK", true}};
    // Eleven entries split into six and five in landscape: index 8 goes to column 1, row 2. Build
    // sizes the scrolled content by the same 6 and 11, so an added rule means changing both
    // places.
    const int perColumn = landscape ? 6 : 11;
    for (int i = 0; i < 11; ++i) {
        const Entry& e = inputs[i];
        Row(
            page, Slot{i / perColumn, i % perColumn, false}, e.name, e.caption,
            [&] { return Input(page.root, e.name, e.number ? "0" : "NONE", e.number, colors); }, colors);
    }
}

// The promotion, what the tournament costs and the run button that pays for it.
void CostsPage(const Page& page, bool landscape, float height, const Palette& colors) {
    constexpr float LineHeight = 80;
    // The width shared by the promotion row and the cost table; in landscape the run button takes
    // what remains on the right.
    const float left = landscape ? page.ColumnWidth(false) : page.width;
    Row(
        page, Slot{0, 0, !landscape}, "promote", "PROMOTION",
        [&] { return Input(page.root, "promote", "0", true, colors); }, colors);
    UiNode table = page.root.Node("Table");
    // Starts below the promotion row at 144 and ends at 624, clear of the portrait run button,
    // which starts at 1316.
    Place(table, 0, RowHeight + Gap, left, 6 * LineHeight);
    UiNode captions = table.Node("Captions");
    captions.Stretch();
    UiNode fields = table.Node("Fields");
    fields.Stretch();
    const char* lines[] = {"HILLS", "CREATION", "PRIZES EACH", "FINAL PRIZES", "PROMOTION", "TOTAL"};
    for (int i = 0; i < 6; ++i) {
        // A caption and its value carry the same name under different parents, so "Text (2)" in
        // Captions belongs to "Text (2)" in Fields.
        const std::string suffix = i == 0 ? "" : " (" + std::to_string(i) + ")";
        const float y = static_cast<float>(i) * LineHeight;
        UiNode caption = Caption(captions, "Text" + suffix, lines[i], colors);
        Place(caption, 0, y, left / 2, LineHeight);
        UiNode value = fields.Label("Text" + suffix, "", TextSize, TextAnchor::MIDDLE_RIGHT).Color(colors.text);
        Place(value, left / 2, y, left / 2, LineHeight);
        if (i == 5) value.Get<Text>()->font = Font::Bold();
    }
    // The page's primary action: at the bottom in portrait, on the right in landscape.
    UiNode run = page.root.Button("run", "", colors.accent, 56);
    if (landscape)
        Place(run, left + Gap, RowHeight + Gap, page.width - left - Gap, 240);
    else
        Place(run, 0, height - 200, page.width, 200);
    // What the button does over the price it shows.
    run.Label("Caption", Bold("PAY AND UPLOAD"), SmallText)
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Size(0, 72)
        .Position(0, -Gap)
        .Color(colors.onAccent);
    // The price keeps clear of the top 72 units, which the caption above it occupies.
    run.Find("Text").Stretch(0, 0, 0, 72).Color(colors.onAccent);
    run.Find("Text").Get<Text>()->font = Font::Bold();
}

void Header(UiNode canvas, const Palette& colors) {
    // With the anchors spread across the canvas the size is an offset to its width, so -96 leaves
    // 48 units free on either side.
    UiNode header = canvas.Node("Header").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(-2 * Margin, HeaderHeight);
    header.Position(0, -Margin);
    UiNode back = header.Button("BackButton", Bold("\u2039 BACK"), colors.card, 44)
                      .Anchor({0, 0.5f})
                      .Pivot({0, 0.5f})
                      .Size(240, RowHeight);
    back.Find("Text").Color(colors.text);
    back.Object()->AddComponent<ButtonListener>();
    // Centred in the room the back button leaves, so a long title never runs under it.
    UiNode title = header.Label("Title", "NEW TOURNAMENT", 56).Stretch(240 + Gap, 0, 0, 0).Color(colors.text);
    title.Get<Text>()->font = Font::Bold();
}

}  // namespace

GameObject* Build() {
    const Palette colors;
    const bool landscape = RebuildOnTurn::Landscape();
    // These must agree with the canvas made below, because page widths and heights are computed
    // from them.
    const float width = landscape ? 1920 : 1080;
    const float height = landscape ? 1080 : 1920;
    UiNode canvas = ScreenHeader::Canvas(CanvasName, landscape);
    // The first callback builds the screen again and so reads the new orientation; the second lets
    // the leaving form's manager save its data. The form is looked up when the callback runs, so
    // it need not exist yet.
    RebuildOnTurn::Watch(
        *canvas.Object(), "CanvasTCConfigLeaving", [] { Build(); },
        [](GameObject& leaving) {
            if (GameObject* form = leaving.FindChild(FormPath))
                if (auto* manager = form->GetComponent<CustomTournamentUIManager>()) manager->SaveData();
        });
    Header(canvas, colors);

    UiNode form = canvas.Node(FormPath).Stretch();
    // Sections fill what the header and tab bar leave: pages come out at 1452 by 820 in landscape
    // and 984 by 1516 in portrait.
    const float top = Margin + HeaderHeight + Gap;
    const float left = landscape ? Margin + TabColumnWidth + Gap : 0;
    const float bottom = landscape ? Margin : Margin + TabBarHeight + Gap;
    UiNode sections = form.Node("Sections").Stretch(left, bottom, 0, top);
    const float pageWidth = width - left - 2 * Margin;
    const float pageHeight = height - top - bottom;
    const int columns = landscape ? 2 : 1;
    std::vector<Page> pages;
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        UiNode section = sections.Node("SECTION (" + n + ")").Stretch(Margin, 0, Margin, 0);
        UiNode holder = section;
        if (i == 2) {
            // The rules outgrow a portrait page: they scroll.
            UiNode scroll = section.ScrollView("Scroll View", true, true).Stretch();
            scroll.Get<ScrollRect>()->horizontal = false;
            // The pages inside stretch to the content node, so it needs a height of its own: 11
            // rows give 1496, 6 rows 816.
            const int rows = landscape ? 6 : 11;
            holder = scroll.Find("Viewport/Content").Size(0, Page::Y(rows));
        }
        // Two nested nodes share the name, and the controls hang under the inner one, so a path to
        // them names it twice.
        UiNode outer = holder.Node("config" + n).Stretch();
        UiNode root = outer.Node("config" + n).Stretch();
        pages.push_back({root, pageWidth, columns});
    }
    EventPage(pages[0], landscape, colors);
    PrizesPage(pages[1], landscape, colors);
    RulesPage(pages[2], landscape, colors);
    CostsPage(pages[3], landscape, pageHeight, colors);

    // Four portrait tabs share 1080 less two margins and three gaps, which makes 228 each.
    const glm::vec2 tab = landscape ? glm::vec2(TabColumnWidth, TabBarHeight)
                                    : glm::vec2((width - 2 * Margin - 3 * Gap) / 4, TabBarHeight);
    UiNode bar =
        TabLook::BuildBar(form, {"EVENT", "PRIZES", "RULES", "COSTS"}, tab, Gap, colors.card, colors.text, landscape);
    // The name has to match the end of TabBarPath.
    bar.Object()->SetName("TabBar");
    if (landscape)
        bar.Anchor({0, 1}).Pivot({0, 1}).Position(Margin, -top);
    else
        bar.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-2 * Margin, TabBarHeight).Position(0, Margin);
    bar.Object()->AddComponent<SectionPickerManager>()->SetPickerType(SectionPickerType::TC_CONFIG_VIEW, 4);
    // Added last, when the pages, their controls and the tab bar are all in place.
    form.Object()->AddComponent<CustomTournamentUIManager>();
    return canvas.Object();
}

}  // namespace TCConfigScreen
