// The seven resampling filters. Weight takes the distance t >= 0 between two samples; Support is how far a
// window reaches. Results are truncated in the end, so the order of every operation here decides bytes.
#pragma once

#include <cmath>
#include <numbers>

struct TriangleFilter {
    static constexpr double Support = 1;
    static double Weight(double t) { return t < 1 ? 1 - t : 0; }
};

struct BoxFilter {
    static constexpr double Support = 0.5;
    static double Weight(double t) { return t <= 0.5 ? 1 : 0; }
};

template <int Lobes>
struct LanczosFilter {
    static constexpr double Support = Lobes;
    static double Weight(double t) { return t < Support ? Sinc(t) * Sinc(t / Support) : 0; }

    static double Sinc(double u) {
        const double angle = std::numbers::pi * u;
        return u == 0 ? 1 : std::sin(angle) / angle;
    }
};

using Lanczos3Filter = LanczosFilter<3>;
using Lanczos8Filter = LanczosFilter<8>;

// Mitchell and Netravali's compromise between blur and ringing: both their parameters are a third.
struct MitchellFilter {
    static constexpr double Support = 2;
    static double Weight(double t) {
        const double square = t * t;
        const double cube = t * square;
        if (t < 1) return (7 * cube - 12 * square + 16.0 / 3) / 6;
        if (t < 2) return (-7.0 / 3 * cube + 12 * square - 20 * t + 32.0 / 3) / 6;
        return 0;
    }
};

// Cubic convolution with a = -0.75.
struct Poly3Filter {
    static constexpr double Support = 4;
    static double Weight(double t) {
        if (t < 1) return (1.25 * t - 2.25) * t * t + 1;
        if (t < 2) return ((-0.75 * t + 3.75) * t - 6) * t + 3;
        return 0;
    }
};

// Three cubic pieces that meet at 0 at the distances 1, 2 and 3.
struct CubicFilter {
    static constexpr double Support = 3;
    static double Weight(double t) {
        const double square = t * t;
        if (t <= 1) return 4.0 / 3 * square * t - 7.0 / 3 * square + 1;
        if (t <= 2) return -7.0 / 12 * square * t + 3 * square - 59.0 / 12 * t + 2.5;
        if (t <= 3) return 1.0 / 12 * square * t - 2.0 / 3 * square + 1.75 * t - 1.5;
        return 0;
    }
};
