/*
 * Builds camera presets, writes them to JSON and reads them back strictly. CAMPresetToJson stores
 * every field under its member name; CAMPresetFromJson passes the same names to a Reader, which
 * notes any failure and is asked once at the end. A new field therefore needs a line in both
 * functions, and JSON saved without that field is then rejected as a whole.
 */
#include "presentation/cameras/cam_preset.h"

// Fields without a parameter keep the defaults from the struct. The projection picks the field of
// view pair: 12 and 5 for an orthographic camera, 100 and 50 for a perspective one. Each
// initialiser reads parameters and constants only, so it does not matter that the members are
// initialised in declaration order.
CAMPreset::CAMPreset(CameraPreset type, std::string name, bool orthographic, Vector3S rot, Vector3S pos, bool follow,
                     bool lookAt, float farPlane, float shadowDistance, bool compensateRotation, bool smooth,
                     std::optional<Vector3S> positionToSet)
    : preset_type(type),
      isOrtographic(orthographic),
      rot(rot),
      pos(pos),
      farPlane(farPlane),
      follow(follow),
      lookAt(lookAt),
      compensateRotation(compensateRotation),
      smooth(smooth),
      positionToSet(positionToSet),
      shadowDistance(shadowDistance),
      name(std::move(name)),
      fov_default_port(orthographic ? defOrtoPort : defPerspPort),
      fov_default_land(orthographic ? defOrtoLand : defPerspLand) {}

// One component that differs from Unset is enough, so {Unset, 0, Unset} counts as an offset. The
// exact comparison works because Unset is assigned as a constant, not calculated.
bool CAMPreset::HasSlopeBreakPointOffset() const {
    const Vector3S& o = SetOnSlopeBreakPointOffset;
    return o.x != Unset || o.y != Unset || o.z != Unset;
}

