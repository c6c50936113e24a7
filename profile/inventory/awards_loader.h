// Area profile/inventory: the player's inventory and trophies from the stored inventory, and their screen.
// AwardsLoader: the stored trophy pictures of custom tournaments (PNG as Base64 text, by CT-code,
// place and picture number) and the owner of each CT-code. The inventory cards and trophy slots
// show the pictures; a picture missing or too short to be one shows nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class Texture;

class AwardsLoader {
public:
    static std::string GetKey(std::string_view code, int place, int id);
    static std::string GetKey(std::string_view code);
    static void Save(std::string_view code, std::string_view userId);
    static void Save(std::string_view picture, std::string_view code, int place, int id);
    static bool CheckUID(std::string_view code);
    static std::string Load(std::string_view code, int place, int id);
    // Place and picture number as decimal texts, 0 when they are not numbers.
    static std::shared_ptr<Texture> LoadSprite(std::string_view code, std::string_view place, std::string_view id);
    static std::shared_ptr<Texture> LoadSprite(std::string_view code, int place, int id);
};
