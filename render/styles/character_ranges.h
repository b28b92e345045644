#pragma once

#include <QList>
#include <utility>

// The characters a face has, as sorted, disjoint runs of code points: a few hundred bytes
// for most faces where a set of single characters would take tens of kilobytes.
class CharacterRanges {
  public:
    using Range = std::pair<char32_t, char32_t>;  // first and last, both included

    // Adds the run from `first` to `last`; runs may come in any order and overlap.
    void Add(char32_t first, char32_t last);
    // Sorts and joins the runs added; asks before this answer nothing.
    void Finish();

    bool Has(char32_t c) const;
    bool IsEmpty() const { return ranges_.isEmpty(); }
    const QList<Range>& Ranges() const { return ranges_; }

  private:
    QList<Range> ranges_;
};
