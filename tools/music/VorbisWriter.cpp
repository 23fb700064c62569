/*
 * Turns mono float samples into a complete Ogg Vorbis stream held in memory. Data passes from
 * libvorbis' analysis buffer through blocks and packets into an Ogg stream, whose pages are
 * appended to one byte vector. The three header packets must go in before any audio, and the end
 * must be signalled before the last flush.
 */
#include "tools/music/VorbisWriter.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace music {

namespace {

// libvorbis' encoder state, released in one place whatever happens.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;

    Encoder(int sampleRate, int serial) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, 1, sampleRate, kQuality) != 0) {
            // A constructor that throws never gets its destructor run, so info has to be cleared
            // here by hand.
            vorbis_info_clear(&info);
            throw std::runtime_error("libvorbis refuses mono at " + std::to_string(sampleRate) + " Hz");
        }
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, serial);
    }
    ~Encoder() {
        // Teardown runs in reverse of setup, because block refers to dsp and dsp refers to info.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

void append(std::vector<unsigned char>& out, const ogg_page& page) {
    // The page only points into the stream's own buffers, so its bytes are copied before the next
    // libogg call on that stream.
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Moves every block libvorbis has finished into full pages.
void drain(Encoder& e, std::vector<unsigned char>& out) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
        vorbis_analysis(&e.block, nullptr);
        vorbis_bitrate_addblock(&e.block);
        while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
            ogg_stream_packetin(&e.stream, &packet);
            while (ogg_stream_pageout(&e.stream, &page)) append(out, page);
        }
    }
}

}  // namespace

std::vector<unsigned char> encodeVorbis(const std::vector<float>& samples, int sampleRate, int serial,
                                        const std::string& title) {
    Encoder e(sampleRate, serial);
    vorbis_comment_add_tag(&e.comment, "TITLE", title.c_str());
    std::vector<unsigned char> out;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &comments, &codebooks);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&e.stream, &page)) append(out, page);  // audio starts on a page of its own

    constexpr size_t kChunk = 4096;
    for (size_t at = 0; at < samples.size(); at += kChunk) {
        // The last chunk may be short: 10000 samples go in as 4096, 4096 and 1808.
        const size_t n = std::min(kChunk, samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
        std::copy(samples.begin() + static_cast<std::ptrdiff_t>(at),
                  samples.begin() + static_cast<std::ptrdiff_t>(at + n), buffer[0]);
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
        drain(e, out);
    }
    // Zero samples tells libvorbis the input has ended; it then releases the blocks it held back
    // and marks the last packet, which the final flush writes out even if its page is not full.
    vorbis_analysis_wrote(&e.dsp, 0);
    drain(e, out);
    while (ogg_stream_flush(&e.stream, &page)) append(out, page);
    return out;
}

}  // namespace music
