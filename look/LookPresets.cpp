/*
 * Turns the compiled-in texts into a list on first use, and parses a preset's text each time its
 * look is asked for.
 */
#include "look/LookPresets.h"

#include "look/LookPresetTexts.h"
#include "look/LookToml.h"

const QList<LookPreset> &lookPresets()
{
    // Built once and left unchanged, so pointers from findLookPreset stay valid.
    static const QList<LookPreset> presets = [] {
        QList<LookPreset> made;
        for (const PresetText &preset : PresetTexts)
            made.append({QString::fromUtf8(preset.name), QString::fromUtf8(preset.id), QString::fromUtf8(preset.text)});
        return made;
    }();
    return presets;
}

const LookPreset *findLookPreset(const QString &nameOrId)
{
    for (const LookPreset &preset : lookPresets())
        if (preset.name.compare(nameOrId, Qt::CaseInsensitive) == 0 || preset.id.compare(nameOrId, Qt::CaseInsensitive) == 0)
            return &preset;
    return nullptr;
}

Look presetLook(const LookPreset &preset)
{
    // The text must hold a [look] table; keys it leaves out keep Look's defaults.
    const toml::table document = toml::parse(preset.text.toStdString());
    return lookFromTable(*document["look"].as_table(), Look());
}
