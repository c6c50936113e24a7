// CustomWindowManager: the window of a fixed kind ("CanvasCustomWindow"): the profile view, the
// colour picker or a help image. Its creator sets the kind in the same frame; the window shows
// the parts of that kind when it starts.
#pragma once

#include "ui/windows/custom_window.h"

enum class CustomWindowType { PROFILE_VIEW = 0, COLOR_PICKER = 1, IMAGE = 2 };

class CustomWindowManager : public CustomWindow {
public:
    static constexpr const char* TemplatePath = "CanvasCustomWindow";
    static constexpr const char* PickerName = "ColorPicker";

    CustomWindowType type = CustomWindowType::PROFILE_VIEW;

    void Start() override;
    void SetWindowType(CustomWindowType _type);

protected:
    void LogRun(bool ok, const char* error) override;

private:
    void SetScale();
};
