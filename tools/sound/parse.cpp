/*
 * Reads the text of a sound recipe or a tune, one line at a time, into layers, instruments and
 * tracks. The first word of a line picks what it does, and other lines depend on what was opened
 * last: notes after a track, settings of the newest layer otherwise. Order therefore matters, and
 * an instrument must stand above the tracks that use it. The helpers throw bare messages, to which
 * Parse adds the line number. A tune's length is worked out at the end from its longest track.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "recipe.hpp"

namespace sound {
namespace {

// Counts semitones so that A4 is 69, which is 440 Hz: 12 * (4 + 1) + 9. F#4 is 66, three semitones
// lower, about 370 Hz. A name without an octave makes stoi throw.
float NoteFrequency(const std::string& name) {
    static const std::map<char, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                              {'G', 7}, {'A', 9}, {'B', 11}};
    if (name.empty() || !steps.count(static_cast<char>(std::toupper(name[0])))) {
        throw std::runtime_error("not a note: " + name);
    }
    int semitone = steps.at(static_cast<char>(std::toupper(name[0])));
    size_t i = 1;
    // The octave belongs to the letter, not to the shifted pitch: Cb4 is 59, the same as B3. A
    // leading b is the note B, so bb3 is B flat.
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i) semitone += name[i] == '#' ? 1 : -1;
    int octave = std::stoi(name.substr(i));
    int midi = 12 * (octave + 1) + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

Wave WaveNamed(const std::string& name) {
    static const std::map<std::string, Wave> waves = {{"sine", Wave::Sine},
                                                      {"square", Wave::Square},
                                                      {"triangle", Wave::Triangle},
                                                      {"saw", Wave::Saw},
                                                      {"noise", Wave::Noise}};
    auto it = waves.find(name);
    if (it == waves.end()) throw std::runtime_error("no wave " + name);
    return it->second;
}

// Reads "a" or "a b" (a sweep from a to b).
void Pair(std::istringstream& in, float& from, float& to) {
    in >> from;
    // With one value this read fails at the end of the line, which Parse accepts, and the sweep
    // stays flat.
    if (!(in >> to)) to = from;
}

// Stores the values without checking the stream; Parse does that once for all keys after the call.
void LayerSetting(Layer& layer, const std::string& key, std::istringstream& in) {
    if (key == "start")
        in >> layer.start;
    else if (key == "duration")
        in >> layer.duration;
    else if (key == "pitch")
        Pair(in, layer.pitchFrom, layer.pitchTo);
    else if (key == "curve")
        in >> layer.pitchCurve;
    else if (key == "duty")
        in >> layer.duty;
    else if (key == "attack")
        in >> layer.attack;
    else if (key == "decay")
        in >> layer.decay >> layer.sustain;
    else if (key == "release")
        in >> layer.release;
    else if (key == "volume")
        in >> layer.volume;
    else if (key == "lowpass")
        Pair(in, layer.lowFrom, layer.lowTo);
    else if (key == "highpass")
        in >> layer.high;
    else if (key == "resonance")
        in >> layer.resonance;
    else if (key == "vibrato")
        in >> layer.vibratoRate >> layer.vibratoDepth;
    else if (key == "tremolo")
        in >> layer.tremoloRate >> layer.tremoloDepth;
    else if (key == "fm")
        in >> layer.fmRatio >> layer.fmIndex;
    else if (key == "detune")
        in >> layer.detune;
    else if (key == "seed")
        in >> layer.seed;
    else
        throw std::runtime_error("unknown setting " + key);
}

// The beat where the next note goes. It looks at the last note only, so notes must be appended in
// playing order; rests are stored as notes and count too.
float TrackEnd(const Track& track) {
    return track.notes.empty() ? 0.0f : track.notes.back().beat + track.notes.back().beats;
}

}  // namespace

Recipe Parse(const std::string& text, bool tune) {
    Recipe recipe;
    recipe.tune = tune;
    // A tune loops without being told to; a recipe needs a "loop" line.
    recipe.loop = tune;
    // Moves to an instrument's layers at the first "instrument" line and does not come back, so
    // layers of the recipe itself must come before it.
    std::vector<Layer>* layers = &recipe.layers;  // where a new layer goes
    Track* track = nullptr;
    size_t markNote = 0;  // where the track's next repeat starts
    float markBeat = 0.0f;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // A comment starts with '#' at the start of a line or after a space (F#4 is a note).
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
                line.resize(i);
                break;
            }
        }
        std::istringstream in(line);
        std::string key;
        if (!(in >> key)) continue;
        try {
            // These keys are tested before notes are, so a "tempo" line inside a track leaves the
            // track open.
            if (key == "length")
                in >> recipe.length;
            else if (key == "peak")
                in >> recipe.peak;
            else if (key == "loop")
                recipe.loop = true;
            else if (key == "tempo")
                in >> recipe.tempo;
            else if (key == "layer") {
                std::string wave;
                in >> wave;
                layers->push_back({});
                Layer& layer = layers->back();
                layer.wave = WaveNamed(wave);
                // In an instrument the pitch is a multiple of the note's; noise is unpitched by default.
                if (layers != &recipe.layers) layer.pitchFrom = layer.pitchTo = 1.0f;
                // Must follow the default above, which it replaces for noise.
                if (layer.wave == Wave::Noise)
                    layer.pitchFrom = layer.pitchTo = layers != &recipe.layers ? 50.0f : 20000.0f;
                // Closes the track, or the layer's settings below would be read as notes.
                track = nullptr;
            } else if (key == "instrument") {
                std::string name;
                in >> name;
                // Naming an instrument again adds layers to the ones it has.
                layers = &recipe.instruments[name];
                track = nullptr;
            } else if (key == "track") {
                std::string name;
                in >> name;
                if (!recipe.instruments.count(name)) throw std::runtime_error("no instrument " + name);
                recipe.tracks.push_back({name, {}});
                track = &recipe.tracks.back();
                markNote = 0;
                markBeat = 0.0f;
            } else if (track && key == "mark") {
                // A later repeat plays only what follows this point.
                markNote = track->notes.size();
                // Kept together with markNote: one says which notes to copy, the other how many
                // beats they span.
                markBeat = TrackEnd(*track);
            } else if (track && key == "repeat") {
                // Plays everything since the last mark (or the track's start) this many times more.
                int times = 0;
                in >> times;
                // Copied first, because the loop appends to the list it would be reading. Four
                // one-beat notes with "repeat 2" are added again at beats 4 and 8, twelve beats in
                // all. The mark stays put, so a further "repeat 1" doubles all twelve.
                const std::vector<Note> once(track->notes.begin() + static_cast<std::ptrdiff_t>(markNote),
                                             track->notes.end());
                // Measured before the loop, since each added note moves the track's end.
                const float span = TrackEnd(*track) - markBeat;
                for (int n = 1; n <= times; ++n) {
                    for (Note note : once) {
                        note.beat += span * static_cast<float>(n);
                        track->notes.push_back(note);
                    }
                }
            } else if (track) {
                // Notes: NAME:BEATS or NAME:BEATS:VELOCITY, "r:BEATS" a rest, "|" a bar line to read by.
                float beat = TrackEnd(*track);
                // The first word was already taken as key. A read at the end of the line leaves
                // word as it was, so the clear is what ends the loop.
                for (std::string word = key; !word.empty(); word.clear(), in >> word) {
                    if (word == "|") continue;
                    std::istringstream parts(word);
                    std::string name, beats, velocity;
                    std::getline(parts, name, ':');
                    std::getline(parts, beats, ':');
                    std::getline(parts, velocity, ':');
                    // "A4" alone lasts one beat at velocity 1, and "A4::0.5" changes only the
                    // velocity.
                    Note note{beat, beats.empty() ? 1.0f : std::stof(beats), 0.0f,
                              velocity.empty() ? 1.0f : std::stof(velocity)};
                    // A rest keeps frequency 0 but is still stored, so after "C4:1 r:1" the next
                    // line starts at beat 2.
                    if (name != "r") note.frequency = NoteFrequency(name);
                    track->notes.push_back(note);
                    beat += note.beats;
                }
            } else {
                if (layers->empty()) throw std::runtime_error(key + " before any layer");
                LayerSetting(layers->back(), key, in);
            }
            // Running out of words sets both flags, as the note loop and a single pitch do;
            // failing with text still left means a word was not a number.
            if (in.fail() && !in.eof()) throw std::runtime_error("bad value for " + key);
        } catch (const std::exception& e) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + e.what());
        }
    }
    if (tune) {
        float beats = 0.0f;
        for (const Track& t : recipe.tracks) {
            if (!t.notes.empty()) beats = std::max(beats, t.notes.back().beat + t.notes.back().beats);
        }
        // Done after the last line, so "tempo" may stand anywhere, and a "length" line in a tune
        // is overwritten. Eight beats at tempo 120 give 4 seconds; a tune without notes gives 0
        // and is refused below.
        recipe.length = beats * 60.0f / recipe.tempo;
    }
    if (recipe.length <= 0.0f) throw std::runtime_error("no length");
    return recipe;
}

}  // namespace sound
