#include "report/template/Template.h"

#include <algorithm>

namespace report {

const std::vector<PaperSize>& paperSizes()
{
    static const std::vector<PaperSize> sizes = {
        {"A4", "A4", {210, 297}},
        {"A5", "A5", {148, 210}},
        {"A6", "A6", {105, 148}},
        {"Letter", "Letter", {215.9, 279.4}},
        {"envelope", "پاکت نامه", {220, 110}},
        {"label", "برچسب", {100, 50}},
    };
    return sizes;
}

const Band* Template::band(BandKind kind) const
{
    const auto found = std::ranges::find(bands, kind, &Band::kind);
    return found == bands.end() ? nullptr : &*found;
}

const Band* Template::enclosing(BandKind kind) const
{
    const Band* data = band(BandKind::Data);
    return data && data->encloses() && isLedByData(kind) ? data : nullptr;
}

std::vector<const Band*> Template::bandsOf(BandKind kind) const
{
    std::vector<const Band*> result;
    for (const Band& band : bands)
        if (band.kind == kind)
            result.push_back(&band);
    return result;
}

int Template::add(Band band)
{
    const auto place = std::ranges::upper_bound(bands, band.kind, {}, &Band::kind);
    const auto index = place - bands.begin();
    bands.insert(place, std::move(band));
    return int(index);
}

} // namespace report
