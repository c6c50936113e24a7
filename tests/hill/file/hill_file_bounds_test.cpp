// The reader's work on hostile texts: what it builds is bounded by the hill model's limits and a
// fixed text size, whatever the text asks for. Memory is counted by replacing the allocators of
// this test binary (and pugixml's) with counting ones, so the figures are exact and repeatable.
#include "hill/file/custom_xml_serialization.h"
#include "hill/file/hill_serialization.h"
#include "tests/hill/sample_hills.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include <malloc.h>

namespace {

std::atomic<size_t> liveBytes{0};
std::atomic<size_t> peakBytes{0};

// A block counted as held; every block, aligned or not, goes back through CountedFree and free().
void* Counted(void* memory) {
    if (!memory) return nullptr;
    const size_t live = liveBytes.fetch_add(malloc_usable_size(memory)) + malloc_usable_size(memory);
    size_t peak = peakBytes.load();
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {}
    return memory;
}

void* CountedAllocate(size_t size) { return Counted(std::malloc(size ? size : 1)); }

// aligned_alloc takes a size that is a multiple of the alignment.
void* CountedAllocateAligned(size_t size, std::align_val_t alignment) {
    const auto align = static_cast<size_t>(alignment);
    return Counted(std::aligned_alloc(align, ((size ? size : 1) + align - 1) / align * align));
}

void CountedFree(void* memory) {
    if (!memory) return;
    liveBytes.fetch_sub(malloc_usable_size(memory));
    std::free(memory);
}

// The most memory held at once while `work` ran, above what was held when it began.
template <typename F>
size_t PeakDuring(F&& work) {
    pugi::set_memory_management_functions(CountedAllocate, CountedFree);
    const size_t before = liveBytes.load();
    peakBytes.store(before);
    work();
    pugi::set_memory_management_functions(std::malloc, std::free);
    return peakBytes.load() - before;
}

// Copies of `item` put into the first list that `listEnd` closes, to about 1 MB of text, in a
// venue that already holds as many hills as one may.
std::string ListBomb(const std::string& listEnd, const std::string& item) {
    std::string text = HillSerialization::SerializeSimple(SmallVenue(9));
    const size_t at = text.find(listEnd);
    EXPECT_NE(at, std::string::npos) << listEnd;
    std::string bomb;
    while (bomb.size() < (1u << 20)) bomb += item;
    text.insert(at, bomb);
    return text;
}

}  // namespace

