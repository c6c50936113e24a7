// CommonFunctions: the shared number, text and random helpers that every subsystem calls:
// clamping and the rounding rules of distances (half metres, 0.01 m) and judges' notes, the
// cleaning of texts that players type or the server sends, and the process-wide unseeded
// random draws of the competitions (computer distances, notes, weather).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CommonFunctions {
public:
    enum class StringCleanType { ASCII = 0, ONLY_CUT_SPECIAL = 1 };

    // Below `min` gives `min`, then above `max` gives `max` (so with min > max the result is max).
    static float Clamp(float value, float min, float max);
    // Truncated toward zero to a multiple of 0.5; with `halves_round` the nearest multiple, a
    // quarter point going to the whole number.
    static float Round05(float val, bool halves_round = false);
    // Truncated toward zero to one or two decimals, the product formed in single precision.
    static float Round01(float val);
    static float Round001(float val);

    static std::string CleanString(std::string_view input_string,
                                   StringCleanType type = StringCleanType::ONLY_CUT_SPECIAL);
    // The first `maxLength` characters (code points) of a longer text; throws for a negative length.
    static std::string NormalizeLength(std::string_view str, int maxLength);
    // The text without its last three characters, read as an integer ("1234.56" gives 1234);
    // throws std::invalid_argument when that is not possible.
    static int ConvertRatingString(std::string_view value);
    // A decimal with "," as its point (then with "."), rounded half to even; else a plain integer;
    // throws std::invalid_argument when nothing reads.
    static int ConvertStringValue(std::string_view value);

    // Draws from the process-wide generator, seeded once from system entropy.
    static float RandomRange(float min, float max);
    // Restarts the process-wide generator from a seed, so that a scripted run draws the same
    // winds and postures every time (tests, the tools); the seeds of the game's other sources
    // restart with it.
    static void SeedRandom(int seed);
    // The seed of one of the game's own generators, drawn when it is first used: after a
    // SeedRandom, a run that starts its generators in the same order seeds them alike. It comes
    // from a stream apart from the draws, so taking it moves no RandomRange.
    static uint32_t SourceSeed();
    // How many SeedRandom calls the process has made: a generator seeded under an older count
    // takes a new seed (SeededSource).
    static int Seedings();
    // Skewed draws between the two values, most often near `often`: the span scaled by r^4 or r^3.
    static float RandomRangeExpQuad(float often, float rare);
    static float RandomRangeExpSquare(float often, float rare);
};
