/*
 * Reads a WAV file into memory and plays it through a QAudioSink, holding at most one sound.
 * ReadWave walks the chunks of the file for the format and the samples, and Play hands both to a
 * new Playback, which lives until the next Play or Stop or the end of the player. Pause and Resume
 * first check the state of the sink and do nothing when it does not fit.
 */
#include "common/desktop/sound_player.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <algorithm>

#include "common/base/files.h"

namespace df {
namespace {

struct Wave {
    QAudioFormat format;
    QByteArray samples;
};

QAudioFormat ReadFormat(ByteReader chunk) {
    constexpr int kPlainSamples = 1;
    // A format left incomplete is invalid, and ReadWave then rejects the file: other codings and,
    // say, 24 bits end that way.
    QAudioFormat format;
    if (chunk.UInt16() != kPlainSamples) return format;
    format.setChannelCount(chunk.Int16());
    format.setSampleRate(chunk.Int32());
    chunk.Skip(6);  // bytes a second, and bytes a frame
    const int bits = chunk.UInt16();
    if (bits == 8 || bits == 16) format.setSampleFormat(bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}

Wave ReadWave(const Path& path) {
    constexpr int kRiffHeaderSize = 12;
    const MappedFile content(path);
    ByteReader file(content.View());
    file.Skip(kRiffHeaderSize);
    Wave wave;
    while (file.Remaining() >= 8) {
        const std::string name = file.Name(4);
        const std::int64_t size = file.UInt32();
        // A chunk whose stated size runs past the end of the file is cut to what is left.
        const ByteView chunk = file.Take(std::min(size, file.Remaining()));
        if (name == "fmt ") wave.format = ReadFormat(ByteReader(chunk));
        // The bytes are copied because the mapped file goes away when this function returns.
        if (name == "data") wave.samples = QByteArrayView(chunk.data(), std::ssize(chunk)).toByteArray();
        // Chunks begin at even offsets.
        file.Skip(std::min(size % 2, file.Remaining()));
    }
    if (!wave.format.isValid()) throw Error("Cannot play " + path.string());
    return wave;
}

}  // namespace

// QSoundEffect would be shorter, but cannot pause.
struct SoundPlayer::Playback {
    explicit Playback(const Wave& wave) : sink(wave.format) {
        samples.setData(wave.samples);
        samples.open(QIODevice::ReadOnly);
        sink.start(&samples);
    }

    // Declared before the sink, so that it is destroyed after the sink that reads from it.
    QBuffer samples;
    QAudioSink sink;
};

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const Path& wav) {
    Stop();
    const Wave wave = ReadWave(wav);
    if (!QMediaDevices::defaultAudioOutput().isNull()) playback_ = std::make_unique<Playback>(wave);
}

void SoundPlayer::Stop() {
    // Without this the sink would first play what it has buffered.
    if (playback_) playback_->sink.reset();
    playback_.reset();
}

void SoundPlayer::Pause() {
    if (playback_ && playback_->sink.state() == QAudio::ActiveState) playback_->sink.suspend();
}

bool SoundPlayer::Resume() {
    if (!playback_ || playback_->sink.state() != QAudio::SuspendedState) return false;
    playback_->sink.resume();
    return true;
}

}  // namespace df
