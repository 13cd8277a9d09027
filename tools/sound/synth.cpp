/*
 * Turns a recipe into samples by adding every layer into one shared buffer. Render calls
 * RenderLayer once per effect layer, or once per sounding note and instrument layer in a tune, and
 * each call starts with fresh oscillators, filters and noise, so notes do not disturb one another.
 * The buffer may grow past the nominal length; Render then folds or blends that extra part into
 * the start for loops, cuts to length, and scales to the peak last.
 */
#include <algorithm>
#include <cmath>

#include "recipe.hpp"

namespace sound {
namespace {

constexpr float kPi = 3.14159265358979f;

// Band-limited step correction for square and saw edges.
float PolyBlep(float t, float dt) {
    // Just after the wrap the result runs from -1 at t = 0 up to 0 at t = dt; just before the wrap
    // it climbs from 0 towards 1. Elsewhere it is 0, so only samples within one step of an edge
    // change.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Second-order filter that passes its input through until Set is called. Set replaces only the
// coefficients and keeps the past samples, so a cut-off can be swept while the sound runs.
struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    void Set(bool low, float cutoff, float q, float rate) {
        // Keeps the cut-off below half the sample rate, where the formulas stop holding: at 22050
        // the ceiling is 9922.5 Hz.
        cutoff = std::clamp(cutoff, 10.0f, rate * 0.45f);
        float w = 2.0f * kPi * cutoff / rate, c = std::cos(w), alpha = std::sin(w) / (2.0f * q),
              a0 = 1.0f + alpha;
        if (low) {
            b0 = b2 = (1.0f - c) * 0.5f / a0;
            b1 = (1.0f - c) / a0;
        } else {
            b0 = b2 = (1.0f + c) * 0.5f / a0;
            b1 = -(1.0f + c) / a0;
        }
        a1 = -2.0f * c / a0;
        a2 = (1.0f - alpha) / a0;
    }
    float operator()(float x) {
        float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The order matters: the older values must move on before the newer ones overwrite them.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// Soft edges: a raised-cosine rise and fall.
float Rise(float x) {
    // The clamp lets callers pass times beyond the end of a ramp: the result then stays at 1.
    return 0.5f - 0.5f * std::cos(kPi * std::clamp(x, 0.0f, 1.0f));
}

struct Oscillator {
    float phase = 0.0f;
    float Next(Wave wave, float freq, float duty, float rate) {
        float dt = std::min(freq / rate, 0.5f);
        float v = 0.0f;
        switch (wave) {
            case Wave::Sine:
                v = std::sin(2.0f * kPi * phase);
                break;
            case Wave::Triangle:
                v = 4.0f * std::fabs(phase - 0.5f) - 1.0f;
                break;
            case Wave::Saw:
                // At phase 0 the raw value -1 is corrected by +1, giving 0, the middle of the
                // jump.
                v = 2.0f * phase - 1.0f - PolyBlep(phase, dt);
                break;
            case Wave::Square: {
                // Moves the falling edge to phase 0, where PolyBlep expects it: with duty 0.25,
                // phase 0.25 becomes 1.0 and wraps to 0.
                float shifted = phase + (1.0f - duty);
                shifted -= std::floor(shifted);
                v = (phase < duty ? 1.0f : -1.0f) + PolyBlep(phase, dt) - PolyBlep(shifted, dt);
                break;
            }
            case Wave::Noise:
                break;
        }
        phase += dt;
        phase -= std::floor(phase);
        return v;
    }
};

// Renders one layer for `gate` seconds plus its release, at a pitch scale, added into out from `at`.
void RenderLayer(const Layer& layer, float gate, float pitchScale, float gain, int rate,
                 std::vector<float>& out, size_t at) {
    const float total = gate + layer.release;
    const auto count = static_cast<size_t>(total * static_cast<float>(rate));
    // Grows the buffer for tails that pass its end and never shrinks it, as earlier layers may
    // reach further.
    if (out.size() < at + count) out.resize(at + count, 0.0f);
    Oscillator main, second, modulator;
    Biquad low, high;
    if (layer.high > 0.0f) high.Set(false, layer.high, 0.707f, static_cast<float>(rate));
    unsigned noise = layer.seed * 2654435761u + 1u;
    // The clock starts at 1 so that the first sample already draws a noise value, approached from
    // 0.
    float held = 0.0f, previous = 0.0f, noiseClock = 1.0f;
    const float attack = std::max(layer.attack, 0.002f);  // never a hard start
    for (size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(rate);
        // Reaches 1 at the end of the gate and stays there, so the release keeps the final pitch
        // and cut-off. The minimum avoids dividing by a zero gate.
        float progress = std::clamp(t / std::max(gate, 1e-4f), 0.0f, 1.0f);
        float sweep = std::pow(progress, layer.pitchCurve);
        // Equal times give equal ratios: from 200 to 800 Hz with curve 1, halfway is 400 Hz; with
        // curve 2 it is about 283. In a tune pitchScale is the note's frequency, so pitchFrom and
        // pitchTo act as multiples of it.
        float freq = pitchScale * layer.pitchFrom * std::pow(layer.pitchTo / layer.pitchFrom, sweep);
        if (layer.vibratoRate > 0.0f)
            freq *= 1.0f + layer.vibratoDepth * std::sin(2.0f * kPi * layer.vibratoRate * t);

        float v = 0.0f;
        if (layer.wave == Wave::Noise) {
            // Noise held for 1/freq seconds and joined by straight lines: lower "pitch" is duller.
            noiseClock += freq / static_cast<float>(rate);
            if (noiseClock >= 1.0f) {
                noiseClock -= std::floor(noiseClock);
                previous = held;
                noise = noise * 1664525u + 1013904223u;
                // Takes the upper 24 bits, which a float holds exactly, and maps them to -1 up to
                // just below 1.
                held = static_cast<float>(noise >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
            }
            v = previous + (held - previous) * std::min(noiseClock, 1.0f);
        } else {
            float f = freq;
            if (layer.fmIndex > 0.0f) {
                // The modulator follows the swept pitch, so the ratio holds throughout. An index
                // above 1 can push f below zero, hence the 1 Hz floor where the oscillators are
                // called.
                f *= 1.0f + layer.fmIndex * modulator.Next(Wave::Sine, freq * layer.fmRatio, 0.5f,
                                                           static_cast<float>(rate));
            }
            v = main.Next(layer.wave, std::max(f, 1.0f), layer.duty, static_cast<float>(rate));
            if (layer.detune != 0.0f) {
                float f2 = f * std::pow(2.0f, layer.detune / 1200.0f);
                v = 0.5f *
                    (v + second.Next(layer.wave, std::max(f2, 1.0f), layer.duty, static_cast<float>(rate)));
            }
        }
        // Coefficients are costly, so they are renewed every 16 samples; i = 0 is included, so the
        // filter is set before its first use.
        if (layer.lowFrom > 0.0f && i % 16 == 0) {
            float cutoff = layer.lowFrom * std::pow(layer.lowTo / layer.lowFrom, progress);
            low.Set(true, cutoff, layer.resonance, static_cast<float>(rate));
        }
        if (layer.lowFrom > 0.0f) v = low(v);
        if (layer.high > 0.0f) v = high(v);

        // Envelope: soft attack, decay to the sustain level, then the release after the gate.
        float heldT = std::min(t, gate);
        // Without a decay the attack rises straight to the sustain level, so there is no jump when
        // it ends.
        float top = layer.decay > 0.0f ? 1.0f : layer.sustain;
        float level = heldT < attack ? top * Rise(heldT / attack)
                      : layer.decay > 0.0f
                          ? 1.0f + (layer.sustain - 1.0f) * Rise((heldT - attack) / layer.decay)
                          : layer.sustain;
        // heldT stops at the gate, so the release fades from whatever level was reached: a 0.1 s
        // attack cut at 0.05 s fades from half.
        if (t > gate) level *= layer.release > 0.0f ? 1.0f - Rise((t - gate) / layer.release) : 0.0f;
        if (layer.tremoloRate > 0.0f) {
            level *= 1.0f - layer.tremoloDepth * (0.5f + 0.5f * std::sin(2.0f * kPi * layer.tremoloRate * t));
        }
        out[at + i] += v * level * layer.volume * gain;
    }
}

}  // namespace

std::vector<float> Render(const Recipe& recipe, int rate) {
    const auto length = static_cast<size_t>(recipe.length * static_cast<float>(rate));
    // A looping effect is made longer and its end laid over its start.
    const float overlap = recipe.loop && !recipe.tune ? std::min(0.08f, recipe.length * 0.25f) : 0.0f;
    std::vector<float> out(length + static_cast<size_t>(overlap * static_cast<float>(rate)), 0.0f);

    for (const Layer& layer : recipe.layers) {
        // Layers without a duration also fill the overlap, so the crossfade has sound to work
        // with.
        float span = layer.duration > 0.0f ? layer.duration : recipe.length + overlap - layer.start;
        // An effect's release lies inside its span: 0.3 s with a 0.05 s release gives a 0.25 s
        // gate. A tune's release follows the note's length instead.
        float gate = std::max(span - layer.release, 0.0f);
        RenderLayer(layer, gate, 1.0f, 1.0f, rate, out,
                    static_cast<size_t>(layer.start * static_cast<float>(rate)));
    }
    const float beat = 60.0f / recipe.tempo;
    for (const Track& track : recipe.tracks) {
        for (const Note& note : track.notes) {
            // Rests have no frequency; they only take up time.
            if (note.frequency <= 0.0f) continue;
            for (const Layer& layer : recipe.instruments.at(track.instrument)) {
                // Here duration is a fraction of the note, not seconds: 2 beats at tempo 150 last
                // 0.8 s, and a duration of 0.5 makes the gate 0.4 s.
                float gate = note.beats * beat * (layer.duration > 0.0f ? layer.duration : 1.0f);
                RenderLayer(layer, gate, note.frequency, note.velocity, rate, out,
                            static_cast<size_t>((note.beat * beat + layer.start) * static_cast<float>(rate)));
            }
        }
    }

    if (recipe.tune) {
        // The tails of the last notes ring on over the start of the next loop.
        for (size_t i = length; i < out.size(); ++i) out[(i - length) % length] += out[i];
    } else if (recipe.loop) {
        // Equal-power crossfade of the extra end into the start: sample 0 follows the last one.
        const size_t n = out.size() - length;
        for (size_t i = 0; i < n; ++i) {
            // At i = 0 the start is replaced entirely by out[length], the sample that was rendered
            // right after the last one kept.
            float theta = 0.5f * kPi * static_cast<float>(i) / static_cast<float>(n);
            out[i] = out[i] * std::sin(theta) + out[length + i] * std::cos(theta);
        }
    }
    out.resize(length);
    // Loops skip this fade, as it would leave a gap at the seam. The last sample is multiplied by
    // exactly 0.
    if (!recipe.loop) {
        const size_t fade = std::min(length, static_cast<size_t>(rate / 200));  // 5 ms to silence
        for (size_t i = 0; i < fade; ++i)
            out[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    // Measured after blending and fading, since both change the samples. Silence is left as it is,
    // which avoids dividing by zero.
    float peak = 0.0f;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    if (peak > 0.0f) {
        for (float& v : out) v *= recipe.peak / peak;
    }
    return out;
}

}  // namespace sound
