// Level: the four skills the player levels up, and their sum.
#pragma once

enum class Level { SKIS = 1, SUIT = 2, EQUIPMENT = 3, STABILITY = 4, OVERALL = 5 };
