// The game's sounds in the window: one QSoundEffect per sound, made from the
// WAV files built into the program, made when a sound is to play and an audio
// output exists. Without one the game stays silent and shows nothing.
#pragma once

#include <QObject>
#include <array>

#include "commands/sound.h"

class QSoundEffect;

namespace orvan::ui {

class SoundPlayer final : public QObject {
public:
    explicit SoundPlayer(QObject* parent);
    void Play(Sound sound);
    // How many sound effects exist: none until a sound plays with an audio output.
    int effectCount() const;

private:
    std::array<QSoundEffect*, std::size(kSounds)> effects_{};
};

}  // namespace orvan::ui
