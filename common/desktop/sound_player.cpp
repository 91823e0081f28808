#include "common/desktop/sound_player.h"

#include <QAudioDevice>
#include <QDateTime>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "common/desktop/qt_text.h"

namespace df {

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const Path& wav) {
    Stop();
    if (QMediaDevices::defaultAudioOutput().isNull()) return;

    // Qt caches samples by their address, and one file name serves for many sounds.
    QUrl source = QUrl::fromLocalFile(FromPath(wav));
    source.setFragment(QString::number(QFileInfo(FromPath(wav)).lastModified().toMSecsSinceEpoch()));
    effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(source);
    effect_->play();
}

void SoundPlayer::Stop() {
    effect_.reset();
}

}  // namespace df
