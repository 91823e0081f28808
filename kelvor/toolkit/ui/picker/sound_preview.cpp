/*
 * Turns a VOC sound into a WAV with an outside program, and plays a WAV with a row of buttons. The
 * conversion uses one fixed pair of names in the sound cache, so a new one overwrites the last.
 * The buttons are enabled from Open until Close.
 */
#include "kelvor/toolkit/ui/picker/sound_preview.h"

#include <QBoxLayout>
#include <QProcess>

#include "common/base/files.h"
#include "common/desktop/qt_text.h"
#include "kelvor/toolkit/picker/resource_shelf.h"
#include "kelvor/toolkit/ui/controls/parts.h"

namespace df::kelvor {

std::optional<Path> ConvertToWav(const Settings& settings, ByteView voc, int limit_ms) {
    const std::optional<Path> converter = FindFile(settings.ProgramDir / settings.VOC2WAVPath);
    if (!converter) return std::nullopt;

    const Path folder = std::filesystem::absolute(SoundCache(settings));
    const Path input = folder / "KLV$$$$$.VOC";
    Path output = folder / "KLV$$$$$.WAV";
    CreateFolder(folder);
    ReplaceFile(input, voc, Flush::kNo);
    // With the old result gone, finding the output afterwards proves that this run wrote it.
    std::filesystem::remove(output);

    QProcess process;
    // A converter that tries to read input meets its end at once instead of waiting.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(FromPath(*converter), {FromPath(input), FromPath(output)});
    // Also false when the program could not be started; the output is then missing, and the check
    // below throws.
    if (!process.waitForFinished(limit_ms)) {
        process.kill();
        process.waitForFinished();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !FindFile(output)) {
        throw Error("Problem in VOC => WAV conversion. Aborting.");
    }
    return output;
}

SoundButtons::SoundButtons() {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    row->addWidget(OnClick(NewToolButton("Play", "play", "Play"), this, &SoundButtons::PlayClick));
    row->addWidget(OnClick(NewToolButton("Pause", "pause", "Pause"), this, [this] { player_.Pause(); }));
    row->addWidget(OnClick(NewToolButton("Stop", "stop", "Stop"), this, [this] { player_.Stop(); }));
    row->addWidget(OnClick(NewToolButton("Back", "frame_first", "Back"), this, [this] { player_.Play(wav_); }));
    setEnabled(false);
}

void SoundButtons::Open(const Path& wav) {
    wav_ = wav;
    setEnabled(true);
    player_.Play(wav_);
}

void SoundButtons::Close() {
    player_.Stop();
    wav_.clear();
    setEnabled(false);
}

void SoundButtons::PlayClick() {
    if (!player_.Resume()) player_.Play(wav_);
}

}  // namespace df::kelvor
