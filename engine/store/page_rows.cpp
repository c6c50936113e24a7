#include "engine/store/page_rows.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <unordered_set>

namespace {

// B-tree page types, the first byte of a page's header.
constexpr uint8_t INTERIOR_INDEX = 2;
constexpr uint8_t LEAF_INDEX = 10;
constexpr uint8_t LEAF_TABLE = 13;
constexpr size_t FileHeaderSize = 100;

struct File {
    const std::vector<uint8_t>& bytes;
    size_t pageSize = 0;
    // The bytes of a page that hold content, past those reserved at its end.
    size_t usable = 0;

    size_t Pages() const { return bytes.size() / pageSize; }
    // Page numbers count from 1; null for a number beyond the file.
    const uint8_t* Page(uint64_t number) const {
        return number >= 1 && number <= Pages() ? bytes.data() + (number - 1) * pageSize : nullptr;
    }
};

uint32_t Big32(const uint8_t* at) {
    return static_cast<uint32_t>(at[0]) << 24 | static_cast<uint32_t>(at[1]) << 16 | static_cast<uint32_t>(at[2]) << 8 |
           at[3];
}
uint16_t Big16(const uint8_t* at) { return static_cast<uint16_t>(at[0] << 8 | at[1]); }

// SQLite's variable-length integer: up to eight bytes of seven bits each, then one of eight.
std::optional<uint64_t> Varint(const uint8_t*& at, const uint8_t* end) {
    uint64_t value = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= end) return std::nullopt;
        const uint8_t byte = *at++;
        if (i == 8) return value << 8 | byte;
        value = value << 7 | (byte & 0x7F);
        if (!(byte & 0x80)) return value;
    }
    return std::nullopt;
}

// Every page on the list of free pages: they may still hold rows that were deleted or replaced.
std::unordered_set<uint64_t> FreePages(const File& file) {
    std::unordered_set<uint64_t> free;
    uint64_t trunk = Big32(file.bytes.data() + 32);
    while (const uint8_t* page = file.Page(trunk)) {
        if (!free.insert(trunk).second) break;
        const uint32_t leaves = Big32(page + 4);
        for (uint64_t i = 0; i < leaves && 8 + 4 * (i + 1) <= file.usable; ++i) free.insert(Big32(page + 8 + 4 * i));
        trunk = Big32(page);
    }
    return free;
}

// How much of a payload of `size` bytes a cell keeps on its own page; the rest is on overflow pages.
uint64_t LocalSize(const File& file, uint8_t pageType, uint64_t size) {
    const uint64_t usable = file.usable;
    const uint64_t most = pageType == LEAF_TABLE ? usable - 35 : (usable - 12) * 64 / 255 - 23;
    if (size <= most) return size;
    const uint64_t least = (usable - 12) * 32 / 255 - 23;
    const uint64_t spilled = least + (size - least) % (usable - 4);
    return spilled <= most ? spilled : least;
}

// A cell's payload of `size` bytes, those kept on its page at `at` followed by its chain of overflow
// pages; nothing when the chain is broken.
std::optional<std::vector<uint8_t>> Payload(const File& file, uint8_t pageType, const uint8_t* at,
                                            const uint8_t* pageEnd, uint64_t size) {
    if (size > file.bytes.size()) return std::nullopt;
    const uint64_t local = LocalSize(file, pageType, size);
    const bool overflows = local < size;
    if (local + (overflows ? 4 : 0) > static_cast<uint64_t>(pageEnd - at)) return std::nullopt;
    std::vector<uint8_t> payload(at, at + local);
    if (!overflows) return payload;
    payload.reserve(size);
    uint64_t next = Big32(at + local);
    for (size_t hops = 0; payload.size() < size; ++hops) {
        const uint8_t* page = file.Page(next);
        if (!page || hops > file.Pages()) return std::nullopt;
        const size_t take = std::min<uint64_t>(size - payload.size(), file.usable - 4);
        payload.insert(payload.end(), page + 4, page + 4 + take);
        next = Big32(page);
    }
    return payload;
}

