// Writes the win sound: a rising three-note chime with soft attacks and bell-like decays,
// 16-bit mono PCM at 22050 Hz, 0.8 seconds. Usage: eurovek_klangschreiber <file.wav>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

constexpr int Abtastrate = 22050;
constexpr double Dauer = 0.8;

struct Ton
{
    double frequenz; // Hz
    double beginn;   // s
};

// G5, B5, D6: a bright major triad, one note every 120 ms.
constexpr Ton Toene[] = {{783.99, 0.0}, {987.77, 0.12}, {1174.66, 0.24}};

double ton(const Ton& t, double zeit)
{
    const double s = zeit - t.beginn;
    if (s < 0)
        return 0;
    const double anschlag = std::min(1.0, s / 0.008); // 8 ms attack avoids a click
    const double abklingen = std::exp(-s / 0.16);
    const double w = 2 * std::numbers::pi * t.frequenz * s;
    // A few overtones make it sound like a small bell rather than a beep.
    return anschlag * abklingen * (std::sin(w) + 0.3 * std::sin(2 * w) * std::exp(-s / 0.05) + 0.08 * std::sin(3 * w));
}

void le(std::ofstream& aus, std::uint32_t wert, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        aus.put(static_cast<char>((wert >> (8 * i)) & 0xFF));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file.wav>\n", argv[0]);
        return 2;
    }
    const int anzahl = static_cast<int>(Dauer * Abtastrate);
    std::vector<double> werte(static_cast<size_t>(anzahl));
    double spitze = 0;
    for (int i = 0; i < anzahl; ++i) {
        const double zeit = double(i) / Abtastrate;
        double summe = 0;
        for (const Ton& t : Toene)
            summe += ton(t, zeit);
        const double rest = Dauer - zeit;
        summe *= std::min(1.0, rest / 0.06); // fade out over the last 60 ms
        werte[static_cast<size_t>(i)] = summe;
        spitze = std::max(spitze, std::fabs(summe));
    }

    std::ofstream aus(argv[1], std::ios::binary | std::ios::trunc);
    const std::uint32_t datenBytes = static_cast<std::uint32_t>(anzahl) * 2;
    aus.write("RIFF", 4);
    le(aus, 36 + datenBytes, 4);
    aus.write("WAVEfmt ", 8);
    le(aus, 16, 4);             // size of the format chunk
    le(aus, 1, 2);              // PCM
    le(aus, 1, 2);              // mono
    le(aus, Abtastrate, 4);     // samples per second
    le(aus, Abtastrate * 2, 4); // bytes per second
    le(aus, 2, 2);              // bytes per sample frame
    le(aus, 16, 2);             // bits per sample
    aus.write("data", 4);
    le(aus, datenBytes, 4);
    const double skala = 0.7 * 32767 / spitze;
    for (double w : werte)
        le(aus, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(w * skala))), 2);
    aus.close();
    if (!aus) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
