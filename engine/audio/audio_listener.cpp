/*
 * Copies the transform's position, forward and up vectors to the OpenAL listener in each late
 * update; the master volume is kept by the audio module.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_module.h"
#include "engine/core/transform.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>

float AudioListener::Volume() { return AudioModule::Get().MasterVolume(); }
void AudioListener::SetVolume(float volume) { AudioModule::Get().SetMasterVolume(volume); }

void AudioListener::LateUpdate() {
    AudioModule& audio = AudioModule::Get();
    // The al calls need the context that an open device brings.
    if (!audio.HasDevice()) return;
    Transform& t = GetTransform();
    glm::vec3 p = t.Position(), f = t.Forward(), u = t.Up();
    alListener3f(AL_POSITION, p.x, p.y, p.z);
    float orientation[6] = {f.x, f.y, f.z, u.x, u.y, u.z};
    alListenerfv(AL_ORIENTATION, orientation);
}