// A record of the store's shape: a text, an integer and a blob, in that order.
std::optional<PageRow> StoreRow(const std::vector<uint8_t>& record) {
    const uint8_t* at = record.data();
    const uint8_t* end = at + record.size();
    const std::optional<uint64_t> headerSize = Varint(at, end);
    if (!headerSize || *headerSize > record.size()) return std::nullopt;
    const uint8_t* headerEnd = record.data() + *headerSize;
    uint64_t types[3];
    for (uint64_t& type : types) {
        std::optional<uint64_t> read = at < headerEnd ? Varint(at, headerEnd) : std::nullopt;
        if (!read) return std::nullopt;
        type = *read;
    }
    if (at != headerEnd) return std::nullopt;
    // Serial types: an odd one from 13 on is a text of (t - 13) / 2 bytes, an even one from 12 on a
    // blob of (t - 12) / 2, 1..6 a big-endian integer of 1, 2, 3, 4, 6 or 8 bytes, 8 and 9 the
    // integers 0 and 1.
    constexpr int IntegerBytes[] = {0, 1, 2, 3, 4, 6, 8};
    const bool shaped = types[0] >= 13 && types[0] % 2 == 1 &&
                        ((types[1] >= 1 && types[1] <= 6) || types[1] == 8 || types[1] == 9) && types[2] >= 12 &&
                        types[2] % 2 == 0;
    if (!shaped) return std::nullopt;
    const uint64_t keySize = (types[0] - 13) / 2;
    const uint64_t typeSize = types[1] <= 6 ? IntegerBytes[types[1]] : 0;
    const uint64_t valueSize = (types[2] - 12) / 2;
    const uint8_t* body = headerEnd;
    if (keySize + typeSize + valueSize != static_cast<uint64_t>(end - body)) return std::nullopt;
    PageRow row;
    row.key.assign(reinterpret_cast<const char*>(body), keySize);
    body += keySize;
    int64_t type = typeSize > 0 && (body[0] & 0x80) ? -1 : 0;
    for (uint64_t i = 0; i < typeSize; ++i) type = static_cast<int64_t>(static_cast<uint64_t>(type) << 8 | body[i]);
    if (types[1] >= 8) type = static_cast<int64_t>(types[1] - 8);
    row.type = static_cast<int>(type);
    body += typeSize;
    row.value.assign(body, body + valueSize);
    return row;
}

// The rows of one b-tree page, counted against the pages of a table ordered by key.
void ReadPage(const File& file, uint64_t number, PageRows& found) {
    const uint8_t* page = file.Page(number);
    const uint8_t* header = page + (number == 1 ? FileHeaderSize : 0);
    const uint8_t type = header[0];
    if (type != INTERIOR_INDEX && type != LEAF_INDEX && type != LEAF_TABLE) return;
    const size_t headerSize = type == INTERIOR_INDEX ? 12 : 8;
    const uint8_t* pageEnd = page + file.usable;
    const uint16_t cells = Big16(header + 3);
    if (static_cast<size_t>(header - page) + headerSize + 2 * cells > file.usable) return;
    int rows = 0;
    for (uint16_t i = 0; i < cells; ++i) {
        const uint16_t offset = Big16(header + headerSize + 2 * i);
        if (offset >= file.usable) continue;
        const uint8_t* at = page + offset + (type == INTERIOR_INDEX ? 4 : 0);
        const std::optional<uint64_t> size = Varint(at, pageEnd);
        if (!size || (type == LEAF_TABLE && !Varint(at, pageEnd))) continue;
        std::optional<std::vector<uint8_t>> record = Payload(file, type, at, pageEnd, *size);
        std::optional<PageRow> row = record ? StoreRow(*record) : std::nullopt;
        if (!row) continue;
        found.rows.push_back(std::move(*row));
        ++rows;
    }
    if (type == LEAF_INDEX && rows > 0) ++found.keyOrderedLeaves;
    if (type == INTERIOR_INDEX) found.keyOrderedInteriorRows += rows;
}

// `headerHolds`: whether the file's header is sound enough to name its free pages.
PageRows ReadWithPageSize(const std::vector<uint8_t>& bytes, size_t pageSize, size_t reserved, bool headerHolds) {
    PageRows found;
    if (pageSize <= reserved + 480) return found;
    const File file{bytes, pageSize, pageSize - reserved};
    const std::unordered_set<uint64_t> free = headerHolds ? FreePages(file) : std::unordered_set<uint64_t>{};
    for (uint64_t number = 1; number <= file.Pages(); ++number)
        if (!free.contains(number)) ReadPage(file, number, found);
    return found;
}

}  // namespace

PageRows ReadPageRows(const std::filesystem::path& database) {
    std::ifstream stream(database, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (bytes.size() < FileHeaderSize) return {};
    // The page size is a power of two from 512 to 65536, the last written as 1.
    const size_t stated = Big16(bytes.data() + 16) == 1 ? 65536 : Big16(bytes.data() + 16);
    const bool sizeValid = stated >= 512 && (stated & (stated - 1)) == 0;
    if (sizeValid) return ReadWithPageSize(bytes, stated, bytes[20], true);
    // A damaged header leaves the size to the pages themselves: the one that reads most rows.
    PageRows best;
    for (size_t pageSize = 512; pageSize <= 65536; pageSize *= 2) {
        PageRows read = ReadWithPageSize(bytes, pageSize, 0, false);
        if (read.rows.size() > best.rows.size()) best = std::move(read);
    }
    return best;
}
