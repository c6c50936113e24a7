// The clipboard's kind table over the current hill's element lists: what may be pasted where,
// what the player is told, and that a paste is a snapshot of the copy.
#include "creator/clipboard/hill_creator_clipboard.h"
#include "creator/clipboard/clipboard_elements.h"
#include "tests/creator/registry/registry_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

namespace {

using Slot = HillCreatorClipboard::SlotType;

// The index cell of the slope's fence panel; it records what the panel is asked to show.
class IndexCell : public Component, public PropertyValueControl {
public:
    // Left empty: the tests reach the cell through its key and SetFieldValue.
    void AddListener(PropertyKey, bool, CreatorCellsController*, HCMP::HCMProperty, Actions, Actions,
                     Actions) override {}
    // The key names the slope's fence index, so a paste into the in-run's fences is not meant for
    // this cell.
    std::optional<PropertyKey> GetKey() const override {
        return PropertyKey{ItemParentType::SLOPE, ItemType::FENCE_INDEX, 0};
    }
    void SetFieldValue(float value) override { shown.push_back(value); }

    std::vector<float> shown;
};

class ClipboardTest : public RegistryTest {
protected:
    // Sets the same index in all four selectors, so a test can copy from one list and paste into
    // another without choosing per list; nothing checks the range, which the cases with -1 and 99
    // rely on.
    void Select(int index) {
        Hill().inrun.side_shape_index = index;
        Hill().inrun.stairs_index = index;
        Hill().inrun.fence_index = index;
        Hill().slope.fence_index = index;
    }
    // A frame runs first so that the dialog shows the latest message before its label is read.
    std::string Message() {
        Frame();
        return LabelOf("InformationDialog/Objects/Desc");
    }
};

TEST_F(ClipboardTest, TheKindTableDecidesWhatPastesWhere) {
    struct Case {
        SelectedList from;
        SelectedList to;
        bool pastes;
    };
    // Only the exact record kind matches: the in-run's and the slope's fences are one kind.
    const Case cases[] = {
        {SelectedList::INRUN_FENCE, SelectedList::SLOPE_FENCE, true},
        {SelectedList::SLOPE_FENCE, SelectedList::INRUN_FENCE, true},
        {SelectedList::SIDE_SHAPE, SelectedList::SIDE_SHAPE, true},
        {SelectedList::STAIRS, SelectedList::STAIRS, true},
        {SelectedList::SIDE_SHAPE, SelectedList::STAIRS, false},
        {SelectedList::STAIRS, SelectedList::INRUN_FENCE, false},
        {SelectedList::SLOPE_FENCE, SelectedList::SIDE_SHAPE, false},
    };
    for (const Case& c : cases) {
        // The trace number holds both lists, the source in front: from 1 to 2 gives 12.
        SCOPED_TRACE(static_cast<int>(c.from) * 10 + static_cast<int>(c.to));
        Select(1);
        ClipboardElements::CopySelected(c.from);
        // Read before the paste, which puts its own message in the same label.
        EXPECT_EQ(Message(), HillCreatorClipboard::Copied);
        // A different index from the copy's, so a paste within one list still has a separate
        // target.
        Select(2);
        EXPECT_EQ(ClipboardElements::PasteIntoSelected(c.to), c.pastes);
        EXPECT_EQ(Message(), c.pastes ? HillCreatorClipboard::Pasted : HillCreatorClipboard::Mismatch);
    }
}

TEST_F(ClipboardTest, AnInRunFencePastedOnTheSlopeTakesAllItsSettings) {
    FenceProperties& source = Hill().inrun.fences[3];
    source.height_start = 2.25f;
    source.side = 1;
    source.color = ColorS(0.1f, 0.2f, 0.3f, 1);
    Select(3);
    ClipboardElements::CopySelected(SelectedList::INRUN_FENCE);
    Select(5);
    ASSERT_TRUE(ClipboardElements::PasteIntoSelected(SelectedList::SLOPE_FENCE));
    const FenceProperties& pasted = Hill().slope.fences[5];
    // Comparing the serialized text covers the fields not set above as well, without naming them.
    EXPECT_EQ(CustomXmlSerialization::SerializeObject(pasted), CustomXmlSerialization::SerializeObject(source));
}

TEST_F(ClipboardTest, APasteHoldsTheValuesOfTheMomentOfCopying) {
    Hill().inrun.side_shapes[0].side_shapes_depth = 2.5f;
    Select(0);
    ClipboardElements::CopySelected(SelectedList::SIDE_SHAPE);
    // Changes the source after the copy: a slot that merely pointed at the element would paste 7
    // instead of 2.5.
    Hill().inrun.side_shapes[0].side_shapes_depth = 7;
    Select(4);
    ASSERT_TRUE(ClipboardElements::PasteIntoSelected(SelectedList::SIDE_SHAPE));
    EXPECT_EQ(Hill().inrun.side_shapes[4].side_shapes_depth, 2.5f);
    // One copy serves any number of pastes.
    Select(6);
    EXPECT_TRUE(ClipboardElements::PasteIntoSelected(SelectedList::SIDE_SHAPE));
    EXPECT_EQ(Hill().inrun.side_shapes[6].side_shapes_depth, 2.5f);
}

TEST_F(ClipboardTest, AMismatchLeavesTheElementAsItWas) {
    Hill().inrun.side_shapes[0].side = 1;
    Select(0);
    ClipboardElements::CopySelected(SelectedList::SIDE_SHAPE);
    Hill().inrun.stairs[0].height_start = 3.5f;
    // Serialized before the attempt, so a change to any stored field would show in the comparison.
    const std::string before = CustomXmlSerialization::SerializeObject(Hill().inrun.stairs[0]);
    LogCapture log;
    EXPECT_FALSE(ClipboardElements::PasteIntoSelected(SelectedList::STAIRS));
    EXPECT_EQ(CustomXmlSerialization::SerializeObject(Hill().inrun.stairs[0]), before);
    // The log names the copied kind first and the target's second.
    EXPECT_TRUE(log.Contains("CANNOT PASTE: SideShapeProperties TO: StairsProperties"));
}

TEST_F(ClipboardTest, APasteBeforeAnyCopyIsRefused) {
    LogCapture log;
    // The slot is reached without an object, so this test depends on no copy being left in it from
    // earlier.
    Select(0);
    EXPECT_FALSE(ClipboardElements::PasteIntoSelected(SelectedList::INRUN_FENCE));
    EXPECT_EQ(Message(), HillCreatorClipboard::Mismatch);
    EXPECT_TRUE(log.Contains(HillCreatorClipboard::EmptySlot));
    EXPECT_TRUE(log.Contains("CANNOT PASTE: NONE TO: FenceProperties"));
}

// A copy with nothing copyable behind it never claims success, and it empties the slot, so an
// earlier copy is not pasted by mistake afterwards.
TEST_F(ClipboardTest, CopyingWhatCannotBeCopiedSaysSoAndEmptiesTheSlot) {
    struct Case {
        SelectedList list;
        int selected;
    };
    // Three ways to have nothing to copy: no list, an index below the first element and one past
    // the last.
    const Case cases[] = {{SelectedList::NONE, 0}, {SelectedList::INRUN_FENCE, -1}, {SelectedList::STAIRS, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.list));
        Select(0);
        // A successful copy comes first, so an empty slot at the end shows that the failed copy
        // cleared it.
        ClipboardElements::CopySelected(SelectedList::INRUN_FENCE);
        ASSERT_EQ(HillCreatorClipboard::slotType, Slot::FenceProperties);
        Select(c.selected);
        ClipboardElements::CopySelected(c.list);
        EXPECT_EQ(Message(), HillCreatorClipboard::CannotCopy);
        EXPECT_EQ(HillCreatorClipboard::slotType, Slot::NONE);
        EXPECT_TRUE(HillCreatorClipboard::slot.empty());
    }
}

TEST_F(ClipboardTest, APasteReselectsTheElementSoThePanelShowsIt) {
    // The cell is there before the paste, which has to find it by its key.
    auto* index = GameObject::Create("SlopeFenceIndexValue")->AddComponent<IndexCell>();
    Select(2);
    ClipboardElements::CopySelected(SelectedList::INRUN_FENCE);
    Select(7);
    ASSERT_TRUE(ClipboardElements::PasteIntoSelected(SelectedList::SLOPE_FENCE));
    // Shown once, with the target's index 7 and not the source's 2.
    EXPECT_EQ(index->shown, std::vector<float>{7});
}

}  // namespace
