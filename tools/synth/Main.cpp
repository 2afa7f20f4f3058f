// Makes the game's sounds and music: `synth FOLDER` writes a WAV file for each clip of the sound table.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "Effects.h"
#include "Music.h"

namespace {

using synth::Signal;

// Low byte first, as WAV requires, whatever the machine's own byte order: 1000 in two bytes
// becomes E8 03. Bits beyond `width` are dropped.
void Append(std::string& bytes, size_t number, size_t width) {
    for (size_t index = 0; index < width; ++index) {
        bytes += char(number >> (8 * index));
    }
}

// Needs at least one channel, and none shorter than the first, whose length sets the frame count.
// Samples are interleaved frame by frame.
std::string EncodeWave(const std::vector<Signal>& channels) {
    constexpr size_t SampleSize = sizeof(int16_t);
    constexpr size_t HeaderSizeAfterLength = 36;
    constexpr size_t FormatSize = 16;
    constexpr size_t PlainSamples = 1;
    const size_t frames = channels.front().samples.size();
    const size_t frameSize = channels.size() * SampleSize;

    std::string bytes = "RIFF";
    // Counts everything after this field: one second of mono gives 36 + 88200 = 88236.
    Append(bytes, HeaderSizeAfterLength + frames * frameSize, 4);
    bytes += "WAVEfmt ";
    Append(bytes, FormatSize, 4);
    Append(bytes, PlainSamples, 2);
    Append(bytes, channels.size(), 2);
    Append(bytes, synth::SampleRate, 4);
    Append(bytes, synth::SampleRate * frameSize, 4);
    Append(bytes, frameSize, 2);
    Append(bytes, 8 * SampleSize, 2);
    bytes += "data";
    Append(bytes, frames * frameSize, 4);
    for (size_t frame = 0; frame < frames; ++frame) {
        for (const Signal& channel : channels) {
            // Samples must lie within -1 to 1 to fit. A negative value wraps in size_t, and its
            // low two bytes are the two's complement that the format expects.
            Append(bytes, size_t(std::lround(channel.samples[frame] * INT16_MAX)), SampleSize);
        }
    }
    return bytes;
}

void Write(const std::filesystem::path& file, const std::vector<Signal>& channels) {
    // Flushing here brings a failed write into the stream's state before the test; the destructor
    // would hide it.
    if (!(std::ofstream(file, std::ios::binary) << EncodeWave(channels) << std::flush)) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: synth FOLDER\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        for (const auto& [name, effect] : synth::MakeEffects()) {
            Write(folder / (name + ".wav"), {effect});
        }
        Write(folder / "lobby-music.wav", synth::MakeLobbyMusic());
    } catch (const std::exception& error) {
        // Exit code 1 means that the work failed, 2 that the arguments were wrong.
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
