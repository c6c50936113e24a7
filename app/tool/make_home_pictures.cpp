// skijump-tool make-home-pictures OUTDIR: paints the home menu's card pictures, one per game mode
// ("HomeCards/<card>"), and the pictures that the server's home tiles may name ("HomeTiles/<name>",
// with "default" for any other name), and writes them as PNG files under OUTDIR (the game's data
// folder). tools/home_pictures/generate runs this; the files are kept in git.
//
// They are drawn as the game draws its world: flat shapes in few colours, a hill of in-run, table
// and landing slope, snow white with a cool blue in shade, trees as stacked cones, and the accent
// green of the interface on what the eye should find first. The middle of each picture carries it,
// since a short landscape card shows only a band across it.
#include "app/tool/flat_painter.h"
#include "app/tool/tool_commands.h"
#include "ui/home/home_card.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int Height = 320;
constexpr int Width = static_cast<int>(Height * HomeCard::PictureAspect);

using Vec2 = glm::vec2;
using Rgb = glm::vec3;

constexpr Rgb Snow{0.97f, 0.98f, 1.0f};
constexpr Rgb SnowShade{0.80f, 0.87f, 0.96f};
constexpr Rgb Steel{0.35f, 0.33f, 0.32f};
constexpr Rgb Accent{0.0f, 1.0f, 0.63f};
constexpr Rgb Pine{0.13f, 0.38f, 0.27f};
constexpr Rgb PineLight{0.20f, 0.48f, 0.33f};
constexpr Rgb Gold{0.96f, 0.76f, 0.22f};
constexpr Rgb GoldShade{0.80f, 0.56f, 0.12f};
constexpr Rgb Red{0.86f, 0.20f, 0.22f};
constexpr Rgb Blue{0.16f, 0.36f, 0.78f};

struct Sky {
    Rgb low, high;
};
constexpr Sky Day{{0.84f, 0.92f, 0.99f}, {0.45f, 0.68f, 0.93f}};
constexpr Sky Dusk{{0.98f, 0.80f, 0.66f}, {0.42f, 0.46f, 0.74f}};
constexpr Sky Night{{0.18f, 0.22f, 0.40f}, {0.04f, 0.06f, 0.16f}};

// A ski-jumping hill standing on `foot` (the take-off's x and the out-run's height), `size` times
// the normal one: the in-run on its tower, the table in the accent, the landing slope with its
// shade under the knoll, and the flat out-run to the right edge.
void Hill(FlatPainter& p, Vec2 foot, float size) {
    const auto at = [&](float x, float y) { return foot + Vec2(x, y) * size; };
    const Vec2 table = at(0, 150);
    const std::vector<Vec2> profile{at(8, 146), at(60, 120), at(130, 62), at(190, 18), at(250, 0)};
    std::vector<Vec2> body = profile;
    body.insert(body.end(), {at(270, -40), at(-90, -40), at(-40, 70), at(-10, 140)});
    p.Polygon(body, Snow);
    // The slope's face in shade under its edge line.
    std::vector<Vec2> face = profile;
    for (auto point = profile.rbegin(); point != profile.rend(); ++point) face.push_back(*point - Vec2(6, 22) * size);
    p.Polygon(face, SnowShade);
    p.Bar(at(-100, 0), at(-100, 250), 9 * size, Steel);
    p.Bar(at(-60, 0), at(-60, 212), 7 * size, Steel);
    p.Bar(at(-112, 262), at(-6, 158), 12 * size, Steel);
    p.Bar(at(-110, 264), at(-8, 160), 5 * size, Snow);
    p.Bar(at(-14, 158), table + Vec2(2, 2) * size, 8 * size, Accent);
}

void Ground(FlatPainter& p, float level, Rgb colour = Snow) {
    p.Polygon({{0, 0}, {float(Width), 0}, {float(Width), level}, {0, level}}, colour);
}

// A tree of three stacked cones, `height` tall from its foot.
void Tree(FlatPainter& p, Vec2 foot, float height, Rgb colour = Pine) {
    for (int tier = 0; tier < 3; ++tier) {
        const float base = foot.y + height * (0.12f + 0.25f * tier), half = height * (0.34f - 0.07f * tier);
        p.Polygon({{foot.x - half, base}, {foot.x + half, base}, {foot.x, base + height * 0.42f}}, colour);
    }
    p.Bar(foot, foot + Vec2(0, height * 0.14f), height * 0.08f, Steel);
}