namespace {

Json VectorJson(const Vector3S& v) { return Json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

// Accepts whole numbers as well as fractions and ignores extra members, but all three axes must be
// there.
std::optional<Vector3S> ReadVector(const Json& v) {
    if (!v.is_object()) return std::nullopt;
    // The presence check comes first because operator[] on a const Json must not be used with a
    // missing key.
    for (const char* axis : {"x", "y", "z"})
        if (!v.contains(axis) || !v[axis].is_number()) return std::nullopt;
    return Vector3S(v["x"].get<float>(), v["y"].get<float>(), v["z"].get<float>());
}

// Reads members by name, remembering whether any was missing or of the wrong kind.
class Reader {
public:
    // Only a reference is kept, so the JSON has to outlive the reader.
    explicit Reader(const Json& json) : json(json) {}
    // Starts true and is never set back to true after a failure, so one check after the last read
    // covers them all.
    bool ok() const { return good; }

    void Read(const char* key, bool& out) { ReadAs(key, out, &Json::is_boolean); }
    // Takes whole numbers too, so a stored 3 is a valid float, while the int overload below
    // refuses 3.0.
    void Read(const char* key, float& out) { ReadAs(key, out, &Json::is_number); }
    void Read(const char* key, int& out) { ReadAs(key, out, &Json::is_number_integer); }
    void Read(const char* key, std::string& out) { ReadAs(key, out, &Json::is_string); }
    void Read(const char* key, Vector3S& out) {
        const Json* v = Member(key);
        std::optional<Vector3S> read = v ? ReadVector(*v) : std::nullopt;
        if (read)
            out = *read;
        else
            good = false;
    }
    // Null means no position, but the key itself must be present: a missing one falls through to
    // the vector overload, which records the failure. That overload is chosen because emplace
    // returns a plain Vector3S to read into.
    void Read(const char* key, std::optional<Vector3S>& out) {
        const Json* v = Member(key);
        if (v && v->is_null())
            out.reset();
        else
            Read(key, out.emplace());
    }
    // The count is exclusive: with 25 presets, 0 to 24 pass and 25 fails. The check keeps a number
    // without an enumerator out of the enum.
    template <typename Enum>
    void ReadEnum(const char* key, Enum& out, int count) {
        // If the read fails, this 0 passes the range check and is assigned, but the failure is
        // already recorded.
        int value = 0;
        Read(key, value);
        if (value < 0 || value >= count)
            good = false;
        else
            out = static_cast<Enum>(value);
    }
    void Read(const char* key, std::vector<CameraControllerProperty>& out) {
        const Json* v = Member(key);
        if (!v || !v->is_array()) {
            good = false;
            return;
        }
        out.clear();
        for (const Json& item : *v) {
            // The kind is tested first because get<int> would throw on a string. The limit 2 is
            // the last CameraControllerProperty and must grow with that enum.
            if (!item.is_number_integer() || item.get<int>() < 0 || item.get<int>() > 2) {
                good = false;
                return;
            }
            out.push_back(static_cast<CameraControllerProperty>(item.get<int>()));
        }
    }

private:
    // The kind is tested before get, which throws on a mismatch; a bad member thus becomes a
    // recorded failure and leaves the target unchanged.
    template <typename T>
    void ReadAs(const char* key, T& out, bool (Json::*isKind)() const noexcept) {
        const Json* v = Member(key);
        if (v && (v->*isKind)())
            out = v->get<T>();
        else
            good = false;
    }
    // Gives null for a missing key and adds nothing. The pointer leads into the JSON itself, so no
    // value is copied.
    const Json* Member(const char* key) const {
        auto it = json.find(key);
        return it == json.end() ? nullptr : &*it;
    }
    const Json& json;
    bool good = true;
};

}  // namespace

Json CAMPresetToJson(const CAMPreset& p) {
    // Created as an array explicitly: with nothing to block, a plain Json would stay null, and the
    // reader accepts only an array here.
    Json props = Json::array();
    for (CameraControllerProperty prop : p.propsToBlock) props.push_back(static_cast<int>(prop));
    // Enums are stored as their numbers, so renumbering them changes the meaning of saved presets.
    // An absent positionToSet is written as null, not left out, because the reader requires the
    // key.
    return Json{{"preset_type", static_cast<int>(p.preset_type)},
                {"isOrtographic", p.isOrtographic},
                {"rot", VectorJson(p.rot)},
                {"pos", VectorJson(p.pos)},
                {"farPlane", p.farPlane},
                {"follow", p.follow},
                {"lookAt", p.lookAt},
                {"compensateRotation", p.compensateRotation},
                {"smooth", p.smooth},
                {"fovScaling", p.fovScaling},
                {"fovScalingByDistance", p.fovScalingByDistance},
                {"maxFovValue", p.maxFovValue},
                {"positionToSet", p.positionToSet ? VectorJson(*p.positionToSet) : Json(nullptr)},
                {"smoothScaling", VectorJson(p.smoothScaling)},
                {"side", static_cast<int>(p.side)},
                {"shadowDistance", p.shadowDistance},
                {"lookAtOffset", VectorJson(p.lookAtOffset)},
                {"SetOnGivenObject", p.SetOnGivenObject},
                {"GivenObjectName", p.GivenObjectName},
                {"isReversed", p.isReversed},
                {"name", p.name},
                {"flexibility", p.flexibility},
                {"OverrideLookAtWithOffsetPosition", p.OverrideLookAtWithOffsetPosition},
                {"FollowOnTakeOff", p.FollowOnTakeOff},
                {"fov_default_port", p.fov_default_port},
                {"fov_default_land", p.fov_default_land},
                {"SetOnSlopeBreakPointOffset", VectorJson(p.SetOnSlopeBreakPointOffset)},
                {"SwitchXwithZ", p.SwitchXwithZ},
                {"ReverseX", p.ReverseX},
                {"ReverseZ", p.ReverseZ},
                {"compensateRotationDistance", p.compensateRotationDistance},
                {"compensateRotationByVelocity", p.compensateRotationByVelocity},
                {"compensateRotationAngleLerp", p.compensateRotationAngleLerp},
                {"smoothCameraByVelocity", p.smoothCameraByVelocity},
                {"lookAtRotationSet", p.lookAtRotationSet},
                {"propsToBlock", props},
                {"zoom", p.zoom},
                {"ShakerScaleByVelocity", p.ShakerScaleByVelocity},
                {"camTlit", VectorJson(p.camTlit)},
                {"lockTipsPosition", p.lockTipsPosition},
                {"fish_eye", p.fish_eye}};
}

std::optional<CAMPreset> CAMPresetFromJson(const Json& json) {
    // Has to come first, as every read below looks up a member by key.
    if (!json.is_object()) return std::nullopt;
    CAMPreset p;
    Reader r(json);
    r.ReadEnum("preset_type", p.preset_type, CameraPresetCount);
    r.Read("isOrtographic", p.isOrtographic);
    r.Read("rot", p.rot);
    r.Read("pos", p.pos);
    r.Read("farPlane", p.farPlane);
    r.Read("follow", p.follow);
    r.Read("lookAt", p.lookAt);
    r.Read("compensateRotation", p.compensateRotation);
    r.Read("smooth", p.smooth);
    r.Read("fovScaling", p.fovScaling);
    r.Read("fovScalingByDistance", p.fovScalingByDistance);
    r.Read("maxFovValue", p.maxFovValue);
    r.Read("positionToSet", p.positionToSet);
    r.Read("smoothScaling", p.smoothScaling);
    // The count of ParallaxSide values, 0 to 2; it has to be raised when a side is added.
    r.ReadEnum("side", p.side, 3);
    r.Read("shadowDistance", p.shadowDistance);
    r.Read("lookAtOffset", p.lookAtOffset);
    r.Read("SetOnGivenObject", p.SetOnGivenObject);
    r.Read("GivenObjectName", p.GivenObjectName);
    r.Read("isReversed", p.isReversed);
    r.Read("name", p.name);
    r.Read("flexibility", p.flexibility);
    r.Read("OverrideLookAtWithOffsetPosition", p.OverrideLookAtWithOffsetPosition);
    r.Read("FollowOnTakeOff", p.FollowOnTakeOff);
    r.Read("fov_default_port", p.fov_default_port);
    r.Read("fov_default_land", p.fov_default_land);
    // An unset offset is stored as three ordinary numbers equal to Unset, not as null, so it is
    // read like any other vector.
    r.Read("SetOnSlopeBreakPointOffset", p.SetOnSlopeBreakPointOffset);
    r.Read("SwitchXwithZ", p.SwitchXwithZ);
    r.Read("ReverseX", p.ReverseX);
    r.Read("ReverseZ", p.ReverseZ);
    r.Read("compensateRotationDistance", p.compensateRotationDistance);
    r.Read("compensateRotationByVelocity", p.compensateRotationByVelocity);
    r.Read("compensateRotationAngleLerp", p.compensateRotationAngleLerp);
    r.Read("smoothCameraByVelocity", p.smoothCameraByVelocity);
    r.Read("lookAtRotationSet", p.lookAtRotationSet);
    r.Read("propsToBlock", p.propsToBlock);
    r.Read("zoom", p.zoom);
    r.Read("ShakerScaleByVelocity", p.ShakerScaleByVelocity);
    r.Read("camTlit", p.camTlit);
    r.Read("lockTipsPosition", p.lockTipsPosition);
    r.Read("fish_eye", p.fish_eye);
    // A single failed read discards the whole preset, so a caller never gets stored values mixed
    // with defaults.
    if (!r.ok()) return std::nullopt;
    return p;
}
