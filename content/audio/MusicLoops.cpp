// Short music loops: a chord progression with bass, a pad and a melody picked from the chord
// tones, each track with its own key, tempo, voices and drum pattern.
#include <vector>

#include "content/audio/SoundClips.h"
#include "content/audio/SoundSynth.h"

namespace content {

namespace {

// Render reads chord tones 0 to 2, so each chord needs at least three entries. A bar is four beats
// and the melody is stepped in eighths, so eight melody entries fill one bar.
struct Track {
    std::string file;
    float bpm;
    int root;                             // MIDI note of the key
    std::vector<std::vector<int>> chords; // one per bar, semitones above the root
    Wave lead;
    Wave pad;
    std::vector<int> melody; // per eighth note: index into the chord tones (+3 an octave up), -1 rest
    bool drums;
    // The square and saw leads are set to 0.2 or less, the triangle and sine leads to 0.35 or
    // more.
    float leadVolume;
};

// Built on the first call and kept. The order matters: MakeMusicLoop derives the seed from a
// track's position, so a new track belongs at the end if the others are to keep theirs.
const std::vector<Track>& Tracks() {
    static const std::vector<Track> tracks = {
        {"bgm_title_shore",
         84,
         60,
         {{0, 4, 7}, {-3, 0, 4}, {5, 9, 12}, {7, 11, 14}},
         Wave::Triangle,
         Wave::Sine,
         {0, -1, 1, 2, 3, -1, 2, 1},
         false,
         0.35f},
        {"bgm_day_breeze",
         120,
         67,
         {{0, 4, 7}, {5, 9, 12}, {-3, 0, 4}, {7, 11, 14}},
         Wave::Square,
         Wave::Triangle,
         {0, 1, 2, 1, 3, 2, 1, -1},
         true,
         0.2f},
        {"bgm_day_jungle",
         112,
         57,
         {{0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}, {-5, -1, 2}},
         Wave::Triangle,
         Wave::Sine,
         {0, 2, 1, 3, 2, 0, 1, 2},
         true,
         0.35f},
        {"bgm_hunger_alarm",
         140,
         55,
         {{0, 3, 6}, {0, 3, 6}, {1, 4, 7}, {0, 3, 6}},
         Wave::Saw,
         Wave::Square,
         {0, 0, 1, -1, 0, 0, 2, -1},
         true,
         0.18f},
        {"bgm_next_day",
         76,
         65,
         {{0, 4, 7}, {5, 9, 12}, {2, 5, 9}, {7, 11, 14}},
         Wave::Sine,
         Wave::Triangle,
         {2, -1, 1, -1, 0, -1, 1, -1},
         false,
         0.4f},
        {"bgm_death",
         60,
         50,
         {{0, 3, 7}, {-2, 2, 5}, {-4, 0, 3}, {-5, -1, 2}},
         Wave::Sine,
         Wave::Sine,
         {3, -1, 2, -1, 1, -1, 0, -1},
         false,
         0.4f},
        {"bgm_day_feast",
         132,
         62,
         {{0, 4, 7}, {5, 9, 12}, {7, 11, 14}, {0, 4, 7}},
         Wave::Square,
         Wave::Triangle,
         {0, 2, 3, 2, 1, 2, 0, 1},
         true,
         0.2f},
        {"bgm_island_event",
         150,
         62,
         {{0, 3, 7}, {-2, 2, 5}, {-4, 0, 3}, {-5, -2, 2}},
         Wave::Saw,
         Wave::Square,
         {0, 3, 2, 3, 1, 3, 2, 0},
         true,
         0.16f},
        {"bgm_ending",
         72,
         60,
         {{0, 4, 7}, {-3, 0, 4}, {-7, -3, 0}, {-5, -1, 2}},
         Wave::Triangle,
         Wave::Sine,
         {0, 1, 2, 3, 2, 1, 2, -1},
         false,
         0.35f},
    };
    return tracks;
}

// Lays the voices down bar by bar. Each voice ends within its own bar, so no note is still
// sounding past the end of the clip when it loops.
std::shared_ptr<engine::AudioClip> Render(const Track& _t, uint32_t _seed) {
    const float beat = 60.0f / _t.bpm;
    const float bar = beat * 4.0f;
    // At 120 bpm a beat is 0.5 s and a bar 2 s, so four chords make a clip of 8 s.
    SoundSynth s(bar * static_cast<float>(_t.chords.size()), _seed);
    for (size_t b = 0; b < _t.chords.size(); ++b) {
        const float t0 = bar * static_cast<float>(b);
        const std::vector<int>& chord = _t.chords[b];
        for (int n : chord) {
            Voice pad;
            pad.start = t0;
            pad.length = bar;
            // Equal start and end frequencies hold the pitch steady; the pad sustains every chord
            // tone for the whole bar.
            pad.freqFrom = pad.freqTo = NoteHz(_t.root + n);
            pad.wave = _t.pad;
            pad.volume = 0.12f;
            pad.attack = 0.08f;
            pad.decay = 1.0f;
            s.Add(pad);
        }
        for (int q = 0; q < 4; ++q) {
            Voice bass;
            bass.start = t0 + beat * static_cast<float>(q);
            bass.length = beat * 0.9f;
            // Two octaves below the key, alternating the chord's first and third tones. With root
            // 60 and chord {0, 4, 7} the beats play notes 36, 43, 36, 43.
            bass.freqFrom = bass.freqTo = NoteHz(_t.root - 24 + chord[q % 2 == 0 ? 0 : 2]);
            bass.wave = Wave::Triangle;
            bass.volume = 0.3f;
            bass.decay = 3.0f;
            s.Add(bass);
        }
        for (size_t e = 0; e < _t.melody.size(); ++e) {
            // The pattern is rotated by one step per bar, so the same eight entries do not repeat
            // exactly. Bar 0 starts at entry 0, bar 1 at entry 1, and the index wraps at the end.
            const int idx = _t.melody[(e + b) % _t.melody.size()];
            // A rest still uses up its eighth, because the start time comes from e and not from
            // the notes played.
            if (idx < 0) continue;
            // The lead sits an octave above the key. With root 60 and chord {0, 4, 7}, index 1
            // gives 60 + 12 + 4 = 76 and index 3 gives 60 + 12 + 0 + 12 = 84.
            const int note = _t.root + 12 + chord[static_cast<size_t>(idx) % 3] + (idx >= 3 ? 12 : 0);
            Voice lead;
            lead.start = t0 + beat * 0.5f * static_cast<float>(e);
            lead.length = beat * 0.45f;
            lead.freqFrom = lead.freqTo = NoteHz(note);
            lead.wave = _t.lead;
            lead.volume = _t.leadVolume;
            lead.decay = 2.5f;
            s.Add(lead);
        }
        if (_t.drums)
            for (int q = 0; q < 8; ++q) {
                Voice hit;
                hit.start = t0 + beat * 0.5f * static_cast<float>(q);
                // Of the eight eighths, 0 and 4 are the low drum, a sine falling from 110 to 45
                // Hz; the other six are short noise.
                if (q % 4 == 0) {
                    hit.length = 0.2f;
                    hit.freqFrom = 110.0f;
                    hit.freqTo = 45.0f;
                    hit.wave = Wave::Sine;
                    hit.volume = 0.5f;
                    hit.decay = 5.0f;
                } else {
                    hit.length = 0.05f;
                    hit.wave = Wave::Noise;
                    // Eighths 2 and 6 are accented; the odd ones are quieter.
                    hit.volume = q % 4 == 2 ? 0.25f : 0.1f;
                    hit.decay = 6.0f;
                }
                s.Add(hit);
            }
    }
    return s.Finish("BGM_" + _t.file, 0.7f);
}

} // namespace

std::shared_ptr<engine::AudioClip> MakeMusicLoop(const std::string& _fileName) {
    const auto& tracks = Tracks();
    // Seeds run from 101 for the first track to 109 for the last, so a given file is rendered with
    // the same seed each time.
    for (size_t i = 0; i < tracks.size(); ++i)
        if (tracks[i].file == _fileName) return Render(tracks[i], static_cast<uint32_t>(i) + 101u);
    return nullptr;
}

} // namespace content
