// For each destination column or row, the source samples that feed it and their weights.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "host/heap_block.h"
#include "picture/picture.h"

struct ContributionTap {
    double Weight;  // never 0
    int SourceIndex;
};

struct Contribution {
    const ContributionTap* Taps;  // by ascending SourceIndex
    int TapCount;
    double TotalWeight;  // the passes divide by it, which makes up for taps cut off at an edge
};

using Contributions = std::span<const Contribution>;

// The entries of one axis and, in one block, all their taps. It has no entries when memory could not be had.
struct ContributionTable {
    Contributions entries;
    HeapBlock<Contribution> entryBlock;
    HeapBlock<ContributionTap> tapBlock;
};

struct Axis {
    // Destination samples to a source sample. An empty source has only empty windows, whatever the scale.
    double Scale() const { return static_cast<double>(count) / std::max(sourceSize, 1); }

    int sourceSize;
    int count;  // of destination samples; at least 1
};

// Distances in source samples are multiplied by `squeeze` before the filter sees them, so a squeeze below 1
// widens the window. The host may get a turn after each entry on behalf of `yielder`.
template <class Filter>
ContributionTable BuildContributions(PictureKZV& yielder, Axis axis, double squeeze, double mostTaps) {
    const int maxTaps = static_cast<int>(std::min<double>(mostTaps, axis.sourceSize));
    ContributionTable table{.entryBlock = AllocateZeroed<Contribution>(axis.count),
                            .tapBlock = AllocateZeroed<ContributionTap>(Int64{axis.count} * maxTaps)};
    if (!table.entryBlock || !table.tapBlock) return {};

    const double halfWidth = Filter::Support / squeeze;
    ContributionTap* taps = table.tapBlock.get();
    for (int i = 0; i < axis.count; ++i) {
        const double centre = (i + 0.5) / axis.Scale();
        const int first = static_cast<int>(std::max(centre - halfWidth, 0.0));
        const int last = static_cast<int>(std::min(centre + halfWidth, axis.sourceSize - 1.0));

        Contribution& entry = table.entryBlock[i];
        entry.Taps = taps;
        for (int index = first; index <= last && entry.TapCount < maxTaps; ++index) {
            const double weight = Filter::Weight(std::abs((centre - index - 0.5) * squeeze));
            if (weight == 0) continue;
            taps[entry.TapCount++] = {weight, index};
            entry.TotalWeight += weight;
        }
        taps += entry.TapCount;
        CheckYield(yielder);
    }
    table.entries = Contributions(table.entryBlock.get(), axis.count);
    return table;
}

// The builders of the two axes differ only in how many taps they make room for.

template <class Filter>
ContributionTable BuildShrinkContributionsX(PictureKZV& yielder, Axis axis) {
    return BuildContributions<Filter>(yielder, axis, axis.Scale(),
                                      2 * std::trunc(Filter::Support / axis.Scale()) + 2);
}

template <class Filter>
ContributionTable BuildShrinkContributionsY(PictureKZV& yielder, Axis axis) {
    return BuildContributions<Filter>(yielder, axis, axis.Scale(), 2 * (Filter::Support / axis.Scale()) + 2);
}

template <class Filter>
ContributionTable BuildEnlargeContributionsX(PictureKZV& yielder, Axis axis) {
    return BuildContributions<Filter>(yielder, axis, 1, 2 * std::trunc(Filter::Support) + 2);
}

template <class Filter>
ContributionTable BuildEnlargeContributionsY(PictureKZV& yielder, Axis axis) {
    return BuildContributions<Filter>(yielder, axis, 1, 2 * Filter::Support + 2);
}
