#pragma once

#include <QWidget>

#include <optional>

#include "common/base/bytes.h"
#include "common/desktop/sound_player.h"
#include "kelvor/workspace/settings.h"

namespace df::kelvor {

// Has the outside converter of the settings turn the sound into the temporary WAV of the sound cache, and waits for
// its end. Nothing when no converter is there; throws when it fails or takes longer than the limit.
std::optional<Path> ConvertToWav(const Settings& settings, ByteView voc, int limit_ms = 10'000);

// The buttons play, pause, stop and back, which are usable while a sound is open.
class SoundButtons : public QWidget {
    Q_OBJECT

public:
    SoundButtons();

    // The sound is played at once.
    void Open(const Path& wav);
    void Close();
    const Path& OpenFile() const { return wav_; }

private:
    void PlayClick();

    SoundPlayer player_;
    Path wav_;
};

}  // namespace df::kelvor
