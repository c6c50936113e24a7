/*
 * Encodes floating-point samples as a one-channel, variable-bitrate Vorbis stream in an Ogg file.
 * Samples enter the encoder in chunks, come back as blocks and then packets, and WritePages moves
 * the finished pages to disk. The three header packets go first, and a chunk of zero samples
 * closes the stream. libvorbis needs its structures set up in the order info, dsp, block; they are
 * cleared in reverse.
 */
#include "app/tool/ogg_vorbis_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// With flush set, a partly filled page is forced out too; without it, libogg holds packets back
// until a page is worth writing.
void WritePages(ogg_stream_state& stream, std::FILE* file, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), file);
        std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), file);
    }
}

}  // namespace

bool WriteOggVorbis(const std::string& path, const std::vector<float>& samples, int frequency, float quality) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, frequency, quality) != 0) {
        vorbis_info_clear(&info);
        std::fclose(file);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // A fixed serial number keeps the files the same from run to run.
    ogg_stream_init(&stream, 1717);

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Vorbis in Ogg wants audio to begin on a fresh page, so the headers are flushed first.
    WritePages(stream, file, true);

    constexpr size_t Chunk = 4096;
    for (size_t at = 0;; at += Chunk) {
        // The inner min keeps the unsigned subtraction from wrapping: 5000 samples give counts of
        // 4096, 904, then 0.
        const size_t count = std::min(Chunk, samples.size() - std::min(at, samples.size()));
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (size_t i = 0; i < count; ++i) buffer[0][i] = std::clamp(samples[at + i], -1.0f, 1.0f);
        }
        // A write of zero samples tells the encoder the stream has ended.
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                WritePages(stream, file, false);
            }
        }
        if (count == 0) break;
    }
    WritePages(stream, file, true);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // Buffered bytes may reach the disk only here, so a late write error shows in this result.
    return std::fclose(file) == 0;
}
