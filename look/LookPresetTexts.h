#pragma once

// The presets' files, compiled in by the build (LookPresetTexts.cpp.in).
struct PresetText {
    const char *name;
    const char *id;
    const char *text;
};

extern const PresetText PresetTexts[8];
