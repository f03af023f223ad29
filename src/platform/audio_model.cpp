/*
 * Keeps the state of voices, emitters and one listener, and works out from it the gain, pitch and
 * pan of each voice. Both play calls go through start, and each removal of a voice goes through
 * stop, so voice_started and voice_stopped are called in pairs. A voice stores only its emitter's
 * id, and its sound values are computed from the current emitter and listener when asked for, so a
 * moved emitter affects voices already playing.
 */
#include "platform/audio_model.hpp"

#include <algorithm>
#include <cmath>

namespace sr {
namespace {

double non_negative(double g) {
    return g >= 0 ? g : 0;
}  // NaN becomes 0 too

}  // namespace

// At least one voice is allowed, because start looks for a victim in a full list and an empty one
// would have none.
AudioModel::AudioModel(int max_voices) : max_voices_(std::max(1, max_voices)) {}

// With reference 100, maximum 400 and factor 1, a distance of 50 gives 1, 300 gives 100 / 300, and
// 1000 counts as 400 and gives 0.25. A factor of 0 gives 1 at any distance.
double AudioModel::distance_gain(double d, double reference, double maximum, double factor) {
    // std::clamp needs its bounds in order; the negated test also catches a NaN reference.
    if (!(reference > 0) || maximum < reference) return 1;
    const double clamped = std::clamp(d, reference, maximum);
    const double denom = reference + factor * (clamped - reference);
    // A negative factor can bring the denominator to zero or below, which would give an infinite
    // or negative gain.
    if (!(denom > 0)) return 1;
    return reference / denom;
}

// ---- voices ----

VoiceId AudioModel::start(SoundId sound, EmitterId emitter, int priority, bool loop) {
    if (!sound_known(sound)) return NO_VOICE;
    if (emitter != NO_EMITTER && !emitter_exists(emitter)) return NO_VOICE;
    // Tested after the sound and the emitter, so a request that cannot play does not cost another
    // voice its place.
    if (static_cast<int>(voices_.size()) >= max_voices_) {
        // The oldest of the lowest priority gives way, unless it matters more than the new one.
        auto victim = std::min_element(
            voices_.begin(), voices_.end(),
            [](const VoiceState& a, const VoiceState& b) { return a.priority < b.priority; });
        // New voices go to the back and min_element returns the first of equals, hence the oldest.
        // With priorities 5, 3, 3 in a full list, a new 3 replaces the first 3, while a new 2 is
        // refused.
        if (victim->priority > priority) return NO_VOICE;
        stop(victim->id);
    }
    const VoiceState v{next_voice_++, sound, emitter, priority, loop};
    voices_.push_back(v);
    voice_started(v);
    return v.id;
}

VoiceId AudioModel::play(SoundId sound, int priority, bool loop) {
    return start(sound, NO_EMITTER, priority, loop);
}

VoiceId AudioModel::emitter_play(EmitterId e, SoundId sound, bool loop, int priority) {
    // start takes NO_EMITTER as a sound without a place, so without this test such a call would
    // play unpositioned.
    if (!emitter_exists(e)) return NO_VOICE;
    return start(sound, e, priority, loop);
}

void AudioModel::stop(VoiceId v) {
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [v](const VoiceState& s) { return s.id == v; });
    if (it == voices_.end()) return;
    const VoiceState gone = *it;
    // The hook runs while the voice is still listed and must not change voices_, since the
    // iterator is used again for the erase.
    voice_stopped(gone);
    voices_.erase(it);
}

template <class Pred>
void AudioModel::stop_if(Pred pred) {
    // The ids are collected first because stop erases from voices_, which must not happen while
    // the loop walks it.
    std::vector<VoiceId> ids;
    for (const VoiceState& v : voices_)
        if (pred(v)) ids.push_back(v.id);
    for (VoiceId id : ids) stop(id);
}

void AudioModel::stop_sound(SoundId sound) {
    stop_if([sound](const VoiceState& v) { return v.sound == sound; });
}

void AudioModel::stop_all() {
    stop_if([](const VoiceState&) { return true; });
}

bool AudioModel::playing(VoiceId v) const {
    return voice(v) != nullptr;
}

bool AudioModel::sound_playing(SoundId sound) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [sound](const VoiceState& v) { return v.sound == sound; });
}

const VoiceState* AudioModel::voice(VoiceId v) const {
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [v](const VoiceState& s) { return s.id == v; });
    return it == voices_.end() ? nullptr : &*it;
}

void AudioModel::set_master_gain(double gain) {
    master_gain_ = non_negative(gain);
}

void AudioModel::update() {
    std::vector<VoiceId> ended;
    for (const VoiceState& v : voices_) {
        voice_update(v);
        // A looping voice is not dropped here; it lasts until it is stopped or gives way to
        // another.
        if (!v.loop && voice_ended(v)) ended.push_back(v.id);
    }
    for (VoiceId id : ended) stop(id);
}

// ---- emitters ----

EmitterId AudioModel::emitter_create() {
    const EmitterId id = next_emitter_++;
    emitters_.emplace(id, EmitterState{});
    return id;
}

