/*
 * Builds the controller data from JSON text, and gives back nothing at all, not part of a
 * controller, when a check on the text fails. Load reads the resource and hands its text to Parse,
 * which takes the parameters first and then the layers one by one. Within a layer the states come
 * before the transitions, because a transition's target is looked up among the states already
 * stored. Text and Number answer a missing field and one of the wrong JSON type alike, with an
 * empty string or nothing, and Parse then picks a default or gives up.
 */
#include "engine/anim/animator_controller.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

#include <nlohmann/json.hpp>

namespace {

std::string Text(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<float> Number(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return std::nullopt;
    return it->get<float>();
}

}  // namespace

// A linear scan, so the first of two states with the same name wins. The pointer goes into the
// `states` vector and dies when that vector grows or is destroyed.
const AnimatorState* AnimatorLayer::FindState(std::string_view stateName) const {
    for (const AnimatorState& state : states)
        if (state.name == stateName) return &state;
    return nullptr;
}

std::optional<AnimatorController> AnimatorController::Parse(std::string_view text) {
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // tested below.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    AnimatorController controller;
    // Shared by all layers of this parse, so states naming the same path hold one clip and the
    // file is loaded once. A null entry is tried again by the next state that names it.
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
    if (auto params = doc.find("parameters"); params != doc.end()) {
        if (!params->is_array()) return std::nullopt;
        for (const auto& p : *params) {
            if (!p.is_object()) return std::nullopt;
            AnimatorParameter parameter;
            parameter.name = Text(p, "name");
            std::string type = Text(p, "type");
            if (parameter.name.empty()) return std::nullopt;
            // A parameter without a type is a bool, while an unknown type rejects the whole text.
            if (type == "bool" || type.empty())
                parameter.type = AnimatorParameterType::BOOL;
            else if (type == "float")
                parameter.type = AnimatorParameterType::FLOAT;
            else if (type == "trigger")
                parameter.type = AnimatorParameterType::TRIGGER;
            else
                return std::nullopt;
            // Stored as a float whatever the type: true becomes 1, 0.5 stays 0.5, and a string or
            // null counts as 0.
            if (auto d = p.find("default"); d != p.end())
                parameter.defaultValue = d->is_boolean()  ? (d->get<bool>() ? 1.0f : 0.0f)
                                         : d->is_number() ? d->get<float>()
                                                          : 0.0f;
            controller.parameters.push_back(parameter);
        }
    }
    // Unlike the parameters, the layers must be present, though the array may be empty.
    auto layers = doc.find("layers");
    if (layers == doc.end() || !layers->is_array()) return std::nullopt;
    for (const auto& l : *layers) {
        if (!l.is_object()) return std::nullopt;
        AnimatorLayer layer;
        layer.name = Text(l, "name");
        layer.weight = Number(l, "weight").value_or(1.0f);
        layer.defaultState = Text(l, "default");
        if (auto states = l.find("states"); states != l.end() && states->is_array()) {
            for (const auto& s : *states) {
                AnimatorState state;
                state.name = Text(s, "name");
                if (state.name.empty()) return std::nullopt;
                state.speed = Number(s, "speed").value_or(1.0f);
                if (std::string path = Text(s, "clip"); !path.empty()) {
                    auto& clip = clips[path];
                    if (!clip) clip = AnimationClip::Load(path);
                    state.clip = clip;
                }
                layer.states.push_back(std::move(state));
            }
        }
        if (auto transitions = l.find("transitions"); transitions != l.end() && transitions->is_array()) {
            for (const auto& t : *transitions) {
                AnimatorTransition transition;
                transition.from = Text(t, "from");
                transition.to = Text(t, "to");
                // Only the target is checked. `from` may be empty, which stands for any state.
                if (!layer.FindState(transition.to)) return std::nullopt;
                // Kept optional, so that no exit time stays distinct from an exit time of 0.
                transition.exitTime = Number(t, "exitTime");
                transition.duration = Number(t, "duration").value_or(0.0f);
                if (auto conditions = t.find("conditions"); conditions != t.end() && conditions->is_array()) {
                    for (const auto& c : *conditions) {
                        AnimatorCondition condition;
                        condition.parameter = Text(c, "parameter");
                        std::string mode = Text(c, "mode");
                        if (mode == "if" || mode.empty())
                            condition.mode = AnimatorConditionMode::IF;
                        else if (mode == "ifNot")
                            condition.mode = AnimatorConditionMode::IF_NOT;
                        else if (mode == "greater")
                            condition.mode = AnimatorConditionMode::GREATER;
                        else if (mode == "less")
                            condition.mode = AnimatorConditionMode::LESS;
                        else
                            return std::nullopt;
                        condition.threshold = Number(c, "threshold").value_or(0.0f);
                        transition.conditions.push_back(condition);
                    }
                }
                layer.transitions.push_back(std::move(transition));
            }
        }
        controller.layers.push_back(std::move(layer));
    }
    return controller;
}

// Nothing is cached here: each successful call parses again and returns a controller of its own.
// Unreadable and unparsable resources end in the same warning and null.
std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view resourcePath) {
    auto text = Resources::ReadText(resourcePath);
    std::optional<AnimatorController> controller = text ? Parse(*text) : std::nullopt;
    if (!controller) {
        Log::Warning("ANIMATOR CONTROLLER NOT LOADED: " + std::string(resourcePath));
        return nullptr;
    }
    return std::make_shared<const AnimatorController>(std::move(*controller));
}
