#include "imageops/apply_matrix.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "imageops/arithmetic.h"
#include "imageops/frame.h"
#include "imageops/wide_table.h"
#include "picture/cpu.h"
#include "picture/rows.h"

namespace {

constexpr int side = 5;
constexpr int reach = side / 2;
constexpr int pieceWidth = 512;
static_assert(pieceWidth <= StripWidth);

template <class Number>
using Matrix = std::array<Number, side * side>;

// Five rows of samples, each beginning two pixels left of the first pixel to be made.
using Neighbourhood = std::array<const Byte*, side>;

template <int Channels, class Sum>
void WeighRun(Sum* __restrict sums, Neighbourhood rows, int count, Matrix<Sum> weights) {
    for (int i = 0; i < count; ++i) {
        Sum sum = 0;
#pragma GCC unroll 25
        for (int entry = 0; entry < side * side; ++entry) {
            sum = static_cast<Sum>(sum + weights[entry] * rows[entry / side][i + entry % side * Channels]);
        }
        sums[i] = sum;
    }
}

template <class Sum, class ToByte>
void FinishRun(Byte* __restrict out, const Sum* sums, int count, ToByte toByte) {
    for (int i = 0; i < count; ++i) out[i] = toByte(sums[i]);
}

// A step that would leave the picture is not taken at all, unlike in the blurs, which stop at the edge.
int NeighbourOf(int position, int step, int size) {
    const Int64 neighbour = Int64{position} + step;
    return neighbour >= 0 && neighbour < size ? static_cast<int>(neighbour) : position;
}

// `finish(out, sums, count)` turns the weighted sums into bytes.
template <PixelKind Kind, class Sum, class Finish>
bool Convolve(PictureKZV& source, PictureKZV& dest, const Matrix<int>& matrix, Finish finish) {
    constexpr int channels = ChannelCount(Kind);
    const Rows from(source, WorkLayout(source, Kind));
    const Rows to(dest, WorkLayout(source, Kind));
    Matrix<Sum> weights;
    std::transform(matrix.begin(), matrix.end(), weights.begin(),
                   [](int weight) { return static_cast<Sum>(weight); });
    Strip<pieceWidth + 2 * reach> spare[side];
    Sum sums[pieceWidth * channels];

    const auto readAround = [&](int x, int y, int count, Byte* strip) -> const Byte* {
        if (x >= reach && x < source.Width - reach) return from.Read(x - reach, y, count + 2 * reach, strip);
        for (int column = 0; column < side; ++column) {
            if (!from.ReadInto(strip + column * channels, NeighbourOf(x, column - reach, source.Width), y,
                               1)) {
                return nullptr;
            }
        }
        return strip;
    };

    const auto convolve = [&](int x, int y, int count) {
        Neighbourhood rows;
        for (int row = 0; row < side; ++row) {
            rows[row] = readAround(x, NeighbourOf(y, row - reach, source.Height), count, spare[row].bytes);
            if (!rows[row]) return false;
        }
        Vectorised<WeighRun<channels, Sum>>(sums, rows, count * channels, weights);
        return to.Write(x, y, count, [&](Byte* out) { finish(out, sums, count * channels); });
    };

    // The pixels near the left and right edge go one at a time, each with neighbours picked for it.
    const int left = std::min(reach, source.Width);
    const int right = std::max(left, source.Width - reach);
    return ForEachRow(0, source.Height, NoYield, [&](int y) {
        const auto piece = [&](int x, int count) { return convolve(x, y, count); };
        return ForEachPiece(0, left, 1, piece) && ForEachPiece(left, right - left, pieceWidth, piece) &&
               ForEachPiece(right, source.Width - right, 1, piece);
    });
}

// The narrower the sums, the more of them are formed at a time.
template <PixelKind Kind, class ToByte>
bool ConvolveNarrowly(PictureKZV& source, PictureKZV& dest, const Matrix<int>& matrix, ToByte toByte) {
    Int64 highest = 0, lowest = 0;
    for (const int weight : matrix) (weight > 0 ? highest : lowest) += Int64{weight} * 255;

    if (highest - lowest <= UINT16_MAX) {
        // Sums wrap around in 16 bits, but no two of them meet.
        WideTable table;
        for (auto sum = static_cast<int>(lowest); sum <= highest; ++sum) {
            table.entries[static_cast<WideTable::Index>(sum)] = toByte(sum);
        }
        return Convolve<Kind, WideTable::Index>(source, dest, matrix,
                                                [&](auto... run) { table.LookUp(run...); });
    }
    const auto finish = [&]<class Sum>(Byte* out, const Sum* sums, int count) {
        Vectorised<FinishRun<Sum, ToByte>>(out, sums, count, toByte);
    };
    return lowest >= INT32_MIN ? Convolve<Kind, int>(source, dest, matrix, finish)
                               : Convolve<Kind, Int64>(source, dest, matrix, finish);
}

template <PixelKind Kind>
bool ApplyMatrix(PictureKZV& source, PictureKZV& dest, const Matrix<int>& matrix, Int64 delta) {
    return ConvolveNarrowly<Kind>(source, dest, matrix,
                                  [delta](auto sum) { return ClampToByte(sum + delta); });
}

// A sum is below 2^44, so it and the delta add up exactly in a double.
template <PixelKind Kind>
bool ApplyMatrixScaled(PictureKZV& source, PictureKZV& dest, const Matrix<int>& matrix, double delta,
                       double scale) {
    return ConvolveNarrowly<Kind>(source, dest, matrix, [=](auto sum) {
        return ClampToByte((static_cast<double>(sum) + delta) * scale);
    });
}

}  // namespace

REALobject ApplyMatrix(REALobject self, REALobject dest, REALobject matrix) {
    return ApplyMatrixWithScale(self, dest, matrix, 0, 1);
}

REALobject ApplyMatrixWithDelta(REALobject self, REALobject dest, REALobject matrix, int delta) {
    return ApplyMatrixWithScale(self, dest, matrix, delta, 1);
}

REALobject ApplyMatrixWithScale(REALobject self, REALobject dest, REALobject matrix, int delta,
                                double scale) {
    if (!matrix || RuntimeUBound(matrix) != side * side - 1 || !std::isfinite(scale)) return nullptr;
    Matrix<int> weights;
    for (int i = 0; i < side * side; ++i) {
        const int entry = RuntimeDirectReadIntArray(matrix, i);
        weights[i] = entry < 255 ? entry : 0;  // 255 and above mark an entry as unused
    }
    return IntoDestination(self, dest, [&]<PixelKind Kind>(auto&... pictures) {
        if (scale == 1) return ApplyMatrix<Kind>(pictures..., weights, delta);
        return ApplyMatrixScaled<Kind>(pictures..., weights, delta, scale);
    });
}
