#include "character_ranges.h"

#include <algorithm>

void CharacterRanges::Add(char32_t first, char32_t last) {
    if (first > last) return;
    // Runs that continue the last one, as tables list them in order, grow it in place.
    if (!ranges_.isEmpty() && ranges_.back().first <= first && first <= ranges_.back().second + 1) {
        ranges_.back().second = std::max(ranges_.back().second, last);
        return;
    }
    ranges_.append({first, last});
}

void CharacterRanges::Finish() {
    std::sort(ranges_.begin(), ranges_.end());
    QList<Range> joined;
    joined.reserve(ranges_.size());
    for (const Range& range : ranges_) {
        if (!joined.isEmpty() && range.first <= joined.back().second + 1)
            joined.back().second = std::max(joined.back().second, range.second);
        else
            joined.append(range);
    }
    joined.squeeze();
    ranges_ = std::move(joined);
}

bool CharacterRanges::Has(char32_t c) const {
    // The first run that ends at or after c holds it if it also starts at or before it.
    const auto run = std::lower_bound(
        ranges_.cbegin(), ranges_.cend(), c,
        [](const Range& range, char32_t character) { return range.second < character; });
    return run != ranges_.cend() && run->first <= c;
}
