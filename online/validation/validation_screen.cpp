// What the validation window shows: the outcome screens, their buttons and colours, and the
// connecting animation.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/helpers/invariant_text.h"
#include "online/validation/outcome_screens.h"
#include "online/validation/validation_manager.h"
#include "online/validation/window_layout.h"
#include "presentation/themes/theme_controller.h"

#include <vector>

namespace {

namespace L = ValidationLayout;

// Parts are shown and hidden by scale, 1 or 0, instead of being deactivated, so the state can be
// read back later by IsShown. A null object is skipped.
void SetScale(GameObject* object, float scale) {
    if (object) object->transform.SetLocalScale(glm::vec3(scale));
}

// Scales the whole object that carries the component. A handle whose part is gone does nothing, so
// callers need no checks of their own.
template <typename T>
void SetScale(const Ref<T>& part, float scale) {
    if (T* component = part.Get()) SetScale(&component->GetGameObject(), scale);
}

// Reads the button's own scale only: a button at scale 1 under a holder scaled to 0 still counts
// as shown. Null counts as hidden.
bool IsShown(const Button* button) { return button && button->GetGameObject().transform.LocalScale().x > 0; }

// Changes position and width but keeps the height the template gave, so one call serves both the
// 150-high and the 130-high row. The button must have a RectTransform.
void Place(Button* button, float x, float y, float width) {
    if (!button) return;
    auto* rect = button->GetGameObject().GetComponent<RectTransform>();
    rect->SetAnchoredPosition({x, y});
    rect->SetSizeDelta({width, rect->SizeDelta().y});
}

glm::vec4 Theme(uint32_t packed) { return ColorsLibrary::FromPacked(packed); }

// A secondary button in the theme's element colour: the dark theme's own is too close to its
// black background to show a button's edge.
glm::vec4 SecondaryFill() {
    return Theme(ThemeController::IsDarkModeOn() ? ThemeController::elementsDark : ThemeController::secondaryLight);
}

// The fill and the label are looked up separately, so a button lacking one still gets the other
// coloured. A child named "Text" must carry a Text component.
void Paint(Button* button, bool primary) {
    if (!button) return;
    if (auto* fill = button->GetGameObject().GetComponent<UiImage>())
        fill->SetColor(primary ? Theme(ThemeController::GetGreenColor()) : SecondaryFill());
    // On the accent the label stays dark in both themes; the theme's light text would not read.
    if (GameObject* label = button->GetGameObject().FindChild("Text"))
        label->GetComponent<Text>()->SetColor(primary ? Theme(ThemeController::black)
                                                      : Theme(ThemeController::GetTextColor()));
}

}  // namespace

// Each call first puts the window into one common state, then applies what the outcome's screen
// shows and hides, so button visibility does not depend on the screen before. Visibility has to be
// final before ArrangeUpperRow runs, because that places only the buttons it finds shown.
void ValidationManager::OpenError(int er) {
    Log::Info("VALIDATION OPEN ERR VAL " + ErrorName(er) + "VAL: " + IntToText(ValidationNumber));
    lastMessage = er;
    ShowButton(WindowButton::SKIP, false);
    ShowButton(WindowButton::PLAY_OFFLINE, false);
    SetScale(parts.holder.Get(), 1);
    SetScale(parts.logo, 1);
    SetScale(parts.tit, 1);
    SetScale(parts.desc, 1);
    for (WindowButton button : {WindowButton::RETRY, WindowButton::REPORT, WindowButton::STORE})
        ShowButton(button, true);
    SetScale(parts.anim, 0);
    // Makes every button clickable again, including those this screen goes on to hide.
    for (const Ref<Button>& button : parts.buttons)
        if (button) button->SetInteractable(true);
    // Undoes a pair left by an earlier screen. Retry and store now share one place in the middle,
    // so an unpaired screen has to show just one of them.
    PlaceRetryAndStore(false);

    const OutcomeScreen& screen = OutcomeScreenFor(er);
    // The holder is the parent of the picture, texts, buttons and animation, so scaling it to 0
    // hides them all at once; the steps below still run.
    if (er == PASSED) SetScale(parts.holder.Get(), 0);
    // Hiding comes second, so a button that a screen both shows and hides ends up hidden. One that
    // it names in neither keeps the state set above.
    for (WindowButton button : WindowParts::Order) {
        if (screen.Shows(button)) ShowButton(button, true);
        if (screen.Hides(button)) ShowButton(button, false);
    }
    if (screen.pair) {
        PlaceRetryAndStore(true);
        if (Button* store = parts.ButtonOf(WindowButton::STORE))
            if (GameObject* label = store->GetGameObject().FindChild("Text")) {
                // Beside retry the store button is narrow: its label gets 456 - 2 * 24 = 408 units
                // and shrinks no further than 34.
                auto* text = label->GetComponent<Text>();
                text->SetText(CheckForUpdate);
                text->FitOnOneLine(L::RowButtonWidth - 2 * L::Gap, L::SmallestLabelSize);
            }
    }
    // Play offline is offered only once the player has seen the window try three times.
    if (attemptNumber <= 2) ShowButton(WindowButton::PLAY_OFFLINE, false);
    ArrangeUpperRow();
    // A passed validation leaves the background as it was; every other outcome switches it on and
    // repaints the window in the current theme.
    if (er != PASSED) SetBackgroundColor(false);
    // A screen without a title leaves the previous picture and texts in place.
    if (parts.logo && screen.title) {
        parts.logo->SetSprite(screen.sprite);
        if (Text* title = parts.tit.Get()) {
            // Starts again from full size, since fitting the previous title may have shrunk the
            // font; the new one then shrinks from 64 towards 48 only if it exceeds 936 units.
            title->fontSize = L::TitleSize;
            title->SetText(screen.title);
            title->FitOnOneLine(L::TextWidth, L::SmallestTitleSize);
        }
        if (parts.desc) parts.desc->SetText(screen.description);
    }
    finished = true;
}

