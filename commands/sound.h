// The sounds of the game: a disc put down, a pass, and the end of the game as
// the person sees it. The game decides which one plays; the window plays it
// from its WAV file, the script runner prints its name.
#pragma once

#include <string_view>

namespace orvan {

enum class Sound { Move, Pass, Win, Loss, Draw };

inline constexpr Sound kSounds[] = {Sound::Move, Sound::Pass, Sound::Win, Sound::Loss, Sound::Draw};

// Its name: the script output's word and the name of its WAV file.
constexpr std::string_view SoundName(Sound sound) {
    switch (sound) {
        case Sound::Move: return "move";
        case Sound::Pass: return "pass";
        case Sound::Win: return "win";
        case Sound::Loss: return "loss";
        case Sound::Draw: return "draw";
    }
    return "";
}

}  // namespace orvan
