// skijump-tool make-backgrounds OUTDIR: paints the parallax background's layer pictures from a
// fixed seed and writes them as PNG files under OUTDIR (the game's data folder) by their resource
// paths: the shared sky "Backgrounds/0/0.Layer0" and, for every art type, one picture per layer
// "Backgrounds/T/T.LayerK". tools/backgrounds/generate runs this; the files are kept in git.
//
// Each picture is a white silhouette on transparency (the game tints it with the layer's colour):
// far layers are mountain ranges, middle ones rolling hills, the nearest forested ridges. The
// ridge line starts and ends level, so copies laid side by side with every second one flipped
// join without a seam or a kink.
#include "app/tool/tool_commands.h"
#include "engine/render/image.h"
#include "presentation/parallax/parallax_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr uint32_t Seed = 1907;
constexpr int Width = 512;
constexpr int Height = 256;
constexpr float Pi = 3.14159265f;

enum class Shape { MOUNTAINS, HILLS, FOREST };

// Heights in pixels from the bottom, one per column.
using Ridge = std::vector<float>;

float Smooth(float t) { return t * t * (3 - 2 * t); }

// Pulls both ends towards their mean level over the outer eighth, flat at the very edge.
void LevelEnds(Ridge& ridge) {
    const int n = static_cast<int>(ridge.size());
    const int span = n / 8;
    const float level = (ridge.front() + ridge.back()) / 2;
    for (int i = 0; i < span; ++i) {
        const float keep = Smooth(static_cast<float>(i) / span);
        ridge[i] = level + (ridge[i] - level) * keep;
        ridge[n - 1 - i] = level + (ridge[n - 1 - i] - level) * keep;
    }
}

Ridge Waves(std::mt19937& random, float base, float amplitude, int octaves, float roughness) {
    std::uniform_real_distribution<float> phase(0, 2 * Pi);
    Ridge ridge(Width, base);
    float a = amplitude;
    for (int o = 0; o < octaves; ++o) {
        const float frequency = static_cast<float>(1 << o) * 1.5f;
        const float p = phase(random), q = phase(random);
        for (int x = 0; x < Width; ++x) {
            const float u = static_cast<float>(x) / Width * 2 * Pi * frequency;
            ridge[x] += a * (0.6f * std::sin(u + p) + 0.4f * std::sin(1.7f * u + q));
        }
        a *= roughness;
    }
    return ridge;
}

// Sharp peaks: the absolute value of the waves folds them into ridges.
Ridge Mountains(std::mt19937& random, float base, float amplitude) {
    Ridge soft = Waves(random, 0, amplitude, 5, 0.55f);
    Ridge ridge(Width);
    for (int x = 0; x < Width; ++x) ridge[x] = base + amplitude - std::abs(soft[x]) * 1.2f;
    return ridge;
}

// Trees as narrow triangles standing on the hill line.
void AddTrees(std::mt19937& random, Ridge& ridge, float treeHeight) {
    std::uniform_real_distribution<float> size(0.6f, 1.2f);
    const Ridge ground = ridge;
    for (int x = 6; x < Width - 6;) {
        const float h = treeHeight * size(random);
        const float halfWidth = h * 0.22f;
        for (int dx = -static_cast<int>(halfWidth); dx <= static_cast<int>(halfWidth); ++dx) {
            const int at = std::clamp(x + dx, 0, Width - 1);
            const float top = ground[x] + h * (1 - std::abs(static_cast<float>(dx)) / halfWidth);
            ridge[at] = std::max(ridge[at], top);
        }
        x += static_cast<int>(halfWidth * size(random) * 1.6f) + 3;
    }
}

Shape ShapeOf(int artType, int layer, int layers) {
    const float depth = static_cast<float>(layer) / static_cast<float>(layers - 1);
    // Art types alternate in how far the forest reaches back.
    const float forestFrom = artType % 3 == 0 ? 0.5f : 0.75f;
    if (depth >= forestFrom) return Shape::FOREST;
    if (layer <= 1 + artType % 2) return Shape::MOUNTAINS;
    return Shape::HILLS;
}

Ridge Paint(std::mt19937& random, Shape shape, float depth) {
    // The ridge runs high in the picture: the nearest band is also drawn flipped and stretched
    // downwards under itself, and its solid part must fill that.
    const float base = Height * (0.74f - 0.1f * depth);
    Ridge ridge;
    switch (shape) {
    case Shape::MOUNTAINS: ridge = Mountains(random, base, Height * 0.12f); break;
    case Shape::HILLS: ridge = Waves(random, base, Height * 0.06f, 3, 0.5f); break;
    case Shape::FOREST:
        ridge = Waves(random, base, Height * 0.05f, 2, 0.5f);
        AddTrees(random, ridge, Height * (0.06f + 0.04f * depth));
        break;
    }
    LevelEnds(ridge);
    return ridge;
}

// Flat white, as the scene is flat-shaded; the edge is smoothed over a pixel and a half.
Image Silhouette(const Ridge& ridge) {
    Image image{Width, Height, std::vector<uint8_t>(static_cast<size_t>(Width) * Height * 4, 255)};
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const float inside = std::clamp((ridge[x] - static_cast<float>(y)) / 1.5f + 0.5f, 0.0f, 1.0f);
            image.rgba[(static_cast<size_t>(y) * Width + x) * 4 + 3] = static_cast<uint8_t>(255 * inside);
        }
    }
    return image;
}

Image Sky() {
    Image image{64, 64, std::vector<uint8_t>(64 * 64 * 4, 255)};
    return image;
}

bool Write(const Image& image, const std::filesystem::path& folder, const std::string& resource) {
    const std::filesystem::path path = folder / (resource + ".png");
    std::filesystem::create_directories(path.parent_path());
    if (WritePng(image, path)) return true;
    std::fprintf(stderr, "make-backgrounds: cannot write %s\n", path.string().c_str());
    return false;
}

int Run(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: skijump-tool make-backgrounds OUTDIR\n");
        return 2;
    }
    const std::filesystem::path folder = args[0];
    if (!Write(Sky(), folder, ParallaxArt::LayerResource(0, 0))) return 1;
    int written = 1;
    for (const int t : ParallaxArt::ArtTypes) {
        const int n = ParallaxArt::LayersNumber(t);
        for (int k = 1; k < n; ++k) {
            std::mt19937 random(Seed + static_cast<uint32_t>(t * 16 + k));
            const float depth = static_cast<float>(k - 1) / static_cast<float>(std::max(n - 2, 1));
            if (!Write(Silhouette(Paint(random, ShapeOf(t, k, n), depth)), folder, ParallaxArt::LayerResource(t, k)))
                return 1;
            ++written;
        }
    }
    std::printf("make-backgrounds: %d pictures under %s\n", written, folder.string().c_str());
    return 0;
}

}  // namespace

ToolCommand MakeBackgroundsCommand() { return {"make-backgrounds", "make-backgrounds OUTDIR", Run}; }
