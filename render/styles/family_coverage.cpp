/*
 * Keeps one catalogue reader for the program, null until set, stored and loaded atomically so
 * threads share it.
 */
#include "family_coverage.h"

#include <atomic>

namespace {

std::atomic<FamilyCoverageReader> reader{nullptr};

}  // namespace

void SetFamilyCoverageReader(FamilyCoverageReader newReader) {
    reader.store(newReader);
}

FamilyCoverageReader TheFamilyCoverageReader() {
    return reader.load();
}
