// soundgen <out-dir>: writes the game's music loop and sound effects as 16-bit mono WAV
// files into <out-dir>/Bgm and <out-dir>/Effect. Everything is synthesised from sines, noise
// and envelopes with a fixed seed, so every build makes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<double>;

// Small deterministic noise source (xorshift), so the output never depends on the library.
struct Noise {
    std::uint32_t state = 0x9E3779B9u;
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }
};

Buffer Make(double seconds) { return Buffer(static_cast<size_t>(seconds * kRate), 0.0); }

// A tone from `start` for `length` seconds: frequency glide f0 -> f1, attack then exponential
// decay, with a little second and third harmonic. With `wrap` the tail continues at the start
// (for seamless loops).
void Tone(Buffer& b, double start, double length, double f0, double f1, double gain, double attack, double decay,
          double harm2 = 0.25, double harm3 = 0.1, bool wrap = false) {
    const size_t s0 = static_cast<size_t>(start * kRate);
    const size_t n = static_cast<size_t>(length * kRate);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = f0 + (f1 - f0) * (t / length);
        phase += 2 * kPi * f / kRate;
        const double env = std::min(1.0, t / attack) * std::exp(-t / decay);
        const double v = std::sin(phase) + harm2 * std::sin(2 * phase) + harm3 * std::sin(3 * phase);
        size_t k = s0 + i;
        if (k >= b.size()) {
            if (!wrap) break;
            k %= b.size();
        }
        b[k] += gain * env * v;
    }
}

// Filtered noise burst (one-pole low-pass with coefficient `smooth`, 0 = raw).
void Burst(Buffer& b, Noise& rng, double start, double length, double gain, double attack, double decay,
           double smooth) {
    const size_t s0 = static_cast<size_t>(start * kRate);
    const size_t n = static_cast<size_t>(length * kRate);
    double lp = 0;
    for (size_t i = 0; i < n && s0 + i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        lp = smooth * lp + (1 - smooth) * rng.Next();
        const double env = std::min(1.0, t / attack) * std::exp(-t / decay);
        b[s0 + i] += gain * env * lp;
    }
}

void Normalise(Buffer& b, double peak) {
    double m = 0;
    for (double v : b) m = std::max(m, std::abs(v));
    if (m > 0)
        for (double& v : b) v *= peak / m;
    // Short fade at both ends so no clip clicks.
    const size_t fade = std::min<size_t>(b.size() / 2, 64);
    for (size_t i = 0; i < fade; ++i) {
        const double g = static_cast<double>(i) / fade;
        b[i] *= g;
        b[b.size() - 1 - i] *= g;
    }
}

void Put16(std::ofstream& o, std::uint16_t v) {
    const char c[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    o.write(c, 2);
}
void Put32(std::ofstream& o, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) o.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::filesystem::path& path, const Buffer& b) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream o(path, std::ios::binary);
    if (!o) return false;
    const auto dataBytes = static_cast<std::uint32_t>(b.size() * 2);
    o.write("RIFF", 4);
    Put32(o, 36 + dataBytes);
    o.write("WAVEfmt ", 8);
    Put32(o, 16);
    Put16(o, 1);  // PCM
    Put16(o, 1);  // mono
    Put32(o, kRate);
    Put32(o, kRate * 2);
    Put16(o, 2);
    Put16(o, 16);
    o.write("data", 4);
    Put32(o, dataBytes);
    for (double v : b) {
        const double c = std::clamp(v, -1.0, 1.0);
        Put16(o, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0))));
    }
    return static_cast<bool>(o);
}

double Note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

Buffer Touch() {
    Buffer b = Make(0.09);
    Tone(b, 0, 0.09, 1400, 1100, 0.8, 0.002, 0.02, 0.1, 0.0);
    return b;
}

Buffer Coin() {
    Buffer b = Make(0.45);
    Tone(b, 0.0, 0.45, Note(14), Note(14), 0.6, 0.002, 0.05, 0.2, 0.05);   // B5
    Tone(b, 0.06, 0.39, Note(19), Note(19), 0.7, 0.002, 0.12, 0.2, 0.05);  // E6
    return b;
}

Buffer Hammer(Noise& rng) {
    Buffer b = Make(0.3);
    Tone(b, 0, 0.3, 180, 90, 0.9, 0.001, 0.05, 0.4, 0.2);
    Burst(b, rng, 0, 0.12, 0.5, 0.001, 0.02, 0.3);
    Tone(b, 0.005, 0.2, 2100, 2000, 0.15, 0.001, 0.03, 0.0, 0.0);
    return b;
}

Buffer Brush(Noise& rng) {
    Buffer b = Make(0.35);
    Burst(b, rng, 0, 0.35, 0.8, 0.08, 0.12, 0.6);
    return b;
}

Buffer Unlock() {
    Buffer b = Make(0.9);
    const int steps[] = {0, 4, 7, 12};
    for (int i = 0; i < 4; ++i) Tone(b, 0.09 * i, 0.9 - 0.09 * i, Note(3 + steps[i]), Note(3 + steps[i]), 0.5, 0.004, 0.22);
    return b;
}

