// Area ui/navigation: buttons wired by the names of their scene objects, and where they lead.
// ButtonListener: wires the button of its own scene object by the object's name when it starts: a
// click sound, then the actions of that name's row, in order. Buttons of every scene (back, home,
// the menu entries, links, account and season-list tools) carry no wiring of their own; a name
// outside the table leaves the button with its template's actions only.
#pragma once

#include "engine/core/component.h"
#include "presentation/sound/jukebox.h"

#include <string_view>

class GameObject;

class ButtonListener : public Component {
public:
    // The two lines of the account-reset question and the word that confirms it.
    static constexpr const char* DeleteAccountText =
        "THIS WILL ERASE ALL DATA STORED ON THIS DEVICE, INCLUDING COINS, RECORDS, UNLOCKED LEVELS, HILLS "
        "ETC.\nTO CONFIRM, ENTER \"DELETE\" INTO THE INPUT FIELD. THIS WILL ALSO CLOSE THE GAME.";
    static constexpr const char* DeleteAccountWord = "DELETE";

    void Start() override;

    void AddSound(SoundsLibrary sound);
    // Adds one more sound action to the first button on `toObj` or below it; it never removes any.
    static void AddSound(SoundsLibrary sound, GameObject* toObj);
    // Whether the table knows the name (exactly: case, spaces and parentheses count).
    static bool IsNamed(std::string_view name);
};
