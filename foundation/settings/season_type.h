// SeasonType: the season of the venues' ground and trail colour (the SEASON_TYPE setting).
#pragma once

enum class SeasonType { WINTER = 0, SPRING = 1, SUMMER = 2, AUTUMN = 3 };
