/*
 * Keeps the pinned row and the printer's pointer to it in step.
 */
#include "online/tournaments/pinned_own_row.h"

#include "competition/printing/results_printer.h"

#include <utility>

void PinnedOwnRow::Pin(CompetitorMember pinned) {
    row = std::move(pinned);
    ResultsPrinter::OverrideLastResultView(&*row);
}

void PinnedOwnRow::Clear() { Reset(); }

void PinnedOwnRow::Reset() {
    // The printer drops its pointer before the row it points at is destroyed.
    ResultsPrinter::OverrideLastResultView(nullptr);
    row.reset();
}
