// The Look window's table of parameters: each reaches its own key of the look, and what a control
// shows reads back as the same look.
#include "editor/LookParameters.h"
#include "look/LookPresets.h"
#include "look/LookToml.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {
// A value of the parameter other than the one it shows.
QString otherValue(const LookParameter &parameter, const QString &shown)
{
    switch (parameter.kind) {
    case LookParameter::Kind::Whole:
    case LookParameter::Kind::Number:
        return QString::number(shown == QString::number(parameter.min) ? parameter.max : parameter.min);
    case LookParameter::Kind::Switch: return shown == "true" ? "false" : "true";
    case LookParameter::Kind::Choice: return parameter.choices.value(parameter.choices.indexOf(shown) == 0 ? 1 : 0);
    case LookParameter::Kind::Colour: return "#123456";
    case LookParameter::Kind::Text: return "Zz Other";
    }
    return {};
}

// The document's name of the key, as "over.offset" or "fill-colours".
QString documentKey(const QString &parameterKey)
{
    QString key = parameterKey;
    key.remove(QRegularExpression("-[0-9]$"));
    return key;
}

// The keys in which a look's table differs from base's, "state.key" for a state's.
QSet<QString> changedKeys(const Look &look, const Look &base)
{
    QSet<QString> keys;
    const toml::table table = lookTable(look, base);
    for (const auto &[key, node] : table) {
        const QString name = QString::fromStdString(std::string(key.str()));
        if (const toml::table *state = node.as_table()) {
            for (const auto &[stateKey, value] : *state)
                keys << name + '.' + QString::fromStdString(std::string(stateKey.str()));
        } else {
            keys << name;
        }
    }
    return keys;
}
} // namespace

// Every parameter changes its own key and no other; the object names are unique.
TEST(LookParameters, EachChangesItsOwnKey)
{
    Look base;
    // A state's second fill colour follows its first.
    for (StateChanges *state : {&base.over, &base.click, &base.highlight})
        state->fillColours = QList<LookColour>{{1, 2, 3, 255}};
    QSet<QString> names;
    for (const LookParameter &parameter : lookParameters()) {
        SCOPED_TRACE(parameter.key.toStdString());
        Look look = base;
        parameter.set(look, otherValue(parameter, parameter.get(base)));
        EXPECT_EQ(changedKeys(look, base), QSet<QString>{documentKey(parameter.key)});
        EXPECT_FALSE(names.contains(lookParameterObjectName(parameter.key)));
        names << lookParameterObjectName(parameter.key);
    }
}

// What each control shows of a preset, set back, gives the same look; an empty optional colour is
// derived again, and a text that does not read changes nothing.
TEST(LookParameters, ShownValuesReadBackAsTheSameLook)
{
    for (const LookPreset &preset : lookPresets()) {
        SCOPED_TRACE(preset.id.toStdString());
        const Look look = presetLook(preset);
        for (const LookParameter &parameter : lookParameters()) {
            SCOPED_TRACE(parameter.key.toStdString());
            Look again = look;
            parameter.set(again, parameter.get(look));
            EXPECT_EQ(again, look);
            parameter.set(again, "#nonsense");
            if (parameter.kind != LookParameter::Kind::Text)
                EXPECT_EQ(again, look);
        }
    }
    Look derived;
    derived.over.textColour = LookColour{9, 9, 9, 255};
    derived.click.offset = 3;
    for (const LookParameter &parameter : lookParameters())
        if (parameter.key == "over.text-colour" || parameter.key == "click.offset")
            parameter.set(derived, QString());
    EXPECT_EQ(derived, Look());
}
