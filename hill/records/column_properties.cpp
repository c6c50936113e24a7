/*
 * Picks a group's default colour and re-bases its feet.
 */
#include "hill/records/column_properties.h"

ColumnProperties::ColumnProperties(bool isGray)
    : color(isGray ? ColorS(190 / 255.0f, 190 / 255.0f, 190 / 255.0f, 1) : ColorS(30 / 255.0f, 1, 170 / 255.0f, 1)) {}

void ColumnProperties::RecalculateBeziersWithBase(const Vector2S& prog) {
    // The copy keeps the offset fixed even if `prog` refers to pos1.
    const Vector2S offset = prog;
    pos1 = pos1 - offset;
    pos2 = pos2 - offset;
}
