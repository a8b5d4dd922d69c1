#include "model/LanguageTag.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
// The irregular tags kept from an older registry, which the pattern does not make.
const QStringList IrregularTags = {
    QStringLiteral("en-gb-oed"),  QStringLiteral("i-ami"),     QStringLiteral("i-bnn"),
    QStringLiteral("i-default"),  QStringLiteral("i-enochian"), QStringLiteral("i-hak"),
    QStringLiteral("i-klingon"),  QStringLiteral("i-lux"),     QStringLiteral("i-mingo"),
    QStringLiteral("i-navajo"),   QStringLiteral("i-pwn"),     QStringLiteral("i-tao"),
    QStringLiteral("i-tay"),      QStringLiteral("i-tsu"),     QStringLiteral("sgn-be-fr"),
    QStringLiteral("sgn-be-nl"),  QStringLiteral("sgn-ch-de"),
};
} // namespace

bool isLanguageTag(QStringView tag)
{
    // \z, not $: $ would let a tag end in a line feed.
    static const QRegularExpression wellFormed(
        QStringLiteral("\\A(?:(?:[a-z]{2,3}(?:-[a-z]{3}){0,3}|[a-z]{4,8})"
                       "(?:-[a-z]{4})?"
                       "(?:-(?:[a-z]{2}|[0-9]{3}))?"
                       "(?:-(?:[a-z0-9]{5,8}|[0-9][a-z0-9]{3}))*"
                       "(?:-[0-9a-wy-z](?:-[a-z0-9]{2,8})+)*"
                       "(?:-x(?:-[a-z0-9]{1,8})+)?"
                       "|x(?:-[a-z0-9]{1,8})+)\\z"),
        QRegularExpression::CaseInsensitiveOption);
    return wellFormed.match(tag).hasMatch() || IrregularTags.contains(tag.toString().toLower());
}
