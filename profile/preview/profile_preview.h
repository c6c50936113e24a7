// Area profile/preview: the profile screen's 3D preview of the jumper and its turning by touch.
// ProfilePreview: the stage of the profile screen's preview: the render camera "RenderCamera",
// which draws into a picture the screen shows, and the posed jumper "Skin" in the profile's
// outfit, in the flight silhouette. The stage stands apart from every scene object on its own
// layer, so that only the preview camera sees it; it goes when the screen that owns it goes.
#pragma once

#include <memory>

class GameObject;
class RenderTexture;

class ProfilePreview {
public:
    static constexpr const char* StageName = "ProfilePreviewStage";
    static constexpr const char* JumperName = "PreviewJumper";
    static constexpr int Layer = 30;
    // The picture's size, as wide as the screen's preview frame is.
    static constexpr int PictureWidth = 992;
    static constexpr int PictureHeight = 560;

    // The stage with its camera and jumper, owned by `screen` (destroyed with it); the camera's
    // picture, for the screen's image. Null when the jumper's model is missing.
    static std::shared_ptr<RenderTexture> Build(GameObject& screen);
};
