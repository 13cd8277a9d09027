#pragma once
// A sound recipe: layers of oscillators or noise, each with an envelope, a pitch sweep and filters.
// A tune is instruments (layers played per note) and tracks of notes. See README.md for the text.
#include <map>
#include <string>
#include <vector>

namespace sound {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Layer {
    Wave wave = Wave::Sine;
    float start = 0.0f;                          // seconds from the sound's start
    float duration = -1.0f;                      // seconds; -1: to the sound's end
    float pitchFrom = 440.0f, pitchTo = 440.0f;  // Hz, swept exponentially over the layer
    float pitchCurve = 1.0f;                     // >1: the sweep happens late; <1: early
    float duty = 0.5f;                           // square
    float attack = 0.005f, decay = 0.0f, sustain = 1.0f, release = 0.05f;
    float volume = 1.0f;
    float lowFrom = 0.0f, lowTo = 0.0f;  // low-pass cut-off sweep in Hz; 0: none
    float high = 0.0f;                   // high-pass cut-off in Hz; 0: none
    float resonance = 0.707f;
    float vibratoRate = 0.0f, vibratoDepth = 0.0f;  // Hz, fraction of the pitch
    float tremoloRate = 0.0f, tremoloDepth = 0.0f;  // Hz, 0..1
    float fmRatio = 0.0f, fmIndex = 0.0f;           // frequency modulation: modulator ratio, depth
    float detune = 0.0f;                            // a second oscillator this many cents up
    unsigned seed = 1;                              // noise
};

struct Note {
    float beat = 0.0f;   // start, in beats
    float beats = 1.0f;  // length
    float frequency = 0.0f;
    float velocity = 1.0f;
};

struct Track {
    std::string instrument;
    std::vector<Note> notes;
};

struct Recipe {
    bool tune = false;
    float length = 0.0f;   // seconds (a tune: from its beats)
    float peak = 0.89f;    // the loudest sample after normalising (about -1 dBFS)
    bool loop = false;     // a tune always loops
    float tempo = 120.0f;  // beats per minute
    std::vector<Layer> layers;
    std::map<std::string, std::vector<Layer>> instruments;
    std::vector<Track> tracks;
};

/// Reads a recipe; throws std::runtime_error with the line number on a mistake.
Recipe Parse(const std::string& text, bool tune);
/// Renders mono samples at this rate, normalised to the recipe's peak.
std::vector<float> Render(const Recipe& recipe, int rate);

}  // namespace sound
