// Writes mono samples as an OGG Vorbis file; the sound generator of skijump-tool saves every clip
// through it. Quality runs from -0.1 (smallest) to 1.
#pragma once

#include <string>
#include <vector>

bool WriteOggVorbis(const std::string& path, const std::vector<float>& samples, int frequency, float quality);