// Empties the window but leaves the holder's scale and the background alone. OpenError sets the
// scales again, so the two can be called in turn.
void ValidationManager::CloseError() {
    SetScale(parts.logo, 0);
    SetScale(parts.tit, 0);
    SetScale(parts.desc, 0);
    for (WindowButton button : WindowParts::Order) ShowButton(button, false);
    SetScale(parts.anim, 0);
}

void ValidationManager::ShowButton(WindowButton button, bool shown) {
    if (Button* part = parts.ButtonOf(button)) SetScale(&part->GetGameObject(), shown ? 1.0f : 0.0f);
}

void ValidationManager::PlaceRetryAndStore(bool pair) {
    // Stored before ColorButtons runs at the end, because the store button's colour depends on it.
    storeBesideRetry = pair;
    Button* retry = parts.ButtonOf(WindowButton::RETRY);
    Button* store = parts.ButtonOf(WindowButton::STORE);
    if (pair) {
        // Centres at +240 and -240 with a width of 456 put the inner edges at +12 and -12, which
        // leaves the gap of 24.
        Place(retry, L::PairX, L::PrimaryRowY, L::RowButtonWidth);
        Place(store, -L::PairX, L::PrimaryRowY, L::RowButtonWidth);
    } else {
        Place(retry, 0, L::PrimaryRowY, L::PrimaryWidth);
        Place(store, 0, L::PrimaryRowY, L::PrimaryWidth);
    }
    ColorButtons();
}

// Report, skip and play offline never show three at once: one sits in the middle of its row, two
// side by side, report on the left.
void ValidationManager::ArrangeUpperRow() {
    std::vector<Button*> shown;
    for (WindowButton button : {WindowButton::REPORT, WindowButton::SKIP, WindowButton::PLAY_OFFLINE})
        if (Button* part = parts.ButtonOf(button); IsShown(part)) shown.push_back(part);
    // One button gives 0. Two give -240, and the step of 480 puts the second at +240, the same
    // places as the pair in the row below.
    const float first = shown.size() > 1 ? -L::PairX * static_cast<float>(shown.size() - 1) : 0;
    for (size_t i = 0; i < shown.size(); ++i)
        Place(shown[i], first + 2 * L::PairX * static_cast<float>(i), L::SecondaryRowY, L::RowButtonWidth);
}

void ValidationManager::ColorButtons() {
    for (WindowButton button : WindowParts::Order) {
        // Retry has the accent colour in every layout; the store has it only when it stands alone,
        // so a pair shows a single accent.
        const bool primary = button == WindowButton::RETRY || (button == WindowButton::STORE && !storeBesideRetry);
        Paint(parts.ButtonOf(button), primary);
    }
}

// Transparent only switches the background off and keeps all colours. Otherwise the theme is read
// afresh, so calling this again after a theme change recolours the window.
void ValidationManager::SetBackgroundColor(bool transparent) {
    if (UiImage* background = parts.background.Get()) {
        background->GetGameObject().SetActive(!transparent);
        if (!transparent) background->SetColor(Theme(ThemeController::GetBackgroundColor()));
    }
    if (transparent) return;
    const glm::vec4 text = Theme(ThemeController::GetTextColor());
    if (parts.tit) parts.tit->SetColor(text);
    if (parts.desc) parts.desc->SetColor(text);
    if (parts.logo) parts.logo->SetColor(text);
    ColorButtons();
}

// The fourth argument is ignored: the colour is fully opaque and visibility is left to each part's
// group. The object names must match those the template builds.
void ValidationManager::SetAnimationColor(float r, float g, float b, float) {
    UiAnimator* animator = parts.anim.Get();
    if (!animator) return;
    GameObject* anim = animator->GetGameObject().FindChild("Anim");
    if (!anim) return;
    // In full colour under a group that starts unseen: the animation's own alpha brings them in.
    for (const char* part : {"dot (1)", "dot (2)", "dot (3)", "Text"}) {
        GameObject* object = anim->FindChild(part);
        if (!object) continue;
        if (auto* graphic = object->GetComponent<Graphic>()) graphic->SetColor({r, g, b, 1});
        // Reuses a group from an earlier call, so repeated calls add no second one, but each call
        // sets the alpha back to 0.
        auto* group = object->GetComponent<CanvasGroup>();
        if (!group) group = object->AddComponent<CanvasGroup>();
        group->alpha = 0;
    }
}
