#include "hill/build/indicator_manager.h"

#include "engine/core/game_object.h"

void IndicatorManager::Awake() {
    const GameObject& post = GetGameObject();
    bot = post.FindChild("indicator/bot");
    topCylinder = post.FindChild("indicator/topC");
    topSquare = post.FindChild("indicator/topS");
    topSquareRot = post.FindChild("indicator/topS45");
}

void IndicatorManager::PickIndicator(Type type) {
    for (const Ref<GameObject>& part : {bot, topCylinder, topSquare, topSquareRot}) {
        if (part) part->SetActive(false);
    }
    auto show = [](const Ref<GameObject>& part) {
        if (part) part->SetActive(true);
    };
    switch (type) {
    case Type::ORIGINAL:
        show(bot);
        show(topCylinder);
        break;
    case Type::ORIGINAL_F: show(topCylinder); break;
    case Type::SQUARE:
        show(bot);
        show(topSquare);
        break;
    case Type::SQUARE_F: show(topSquare); break;
    case Type::SQUARE_ROT:
        show(bot);
        show(topSquareRot);
        break;
    case Type::SQUARE_ROT_F: show(topSquareRot); break;
    }
}