void Forest(FlatPainter& p, float from, float to, float ground, float height) {
    int n = 0;
    for (float x = from; x <= to; x += height * 0.45f, ++n)
        Tree(p, {x, ground - (n % 2) * 3.0f}, height * (n % 3 == 1 ? 0.8f : 1.0f), n % 2 ? PineLight : Pine);
}

// A jumper in flight seen from the side, skis in their V, heading to the right.
void Jumper(FlatPainter& p, Vec2 at, float size, Rgb suit = Steel) {
    const auto to = [&](float x, float y) { return at + Vec2(x, y) * size; };
    p.Bar(to(-26, -6), to(30, 6), 3 * size, Steel);
    p.Bar(to(-26, -10), to(30, -18), 3 * size, Steel);
    p.Bar(to(-14, -2), to(12, 8), 8 * size, suit);
    p.Disc(to(17, 11), 4.5f * size, suit);
}

void Flag(FlatPainter& p, Vec2 foot, float height, Rgb top, Rgb bottom) {
    p.Bar(foot, foot + Vec2(0, height), 3, Steel);
    const Vec2 corner = foot + Vec2(1.5f, height);
    p.Polygon({corner, corner + Vec2(36, 0), corner + Vec2(36, -12), corner + Vec2(0, -12)}, top);
    p.Polygon({corner + Vec2(0, -12), corner + Vec2(36, -12), corner + Vec2(36, -24), corner + Vec2(0, -24)}, bottom);
}

// A cup on its foot: the bowl, two handles and the stem.
void Cup(FlatPainter& p, Vec2 foot, float size) {
    const auto at = [&](float x, float y) { return foot + Vec2(x, y) * size; };
    p.Polygon({at(-22, 0), at(22, 0), at(16, 10), at(-16, 10)}, GoldShade);
    p.Bar(at(0, 10), at(0, 34), 8 * size, Gold);
    p.Disc(at(-26, 62), 10 * size, GoldShade);
    p.Disc(at(26, 62), 10 * size, GoldShade);
    p.Disc(at(-26, 62), 5 * size, Day.low);
    p.Disc(at(26, 62), 5 * size, Day.low);
    p.Polygon({at(-30, 80), at(30, 80), at(22, 48), at(10, 34), at(-10, 34), at(-22, 48)}, Gold);
    p.Polygon({at(-30, 80), at(-16, 80), at(-12, 46), at(-22, 48)}, GoldShade);
}

void Star(FlatPainter& p, Vec2 centre, float radius, Rgb colour) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = 1.5708f + i * 3.14159f / 5, r = i % 2 ? radius * 0.45f : radius;
        points.push_back(centre + r * Vec2(std::cos(angle), std::sin(angle)));
    }
    p.Polygon(points, colour);
}

void Cloud(FlatPainter& p, Vec2 centre, float size, Rgb colour) {
    p.Disc(centre + Vec2(-22, 0) * size, 18 * size, colour);
    p.Disc(centre + Vec2(4, 10) * size, 26 * size, colour);
    p.Disc(centre + Vec2(30, -2) * size, 17 * size, colour);
    p.Polygon({centre + Vec2(-22, -18) * size, centre + Vec2(30, -18) * size, centre + Vec2(30, 0) * size,
               centre + Vec2(-22, 0) * size},
              colour);
}

void Training(FlatPainter& p) {
    p.Gradient(Day.low, Day.high);
    Forest(p, 10, 470, 40, 44);
    Hill(p, {190, 40}, 1);
    Ground(p, 40);
    Jumper(p, {300, 160}, 1.4f);
}

void Tournament(FlatPainter& p) {
    p.Gradient(Day.low, Day.high);
    Forest(p, 250, 470, 40, 40);
    Hill(p, {170, 40}, 1);
    Ground(p, 40);
    const Rgb colours[][2] = {{Red, Snow}, {Blue, Gold}, {Snow, Red}, {Accent, Steel}, {Gold, Blue}};
    for (int i = 0; i < 5; ++i) Flag(p, {258 + 42.0f * i, 40}, 92, colours[i][0], colours[i][1]);
    Jumper(p, {270, 190}, 1.2f);
}

