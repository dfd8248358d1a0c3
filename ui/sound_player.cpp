#include "ui/sound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace orvan::ui {

namespace {
// Quiet beside the desktop's other sounds.
constexpr float kVolume = 0.6F;
}  // namespace

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

void SoundPlayer::Play(Sound sound) {
    if (effectCount() == 0) {
        // No audio output (a machine without sound, a test): silence, and no
        // message. Asked again at each sound, so an output plugged in later
        // is heard.
        if (QMediaDevices::defaultAudioOutput().isNull()) return;
        for (const Sound each : kSounds) {
            auto* effect = new QSoundEffect(this);
            effect->setSource(QUrl(
                QStringLiteral("qrc:/sounds/%1.wav")
                    .arg(QString::fromLatin1(SoundName(each).data(), SoundName(each).size()))));
            effect->setVolume(kVolume);
            effects_[static_cast<size_t>(each)] = effect;
        }
    }
    if (QSoundEffect* effect = effects_[static_cast<size_t>(sound)]) effect->play();
}

int SoundPlayer::effectCount() const {
    int count = 0;
    for (const QSoundEffect* effect : effects_) count += effect != nullptr ? 1 : 0;
    return count;
}

}  // namespace orvan::ui
