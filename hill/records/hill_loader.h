// HillLoader::BezierType: the five profile parts of a hill, one cubic Bezier segment each.
#pragma once

struct HillLoader {
    enum class BezierType { NAJAZD = 0, ZJAZD = 1, DODATEK = 2, SLOPE_EXT_BEF = 3, SLOPE_EXT_AFT = 4 };
};