void Season(FlatPainter& p) {
    p.Gradient(Day.low, Day.high);
    Hill(p, {130, 40}, 0.55f);
    Hill(p, {260, 40}, 0.8f);
    Hill(p, {400, 40}, 1.1f);
    Ground(p, 40);
    Forest(p, 0, 480, 40, 26);
}

void Challenge(FlatPainter& p) {
    p.Gradient(Dusk.low, Dusk.high);
    Hill(p, {170, 40}, 1);
    Ground(p, 40);
    Forest(p, 300, 470, 40, 40);
    p.Polygon({{352, 236}, {372, 236}, {394, 186}, {374, 186}}, Red);
    p.Polygon({{392, 236}, {412, 236}, {390, 186}, {370, 186}}, Blue);
    p.Disc({382, 166}, 34, GoldShade);
    p.Disc({382, 166}, 27, Gold);
    Star(p, {382, 166}, 18, GoldShade);
}

void Creator(FlatPainter& p) {
    const Rgb paper{0.16f, 0.30f, 0.52f}, line{0.30f, 0.46f, 0.68f};
    p.Gradient(paper, paper * 1.15f);
    for (float x = 0; x <= Width; x += 32) p.Bar({x, 0}, {x, float(Height)}, 1.5f, line);
    for (float y = 0; y <= Height; y += 32) p.Bar({0, y}, {float(Width), y}, 1.5f, line);
    const std::vector<Vec2> profile{{40, 268}, {150, 178}, {186, 172}, {250, 140}, {330, 76}, {400, 52}, {460, 50}};
    for (size_t i = 1; i < profile.size(); ++i) p.Bar(profile[i - 1], profile[i], 5, Snow);
    p.Bar({250, 140}, {206, 176}, 2.5f, Accent);
    p.Bar({250, 140}, {294, 104}, 2.5f, Accent);
    for (Vec2 point : profile) p.Disc(point, 8, Accent);
    p.Disc({206, 176}, 6, Snow);
    p.Disc({294, 104}, 6, Snow);
}

void Duel(FlatPainter& p) {
    p.Gradient(Day.low, Day.high);
    Forest(p, 10, 470, 40, 36);
    Hill(p, {150, 40}, 0.9f);
    Ground(p, 40);
    Jumper(p, {280, 196}, 1.3f, Red);
    Jumper(p, {336, 150}, 1.3f, Blue);
}

void WorldCup(FlatPainter& p) {
    p.Gradient(Day.low, Day.high);
    p.Disc({240, 176}, 96, Rgb(0.62f, 0.80f, 0.96f));
    for (float y : {130.0f, 176.0f, 222.0f}) p.Bar({150, y}, {330, y}, 3, Day.low);
    p.Bar({240, 82}, {240, 270}, 3, Day.low);
    Ground(p, 52, SnowShade);
    p.Polygon({{180, 52}, {300, 52}, {290, 72}, {190, 72}}, Snow);
    Cup(p, {240, 72}, 1.9f);
    Forest(p, 10, 140, 52, 46);
    Forest(p, 350, 470, 52, 46);
}

void OnlineHills(FlatPainter& p) {
    p.Gradient(Day.low, Day.high);
    Hill(p, {150, 40}, 0.7f);
    Hill(p, {330, 40}, 0.95f);
    Ground(p, 40);
    Forest(p, 0, 480, 40, 24);
    Cloud(p, {232, 246}, 1.6f, Snow);
    p.Bar({240, 262}, {240, 214}, 12, Accent);
    p.Polygon({{220, 220}, {260, 220}, {240, 196}}, Accent);
}

void DefaultTile(FlatPainter& p) {
    p.Gradient(Day.low, Day.high);
    Forest(p, 250, 470, 40, 40);
    Hill(p, {180, 40}, 1);
    Ground(p, 40);
    Star(p, {380, 200}, 40, Accent);
}

void CupTile(FlatPainter& p) {
    p.Gradient(Dusk.low, Dusk.high);
    Ground(p, 46, SnowShade);
    p.Polygon({{160, 46}, {320, 46}, {320, 76}, {160, 76}}, Snow);
    p.Polygon({{110, 46}, {160, 46}, {160, 64}, {110, 64}}, Snow);
    p.Polygon({{320, 46}, {370, 46}, {370, 58}, {320, 58}}, Snow);
    Cup(p, {240, 76}, 2.2f);
    Forest(p, 0, 90, 46, 50);
    Forest(p, 390, 480, 46, 50);
}

