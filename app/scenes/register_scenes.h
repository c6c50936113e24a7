// Registers every scene of the game by its number and name, with its builder.
#pragma once

void RegisterScenes();
