// The checksum that closes the zlib streams the store writes for its compressed texts
// (engine/store/store.cpp), computed faster than zlib computes it.
#pragma once

#include <cstddef>
#include <cstdint>

// zlib's Adler-32 of `size` bytes, carried on from `adler` (1 for a fresh sum), as zlib's own
// adler32() gives it. Where the processor has SSE2 it takes 16 bytes a step: a venue's text is
// megabytes, and zlib's byte-at-a-time loop over it cost as much as a tenth of storing it.
uint32_t Adler32(uint32_t adler, const unsigned char* data, size_t size);
