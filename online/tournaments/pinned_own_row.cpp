#include "online/tournaments/pinned_own_row.h"

#include "competition/printing/results_printer.h"

#include <utility>

void PinnedOwnRow::Pin(CompetitorMember pinned) {
    row = std::move(pinned);
    ResultsPrinter::OverrideLastResultView(&*row);
}

void PinnedOwnRow::Clear() {
    ResultsPrinter::OverrideLastResultView(nullptr);
    row.reset();
}