void NightTile(FlatPainter& p) {
    p.Gradient(Night.low, Night.high);
    p.Disc({400, 262}, 24, Rgb(0.96f, 0.95f, 0.86f));
    p.Disc({412, 270}, 22, Night.high);
    for (Vec2 star : {Vec2(60, 290), Vec2(130, 270), Vec2(250, 300), Vec2(330, 286), Vec2(450, 230)})
        p.Disc(star, 2.5f, Snow);
    Forest(p, 10, 470, 40, 44);
    Hill(p, {190, 40}, 1);
    Ground(p, 40);
    // The floodlights' glow over the landing slope.
    p.Polygon({{310, 250}, {322, 250}, {420, 40}, {230, 40}}, Rgb(1.0f, 0.96f, 0.76f), 0.28f);
    p.Bar({316, 40}, {316, 250}, 5, Steel);
    p.Disc({316, 252}, 9, Rgb(1.0f, 0.96f, 0.76f));
}

void FlyingTile(FlatPainter& p) {
    p.Gradient(Day.low, Day.high);
    Cloud(p, {90, 262}, 1.0f, Snow);
    Cloud(p, {390, 280}, 0.8f, Snow);
    Hill(p, {110, 30}, 1.35f);
    Ground(p, 30);
    Forest(p, 330, 480, 30, 30);
    Jumper(p, {300, 200}, 1.6f);
}

void TeamTile(FlatPainter& p) {
    p.Gradient(Day.low, Day.high);
    Forest(p, 10, 200, 40, 42);
    Hill(p, {150, 40}, 0.9f);
    Ground(p, 40);
    const Rgb colours[][2] = {{Red, Snow}, {Blue, Gold}, {Accent, Steel}, {Gold, Red}};
    for (int i = 0; i < 4; ++i) Jumper(p, {250 + 50.0f * i, 230 - 34.0f * i}, 0.9f, colours[i][0]);
    for (int i = 0; i < 4; ++i) Flag(p, {270 + 48.0f * i, 40}, 70, colours[i][0], colours[i][1]);
}

void SnowTile(FlatPainter& p) {
    p.Gradient(Rgb(0.82f, 0.86f, 0.92f), Rgb(0.60f, 0.66f, 0.76f));
    Forest(p, 10, 470, 40, 44);
    Hill(p, {190, 40}, 1);
    Ground(p, 40);
    // Flakes on a fixed lattice, shifted row by row so they do not line up.
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 12; ++column)
            p.Disc({column * 40.0f + (row * 17) % 40 + 8, row * 34.0f + (column * 11) % 30 + 20}, 3, Snow, 0.9f);
}

struct Picture {
    const char* resource;
    void (*paint)(FlatPainter&);
};

const Picture Pictures[] = {
    {"HomeCards/Training", Training},   {"HomeCards/Tournament", Tournament},   {"HomeCards/Season", Season},
    {"HomeCards/Challenge", Challenge}, {"HomeCards/Creator", Creator},         {"HomeCards/Duel", Duel},
    {"HomeCards/WorldCup", WorldCup},   {"HomeCards/OnlineHills", OnlineHills}, {"HomeTiles/default", DefaultTile},
    {"HomeTiles/cup", CupTile},         {"HomeTiles/night", NightTile},         {"HomeTiles/flying", FlyingTile},
    {"HomeTiles/team", TeamTile},       {"HomeTiles/snow", SnowTile},
};

int Run(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: skijump-tool make-home-pictures OUTDIR\n");
        return 2;
    }
    for (const Picture& picture : Pictures) {
        FlatPainter painter(Width, Height);
        picture.paint(painter);
        const std::filesystem::path path = std::filesystem::path(args[0]) / (std::string(picture.resource) + ".png");
        std::filesystem::create_directories(path.parent_path());
        if (!WritePng(painter.Picture(), path)) {
            std::fprintf(stderr, "make-home-pictures: cannot write %s\n", path.string().c_str());
            return 1;
        }
    }
    std::printf("make-home-pictures: %zu pictures under %s\n", std::size(Pictures), args[0].c_str());
    return 0;
}

}  // namespace

ToolCommand MakeHomePicturesCommand() { return {"make-home-pictures", "make-home-pictures OUTDIR", Run}; }
