#pragma once
// LowPass: the EFX low-pass filter (ALC_EXT_EFX) on AL sources' direct path, used for the mixer's
// slow-motion colour. Engine-internal, owned by the audio system. Without EFX it does nothing, so
// a colour is heard as its pitch change only.
namespace engine {

class LowPass {
public:
    LowPass() = default;
    ~LowPass() = default;
    LowPass(const LowPass&) = delete;
    LowPass& operator=(const LowPass&) = delete;

    // Loads the EFX functions and makes the filter for the current AL context; false without EFX.
    bool Open();
    // Deletes the filter; call while its context is still current.
    void Close();
    bool available() const { return filter_ != 0; }

    // Filters `source` so that high frequencies play at `gainHF` (0..1; 1 takes the filter off).
    void Apply(unsigned int source, float gainHF);

private:
    using Function = void (*)();  // EFX entry points, cast back to their types where called
    unsigned int filter_ = 0;
    Function deleteFilters_ = nullptr;
    Function filterf_ = nullptr;
};

}  // namespace engine