void AudioModel::emitter_free(EmitterId e) {
    if (!emitter_exists(e)) return;
    // The voices go before the emitter, so none is left with the id of an erased one and
    // voice_stopped can still look it up.
    stop_if([e](const VoiceState& v) { return v.emitter == e; });
    emitters_.erase(e);
}

bool AudioModel::emitter_exists(EmitterId e) const {
    return emitters_.count(e) != 0;
}

const EmitterState* AudioModel::emitter(EmitterId e) const {
    auto it = emitters_.find(e);
    return it == emitters_.end() ? nullptr : &it->second;
}

EmitterState* AudioModel::emitter_mut(EmitterId e) {
    auto it = emitters_.find(e);
    return it == emitters_.end() ? nullptr : &it->second;
}

void AudioModel::emitter_position(EmitterId e, double x, double y, double z) {
    if (EmitterState* s = emitter_mut(e)) {
        s->x = x;
        s->y = y;
        s->z = z;
    }
}

void AudioModel::emitter_velocity(EmitterId e, double vx, double vy, double vz) {
    if (EmitterState* s = emitter_mut(e)) {
        s->vx = vx;
        s->vy = vy;
        s->vz = vz;
    }
}

void AudioModel::emitter_gain(EmitterId e, double gain) {
    // Stored as given; a negative or NaN gain becomes 0 only when emitter_heard_gain reads it.
    if (EmitterState* s = emitter_mut(e)) s->gain = gain;
}

void AudioModel::emitter_pitch(EmitterId e, double pitch) {
    if (EmitterState* s = emitter_mut(e)) s->pitch = pitch;
}

void AudioModel::emitter_falloff(EmitterId e, double reference, double maximum, double factor) {
    if (EmitterState* s = emitter_mut(e)) {
        s->reference = reference;
        s->maximum = maximum;
        s->factor = factor;
    }
}

double AudioModel::emitter_heard_gain(EmitterId e) const {
    const EmitterState* s = emitter(e);
    if (!s) return 0;
    const double d = std::sqrt((s->x - listener_.x) * (s->x - listener_.x) +
                               (s->y - listener_.y) * (s->y - listener_.y) +
                               (s->z - listener_.z) * (s->z - listener_.z));
    return non_negative(s->gain * master_gain_ *
                        distance_gain(d, s->reference, s->maximum, s->factor));
}

double AudioModel::emitter_pitch_of(EmitterId e) const {
    const EmitterState* s = emitter(e);
    return s ? s->pitch : 1;
}

// ---- listener ----

void AudioModel::listener_position(double x, double y, double z) {
    listener_.x = x;
    listener_.y = y;
    listener_.z = z;
}

void AudioModel::listener_velocity(double vx, double vy, double vz) {
    listener_.vx = vx;
    listener_.vy = vy;
    listener_.vz = vz;
}

void AudioModel::listener_orientation(double lookx, double looky, double lookz, double upx,
                                      double upy, double upz) {
    listener_.lookx = lookx;
    listener_.looky = looky;
    listener_.lookz = lookz;
    listener_.upx = upx;
    listener_.upy = upy;
    listener_.upz = upz;
}

// ---- what a voice sounds like ----

double AudioModel::voice_gain(const VoiceState& v) const {
    if (v.emitter == NO_EMITTER) return master_gain_;
    return emitter_heard_gain(v.emitter);
}

double AudioModel::voice_pitch(const VoiceState& v) const {
    const double p = v.emitter == NO_EMITTER ? 1 : emitter_pitch_of(v.emitter);
    // A NaN pitch fails the comparison and also ends up as MIN_PITCH.
    return p >= MIN_PITCH ? p : MIN_PITCH;
}

// Projects the offset from listener to emitter onto the listener's right. Looking along +y with +z
// up, right is +x, so an emitter half of PAN_DISTANCE towards +x gives half of PAN_WIDTH. Voices
// without an emitter stay in the centre.
double AudioModel::voice_pan(const VoiceState& v) const {
    const EmitterState* s = emitter(v.emitter);
    if (!s) return 0;
    const ListenerState& l = listener_;
    // The listener's right hand: look x up.
    const double rx = l.looky * l.upz - l.lookz * l.upy;
    const double ry = l.lookz * l.upx - l.lookx * l.upz;
    const double rz = l.lookx * l.upy - l.looky * l.upx;
    const double len = std::sqrt(rx * rx + ry * ry + rz * rz);
    // Parallel or zero look and up vectors define no right side. Dividing by the length below
    // means neither vector has to be of unit length.
    if (!(len > 0)) return 0;
    const double side = ((s->x - l.x) * rx + (s->y - l.y) * ry + (s->z - l.z) * rz) / len;
    const double pan = std::clamp(side / PAN_DISTANCE, -1.0, 1.0);
    // std::clamp lets NaN through, so a position that is not a number is centred here.
    return std::isfinite(pan) ? pan * PAN_WIDTH : 0;
}

}  // namespace sr