Buffer Error() {
    Buffer b = Make(0.35);
    Tone(b, 0, 0.16, 220, 200, 0.6, 0.003, 0.08, 0.5, 0.3);
    Tone(b, 0.17, 0.18, 185, 165, 0.6, 0.003, 0.08, 0.5, 0.3);
    return b;
}

Buffer BuildComplete() {
    Buffer b = Make(1.2);
    const int chord[] = {-9, -5, -2, 3};  // C E G C
    for (int i = 0; i < 4; ++i) Tone(b, 0.05 * i, 1.2 - 0.05 * i, Note(chord[i] + 12), Note(chord[i] + 12), 0.45, 0.005, 0.4);
    return b;
}

// One strike sound per ant skill: a short thud, shaped by what is being worked.
Buffer AntSkill(int id, Noise& rng) {
    Buffer b = Make(0.4);
    switch (id) {
    case 2:  // digging earth: dull thump with crumble
        Tone(b, 0, 0.25, 140, 70, 0.9, 0.001, 0.05, 0.3, 0.1);
        Burst(b, rng, 0.01, 0.3, 0.4, 0.01, 0.08, 0.85);
        break;
    case 3:  // sawing wood: rasp
        for (int k = 0; k < 3; ++k) Burst(b, rng, 0.12 * k, 0.11, 0.7, 0.02, 0.04, 0.2);
        break;
    case 4:  // cutting stone: bright clink
        Tone(b, 0, 0.4, 2400, 2350, 0.6, 0.001, 0.06, 0.3, 0.2);
        Burst(b, rng, 0, 0.05, 0.4, 0.001, 0.01, 0.0);
        break;
    case 5:  // swimming: bubble glide
        for (int k = 0; k < 3; ++k) Tone(b, 0.1 * k, 0.12, 500 + 150 * k, 900 + 200 * k, 0.5, 0.005, 0.04, 0.0, 0.0);
        break;
    case 6:  // gas protection: hiss
        Burst(b, rng, 0, 0.4, 0.6, 0.05, 0.15, 0.05);
        break;
    default:  // ordinary and transport: soft tap
        Tone(b, 0, 0.2, 320 + 40 * id, 260 + 40 * id, 0.8, 0.001, 0.04, 0.3, 0.1);
        break;
    }
    return b;
}

// An eight-second loop at 120 beats per minute: a plucked pentatonic melody over a soft bass,
// tails wrapping around the end so the loop has no seam.
Buffer Music() {
    const double beat = 0.5;
    Buffer b = Make(16 * beat);
    const int melody[16] = {3, 7, 10, 7, 12, 10, 7, 5, 3, 5, 7, 10, 15, 12, 10, 7};  // C pentatonic, from C5
    for (int i = 0; i < 16; ++i) {
        const double f = Note(melody[i]);
        Tone(b, i * beat, 1.2, f, f, (i % 4 == 0) ? 0.33 : 0.25, 0.005, 0.25, 0.3, 0.08, true);
        if (i % 2 == 1) Tone(b, i * beat + beat / 2, 0.6, f * 2, f * 2, 0.07, 0.005, 0.12, 0.1, 0.0, true);
    }
    const int bass[4] = {-21, -16, -19, -14};  // C3 F3 D3 G3 (roots below)
    for (int bar = 0; bar < 4; ++bar) {
        const double f = Note(bass[bar] - 3);
        for (int k = 0; k < 2; ++k) Tone(b, (bar * 4 + 2 * k) * beat, 1.6, f, f, 0.35, 0.02, 0.5, 0.5, 0.1, true);
    }
    double m = 0;
    for (double v : b) m = std::max(m, std::abs(v));
    for (double& v : b) v *= 0.6 / m;  // no end fades: the loop must join itself
    return b;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <out-dir>\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    Noise rng;
    struct Item {
        std::string path;
        std::function<Buffer()> make;
        bool normalise = true;
    };
    std::vector<Item> items = {
        {"Bgm/bgm.wav", Music, false},
        {"Effect/touch.wav", Touch},
        {"Effect/coin.wav", Coin},
        {"Effect/hammer.wav", [&] { return Hammer(rng); }},
        {"Effect/brush.wav", [&] { return Brush(rng); }},
        {"Effect/unlock.wav", Unlock},
        {"Effect/error.wav", Error},
        {"Effect/build_complete.wav", BuildComplete},
    };
    for (int id = 0; id <= 6; ++id)
        items.push_back({"Effect/AntSkill_" + std::to_string(id) + ".wav", [&rng, id] { return AntSkill(id, rng); }});
    for (auto& item : items) {
        Buffer b = item.make();
        if (item.normalise) Normalise(b, 0.8);
        if (!WriteWav(out / item.path, b)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", (out / item.path).string().c_str());
            return 1;
        }
    }
    return 0;
}
