/*
 * Plays clips on mixer channels and gives callers voice ids in place of channel numbers, which the
 * mixer reuses. play() fetches the clip through the chunk cache, starts it on a free channel and
 * records the pairing twice: voices_ maps the id to its channel, owner_ maps the channel back to
 * the id. The calls that take a voice go through live(), which needs both to agree, so an old id
 * cannot touch a newer sound on the same channel.
 */
#include "engine/platform/sdl/SdlAudioDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Assets.h"

namespace eng {

namespace {

// Out-of-range levels are clamped first; 0.5 becomes 64 on the mixer's scale of 0 to 128.
int mixVolume(float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(std::filesystem::path root, Reporter report,
                                                     std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = std::string("no audio: ") + SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    if (error) *error = std::string("no audio device: ") + Mix_GetError();
    // Undoes the subsystem start above, since no device object exists whose destructor would do
    // it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(std::move(root), std::move(report)));
}

SdlAudioDevice::SdlAudioDevice(std::filesystem::path root, Reporter report)
    : root_(std::move(root)), report_(std::move(report)) {
  // The mixer answers how many channels it has, and owner_ needs one slot for each of them.
  channels_ = Mix_AllocateChannels(kStartChannels);
  owner_.assign(size_t(channels_), 0);
}

SdlAudioDevice::~SdlAudioDevice() {
  // Channels stop before their chunks are freed, and the chunks go before the mixer closes.
  Mix_HaltChannel(-1);
  freeChunks();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::freeChunks() {
  for (auto& [name, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  chunks_.clear();
}

void SdlAudioDevice::setAssetsRoot(const std::filesystem::path& root) {
  if (root == root_) return;
  // Cached chunks belong to the old root, so playback stops before they are freed. owner_ keeps
  // its old ids, but they match nothing once voices_ is empty, and next_ does not start over.
  Mix_HaltChannel(-1);
  voices_.clear();
  freeChunks();
  root_ = root;
}

// Loads on first use. A failure is stored as null, so later calls for that clip neither retry nor
// report until the root changes.
Mix_Chunk* SdlAudioDevice::chunk(const std::string& clip) {
  auto it = chunks_.find(clip);
  if (it != chunks_.end()) return it->second;
  std::string why;
  auto inside = assetFile(root_, "sounds", clip, ".wav", &why);
  if (!inside) {
    if (report_) report_("Sound not loaded: " + why);
    chunks_.emplace(clip, nullptr);
    return nullptr;
  }
  std::filesystem::path file = *inside;
  Mix_Chunk* c = Mix_LoadWAV(file.string().c_str());
  if (!c && report_) report_("Sound not loaded: " + file.string() + " (" + Mix_GetError() + ")");
  chunks_.emplace(clip, c);
  return c;
}

double SdlAudioDevice::clipLength(const std::string& clip) {
  Mix_Chunk* c = chunk(clip);
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!c || !Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0)
    return kMissingClipLength;
  int bytes = SDL_AUDIO_BITSIZE(format) / 8;
  // The mixer converts a clip to the device's format as it loads, so the device's figures give the
  // length: 88200 bytes at 44100 Hz, 2 channels and 2 bytes a sample last 0.5 s.
  return double(c->alen) / double(freq * channels * std::max(1, bytes));
}

int SdlAudioDevice::startChannel(Mix_Chunk* c, bool loop) {
  int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  // With no channel free the pool doubles, 16 to 32 to 64 to 128, and the play is tried again;
  // owner_ grows along with it.
  if (ch < 0 && channels_ < kMaxChannels) {
    channels_ = Mix_AllocateChannels(std::min(kMaxChannels, channels_ * 2));
    owner_.resize(size_t(channels_), 0);
    ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  }
  return ch;
}

VoiceId SdlAudioDevice::play(const AudioPlay& p) {
  Mix_Chunk* c = chunk(p.clip);
  if (!c) return 0;
  int ch = startChannel(c, p.loop);
  if (ch < 0 || ch >= int(owner_.size())) return 0;
  float volume = p.muted ? 0 : p.volume;
  // A channel keeps the volume of its last sound, so each play sets it anew.
  Mix_Volume(ch, mixVolume(volume));
  // A sound started while the window is away waits with the rest.
  if (allPaused_) Mix_Pause(ch);
  VoiceId id = next_++;
  // The mixer gave out this channel because its last voice had ended; dropping that entry keeps
  // voices_ from growing with every sound played.
  if (VoiceId old = owner_[size_t(ch)]) voices_.erase(old);
  owner_[size_t(ch)] = id;
  voices_[id] = Voice{ch, false, volume};
  return id;
}

// A voice that has finished still counts as live until its channel is reused or it is stopped,
// which is why isPlaying() also asks the mixer.
const SdlAudioDevice::Voice* SdlAudioDevice::live(VoiceId v) const {
  auto it = voices_.find(v);
  if (it == voices_.end() || owner_[size_t(it->second.channel)] != v) return nullptr;
  return &it->second;
}

void SdlAudioDevice::stop(VoiceId v) {
  if (const Voice* voice = live(v)) {
    Mix_HaltChannel(voice->channel);
    owner_[size_t(voice->channel)] = 0;
  }
  voices_.erase(v);
}

void SdlAudioDevice::setVolume(VoiceId v, float volume) {
  if (!live(v)) return;
  Voice& voice = voices_[v];
  voice.volume = volume;
  Mix_Volume(voice.channel, mixVolume(volume));
}

void SdlAudioDevice::pause(VoiceId v) {
  if (!live(v)) return;
  voices_[v].paused = true;
  Mix_Pause(voices_[v].channel);
}

void SdlAudioDevice::resume(VoiceId v) {
  if (!live(v)) return;
  voices_[v].paused = false;
  // While everything is paused only the flag changes; resumeAll() then starts the voice.
  if (!allPaused_) Mix_Resume(voices_[v].channel);
}

void SdlAudioDevice::pauseAll() {
  allPaused_ = true;
  // The voices' own paused flags are left alone, so resumeAll() can tell which ones to start.
  Mix_Pause(-1);
}

void SdlAudioDevice::resumeAll() {
  allPaused_ = false;
  // Voices paused one by one stay paused.
  for (const auto& [id, voice] : voices_)
    if (live(id) && !voice.paused) Mix_Resume(voice.channel);
}

void SdlAudioDevice::setMasterMute(bool muted) {
  muted_ = muted;
  Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

bool SdlAudioDevice::isPlaying(VoiceId v) const {
  const Voice* voice = live(v);
  // The mixer counts a paused channel as playing, so a paused voice answers true here; audible()
  // tests the pause separately.
  return voice && Mix_Playing(voice->channel) != 0;
}

bool SdlAudioDevice::audible(VoiceId v) const {
  const Voice* voice = live(v);
  return voice && Mix_Playing(voice->channel) != 0 && Mix_Paused(voice->channel) == 0 && !muted_ &&
         voice->volume > 0;
}

}  // namespace eng
