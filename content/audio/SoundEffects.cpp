// The 48 effect clips, each shaped after its name: whooshes are swept noise, hits are short
// bursts over a low thump, chimes are arpeggios, animals are swept buzzes with vibrato.
#include "content/audio/SoundClips.h"
#include "content/audio/SoundSynth.h"

namespace content {

namespace {

using SE = AudioManager::ID_SE;

// A single voice whose pitch glides from _f0 to _f1; pass the same value twice for a steady note.
// Fields not set here keep the defaults of Voice.
Voice Tone(float _start, float _len, float _f0, float _f1, Wave _w, float _vol, float _decay = 1.0f) {
    Voice v;
    v.start = _start;
    v.length = _len;
    v.freqFrom = _f0;
    v.freqTo = _f1;
    v.wave = _w;
    v.volume = _vol;
    v.decay = _decay;
    return v;
}

// Goes through Tone with the same 1 Hz at both ends, so no sweep is set, then adds the two
// settings Tone does not take. Effects below use _smooth values from 0.05 for PAGE to 0.95 for
// WIND.
Voice Noise(float _start, float _len, float _smooth, float _vol, float _decay = 1.0f,
            float _attack = 0.003f) {
    Voice v = Tone(_start, _len, 1.0f, 1.0f, Wave::Noise, _vol, _decay);
    v.noiseSmooth = _smooth;
    v.attack = _attack;
    return v;
}

// Works on a copy and returns it, so it can wrap a Tone call directly inside Add.
Voice Vibrato(Voice _v, float _hz, float _depth) {
    _v.vibratoHz = _hz;
    _v.vibratoDepth = _depth;
    return _v;
}

// Starts one note every _step seconds, each lasting _len, so notes overlap when _len is the
// larger. The last one ends at (count - 1) * _step + _len: for ITEM_GET that is 2 * 0.07 + 0.25 =
// 0.39 s, inside its 0.4 s clip. Check this sum against the synth length when changing notes.
void Arpeggio(SoundSynth& _s, std::initializer_list<int> _notes, float _step, float _len, Wave _w,
              float _vol) {
    float t = 0.0f;
    for (int n : _notes) {
        _s.Add(Tone(t, _len, NoteHz(n), NoteHz(n), _w, _vol, 4.0f));
        t += _step;
    }
}

void Whoosh(SoundSynth& _s, float _len, float _smooth, float _vol) {
    Voice v = Noise(0.0f, _len, _smooth, _vol, 1.0f, _len * 0.4f);
    _s.Add(v);
}

} // namespace

// Each case sizes a synth, adds voices with start times in seconds from the clip's beginning, and
// returns the finished clip. The braces around each case are required, because a later label may
// not jump past the initialization of s.
std::shared_ptr<engine::AudioClip> MakeSoundEffect(AudioManager::ID_SE _id) {
    const std::string name = "SE_" + AudioManager::SE_NAME[static_cast<size_t>(_id)];
    // Gives each id its own fixed seed: 17 for id 0, 7936 for id 1, 15855 for id 2. Reordering the
    // ids would change the seeds.
    const uint32_t seed = static_cast<uint32_t>(_id) * 7919u + 17u;
    switch (_id) {
    case SE::SWING: {
        SoundSynth s(0.25f, seed);
        Whoosh(s, 0.25f, 0.6f, 0.6f);
        return s.Finish(name);
    }
    case SE::ATK_SHORT: {
        SoundSynth s(0.14f, seed);
        // The noise burst stops at 0.08 s, and the low tone carries on alone to the end.
        s.Add(Noise(0.0f, 0.08f, 0.3f, 0.6f, 6.0f)).Add(Tone(0.0f, 0.14f, 160, 70, Wave::Sine, 0.7f, 5.0f));
        return s.Finish(name);
    }
    case SE::PUSHUUUN: {
        SoundSynth s(0.45f, seed);
        // The noise ends at 0.3 s, leaving the last 0.15 s to the falling tone.
        s.Add(Tone(0.0f, 0.45f, 900, 180, Wave::Sine, 0.6f)).Add(Noise(0.0f, 0.3f, 0.8f, 0.2f));
        return s.Finish(name);
    }
    case SE::PLAYER_ATK1: {
        SoundSynth s(0.18f, seed);
        s.Add(Tone(0.0f, 0.15f, 320, 150, Wave::Square, 0.4f, 4.0f)).Add(Noise(0.0f, 0.1f, 0.4f, 0.4f, 5.0f));
        return s.Finish(name);
    }
    case SE::PLAYER_DAMAGE1: {
        SoundSynth s(0.3f, seed);
        // At 30 Hz the pitch wobbles about nine times within the 0.3 s.
        s.Add(Vibrato(Tone(0.0f, 0.3f, 240, 110, Wave::Square, 0.5f, 3.0f), 30.0f, 0.08f));
        return s.Finish(name);
    }
    case SE::HEAVY_ENEMY_ATK: {
        SoundSynth s(0.45f, seed);
        s.Add(Tone(0.0f, 0.45f, 95, 40, Wave::Sine, 0.8f, 3.0f)).Add(Noise(0.0f, 0.25f, 0.7f, 0.5f, 4.0f));
        return s.Finish(name);
    }
    case SE::DOG: {
        SoundSynth s(0.45f, seed);
        // Two barks of 0.14 s with a pause of 0.08 s between them.
        for (float t : {0.0f, 0.22f})
            s.Add(Vibrato(Tone(t, 0.14f, 520, 340, Wave::Saw, 0.5f, 3.0f), 40.0f, 0.05f))
                .Add(Noise(t, 0.08f, 0.5f, 0.2f, 5.0f));
        return s.Finish(name);
    }
    case SE::SUBURI: {
        SoundSynth s(0.2f, seed);
        Whoosh(s, 0.2f, 0.4f, 0.5f);
        return s.Finish(name, 0.6f);
    }
    case SE::JUMP: {
        SoundSynth s(0.16f, seed);
        s.Add(Tone(0.0f, 0.16f, 220, 660, Wave::Square, 0.4f));
        return s.Finish(name);
    }
    case SE::ITEM_GET: {
        SoundSynth s(0.4f, seed);
        Arpeggio(s, {76, 81, 88}, 0.07f, 0.25f, Wave::Triangle, 0.5f);
        return s.Finish(name);
    }
    case SE::CURE: {
        SoundSynth s(0.8f, seed);
        Arpeggio(s, {72, 76, 79, 84, 88}, 0.09f, 0.45f, Wave::Sine, 0.4f);
        // A quiet, steady note held under the whole arpeggio, at a volume of 0.08 against 0.4.
        s.Add(Vibrato(Tone(0.0f, 0.8f, NoteHz(96), NoteHz(96), Wave::Sine, 0.08f), 8.0f, 0.02f));
        return s.Finish(name);
    }
    case SE::MENU_OK: {
        SoundSynth s(0.16f, seed);
        // Rises by seven semitones; MENU_CANCEL falls by the same interval.
        Arpeggio(s, {81, 88}, 0.05f, 0.1f, Wave::Sine, 0.5f);
        return s.Finish(name, 0.6f);
    }
    case SE::MENU_CANCEL: {
        SoundSynth s(0.16f, seed);
        Arpeggio(s, {76, 69}, 0.05f, 0.1f, Wave::Sine, 0.5f);
        return s.Finish(name, 0.6f);
    }
    case SE::KANKAN: {
        SoundSynth s(0.4f, seed);
        for (float t : {0.0f, 0.18f})
            s.Add(Tone(t, 0.2f, 1200, 1180, Wave::Square, 0.3f, 7.0f))
                .Add(Tone(t, 0.2f, 1810, 1800, Wave::Square, 0.2f, 8.0f));
        return s.Finish(name);
    }
    case SE::PO: {
        SoundSynth s(0.1f, seed);
        s.Add(Tone(0.0f, 0.1f, 620, 560, Wave::Sine, 0.6f, 4.0f));
        return s.Finish(name, 0.6f);
    }
    case SE::OK_SP: {
        SoundSynth s(0.45f, seed);
        // All three notes start at once, as a chord, which Arpeggio cannot do without a zero step.
        for (int n : {81, 85, 88})
            s.Add(Tone(0.0f, 0.45f, NoteHz(n), NoteHz(n), Wave::Triangle, 0.3f, 3.0f));
        return s.Finish(name);
    }
    case SE::PIPIPI: {
        SoundSynth s(0.36f, seed);
        // Beeps of 0.08 s every 0.12 s leave gaps of 0.04 s.
        for (float t : {0.0f, 0.12f, 0.24f})
            s.Add(Tone(t, 0.08f, 1500, 1500, Wave::Square, 0.3f));
        return s.Finish(name, 0.6f);
    }
    case SE::START_OK: {
        SoundSynth s(0.7f, seed);
        Arpeggio(s, {72, 76, 79, 84}, 0.1f, 0.4f, Wave::Square, 0.25f);
        return s.Finish(name);
    }
    case SE::HEAL: {
        SoundSynth s(0.6f, seed);
        // Adding 12 semitones doubles the frequency, so the whole chord slides up one octave.
        for (int n : {72, 76, 79})
            s.Add(Tone(0.0f, 0.6f, NoteHz(n), NoteHz(n + 12), Wave::Sine, 0.3f));
        return s.Finish(name);
    }
    case SE::WIND: {
        SoundSynth s(1.2f, seed);
        s.Add(Noise(0.0f, 1.2f, 0.95f, 0.6f, 1.0f, 0.5f));
        return s.Finish(name, 0.5f);
    }
    case SE::HOLY: {
        SoundSynth s(1.0f, seed);
        for (int n : {84, 88, 91, 96})
            s.Add(Vibrato(Tone(0.0f, 1.0f, NoteHz(n), NoteHz(n), Wave::Triangle, 0.2f), 6.0f, 0.01f));
        return s.Finish(name, 0.6f);
    }
    case SE::ELEPHANT_PAOOOON: {
        SoundSynth s(0.9f, seed);
        // The second voice starts at 0.3 s, while the first is still sounding until 0.35 s. Both
        // are near 520 Hz there, so the rise runs into the fall without a gap. Keep the two 520
        // values and the overlap in step.
        s.Add(Vibrato(Tone(0.0f, 0.35f, 300, 520, Wave::Saw, 0.5f), 6.0f, 0.04f))
            .Add(Vibrato(Tone(0.3f, 0.6f, 520, 260, Wave::Saw, 0.5f), 6.0f, 0.05f));
        return s.Finish(name);
    }
    case SE::LION: {
        SoundSynth s(0.8f, seed);
        s.Add(Vibrato(Tone(0.0f, 0.8f, 130, 95, Wave::Saw, 0.5f), 18.0f, 0.1f))
            .Add(Noise(0.0f, 0.8f, 0.85f, 0.4f, 1.0f, 0.1f));
        return s.Finish(name);
    }
    case SE::KANKAN_SEKIBAN: {
        SoundSynth s(0.5f, seed);
        for (float t : {0.0f, 0.22f})
            s.Add(Tone(t, 0.22f, 900, 880, Wave::Square, 0.3f, 9.0f)).Add(Noise(t, 0.06f, 0.5f, 0.4f, 6.0f));
        return s.Finish(name);
    }
    case SE::DON: {
        SoundSynth s(0.35f, seed);
        s.Add(Tone(0.0f, 0.35f, 85, 48, Wave::Sine, 0.9f, 4.0f));
        return s.Finish(name);
    }
    case SE::HI_GROWUP: {
        SoundSynth s(0.55f, seed);
        s.Add(Tone(0.0f, 0.55f, 300, 1200, Wave::Triangle, 0.5f));
        return s.Finish(name);
    }
    case SE::HYUHYUHYUN: {
        SoundSynth s(0.75f, seed);
        // Each sweep lasts 0.22 s and a new one starts every 0.25 s, so the pitch drops back to
        // 700 Hz after a short gap.
        for (float t : {0.0f, 0.25f, 0.5f})
            s.Add(Tone(t, 0.22f, 700, 1600, Wave::Sine, 0.4f));
        return s.Finish(name);
    }
    case SE::PAAAAN: {
        SoundSynth s(0.7f, seed);
        s.Add(Noise(0.0f, 0.3f, 0.2f, 0.5f, 5.0f));
        for (int n : {79, 84, 88})
            s.Add(Tone(0.0f, 0.7f, NoteHz(n), NoteHz(n), Wave::Saw, 0.2f, 3.0f));
        return s.Finish(name);
    }
    case SE::SHUUUUN: {
        SoundSynth s(0.65f, seed);
        s.Add(Tone(0.0f, 0.65f, 1400, 200, Wave::Sine, 0.4f)).Add(Noise(0.0f, 0.65f, 0.7f, 0.3f, 1.0f, 0.2f));
        return s.Finish(name);
    }
    case SE::PON: {
        SoundSynth s(0.12f, seed);
        s.Add(Tone(0.0f, 0.12f, 420, 300, Wave::Sine, 0.7f, 4.0f));
        return s.Finish(name, 0.6f);
    }
    case SE::KATANA: {
        SoundSynth s(0.5f, seed);
        s.Add(Noise(0.0f, 0.08f, 0.1f, 0.5f, 5.0f))
            .Add(Vibrato(Tone(0.0f, 0.5f, 2100, 2050, Wave::Sine, 0.3f, 5.0f), 12.0f, 0.005f))
            .Add(Tone(0.0f, 0.5f, 3170, 3150, Wave::Sine, 0.15f, 6.0f));
        return s.Finish(name);
    }
    case SE::SLASH: {
        SoundSynth s(0.16f, seed);
        s.Add(Noise(0.0f, 0.16f, 0.15f, 0.7f, 1.0f, 0.04f));
        return s.Finish(name);
    }
    case SE::ENEMY_SHUN: {
        SoundSynth s(0.22f, seed);
        s.Add(Tone(0.0f, 0.22f, 1000, 300, Wave::Triangle, 0.5f)).Add(Noise(0.0f, 0.2f, 0.6f, 0.2f));
        return s.Finish(name);
    }
    case SE::BIRD: {
        SoundSynth s(0.9f, seed);
        // Chirps come in two pairs: 0.12 s apart within a pair, 0.45 s from one pair to the next.
        for (float t : {0.0f, 0.12f, 0.45f, 0.57f})
            s.Add(Tone(t, 0.08f, 2200, 3300, Wave::Sine, 0.4f));
        return s.Finish(name, 0.6f);
    }
    case SE::SWING2: {
        SoundSynth s(0.32f, seed);
        Whoosh(s, 0.32f, 0.8f, 0.7f);
        return s.Finish(name);
    }
    case SE::TAIKO_DON: {
        SoundSynth s(0.55f, seed);
        s.Add(Tone(0.0f, 0.55f, 110, 60, Wave::Sine, 0.9f, 3.0f)).Add(Noise(0.0f, 0.05f, 0.6f, 0.4f, 5.0f));
        return s.Finish(name);
    }
    case SE::TOKEI: {
        SoundSynth s(0.8f, seed);
        // Ticks 0 and 2 drop from 3000 to 2400 Hz, while ticks 1 and 3 stay at 2400 Hz, which
        // makes the two alternate.
        for (int i = 0; i < 4; ++i)
            s.Add(Tone(0.2f * static_cast<float>(i), 0.03f, i % 2 ? 2400.0f : 3000.0f, 2400, Wave::Square,
                       0.3f, 8.0f));
        return s.Finish(name, 0.6f);
    }
    case SE::PIYOPIYO: {
        SoundSynth s(0.6f, seed);
        // Even peeps rise from 1800 Hz and odd ones fall from 2200 Hz, both ending at 2000 Hz.
        for (int i = 0; i < 4; ++i)
            s.Add(
                Tone(0.15f * static_cast<float>(i), 0.1f, i % 2 ? 2200.0f : 1800.0f, 2000, Wave::Sine, 0.4f));
        return s.Finish(name, 0.6f);
    }
    case SE::PAGE: {
        SoundSynth s(0.14f, seed);
        s.Add(Noise(0.0f, 0.14f, 0.05f, 0.4f, 1.0f, 0.03f));
        return s.Finish(name, 0.5f);
    }
    case SE::KASAKASA: {
        SoundSynth s(0.5f, seed);
        // The starts are 0.09, 0.11 and 0.11 s apart, so the rustle is not quite regular.
        for (float t : {0.0f, 0.09f, 0.2f, 0.31f})
            s.Add(Noise(t, 0.07f, 0.1f, 0.4f, 3.0f));
        return s.Finish(name, 0.5f);
    }
    case SE::DASH_SUPER: {
        SoundSynth s(0.45f, seed);
        s.Add(Noise(0.0f, 0.45f, 0.5f, 0.5f, 1.0f, 0.2f)).Add(Tone(0.0f, 0.45f, 200, 800, Wave::Saw, 0.25f));
        return s.Finish(name);
    }
    case SE::BUSYUN: {
        SoundSynth s(0.25f, seed);
        s.Add(Noise(0.0f, 0.12f, 0.3f, 0.6f, 4.0f)).Add(Tone(0.0f, 0.25f, 600, 150, Wave::Square, 0.3f));
        return s.Finish(name);
    }
    case SE::JIWARE: {
        SoundSynth s(0.6f, seed);
        // Six cracks, 0.09 s apart, each quieter than the one before: the volume goes from 0.5
        // down to 0.5 - 0.06 * 5 = 0.2. More than eight steps would take it below zero.
        for (int i = 0; i < 6; ++i)
            s.Add(Noise(0.09f * static_cast<float>(i), 0.05f, 0.2f, 0.5f - 0.06f * static_cast<float>(i),
                        6.0f));
        s.Add(Tone(0.0f, 0.6f, 180, 70, Wave::Sine, 0.3f));
        return s.Finish(name);
    }
    case SE::LION2: {
        SoundSynth s(1.0f, seed);
        // Lower and longer than LION, 100 to 70 Hz against 130 to 95 Hz, with a slower but deeper
        // vibrato.
        s.Add(Vibrato(Tone(0.0f, 1.0f, 100, 70, Wave::Saw, 0.5f), 14.0f, 0.12f))
            .Add(Noise(0.0f, 1.0f, 0.9f, 0.5f, 1.0f, 0.2f));
        return s.Finish(name);
    }
    case SE::MONSTER_CRY: {
        SoundSynth s(1.1f, seed);
        // The two voices have different vibrato rates, 9 and 7 Hz, so their wobbles drift against
        // each other.
        s.Add(Vibrato(Tone(0.0f, 1.1f, 220, 95, Wave::Saw, 0.5f), 9.0f, 0.08f))
            .Add(Vibrato(Tone(0.0f, 1.1f, 333, 140, Wave::Square, 0.2f), 7.0f, 0.06f));
        return s.Finish(name);
    }
    case SE::REGI: {
        SoundSynth s(0.6f, seed);
        // The click is over at 0.04 s, before both bell tones enter together at 0.06 s. Their 2000
        // and 2500 Hz form a major third, a ratio of 4 to 5.
        s.Add(Noise(0.0f, 0.04f, 0.2f, 0.5f, 6.0f))
            .Add(Tone(0.06f, 0.5f, 2000, 2000, Wave::Sine, 0.4f, 4.0f))
            .Add(Tone(0.06f, 0.5f, 2500, 2500, Wave::Sine, 0.3f, 4.0f));
        return s.Finish(name);
    }
    case SE::ADDGEM: {
        SoundSynth s(0.55f, seed);
        Arpeggio(s, {91, 96, 100, 103}, 0.06f, 0.3f, Wave::Triangle, 0.4f);
        return s.Finish(name, 0.6f);
    }
    case SE::BROKEN: {
        SoundSynth s(0.6f, seed);
        // The noise ends 0.1 s before the falling tone does.
        s.Add(Noise(0.0f, 0.5f, 0.3f, 0.7f, 4.0f)).Add(Tone(0.0f, 0.6f, 500, 90, Wave::Square, 0.3f));
        return s.Finish(name);
    }
    // NUM is the count of ids, not a sound. Listing it and having no default lets the compiler
    // warn when a new id has no case.
    case SE::NUM:
        break;
    }
    // Reached only for NUM or a value outside the enum, since the other cases return their clip.
    return nullptr;
}

} // namespace content
