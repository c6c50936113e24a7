// HillCreatorClipboard: the creator's one-slot clipboard for the decorative elements of a hill
// (side shapes, fences, stairs), so that one element can take the settings of another, also on
// another hill or venue. The slot holds the element's text in the hill file's XML form, a snapshot
// taken at the copy; it lives as long as the process and is not the system's clipboard. The copy
// and paste buttons of the element panels reach it through ClipboardElements.
#pragma once

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "hill/file/custom_xml_serialization.h"
#include "hill/records/fence_properties.h"
#include "hill/records/side_shape_properties.h"
#include "hill/records/stairs_properties.h"

#include <string>
#include <string_view>
#include <type_traits>

class HillCreatorClipboard : public Component {
public:
    enum class SlotType { NONE = 0, SideShapeProperties, FenceProperties, StairsProperties };

    static constexpr const char* Copied = "COPIED TO CLIPBOARD!";
    static constexpr const char* CannotCopy = "THIS ELEMENT CANNOT BE COPIED";
    static constexpr const char* Mismatch = "ERROR - COPIED DATA DOES NOT MATCH";
    static constexpr const char* Pasted = "PASTED DATA!";
    static constexpr const char* EmptySlot = "NULL IN SLOT";

    static inline std::string slot;
    static inline SlotType slotType = SlotType::NONE;

    template <typename T>
    static constexpr SlotType KindOf() {
        if constexpr (std::is_same_v<T, ::SideShapeProperties>)
            return SlotType::SideShapeProperties;
        else if constexpr (std::is_same_v<T, ::FenceProperties>)
            return SlotType::FenceProperties;
        else if constexpr (std::is_same_v<T, ::StairsProperties>)
            return SlotType::StairsProperties;
        else
            return SlotType::NONE;
    }
    static std::string_view KindName(SlotType kind);

    // Empties the slot, then holds `obj` when it is one of the three kinds. The player is told
    // which of the two happened: a kind the clipboard cannot hold is never reported as copied.
    template <typename T>
    static void CopyToClipboard(const T& obj) {
        slot.clear();
        slotType = SlotType::NONE;
        constexpr SlotType kind = KindOf<T>();
        if constexpr (kind != SlotType::NONE) {
            slot = CustomXmlSerialization::SerializeObject(obj);
            slotType = kind;
        }
        Tell(kind != SlotType::NONE ? Copied : CannotCopy);
    }

    // Replaces `link` with a new record read from the slot when the kinds match exactly; true when
    // it did. Members the XML form does not carry take the record's defaults.
    template <typename T>
    static bool PasteFromClipboard(T& link) {
        if (slotType == SlotType::NONE) Log::Info(EmptySlot);
        constexpr SlotType kind = KindOf<T>();
        if (kind == SlotType::NONE || kind != slotType) return RefusePaste(kind);
        if constexpr (kind != SlotType::NONE) {
            try {
                link = CustomXmlSerialization::DeserializeObject<T>(slot);
            } catch (const HillFileError& error) {
                Log::Error(error.what());
                return RefusePaste(kind);
            }
        }
        Tell(Pasted);
        return true;
    }

    // Empty, as at program start.
    static void Reset();

private:
    static void Tell(std::string_view text);
    static bool RefusePaste(SlotType elementKind);
};