// Every form of the global allocators is replaced, so that no block is made by one allocator and
// freed by another (a sanitizer's, for one).
void* operator new(size_t size) {
    if (void* memory = CountedAllocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new(size_t size, std::align_val_t alignment) {
    if (void* memory = CountedAllocateAligned(size, alignment)) return memory;
    throw std::bad_alloc();
}
void* operator new(size_t size, const std::nothrow_t&) noexcept { return CountedAllocate(size); }
void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return CountedAllocateAligned(size, alignment);
}
void* operator new[](size_t size) { return operator new(size); }
void* operator new[](size_t size, std::align_val_t alignment) { return operator new(size, alignment); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return CountedAllocate(size); }
void* operator new[](size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return CountedAllocateAligned(size, alignment);
}
void operator delete(void* memory) noexcept { CountedFree(memory); }
void operator delete(void* memory, size_t) noexcept { CountedFree(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { CountedFree(memory); }
void operator delete(void* memory, size_t, std::align_val_t) noexcept { CountedFree(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { CountedFree(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { CountedFree(memory); }
void operator delete[](void* memory) noexcept { CountedFree(memory); }
void operator delete[](void* memory, size_t) noexcept { CountedFree(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { CountedFree(memory); }
void operator delete[](void* memory, size_t, std::align_val_t) noexcept { CountedFree(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { CountedFree(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { CountedFree(memory); }

TEST(HillFileBounds, AListBombBuildsNoMoreThanTheModelKeeps) {
    LogCapture log(LogSwitch::OFF);
    struct Case {
        const char* listEnd;
        const char* item;
    };
    const Case cases[] = {
        {"</hills>", "<HillData />"},           {"</fences>", "<FenceProperties />"},
        {"</air_density>", "<float>1</float>"}, {"</modifyingMap>", "<ArrayOfFloat><float>1</float></ArrayOfFloat>"},
        {"</stairs>", "<StairsProperties />"},
    };
    const std::string plain = HillSerialization::SerializeSimple(SmallVenue(9));
    const size_t plainPeak = PeakDuring([&] { HillSerialization::Deserialize(plain, false); });
    for (const Case& c : cases) {
        const std::string text = ListBomb(c.listEnd, c.item);
        HillSerialization::DeserializeResult result;
        const size_t peak = PeakDuring([&] { result = HillSerialization::Deserialize(text, false); });
        // Only the parsed document of the added megabyte; each hill built past the ninth took 50 KB.
        EXPECT_LT(peak, plainPeak + (16u << 20)) << c.item;
        ASSERT_EQ(result.code, HillSerialization::DeserializeResultCode::OK) << c.item << result.error;
        const HillComplexData& venue = *result.venue;
        EXPECT_LE(venue.hills.size(), 9u);
        EXPECT_LE(venue.hills[0].inrun.fences.size(), 300u);
        EXPECT_LE(venue.hills[0].physics.air_density.size(), 10u);
        EXPECT_LE(venue.hills[0].inrun.stairs.size(), 10u);
        EXPECT_LE(venue.terrain.modifyingMap->size(), TerrainProperties::MaxModifyingMapSide);
    }
}

TEST(HillFileBounds, ATextOverTheFixedSizeIsRefusedBeforeItIsParsed) {
    LogCapture log(LogSwitch::OFF);
    const std::string venue = HillSerialization::SerializeSimple(SmallVenue());
    const auto padded = [&](size_t blanks) {
        std::string text = venue;
        text.insert(text.find("</HillComplexData>"), blanks, ' ');
        return text;
    };
    const auto repeated = [&](std::string_view piece, size_t count) {
        std::string text = venue;
        std::string pieces;
        pieces.reserve(piece.size() * count);
        for (size_t i = 0; i < count; ++i) pieces += piece;
        text.insert(text.find("</HillComplexData>"), pieces);
        return text;
    };
    struct Case {
        std::string text;
        bool escaped;
    };
    // Too long as it arrives (escaped or not), a UTF-8 text too long to be a decoded one, and texts
    // short enough whose tiny elements or attributes would each cost the parsed document a node.
    const Case cases[] = {{padded(2 * xml_io::MaxDocumentBytes), false},
                          {padded(2 * xml_io::MaxDocumentBytes), true},
                          {padded(xml_io::MaxDocumentBytes), false},
                          {repeated("<a/>", xml_io::MaxDocumentMarks), false},
                          {repeated("<a b='' c=''/>", xml_io::MaxDocumentMarks / 3), false}};
    for (const Case& c : cases) {
        HillSerialization::DeserializeResult result;
        const size_t peak = PeakDuring([&] { result = HillSerialization::Deserialize(c.text, c.escaped); });
        EXPECT_EQ(result.code, HillSerialization::DeserializeResultCode::NULL_) << c.text.size();
        EXPECT_NE(result.error.find("more than"), std::string::npos) << result.error;
        EXPECT_LT(peak, 64u << 10) << c.text.size();
    }
}

TEST(HillFileBounds, TheMarksAreCountedExactlyUpToTheLimit) {
    LogCapture log(LogSwitch::OFF);
    const std::string venue = HillSerialization::SerializeSimple(SmallVenue());
    const auto marks =
        static_cast<size_t>(std::count_if(venue.begin(), venue.end(), [](char c) { return c == '<' || c == '='; }));
    ASSERT_LT(marks, xml_io::MaxDocumentMarks);
    // Pieces of four, five and ten bytes put the marks at every place in the counter's words.
    const auto withMarks = [&](size_t total) {
        std::string pieces;
        for (size_t count = marks, i = 0; count < total; ++i) {
            const bool attribute = i % 3 == 2 && count + 2 <= total;
            pieces += attribute ? "<d e='1'/>" : i % 3 ? "<a/>" : "<a/> ";
            count += attribute ? 2 : 1;
        }
        std::string text = venue;
        text.insert(text.find("</HillComplexData>"), pieces);
        return text;
    };
    const auto refusedForMarks = [](const std::string& text) {
        return HillSerialization::Deserialize(text, false).error.find("more than") != std::string::npos;
    };
    EXPECT_FALSE(refusedForMarks(withMarks(xml_io::MaxDocumentMarks)));
    EXPECT_TRUE(refusedForMarks(withMarks(xml_io::MaxDocumentMarks + 1)));
}

TEST(HillFileBounds, AFullVenueInUtf16IsWithinTheSize) {
    LogCapture log(LogSwitch::OFF);
    const std::string venue = HillSerialization::SerializeSimple(SmallVenue(9));
    std::string utf16 = "\xFF\xFE";
    for (char c : venue) utf16 += {c, '\0'};
    EXPECT_EQ(HillSerialization::Deserialize(utf16, false).code, HillSerialization::DeserializeResultCode::OK);
}
