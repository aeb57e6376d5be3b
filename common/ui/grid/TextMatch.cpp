#include "ui/grid/TextMatch.h"

#include "core/Text.h"

#include <algorithm>

namespace {

char16_t folded(QChar letter)
{
    const char16_t code = letter.unicode();
    if (code >= u'A' && code <= u'Z')
        return code - u'A' + u'a';
    if (code >= u'۰' && code <= u'۹')
        return code - u'۰' + u'0';
    return code == u'ی' ? u'ي' : code == u'ک' ? u'ك' : code;
}

} // namespace

TextMatch::TextMatch(const QString& text)
    : wanted(latinDigits(text.trimmed())),
      numeric(std::ranges::all_of(wanted, [](QChar c) { return c.isDigit() || QStringView(u",.-").contains(c); }))
{
}

bool TextMatch::isIn(QStringView text) const
{
    return isEmpty() || !std::ranges::search(text, wanted, {}, folded, folded).empty();
}
