// The "Point" template the creator's profile points are made from: a round sprite of side 1 that
// the point's scale sizes, a 2D box collider over it for the pointer, a label above it and a line
// to the curve's handle, drawn over the other lines.
#pragma once

class GameObject;

struct PointTemplate {
    static constexpr const char* Name = "Point";
    static constexpr const char* LabelObjectName = "Label";
    static constexpr const char* CameraObjectName = "Main Camera";
    // The line's width as a share of the point's size.
    static constexpr float LineWidth = 0.15f;
    // Lines and sprites of the points draw above the hill's other blended objects.
    static constexpr int PointsOnTopOrder = 100;

    // The points' own layer: only the pointer reaches it (the camera's raycaster looks at it alone,
    // so the hill's colliders beneath never take a press) and nothing collides with it, so a test
    // jump passes through the points. Named on first use.
    static constexpr const char* LayerName = "CreatorPoints";
    static int Layer();

    // Registers the template once; later calls keep the first.
    static void Register();
    static GameObject* Build(GameObject* parent);
};
