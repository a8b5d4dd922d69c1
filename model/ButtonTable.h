#pragma once

#include "model/KeptKeys.h"

#include <QString>

#include <array>

// The eight texts of one button, named after the edit fields that show them.
enum class ButtonField {
    Normal_Button,
    Mouse_Over,
    On_Click,
    HighLight,
    Link_To,
    Status_Bar_Text,
    Img_Width,
    Img_Height,
};

inline constexpr std::array<ButtonField, 8> AllButtonFields = {
    ButtonField::Normal_Button, ButtonField::Mouse_Over,      ButtonField::On_Click,  ButtonField::HighLight,
    ButtonField::Link_To,       ButtonField::Status_Bar_Text, ButtonField::Img_Width, ButtonField::Img_Height,
};

struct ButtonEntry {
    std::array<QString, 8> values;
    // What a menu document holds for the button beyond these, kept for the next save.
    KeptKeys kept;
    // What a menu document holds for the button's drawn pictures: the text they show (the name
    // when empty), the [button.look] table as TOML text, and what the pictures were drawn from.
    QString label;
    QString look;
    QString fingerprint;
    // A sub-button opens under the nearest top button before it; a menu is one level deep, and
    // the 51 slots count top and sub-buttons alike, in menu order.
    bool sub = false;

    QString &operator[](ButtonField field) { return values[static_cast<std::size_t>(field)]; }
    const QString &operator[](ButtonField field) const { return values[static_cast<std::size_t>(field)]; }
    bool operator==(const ButtonEntry &) const = default;
};

// 51 slots, one per list position 0..50. A position without a slot (the -1 of no selection,
// a 52nd entry) reads as empty and ignores writes, so callers need no range checks of their own.
class ButtonTable
{
public:
    static constexpr int SlotCount = 51;

    static bool hasSlot(int position) { return position >= 0 && position < SlotCount; }

    QString value(int slot, ButtonField field) const;
    void setValue(int slot, ButtonField field, const QString &text);

    const ButtonEntry &entry(int slot) const;
    void setEntry(int slot, const ButtonEntry &entry);
    void clear(int slot) { setEntry(slot, ButtonEntry{}); }
    void swap(int first, int second);

    bool operator==(const ButtonTable &) const = default;

private:
    std::array<ButtonEntry, SlotCount> m_slots;
};
